#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace kodrix {

// What a read-only grid declares of a column: its caption, how it is aligned, how wide it
// starts (0 leaves it to the view).
struct GridColumn {
    QString caption;
    Qt::Alignment alignment = {};
    int width = 0;
};

// The part of a read-only row model that Qt's meta-object system sees: captions, alignment,
// widths, the marked (red) rows. RowModel<Row> below adds the rows and their texts.
class RowModelBase : public QAbstractTableModel {
    Q_OBJECT
public:
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    const GridColumn &column(int column) const { return columns_.at(size_t(column)); }
    // The width a grid starts a column with; 0 when the column declares none.
    int columnWidth(int column) const;
    QStringList captions() const;

protected:
    using QAbstractTableModel::QAbstractTableModel;

    void setGridColumns(std::vector<GridColumn> columns) { columns_ = std::move(columns); }
    virtual QString cellText(int row, int column) const = 0;
    virtual bool isMarked(int row) const = 0;

private:
    std::vector<GridColumn> columns_;
};

// A read-only grid model that owns its rows. The columns are declared once, as a list of
// caption, text of a row, alignment and width:
//
//     RowModel<Loan> model({{"Szerző", [](const Loan &l) { return l.szerzo; }, {}, 200},
//                           {"Lejár dátum", [](const Loan &l) { return db::dateText(l.due); }}});
//     model.setRows(desk.view().loans);
//
// A row may be marked (shown in red) by a rule given to setMarked.
template <typename Row> class RowModel : public RowModelBase {
public:
    struct Column {
        QString caption;
        std::function<QString(const Row &)> text;
        Qt::Alignment alignment = {};
        int width = 0;
    };

    explicit RowModel(std::vector<Column> columns = {}, QObject *parent = nullptr)
        : RowModelBase(parent) {
        takeColumns(std::move(columns));
    }

    // The rows shown from now on; the views are told the whole list changed.
    void setRows(std::vector<Row> rows) {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    }
    // New columns and rows at once (a list whose columns depend on what was asked).
    void setRows(std::vector<Column> columns, std::vector<Row> rows) {
        beginResetModel();
        takeColumns(std::move(columns));
        rows_ = std::move(rows);
        endResetModel();
    }
    void setMarked(std::function<bool(const Row &)> marked) { marked_ = std::move(marked); }

    const std::vector<Row> &rows() const { return rows_; }
    const Row &row(int row) const { return rows_.at(size_t(row)); }

    int rowCount(const QModelIndex &parent = {}) const override {
        return parent.isValid() ? 0 : int(rows_.size());
    }

protected:
    QString cellText(int row, int column) const override {
        return texts_.at(size_t(column))(rows_.at(size_t(row)));
    }
    bool isMarked(int row) const override { return marked_ && marked_(rows_.at(size_t(row))); }

private:
    void takeColumns(std::vector<Column> columns) {
        std::vector<GridColumn> shown;
        texts_.clear();
        for (Column &c : columns) {
            shown.push_back({c.caption, c.alignment, c.width});
            texts_.push_back(std::move(c.text));
        }
        setGridColumns(std::move(shown));
    }

    std::vector<Row> rows_;
    std::vector<std::function<QString(const Row &)>> texts_;
    std::function<bool(const Row &)> marked_;
};

// A list already made of texts (one QStringList per row): its columns are its captions, each
// showing the text at its place.
using TextRowModel = RowModel<QStringList>;
std::vector<TextRowModel::Column> textColumns(const QStringList &captions,
                                              const std::vector<int> &widths = {});

} // namespace kodrix
