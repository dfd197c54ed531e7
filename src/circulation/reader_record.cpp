/*
 * Converts reader rows between database values and the registration form's texts. A fixed table of
 * form columns gives each column's caption and kind, and the kind decides how formOf writes a
 * value as text and how readForm reads it back. Text widths are read once from the varchar sizes
 * in the olvaso table definition. readForm checks columns in the table's order and returns the
 * first problem instead of a record.
 */
#include "reader_record.h"

#include "circulation_messages.h"
#include "dates.h"
#include "mail.h"
#include "schema_tables.h"
#include "shell_messages.h"
#include "text_cut.h"

#include <QHash>
#include <QRegularExpression>

namespace kodrix::circulation {

namespace {

// The kind decides conversion: Flag is stored as flag text, Bool as a real boolean, and Sex keeps
// only "f" or "n".
enum class Kind { Text, Date, Number, Flag, Bool, Sex, Email };

struct FormColumn {
    const char *name;
    const char *caption;
    Kind kind;
};

// The order here is the order formColumns lists and readForm checks.
const std::vector<FormColumn> &columns() {
    static const std::vector<FormColumn> list = {
        {"nyilvszam", "Nyilv. szám", Kind::Number},
        {"vonalkod", "Vonalkód", Kind::Text},
        {"nev", "Név", Kind::Text},
        {"lnev", "Születési név", Kind::Text},
        {"anev", "Anyja neve", Kind::Text},
        {"szhely", "Születési hely", Kind::Text},
        {"szulido", "Szül. idő", Kind::Date},
        {"neme", "Olvasó neme", Kind::Sex},
        {"allvaros", "Település 1", Kind::Text},
        {"allcim", "Utca, hsz", Kind::Text},
        {"allirsz", "Irsz.", Kind::Text},
        {"idvaros", "Település 2", Kind::Text},
        {"idcim", "Utca, hsz", Kind::Text},
        {"idirsz", "Irsz", Kind::Text},
        {"tel", "Telefon", Kind::Text},
        {"email", "E-mail", Kind::Email},
        {"kat", "Kategória", Kind::Text},
        {"fogl", "Foglalkozás", Kind::Text},
        {"mhely", "Munkahely", Kind::Text},
        {"oszt1", "Hányadik osztályos", Kind::Number},
        {"oszt2", "Osztály betűjele", Kind::Text},
        {"jotallo", "Jótálló", Kind::Text},
        {"megj", "Megjegyzés", Kind::Text},
        {"fkap", "Felszólítót kaphat", Kind::Flag},
        {"fogy", "Fogyatékkal élő", Kind::Flag},
        {"av", "Média-tár tag", Kind::Bool},
        {"avbeir", "Média-tár beiratkozás", Kind::Date},
        {"hirlevel", "Hírlevélre feliratkozik", Kind::Flag},
    };
    return list;
}

// A linear search over the table; a column not on the form gives nullptr, and fieldCaption then
// shows the column name itself.
const FormColumn *find(const QString &column) {
    for (const FormColumn &c : columns())
        if (column == QLatin1String(c.name)) return &c;
    return nullptr;
}

QHash<QString, int> readWidths() {
    QHash<QString, int> widths;
    const db::TableDef *table = db::findTable(QStringLiteral("olvaso"));
    // Picks the name and size from every "name varchar(n)" in the table's column text; for
    // example, "nev varchar(60)" gives nev -> 60. Columns of other types get no entry.
    static const QRegularExpression def(QStringLiteral("(\\w+)\\s+varchar\\((\\d+)\\)"));
    for (auto it = def.globalMatch(QString::fromLatin1(table->columns)); it.hasNext();) {
        const auto m = it.next();
        widths.insert(m.captured(1), m.captured(2).toInt());
    }
    return widths;
}

} // namespace

Record toRecord(const db::Row &row) {
    Record r;
    for (int i = 0; i < row.count(); ++i)
        r.insert(row.columns().at(i).toLower(), row.value(i));
    return r;
}

const QStringList &formColumns() {
    static const QStringList names = [] {
        QStringList out;
        for (const FormColumn &c : columns())
            out.append(QString::fromLatin1(c.name));
        return out;
    }();
    return names;
}

QString fieldCaption(const QString &column) {
    const FormColumn *c = find(column);
    return c ? QString::fromUtf8(c->caption) : column;
}

int columnWidth(const QString &column) {
    // Read once on first use; a column not in the hash gives 0, which readForm takes as no length
    // limit.
    static const QHash<QString, int> widths = readWidths();
    return widths.value(column);
}

QString badDateMessage(const QString &text) {
    return msg::kBadDate.arg(text);
}

ReaderForm formOf(const Record &row) {
    ReaderForm form;
    for (const FormColumn &c : columns()) {
        const QString name = QString::fromLatin1(c.name);
        const QVariant v = row.value(name);
        switch (c.kind) {
        case Kind::Date:
            form.insert(name,
                        v.typeId() == QMetaType::QDate ? db::dateText(v.toDate()) : v.toString());
            break;
        case Kind::Bool:
            form.insert(name, db::flagText(v.toBool()));
            break;
        case Kind::Number:
            // Numbers print without decimals, and NULL prints as empty rather than 0.
            form.insert(name, v.isNull() ? QString() : QString::number(v.toLongLong()));
            break;
        default:
            // Text, Email, Flag and Sex values are shown as stored.
            form.insert(name, v.toString());
        }
    }
    return form;
}

std::variant<Record, FieldProblem> readForm(const ReaderForm &form, const QDate &today) {
    Record out;
    for (const FormColumn &c : columns()) {
        const QString name = QString::fromLatin1(c.name);
        const QString text = form.value(name).trimmed();
        const int width = columnWidth(name);
        // Characters, as the column counts them: a character beyond U+FFFF is one, not two.
        if (const int length = db::charCount(text); width > 0 && length > width)
            return FieldProblem{name,
                                msg::kFieldTooLong.arg(fieldCaption(name)).arg(width).arg(length)};
        switch (c.kind) {
        case Kind::Text:
            out.insert(name, text.isEmpty() ? QVariant() : QVariant(text));
            break;
        case Kind::Email:
            if (!text.isEmpty() && !mail::isWellFormedAddress(text))
                return FieldProblem{name, msg::kBadEmail};
            out.insert(name, text.isEmpty() ? QVariant() : QVariant(text.toLower()));
            break;
        case Kind::Date: {
            if (text.isEmpty()) {
                out.insert(name, QVariant());
                break;
            }
            const QDate day = db::parseDateText(text);
            if (!day.isValid()) return FieldProblem{name, badDateMessage(text)};
            // A birth date is always checked against 1900, but against today only when today is
            // valid, so the default empty date skips the upper bound.
            if (name == QLatin1String("szulido") &&
                (day.year() < 1900 || (today.isValid() && day > today)))
                return FieldProblem{name, msg::kBirthDateOutOfRange.arg(text)};
            // The AV registration date is kept as a date text.
            if (name == QLatin1String("avbeir"))
                out.insert(name, db::dateText(day));
            else
                out.insert(name, day);
            break;
        }
        case Kind::Number: {
            if (text.isEmpty()) {
                out.insert(name, QVariant());
                break;
            }
            bool ok = false;
            // toInt fails on decimals and on values beyond int, and both are reported as bad
            // numbers.
            const int n = text.toInt(&ok);
            if (!ok) return FieldProblem{name, msg::kBadNumberField.arg(text, fieldCaption(name))};
            // Only the class number has a lower bound, so 0 or a negative value fails.
            if (name == QLatin1String("oszt1") && n < 1)
                return FieldProblem{name, msg::kClassBelowOne.arg(text)};
            out.insert(name, n);
            break;
        }
        case Kind::Flag:
            // Any text other than "i" counts as unticked, including empty.
            out.insert(name, db::flagText(text == QLatin1String("i")));
            break;
        case Kind::Bool:
            out.insert(name, text == QLatin1String("i"));
            break;
        case Kind::Sex:
            // Any other sex text is stored as NULL rather than rejected.
            out.insert(name, text == QLatin1String("f") || text == QLatin1String("n")
                                 ? QVariant(text)
                                 : QVariant());
            break;
        }
    }
    return out;
}

} // namespace kodrix::circulation
