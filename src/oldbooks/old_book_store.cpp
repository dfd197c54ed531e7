/*
 * Reads and writes old-book records (rkonyv), their copies (rkvpld) and the title index (rcim)
 * through db::Database, with each row held as a column-to-value map. Typed values pass through
 * storedValue before binding, so blank texts become NULL and the integer columns take only whole
 * numbers in the 32-bit range. OldBookStore::save works inside one transaction: it stamps the
 * book, inserts or updates every typed column plus the four stamps, then deletes the book's rcim
 * rows and inserts one for each non-empty title column. Copies are saved without a transaction and
 * are keyed by sorszam.
 */
#include "old_book_store.h"

#include "schema_tables.h"

namespace kodrix {

namespace {

const QString kBooks = QStringLiteral("rkonyv");

// Binds every listed column, present in the map or not, so that a statement built from the same
// list finds each of its marks. A value that storedValue rejects is bound as NULL here.
db::Params bound(const QVariantMap &row, const QStringList &columns) {
    db::Params p;
    for (const QString &c : columns) {
        const std::optional<QVariant> v = storedValue(c, row.value(c));
        p.insert(c, v ? *v : QVariant());
    }
    return p;
}

// Names each mark after its column, e.g. columns {id, jelzet} give "insert into rkonyv (id,jelzet)
// values (:id,:jelzet)", which matches the keys bound() uses.
QString insertSql(const QString &table, const QStringList &columns) {
    QStringList marks;
    for (const QString &c : columns)
        marks << QLatin1Char(':') + c;
    return QStringLiteral("insert into %1 (%2) values (%3)")
        .arg(table, columns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
}

// Columns {jelzet} and key id give "update rkonyv set jelzet=:jelzet where id=:id". The key's own
// value must be bound separately, as both save methods do.
QString updateSql(const QString &table, const QStringList &columns, const QString &key) {
    QStringList sets;
    for (const QString &c : columns)
        sets << QStringLiteral("%1=:%1").arg(c);
    return QStringLiteral("update %1 set %2 where %3=:%3")
        .arg(table, sets.join(QLatin1Char(',')), key);
}

// Lower-cases the column names the driver reports, so lookups such as value("id") work whatever
// case the database returns.
OldBook toMap(const db::Row &row) {
    OldBook m;
    for (int i = 0; i < row.count(); ++i)
        m.insert(row.columns().at(i).toLower(), row.value(i));
    return m;
}

std::vector<OldBook> toMaps(const db::Rows &rows) {
    std::vector<OldBook> out;
    for (const db::Row &r : rows)
        out.push_back(toMap(r));
    return out;
}

// A typed whole number, or nothing.
std::optional<qint64> wholeNumber(const QString &text) {
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    // Surrounding spaces are accepted. Empty text, a fraction, or a value outside the 32-bit range
    // such as 3000000000 all count as no number.
    if (!ok || n > std::numeric_limits<qint32>::max() || n < std::numeric_limits<qint32>::min())
        return std::nullopt;
    return n;
}

} // namespace

// Only these three columns are stored as numbers by storedValue; every other typed column keeps
// its text.
bool isIntegerColumn(const QString &column) {
    return column == QLatin1String("nyilvszam") || column == QLatin1String("lszam") ||
           column == QLatin1String("lszam2");
}

// The order of checks matters. NULL and dates pass through untouched; blank text then gives NULL
// for any column, so an empty integer field is allowed. In lszam, "12a" gives nullopt and " 42 "
// gives 42.
std::optional<QVariant> storedValue(const QString &column, const QVariant &typed) {
    if (typed.isNull()) return QVariant();
    if (typed.typeId() == QMetaType::QDate) return typed;
    const QString text = typed.toString();
    if (text.trimmed().isEmpty()) return QVariant();
    if (!isIntegerColumn(column)) return text;
    if (const auto n = wholeNumber(text)) return QVariant(*n);
    return std::nullopt;
}

const QStringList &OldBookStore::typedColumns() {
    static const QStringList c = {
        "nyilvszam", "jelzet",  "szerzo", "fc",      "ac",      "pc",       "pac",     "ecim",
        "szerad",    "kiadjel", "kiadas", "kiado",   "nyomda",  "nyomdasz", "kiadev1", "kiadev2",
        "ter",       "kotet",   "coll",   "sorozat", "sorszam", "tartalom", "nyelv",   "posesor",
        "exlibris",  "pecset",  "kotes",  "targy",   "eszerz",  "ekiadas",  "ekiado",  "enyomda",
        "enyomdasz", "epos",    "elib",   "epecs",   "megj",    "hiv"};
    return c;
}

const QStringList &OldBookStore::titleColumns() {
    static const QStringList c = {"fc", "ac", "pc", "pac", "ecim", "sorozat"};
    return c;
}

std::optional<std::vector<OldBook>> OldBookStore::find(FindBy by, const QString &text) {
    // A number that cannot be one finds nothing.
    const auto number = wholeNumber(text);
    // The pattern is a case-insensitive prefix match, e.g. "Petőfi" becomes "petőfi%". The cut to
    // 31 characters means a text of 31 or more characters keeps only its first 31 characters and
    // has no %.
    const QString pattern = (text.toLower() + QLatin1Char('%')).left(31);
    switch (by) {
    case FindBy::RegisterNumber:
        // An unreadable register number gives an empty result, while an unreadable inventory
        // number below gives nullopt, so callers can tell the two cases apart.
        if (!number) return std::vector<OldBook>{};
        return toMaps(db_.select(QStringLiteral("select * from rkonyv where nyilvszam=:n"),
                                 {{QStringLiteral("n"), *number}}));
    case FindBy::Author:
        return toMaps(db_.select(QStringLiteral("select * from rkonyv where lower(szerzo) like :p"),
                                 {{QStringLiteral("p"), pattern}}));
    case FindBy::Title:
        return toMaps(db_.select(QStringLiteral("select * from rkonyv where lower(fc) like :p"),
                                 {{QStringLiteral("p"), pattern}}));
    case FindBy::InventoryNumber: {
        if (!number) return std::nullopt;
        // When several copies share the inventory number, the copy with the lowest sorszam decides
        // the book.
        const auto copy =
            db_.selectFirst(QStringLiteral("select id from rkvpld where lszam=:n order by sorszam"),
                            {{QStringLiteral("n"), *number}});
        if (!copy) return std::nullopt;
        return toMaps(db_.select(QStringLiteral("select * from rkonyv where id=:id"),
                                 {{QStringLiteral("id"), copy->value(QStringLiteral("id"))}}));
    }
    case FindBy::Id:
        if (!number) return std::vector<OldBook>{};
        return toMaps(db_.select(QStringLiteral("select * from rkonyv where id=:id"),
                                 {{QStringLiteral("id"), *number}}));
    }
    // Reached only for a FindBy value outside the enumerators.
    return std::vector<OldBook>{};
}

std::optional<OldBook> OldBookStore::load(qint64 id) {
    const auto row = db_.selectFirst(QStringLiteral("select * from rkonyv where id=:id"),
                                     {{QStringLiteral("id"), id}});
    if (!row) return std::nullopt;
    return toMap(*row);
}

// For a new book all four stamps are set here, so any kvtaros2 or mdatum the map carried is
// dropped. For an existing book, kvtaros1 and rdatum are bound as the map holds them.
void OldBookStore::save(OldBook &book, bool isNew, const QString &librarian, const QDate &today) {
    db::Transaction tx(db_);
    if (isNew) {
        book.insert(QStringLiteral("id"), db_.nextId(kBooks));
        book.insert(QStringLiteral("kvtaros1"), librarian);
        book.insert(QStringLiteral("rdatum"), today);
        book.insert(QStringLiteral("kvtaros2"), QVariant());
        book.insert(QStringLiteral("mdatum"), QVariant());
    } else {
        // Saved again on the day it was made, a book shows no modification.
        const QDate created = book.value(QStringLiteral("rdatum")).toDate();
        // A book created today gets no stamp, and one created yesterday does. An invalid or
        // missing rdatum counts as an earlier day, so that book is stamped as modified.
        if (!created.isValid() || created < today) {
            book.insert(QStringLiteral("kvtaros2"), librarian);
            book.insert(QStringLiteral("mdatum"), today);
        }
    }
    const QStringList stamps = {"kvtaros1", "rdatum", "kvtaros2", "mdatum"};
    db::Params p = bound(book, typedColumns() + stamps);
    // The id is bound apart from bound() because it is not a typed column; an update uses it only
    // in its where clause.
    p.insert(QStringLiteral("id"), book.value(QStringLiteral("id")));
    if (isNew)
        db_.exec(insertSql(kBooks, QStringList{"id"} + typedColumns() + stamps), p);
    else
        db_.exec(updateSql(kBooks, typedColumns() + stamps, QStringLiteral("id")), p);

    const QVariant id = book.value(QStringLiteral("id"));
    // The index is rebuilt as a whole. The book's old rows go first, then one row is added for
    // each non-empty title column in titleColumns() order, each with a fresh sorszam and its text
    // passed through db::cutToColumn for rcim.cim.
    db_.exec(QStringLiteral("delete from rcim where id=:id"), {{QStringLiteral("id"), id}});
    for (const QString &column : titleColumns()) {
        const QString title = book.value(column).toString();
        if (title.trimmed().isEmpty()) continue;
        db_.exec(
            QStringLiteral("insert into rcim (sorszam, id, cim) values (:n, :id, :cim)"),
            {{QStringLiteral("n"), db_.nextId(QStringLiteral("rcim"), QStringLiteral("sorszam"))},
             {QStringLiteral("id"), id},
             {QStringLiteral("cim"),
              db::cutToColumn(QStringLiteral("rcim"), QStringLiteral("cim"), title)}});
    }
    tx.commit();
}

std::vector<std::pair<qint64, QString>> OldBookStore::titles(qint64 id) {
    std::vector<std::pair<qint64, QString>> out;
    for (const db::Row &r :
         db_.select(QStringLiteral("select sorszam, cim from rcim where id=:id order by sorszam"),
                    {{QStringLiteral("id"), id}}))
        out.emplace_back(r.toLongLong(QStringLiteral("sorszam")), r.text(QStringLiteral("cim")));
    return out;
}

const QStringList &OldCopyStore::typedColumns() {
    static const QStringList c = {"lbetu",   "lszam", "lszam2",  "vonalkod",
                                  "kotszam", "lhely", "statusz", "beszerzes",
                                  "gynyt",   "megj",  "tulaj",   "alldatum"};
    return c;
}

std::vector<OldCopy> OldCopyStore::copiesOf(qint64 book) {
    return toMaps(db_.select(QStringLiteral("select * from rkvpld where id=:id order by sorszam"),
                             {{QStringLiteral("id"), book}}));
}

// Unlike the book save, this runs outside a transaction and sets no stamps. sorszam is the key, so
// for an update it must already be in the map; id ties the copy to its book.
void OldCopyStore::save(OldCopy &copy, bool isNew) {
    if (isNew)
        copy.insert(QStringLiteral("sorszam"),
                    db_.nextId(QStringLiteral("rkvpld"), QStringLiteral("sorszam")));
    db::Params p = bound(copy, typedColumns());
    p.insert(QStringLiteral("sorszam"), copy.value(QStringLiteral("sorszam")));
    p.insert(QStringLiteral("id"), copy.value(QStringLiteral("id")));
    const QStringList columns = QStringList{"id"} + typedColumns();
    if (isNew)
        db_.exec(insertSql(QStringLiteral("rkvpld"), QStringList{"sorszam"} + columns), p);
    else
        db_.exec(updateSql(QStringLiteral("rkvpld"), columns, QStringLiteral("sorszam")), p);
}

// key is the copy's sorszam, not the book's id.
void OldCopyStore::remove(qint64 key) {
    db_.exec(QStringLiteral("delete from rkvpld where sorszam=:n"), {{QStringLiteral("n"), key}});
}

} // namespace kodrix
