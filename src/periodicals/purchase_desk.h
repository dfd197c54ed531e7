#pragma once

#include "periodicals_context.h"
#include "purchase_store.h"

#include <QStringList>

namespace kodrix::periodicals {

// The purchases of the "Kiadás elsz." page: the invoices of a year, new ones numbered within
// their year, the total of the amounts and the text list kiadasok.txt.
class PurchaseDesk {
public:
    explicit PurchaseDesk(PeriodicalsContext &ctx);

    db::ListEditor &list() { return store_.list(); }

    // "Lista": the purchases of the year, then their total.
    void list(int year);
    // "Összesen": the amounts above 0 of the rows listed, added up.
    void computeTotal();
    QString totalText() const;
    // "Új": a purchase dated today, numbered after the highest number of today's year; the
    // list then shows that year. Gives the row, -1 when a row typed before was refused.
    int add();
    int listedYear() const { return year_; }
    // "Mentés": stores the rows typed into; false (and said why) when a value is refused,
    // `badRow` then names the row.
    bool save(int *badRow = nullptr);
    // "Törlés": the row, at once.
    void remove(int row);
    // "Lista mentése": the lines of kiadasok.txt, and writing it into the working folder.
    QStringList textLines() const;
    void saveText();

private:
    bool saveRow(int row);

    PeriodicalsContext &ctx_;
    PurchaseStore store_;
    int year_ = 0;
    double total_ = 0;
};

} // namespace kodrix::periodicals
