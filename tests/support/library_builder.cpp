#include "library_builder.h"

#include <QStringList>

namespace kodrix::test {

namespace {

// Adds a column the test gave: a text or a date left empty, or a value left unset, is not
// written. What `more` says wins over the named fields.
void put(QVariantMap &row, const char *column, const QString &text) {
    if (!text.isNull()) row.insert(QLatin1String(column), text);
}
void put(QVariantMap &row, const char *column, const QDate &date) {
    if (date.isValid()) row.insert(QLatin1String(column), date);
}
void put(QVariantMap &row, const char *column, const QVariant &value) {
    if (value.isValid()) row.insert(QLatin1String(column), value);
}
// A key of another row: the one given, else the last one written, if any.
void put(QVariantMap &row, const char *column, const Key &given, qint64 last) {
    if (given || last) row.insert(QLatin1String(column), given.value_or(last));
}
QVariantMap with(QVariantMap row, const QVariantMap &more) {
    for (auto it = more.cbegin(); it != more.cend(); ++it)
        row.insert(it.key(), it.value());
    return row;
}

} // namespace

LibraryBuilder::LibraryBuilder(db::Database &db, Mode mode) : db_(db), mode_(mode) {}

LibraryBuilder::~LibraryBuilder() = default;

void LibraryBuilder::insert(const QString &table, const QVariantMap &columns) {
    // The column names come from the test's own code; the values are bound.
    QStringList names, places;
    for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
        names.append(it.key());
        places.append(QLatin1Char(':') + it.key());
    }
    const QString sql =
        QStringLiteral("insert into %1 (%2) values (%3)")
            .arg(table, names.join(QLatin1Char(',')), places.join(QLatin1Char(',')));
    if (mode_ == Each) {
        db_.exec(sql, columns);
        return;
    }
    std::shared_ptr<db::Statement> &statement = statements_[sql];
    if (!statement) statement = std::make_shared<db::Statement>(db_, sql);
    statement->exec(columns);
}

qint64 LibraryBuilder::keyOf(Key given, const QString &table, const QString &column) {
    return given ? *given : db_.nextId(table, column);
}

LibraryBuilder &LibraryBuilder::book(const Book &book) {
    Book written = book;
    const qint64 id = keyOf(book.id, QStringLiteral("konyv"));
    written.id = id;
    QVariantMap row{{QStringLiteral("id"), id}};
    put(row, "doktipus", book.type);
    put(row, "szerzo", book.author);
    put(row, "fc", book.title);
    row = with(row, book.more);
    written.type = row.value(QStringLiteral("doktipus")).toString();
    insert(QStringLiteral("konyv"), row);
    books_.insert(id, written);
    book_ = id;
    return *this;
}

LibraryBuilder &LibraryBuilder::indexed() {
    const Book &b = books_.value(book_);
    for (const auto &[table, column, text] :
         {std::tuple{QStringLiteral("kszerzo"), "szerzo", b.author},
          std::tuple{QStringLiteral("kcim"), "cim", b.title}}) {
        if (text.isEmpty()) continue;
        QVariantMap row{{QStringLiteral("sorszam"), db_.nextId(table, QStringLiteral("sorszam"))},
                        {QStringLiteral("id"), book_}};
        put(row, "doktipus", b.type);
        put(row, column, text);
        insert(table, row);
    }
    return *this;
}

LibraryBuilder &LibraryBuilder::copy(const Copy &copy) {
    const qint64 record = copy.book.value_or(book_);
    const qint64 key = keyOf(copy.key, QStringLiteral("kpld"), QStringLiteral("sorszam"));
    QVariantMap row{{QStringLiteral("sorszam"), key}};
    put(row, "id", copy.book, book_);
    if (books_.contains(record)) put(row, "doktipus", books_.value(record).type);
    put(row, "vonalkod", copy.barcode);
    put(row, "lszam", copy.number);
    put(row, "statusz", copy.status);
    put(row, "lhely", copy.location);
    insert(QStringLiteral("kpld"), with(row, copy.more));
    copy_ = key;
    barcodes_.insert(key, copy.barcode);
    return *this;
}

LibraryBuilder &LibraryBuilder::copies(int count, const Copy &copy) {
    for (int i = 0; i < count; ++i)
        this->copy(copy);
    return *this;
}

