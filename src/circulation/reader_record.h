#pragma once

#include "database.h"

#include <QMap>
#include <QStringList>
#include <QVariantMap>
#include <variant>

namespace kodrix::circulation {

using Record = QVariantMap; // column name (lower case) -> value

Record toRecord(const db::Row &row);

// The category whose members need no barcode of their own, get an automatic one, have no
// AV right and may not borrow.
inline const QString kRegisteredMember = QStringLiteral("Regisztrált tag");

// The registration form as typed: column -> text. Check boxes are "i" or "n"; the sex is
// "f", "n" or empty. Read-only columns (id, dates of registration, librarian) are not in it.
using ReaderForm = QMap<QString, QString>;

// The columns the form edits, in the order their problems are reported.
const QStringList &formColumns();
// The caption of a column on the form, without its colon ("Név", "Szül. idő").
QString fieldCaption(const QString &column);
// How many characters a text column of olvaso holds; 0 for other columns.
int columnWidth(const QString &column);

// The form's texts for a reader row.
ReaderForm formOf(const Record &row);

// What is wrong with a typed value: the message and the column to put the cursor into.
struct FieldProblem {
    QString column;
    QString message;
};

// The typed values as column values: dates and numbers read, texts trimmed (empty ones become
// NULL), the e-mail lower-cased. The first value that cannot be stored gives its problem:
// a text longer (in characters) than its column, a date or number that does not read, an
// e-mail address that is not one whole address, a class below 1, a birth date before 1900
// or after `today` (when given).
std::variant<Record, FieldProblem> readForm(const ReaderForm &form, const QDate &today = {});

// msg::kBadDate, as the settings window words it.
QString badDateMessage(const QString &text);

} // namespace kodrix::circulation
