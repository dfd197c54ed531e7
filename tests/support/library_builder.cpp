/*
 * Writes rows into the library's tables for tests through a chained builder. Each entity call
 * turns its description into a column map with rowOf, where unset fields are left out and the
 * test's `more` columns override, then write settles the key, given or next from the database, and
 * insert runs the insert. The builder remembers the last book, copy and reader keys, each book's
 * type and each copy's barcode, so later calls fall back to them: write a book before its copies
 * or index rows, and a copy before a loan that gives no barcode. In Each mode every insert runs at
 * once; in the other mode one prepared statement is kept per SQL text.
 */
#include "library_builder.h"

#include <QStringList>

namespace kodrix::test {

namespace {

// A column and what the test gave it: an empty text, an invalid date or an unset value is
// nothing, and the column is not written.
struct Field {
    // Only a null text is dropped; an empty but non-null text is still written.
    Field(const char *column, const QString &text)
        : column(column), value(text.isNull() ? QVariant() : QVariant(text)) {}
    Field(const char *column, const QDate &date)
        : column(column), value(date.isValid() ? QVariant(date) : QVariant()) {}
    // A QVariant passes as given, and rowOf drops it when it is invalid.
    Field(const char *column, const QVariant &value) : column(column), value(value) {}
    const char *column;
    QVariant value;
};

// The columns given, then the test's other columns, which win.
QVariantMap rowOf(std::initializer_list<Field> fields, const QVariantMap &more) {
    QVariantMap row;
    for (const Field &f : fields)
        if (f.value.isValid()) row.insert(QLatin1String(f.column), f.value);
    // Inserted after the given fields, so a key in `more` replaces them; toldi's {"ar", 1500} adds
    // a price column the same way.
    for (auto it = more.cbegin(); it != more.cend(); ++it)
        row.insert(it.key(), it.value());
    return row;
}

// A key of another row: the one given, else the last one written, if any.
QVariant keyOf(const Key &given, qint64 last) {
    // Key behaves as an optional key. A copy with no book after book 1 gets 1; with neither a
    // given key nor a nonzero last one the value is invalid and rowOf leaves the column out.
    return given || last ? QVariant(given.value_or(last)) : QVariant();
}

// A row's column names, and their parameters. The names come from the test's own code; the
// values are bound.
QString namesOf(const QVariantMap &row) {
    // Both helpers walk the keys of the same map in the same order, so the n-th column name lines
    // up with the n-th placeholder, which is named after the column.
    return row.keys().join(QLatin1Char(','));
}
QString placesOf(const QVariantMap &row) {
    QStringList places;
    for (const QString &name : row.keys())
        places.append(QLatin1Char(':') + name);
    return places.join(QLatin1Char(','));
}

// Turns a test's bool into the one-letter code the column stores.
QVariant flag(bool on, const char *yes, const char *no) {
    return QString::fromLatin1(on ? yes : no);
}

} // namespace

LibraryBuilder::LibraryBuilder(db::Database &db, Mode mode) : db_(db), mode_(mode) {}

LibraryBuilder::~LibraryBuilder() = default;

void LibraryBuilder::insert(const QString &table, const QVariantMap &columns) {
    const QString sql = QStringLiteral("insert into %1 (%2) values (%3)")
                            .arg(table, namesOf(columns), placesOf(columns));
    if (mode_ == Each) {
        db_.exec(sql, columns);
        return;
    }
    // Keyed by the whole SQL text, so rows with the same column set share one prepared statement
    // and a different set gets its own.
    std::shared_ptr<db::Statement> &statement = statements_[sql];
    if (!statement) statement = std::make_shared<db::Statement>(db_, sql);
    statement->exec(columns);
}

qint64 LibraryBuilder::write(const QString &table, const QString &keyColumn, const Key &key,
                             QVariantMap row) {
    // A given key wins, else the database's next id for that table and column. If the row already
    // sets the key column, that value is written but the returned key is still the given or next
    // one.
    const qint64 written = key ? *key : db_.nextId(table, keyColumn);
    if (!row.contains(keyColumn)) row.insert(keyColumn, written);
    insert(table, row);
    return written;
}

LibraryBuilder &LibraryBuilder::book(const Book &book) {
    const QVariantMap row =
        rowOf({{"doktipus", book.type}, {"szerzo", book.author}, {"fc", book.title}}, book.more);
    book_ = write(QStringLiteral("konyv"), QStringLiteral("id"), book.id, row);
    // The book is remembered under its written key with its type taken from the row, so a doktipus
    // in `more` overrides book.type for later copies and index rows.
    Book &written = books_[book_];
    written = book;
    written.type = row.value(QStringLiteral("doktipus")).toString();
    return *this;
}

LibraryBuilder &LibraryBuilder::indexed() {
    // Uses the current book; with none remembered a default Book gives empty author and title, and
    // nothing is written.
    const Book b = books_.value(book_);
    // One kszerzo row for the author and one kcim row for the title, each skipped when its text is
    // empty, each keyed by the next sorszam.
    for (const auto &[table, column, text] :
         {std::tuple{QStringLiteral("kszerzo"), "szerzo", b.author},
          std::tuple{QStringLiteral("kcim"), "cim", b.title}})
        if (!text.isEmpty())
            write(table, QStringLiteral("sorszam"), {},
                  rowOf({{"id", QVariant(book_)}, {"doktipus", b.type}, {column, text}}, {}));
    return *this;
}

LibraryBuilder &LibraryBuilder::copy(const Copy &copy) {
    const qint64 record = copy.book.value_or(book_);
    // The type comes only from books this builder wrote; otherwise it is null and the column is
    // left out.
    const QString type = books_.contains(record) ? books_.value(record).type : QString();
    copy_ = write(QStringLiteral("kpld"), QStringLiteral("sorszam"), copy.key,
                  rowOf({{"id", keyOf(copy.book, book_)},
                         {"doktipus", type},
                         {"vonalkod", copy.barcode},
                         {"lszam", copy.number},
                         {"statusz", copy.status},
                         {"lhely", copy.location}},
                        copy.more));
    // Remembered per copy key so a later loan with no barcode can take the current copy's.
    barcodes_.insert(copy_, copy.barcode);
    return *this;
}

LibraryBuilder &LibraryBuilder::copies(int count, const Copy &copy) {
    // The same description each time; each written copy becomes the current one in turn.
    for (int i = 0; i < count; ++i)
        this->copy(copy);
    return *this;
}

LibraryBuilder &LibraryBuilder::reader(const Reader &reader) {
    // The reader becomes the current one that later loans, past loans and reservations fall back
    // to.
    reader_ = write(QStringLiteral("olvaso"), QStringLiteral("id"), reader.id,
                    rowOf({{"nev", reader.name},
                           {"vonalkod", reader.barcode},
                           {"kat", reader.category},
                           {"szulido", reader.born},
                           {"beirdatum", reader.registered},
                           {"email", reader.email}},
                          reader.more));
    return *this;
}

LibraryBuilder &LibraryBuilder::loan(const Loan &loan) {
    write(QStringLiteral("kolcson"), QStringLiteral("id"), loan.id,
          rowOf({{"olvid", keyOf(loan.reader, reader_)},
                 {"vonalkod", loan.barcode.isEmpty() ? barcodes_.value(copy_) : loan.barcode},
                 {"kolcsdatum", loan.lent},
                 {"lejardatum", loan.due},
                 {"statusz", loan.status},
                 {"doktipus", loan.type},
                 {"szerzo", loan.author},
                 {"cim", loan.title}},
                loan.more));
    return *this;
}

LibraryBuilder &LibraryBuilder::pastLoan(const PastLoan &loan) {
    write(QStringLiteral("kolcsdok"), QStringLiteral("id"), loan.id,
          rowOf({{"olvid", keyOf(loan.reader, reader_)},
                 {"olvkat", flag(loan.child, "g", "f")},
                 {"datum", loan.date},
                 {"doktipus", loan.type},
                 {"dokvkod", loan.barcode},
                 {"lszam", loan.number},
                 {"szerzo", loan.author},
                 {"cim", loan.title},
                 {"kh", flag(loan.renewal, "h", "k")}},
                loan.more));
    return *this;
}

LibraryBuilder &LibraryBuilder::reservation(const Reservation &reservation) {
    write(QStringLiteral("elojegyz"), QStringLiteral("id"), reservation.id,
          rowOf({{"olvid", keyOf(reservation.reader, reader_)},
                 {"szerzo", reservation.author},
                 {"cim", reservation.title},
                 {"doktipus", reservation.type},
                 {"datum", reservation.date},
                 {"vissza", reservation.back}},
                reservation.more));
    return *this;
}

LibraryBuilder &LibraryBuilder::category(const Category &category) {
    write(QStringLiteral("olvkat"), QStringLiteral("id"), category.id,
          rowOf({{"katnev", category.name},
                 {"tagdij", category.fee},
                 {"kolcsdok", category.loans},
                 {"fkap", category.reminders}},
                category.more));
    return *this;
}

LibraryBuilder &LibraryBuilder::librarian(const Librarian &librarian) {
    write(QStringLiteral("kvtaros"), QStringLiteral("id"), librarian.id,
          rowOf({{"nev", librarian.name},
                 {"kod", librarian.login},
                 {"jelszo", librarian.password},
                 {"jogkod", librarian.rights}},
                librarian.more));
    return *this;
}

LibraryBuilder &LibraryBuilder::location(const QString &name, Key id) {
    // The name goes into the lhely column, keyed by the given id or the next one.
    write(QStringLiteral("lhely"), QStringLiteral("id"), id, {{QStringLiteral("lhely"), name}});
    return *this;
}

LibraryBuilder &LibraryBuilder::settings(const QVariantMap &columns) {
    QVariantMap row = columns;
    // Always row 1: the upsert changes only the columns given and runs directly in either mode.
    row.insert(QStringLiteral("id"), 1);
    db_.exec(QStringLiteral("update or insert into konyvtar (%1) values (%2) matching (id)")
                 .arg(namesOf(row), placesOf(row)),
             row);
    return *this;
}

LibraryBuilder &LibraryBuilder::row(const QString &table, const QVariantMap &columns) {
    // Written exactly as given: no key is chosen and nothing is remembered for later calls.
    insert(table, columns);
    return *this;
}

} // namespace kodrix::test