LibraryBuilder &LibraryBuilder::reader(const Reader &reader) {
    const qint64 id = keyOf(reader.id, QStringLiteral("olvaso"));
    QVariantMap row{{QStringLiteral("id"), id}};
    put(row, "nev", reader.name);
    put(row, "vonalkod", reader.barcode);
    put(row, "kat", reader.category);
    put(row, "szulido", reader.born);
    put(row, "beirdatum", reader.registered);
    put(row, "email", reader.email);
    insert(QStringLiteral("olvaso"), with(row, reader.more));
    reader_ = id;
    return *this;
}

LibraryBuilder &LibraryBuilder::loan(const Loan &loan) {
    const qint64 id = keyOf(loan.id, QStringLiteral("kolcson"));
    QVariantMap row{{QStringLiteral("id"), id}};
    put(row, "olvid", loan.reader, reader_);
    put(row, "vonalkod", loan.barcode.isEmpty() ? barcodes_.value(copy_) : loan.barcode);
    put(row, "kolcsdatum", loan.lent);
    put(row, "lejardatum", loan.due);
    put(row, "statusz", loan.status);
    put(row, "doktipus", loan.type);
    put(row, "szerzo", loan.author);
    put(row, "cim", loan.title);
    insert(QStringLiteral("kolcson"), with(row, loan.more));
    loan_ = id;
    return *this;
}

LibraryBuilder &LibraryBuilder::pastLoan(const PastLoan &loan) {
    QVariantMap row{{QStringLiteral("id"), keyOf(loan.id, QStringLiteral("kolcsdok"))}};
    put(row, "olvid", loan.reader, reader_);
    row.insert(QStringLiteral("olvkat"), loan.child ? QStringLiteral("g") : QStringLiteral("f"));
    put(row, "datum", loan.date);
    put(row, "doktipus", loan.type);
    put(row, "dokvkod", loan.barcode);
    put(row, "lszam", loan.number);
    put(row, "szerzo", loan.author);
    put(row, "cim", loan.title);
    row.insert(QStringLiteral("kh"), loan.renewal ? QStringLiteral("h") : QStringLiteral("k"));
    insert(QStringLiteral("kolcsdok"), with(row, loan.more));
    return *this;
}

LibraryBuilder &LibraryBuilder::reservation(const Reservation &reservation) {
    QVariantMap row{{QStringLiteral("id"), keyOf(reservation.id, QStringLiteral("elojegyz"))}};
    put(row, "olvid", reservation.reader, reader_);
    put(row, "szerzo", reservation.author);
    put(row, "cim", reservation.title);
    put(row, "doktipus", reservation.type);
    put(row, "datum", reservation.date);
    put(row, "vissza", reservation.back);
    insert(QStringLiteral("elojegyz"), with(row, reservation.more));
    return *this;
}

LibraryBuilder &LibraryBuilder::category(const Category &category) {
    QVariantMap row{{QStringLiteral("id"), keyOf(category.id, QStringLiteral("olvkat"))}};
    put(row, "katnev", category.name);
    put(row, "tagdij", category.fee);
    put(row, "kolcsdok", category.loans);
    put(row, "fkap", category.reminders);
    insert(QStringLiteral("olvkat"), with(row, category.more));
    return *this;
}

LibraryBuilder &LibraryBuilder::librarian(const Librarian &librarian) {
    QVariantMap row{{QStringLiteral("id"), keyOf(librarian.id, QStringLiteral("kvtaros"))}};
    put(row, "nev", librarian.name);
    put(row, "kod", librarian.login);
    put(row, "jelszo", librarian.password);
    put(row, "jogkod", librarian.rights);
    insert(QStringLiteral("kvtaros"), with(row, librarian.more));
    return *this;
}

LibraryBuilder &LibraryBuilder::location(const QString &name, Key id) {
    insert(QStringLiteral("lhely"), {{QStringLiteral("id"), keyOf(id, QStringLiteral("lhely"))},
                                     {QStringLiteral("lhely"), name}});
    return *this;
}

LibraryBuilder &LibraryBuilder::settings(const QVariantMap &columns) {
    QVariantMap row = columns;
    row.insert(QStringLiteral("id"), 1);
    QStringList names, places;
    for (auto it = row.cbegin(); it != row.cend(); ++it) {
        names.append(it.key());
        places.append(QLatin1Char(':') + it.key());
    }
    db_.exec(QStringLiteral("update or insert into konyvtar (%1) values (%2) matching (id)")
                 .arg(names.join(QLatin1Char(',')), places.join(QLatin1Char(','))),
             row);
    return *this;
}

LibraryBuilder &LibraryBuilder::row(const QString &table, const QVariantMap &columns) {
    insert(table, columns);
    return *this;
}

} // namespace kodrix::test
