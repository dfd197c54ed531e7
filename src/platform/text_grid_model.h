#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <functional>

namespace kodrix {

// A read-only grid model over rows its owner keeps: the captions name the columns, one callback
// counts the rows and another gives the text of a cell. A column may be aligned and a row may be
// marked (shown in red). The owner calls reload() when its rows changed as a whole.
class TextGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using RowCount = std::function<int()>;
    using CellText = std::function<QString(int row, int column)>;

    TextGridModel(QStringList captions, RowCount rowCount, CellText text,
                  QObject *parent = nullptr);

    // No alignment given for a column leaves it to the view.
    void setAlignment(std::function<Qt::Alignment(int column)> alignment);
    void setMarked(std::function<bool(int row)> marked);

    void reload();
    // The rows changed and with them the columns.
    void reload(QStringList captions);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QStringList captions_;
    RowCount rowCount_;
    CellText text_;
    std::function<Qt::Alignment(int column)> alignment_;
    std::function<bool(int row)> marked_;
};

} // namespace kodrix
