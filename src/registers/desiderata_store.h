#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

namespace kodrix {

namespace db {
class Database;
class ListEditor;
} // namespace db

// One wished-for document (table `desid`).
struct Desideratum {
    QVariant id;
    QString doktipus;
    QString szerzo;
    QString cim;
    QString kiado;
    QString kiadev;
    QString beszhely;
    QString megj;
    QDate datum;
    QString lhely;
    QString statusz;
    QVariant db; // whole number or null
    QVariant ar; // decimal or null
    QString kvtaros;
    QString arhiv; // "i" once archived
    bool stored = false;
};

// A catalogue record found by the duplicate check, with the inventory numbers and statuses
// of its copies.
struct CatalogueMatch {
    QString szerzo;
    QString fc;
    std::vector<std::pair<qint64, QString>> copies; // lszam, statusz
};

// The desiderata, their acquisition places and what the arrival writes into the catalogue.
// The acquisition places (beszhely) as an editable list, in order of their names.
std::unique_ptr<db::ListEditor> acquisitionPlaceList(db::Database &db);

class DesiderataStore {
public:
    explicit DesiderataStore(db::Database &db) : db_(db) {}

    enum class Field { Author, Title };
    // Every row (archived ones too) whose author or title holds the text, in that order.
    std::vector<Desideratum> search(Field field, const QString &text);
    // The rows of a document type entered after a day whose title holds the text.
    std::vector<Desideratum> similar(const QString &text, const QString &doktipus,
                                     const QDate &after);
    // The catalogue records of a document type whose title holds the text.
    std::vector<CatalogueMatch> catalogueMatches(const QString &text, const QString &doktipus);
    // The wish list (rows not archived) in an order given as "doktipus, szerzo" and so on.
    std::vector<Desideratum> wishList(const QString &order);
    // The wish list of one librarian, newest first.
    std::vector<Desideratum> wishListOf(const QString &librarian);
    std::vector<Desideratum> archived(const QString &order);
    enum class ArchiveField { Author, Title, Librarian };
    std::vector<Desideratum> searchArchive(ArchiveField field, const QString &text);
    // The sum of every price, archived rows included.
    double priceTotal();
    qint64 nextId();
    void insert(const Desideratum &row);
    void modify(const Desideratum &row);
    void remove(qint64 id);
    void archive(const QList<qint64> &ids);
    int countOlderThan(const QDate &day);
    int removeOlderThan(const QDate &day);

    // The acquisition places in alphabetical order, and adding one.
    QStringList places();
    bool hasPlace(const QString &place);
    void addPlace(const QString &place);
    // The departments a document may be meant for, in alphabetical order.
    QStringList departments();

    // Whether the catalogue has a record of that title and year.
    bool inCatalogue(const QString &title, const QString &year);
    // A first catalogue record of a book; its key.
    qint64 addCatalogueRecord(const Desideratum &item, const QString &librarian);

private:
    db::Database &db_;
};

} // namespace kodrix
