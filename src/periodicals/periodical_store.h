#pragma once

#include "database.h"
#include "list_editor.h"

#include <QDate>
#include <QStringList>
#include <QVariantMap>
#include <memory>
#include <optional>
#include <vector>

namespace kodrix::periodicals {

// The columns of a periodical record the librarian types, in the order of the form.
const QStringList &recordColumns();

// A subscription (pelofiz): one copy of the periodical that comes to the library.
struct Subscription {
    qint64 id = 0; // 0 for one not stored yet
    QString lhely, statusz, megorzes, orzdatum;
};

// A searchable title of a periodical (pcim).
struct IndexedTitle {
    qint64 sorszam = 0;
    QString cim;
};

// A periodical of the "Lista" page.
struct ListedPeriodical {
    qint64 id = 0;
    QString fc, indev, megszun;
    QVariant elofizar;
};

// A received issue's numbers, as the "Lista" page shows them.
struct IssueNumber {
    QString szam;
    int szam1 = 0;
};

// A periodical's or an article's row stored: a new one (key 0) gets the next key of its table
// and the creator's stamps, a stored one the modifier's. Returns the key.
qint64 storeStamped(db::Database &db, const QString &table, qint64 id, db::Params params,
                    QStringList assignments, const QString &librarian, const QDate &today);

// The periodicals (periodika) with their searchable titles (pcim) and editors (pszerzo), their
// subscriptions (pelofiz), and the lists of the periodicals window. Every value is bound.
// The supplier list (ceg) as an editable list, in Hungarian order of the names.
std::unique_ptr<db::ListEditor> supplierList(db::Database &db);

class PeriodicalStore {
public:
    enum class SearchBy { Title, RegisterNumber, Key, Barcode };

    explicit PeriodicalStore(db::Database &db) : db_(db) {}

    // The keys of the periodicals found, in the order of the criterion; for a barcode the
    // periodical of the one issue that has it, nothing when none or several have it.
    std::vector<qint64> search(SearchBy by, const QString &text);
    // The periodical with the nearest register number (or key) below or above `from`.
    std::optional<qint64> step(SearchBy by, qint64 from, int direction);
    // The record's columns as stored, by column name; nothing for an unknown key.
    std::optional<db::Row> load(qint64 id);

    // Stores a record (a new one when id is 0) with the librarian's stamp, and rebuilds its
    // searchable titles and editors, all in one transaction. Gives the key.
    qint64 save(qint64 id, const QVariantMap &values, const QString &librarian, const QDate &today);
    // Deletes a periodical with its issues, subscriptions, titles and editors, all or nothing.
    void remove(qint64 id);

    std::vector<IndexedTitle> titles(qint64 id);
    void storeTitle(qint64 id, const IndexedTitle &title);
    void removeTitle(qint64 sorszam);

    std::vector<Subscription> subscriptions(qint64 periodical);
    qint64 saveSubscription(qint64 periodical, const Subscription &s);
    bool hasIssues(qint64 subscription);
    void removeSubscription(qint64 subscription);

    QStringList supplierNames();

    // The "Lista" page: the periodicals with issues of a year, or all of them (only those
    // still published when `current` is set), by title.
    std::vector<ListedPeriodical> list(const std::optional<int> &year, bool current);
    std::vector<IssueNumber> numbers(qint64 periodical, int year);

private:
    void rebuildIndex(qint64 id, const QVariantMap &values);
    db::Database &db_;
};

} // namespace kodrix::periodicals
