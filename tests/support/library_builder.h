#pragma once

// The rows of a library for a test or a benchmark, said in the test's words: a book with two
// copies, a reader with a loan, the settings row. Every value is bound. A field left empty is
// not written (the column stays NULL), so a test names only what it relies on; `more` takes
// any other column by its name. A key not given is the table's next free one.
//
//   LibraryBuilder lib(db);
//   lib.book({.author = "Gárdonyi Géza", .title = "Egri csillagok"}).copies(2);
//   lib.reader({.name = "Kovács Anna", .barcode = "A1"}).loan({.due = today});
#include "database.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <memory>
#include <optional>

namespace kodrix::test {

// A catalogue record (konyv).
using Key = std::optional<qint64>;

struct Book {
    Key id;
    QString type = QStringLiteral("Könyv"); // doktipus
    QString author;                         // szerzo
    QString title;                          // fc
    QVariantMap more;
};

// A copy (kpld) of a record; its document type is its record's.
struct Copy {
    Key key;          // sorszam
    Key book;         // id of its record; the last book written when not given
    QString barcode;  // vonalkod
    QVariant number;  // lszam, the inventory number
    QString status;   // statusz: the loan period, "Selejtezve"
    QString location; // lhely
    QVariantMap more;
};

// A reader (olvaso).
struct Reader {
    Key id;
    QString name;     // nev
    QString barcode;  // vonalkod
    QString category; // kat, the category's name
    QDate born;       // szulido
    QDate registered; // beirdatum
    QString email;
    QVariantMap more;
};

// A loan on the desk (kolcson).
struct Loan {
    Key id;
    Key reader;      // olvid; the last reader written when not given
    QString barcode; // vonalkod; empty: the last copy's
    QDate lent;      // kolcsdatum
    QDate due;       // lejardatum
    QString status;  // statusz: the renewals so far, or the loan period
    QString type;    // doktipus
    QString author;  // szerzo
    QString title;   // cim
    QVariantMap more;
};

// A row of the loan history (kolcsdok).
struct PastLoan {
    Key id;
    Key reader;           // olvid; the last reader written when not given
    QDate date;           // datum
    QString type;         // doktipus
    QString barcode;      // dokvkod
    QVariant number;      // lszam
    QString author;       // szerzo
    QString title;        // cim
    bool renewal = false; // kh: "h" for a renewal, "k" for a loan
    bool child = false;   // olvkat: "g" for a child, "f" for an adult
    QVariantMap more;
};

// A reservation (elojegyz).
struct Reservation {
    Key id;
    Key reader;     // olvid; the last reader written when not given
    QString author; // szerzo
    QString title;  // cim
    QString type;   // doktipus
    QDate date;     // datum
    QString back;   // vissza: "1" once a copy is back for it
    QVariantMap more;
};

// A reader category (olvkat).
struct Category {
    Key id;
    QString name;                            // katnev
    QVariant fee;                            // tagdij, a year's fee
    QVariant loans;                          // kolcsdok, documents at a time
    QString reminders = QStringLiteral("i"); // fkap: "i" when its readers get reminders
    QVariantMap more;
};

// A librarian (kvtaros).
struct Librarian {
    Key id;
    QString name;     // nev
    QString login;    // kod
    QString password; // jelszo, as stored (scrambled)
    QString rights;   // jogkod
    QVariantMap more;
};

class LibraryBuilder {
public:
    // Bulk keeps each statement prepared while the builder lives: for benchmarks writing
    // hundreds of thousands of rows.
    enum Mode { Each, Bulk };
    explicit LibraryBuilder(db::Database &db, Mode mode = Each);
    ~LibraryBuilder();

    LibraryBuilder &book(const Book &book);
    // Index entries of the last book, its author (kszerzo) and its title (kcim), as the
    // cataloguing writes them; the searches go through them.
    LibraryBuilder &indexed();
    LibraryBuilder &copy(const Copy &copy = {});
    // `count` copies alike: a barcode or a number given is the same on each.
    LibraryBuilder &copies(int count, const Copy &copy = {});
    LibraryBuilder &reader(const Reader &reader);
    LibraryBuilder &loan(const Loan &loan = {});
    LibraryBuilder &pastLoan(const PastLoan &loan);
    LibraryBuilder &reservation(const Reservation &reservation);
    LibraryBuilder &category(const Category &category);
    LibraryBuilder &librarian(const Librarian &librarian);
    LibraryBuilder &location(const QString &name, Key id = {});
    // The settings row (konyvtar, row 1): written if missing, else these columns changed.
    LibraryBuilder &settings(const QVariantMap &columns);
    // A row of any other table, by its columns.
    LibraryBuilder &row(const QString &table, const QVariantMap &columns);

private:
    void insert(const QString &table, const QVariantMap &columns);
    // Writes a row keyed by `key`, or by the table's next free key; gives the key.
    qint64 write(const QString &table, const QString &keyColumn, const Key &key, QVariantMap row);

    db::Database &db_;
    Mode mode_;
    QHash<QString, std::shared_ptr<db::Statement>> statements_;
    QHash<qint64, Book> books_;
    QHash<qint64, QString> barcodes_; // of the copies written, by key
    // The last book, copy and reader written, which the next rows refer to.
    qint64 book_ = 0;
    qint64 copy_ = 0;
    qint64 reader_ = 0;
};

} // namespace kodrix::test
