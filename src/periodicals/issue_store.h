#pragma once

#include "database.h"
#include "document_key.h"

#include <QString>
#include <QVariant>
#include <optional>

#include <vector>

namespace kodrix::periodicals {

// A periodical issue (a pcardex row) as lending reads it.
struct Issue {
    QVariant id;
    QVariant periodical;  // ujsagid
    QString barcode;      // trimmed
    qint64 inventory = 0; // lszam1
    QString year;         // empty when not set
    int number = 0;       // szam1
    QString numberText;   // szam
};

// A periodical (a periodika row) as an issue loan names it.
struct Periodical {
    QString title;    // fc
    QString category; // kat
};

// The periodical issues (pcardex) and their periodicals (periodika) as lending reads and marks
// them. The periodicals window owns these tables; lending reads and marks issues through here.
class IssueStore {
public:
    explicit IssueStore(db::Database &db) : db_(db) {}

    // The issues with the barcode or the inventory number.
    std::vector<Issue> find(DocumentBy by, const QString &text);
    // The issue with the key, as stored; nothing for none.
    std::optional<Issue> byId(const QVariant &id);
    std::optional<Periodical> periodical(const QVariant &id);
    // The periodical's category of the issue with the barcode; nothing without one.
    std::optional<QString> categoryOf(const QString &barcode);

    // An issue lent is marked with its borrower; taken back, the mark goes when exactly one
    // issue has the barcode.
    void markLent(const QVariant &issue, qint64 reader);
    void markReturned(const QString &barcode);

private:
    db::Database &db_;
};

} // namespace kodrix::periodicals
