#pragma once

#include <QString>
#include <QVariant>
#include <vector>

namespace kodrix {

namespace db {
class Database;
}

// One row of the anniversaries (table `evfordulo`).
struct Anniversary {
    QVariant id; // null until the row gets its key
    QString kategoria;
    QString nev;
    QString ev;
    QString ho;
    QString nap;
    QString leiras;
    QString kepfile;
    QString forras;
    bool stored = false; // the table holds it (under id)
};

// The anniversaries, read and written by their key.
class AnniversaryStore {
public:
    explicit AnniversaryStore(db::Database &db) : db_(db) {}

    // Names starting with a text (any case), by name.
    std::vector<Anniversary> byName(const QString &start);
    std::vector<Anniversary> all();
    // The rows whose year ends in one of two digits.
    std::vector<Anniversary> yearsEndingIn(int first, int second);
    std::vector<Anniversary> byId(qint64 id);
    qint64 nextId();
    void insert(const Anniversary &row);
    void modify(const Anniversary &row);
    void remove(qint64 id);

private:
    db::Database &db_;
};

} // namespace kodrix
