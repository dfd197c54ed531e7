#pragma once

#include "band_report.h"
#include "periodical_store.h"
#include "periodicals_context.h"

namespace kodrix::periodicals {

// What the librarian has typed and chosen on the "Lista" page.
struct ListInput {
    QString year;         // "Év:"; empty for every periodical
    bool current = false; // "Aktuálisak"
    int row = -1;         // the list's current row
    int numbersYear = 0;  // the spin beside "Meglévő lapszámok:"
};

// The "Lista" page: the periodicals with issues of a year, or all (still published) ones; the
// numbers received of the chosen one in a year and those possibly missing.
class PeriodicalListDesk {
public:
    explicit PeriodicalListDesk(PeriodicalsContext &ctx);

    void take(const ListInput &typed) { input_ = typed; }

    void list();                         // "Lista"
    void chooseRow();                    // a row became the current one
    void saveList();                     // "Lista mentése"
    report::BandReport printout() const; // "Nyomtatás"

    const std::vector<ListedPeriodical> &rows() const { return rows_; }
    int revision() const { return revision_; }
    QString count() const;
    QString received() const { return received_; }
    QString missing() const { return missing_; }

private:
    PeriodicalsContext &ctx_;
    PeriodicalStore store_;
    ListInput input_;
    std::vector<ListedPeriodical> rows_;
    int revision_ = 0;
    QString received_, missing_;
};

// The texts of the numbers received (combined numbers where given) and of those missing.
QString receivedText(const std::vector<IssueNumber> &numbers);
QString missingText(const std::vector<IssueNumber> &numbers);

} // namespace kodrix::periodicals
