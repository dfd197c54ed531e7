#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

class QWidget;

namespace kodrix {

// The entry fields of a form bound to the columns of a row: each field is the child widget
// whose object name is its column (a line, a text area or a list). Shows a row in the fields,
// reads the typed texts back, and tells when the librarian edits a field.
class RecordForm : public QObject {
    Q_OBJECT
public:
    RecordForm(QWidget *form, const QStringList &columns, QObject *parent = nullptr);

    QWidget *field(const QString &column) const { return fields_.value(column); }
    const QStringList &columns() const { return columns_; }
    QString text(const QString &column) const;
    void setText(const QString &column, const QString &text);
    // Shows the row's values as texts; showing is not an edit.
    void show(const QVariantMap &row);
    void clear();
    // The typed texts by column.
    QVariantMap texts() const;
    bool isLoading() const { return loading_; }

    static QString textOf(QWidget *field);
    static void setTextOf(QWidget *field, const QString &text);

Q_SIGNALS:
    void edited(const QString &column);

private:
    QStringList columns_;
    QHash<QString, QWidget *> fields_;
    bool loading_ = false;
};

} // namespace kodrix
