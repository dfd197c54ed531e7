/*
 * Keeps one loaded list of anniversary rows for a form: rows_, a parallel dirty_ flag per row, the
 * current index (-1 when empty) and a focus hint. search, fullList and roundList replace the list
 * through show(). take copies the form's input into the current row. save checks the year and
 * writes the row to the store; copy and remove change the store at once. view() gives the form a
 * copy of this state, and textLines and saveText export the rows from the current one on.
 */
#include "anniversaries_desk.h"

#include "dialogs.h"
#include "expenses_messages.h"
#include "text_file.h"

#include <QDir>
#include <algorithm>

namespace kodrix {

namespace {

bool isWholeNumber(const QString &text) {
    bool ok = false;
    text.trimmed().toLongLong(&ok);
    return ok;
}

// Date order: year, month and day as numbers (a text that is no number after the numbers).
std::tuple<bool, qint64, bool, qint64, bool, qint64> dateKey(const Anniversary &a) {
    auto part = [](const QString &text) {
        bool ok = false;
        const qint64 n = text.trimmed().toLongLong(&ok);
        return std::pair<bool, qint64>(!ok, ok ? n : 0);
    };
    // Each part is a pair (not a number, value), so numbers sort first. Year "1848" gives (false,
    // 1848), while "?" gives (true, 0).
    const auto [ey, y] = part(a.ev);
    const auto [em, m] = part(a.ho);
    const auto [ed, d] = part(a.nap);
    return {ey, y, em, m, ed, d};
}

} // namespace

const QStringList &AnniversariesDesk::categories() {
    static const QStringList names = {QStringLiteral("Helyismeret"), QStringLiteral("Irodalmi")};
    return names;
}

void AnniversariesDesk::take(const AnniversaryInput &input) {
    if (current_ < 0) return;
    Anniversary &a = rows_.at(size_t(current_));
    const Anniversary before = a;
    a.kategoria = input.kategoria;
    a.nev = input.nev;
    a.ev = input.ev;
    a.ho = input.ho;
    a.nap = input.nap;
    a.leiras = input.leiras;
    a.forras = input.forras;
    // The row is marked dirty only when a field really changed; an earlier change stays marked.
    if (a.kategoria != before.kategoria || a.nev != before.nev || a.ev != before.ev ||
        a.ho != before.ho || a.nap != before.nap || a.leiras != before.leiras ||
        a.forras != before.forras)
        dirty_.at(size_t(current_)) = true;
}

AnniversariesView AnniversariesDesk::view() const {
    AnniversariesView v;
    v.rows = rows_;
    v.current = current_;
    if (current_ >= 0) v.sorszam = rows_.at(size_t(current_)).id.toString();
    v.focus = focus_;
    return v;
}

bool AnniversariesDesk::hasUnsaved() const {
    return std::find(dirty_.begin(), dirty_.end(), true) != dirty_.end();
}

// Loading a list clears every dirty mark and selects the first row, or none when the list is
// empty.
void AnniversariesDesk::show(std::vector<Anniversary> rows) {
    rows_ = std::move(rows);
    dirty_.assign(rows_.size(), false);
    current_ = rows_.empty() ? -1 : 0;
}

void AnniversariesDesk::search(const QString &name) {
    focus_ = AnniversariesView::Focus::None;
    newMode_ = false;
    show(store_.byName(name.trimmed()));
}

void AnniversariesDesk::previous() {
    focus_ = AnniversariesView::Focus::None;
    if (current_ > 0) --current_;
}

void AnniversariesDesk::next() {
    focus_ = AnniversariesView::Focus::None;
    if (current_ >= 0 && current_ + 1 < int(rows_.size())) ++current_;
}

void AnniversariesDesk::select(int row) {
    focus_ = AnniversariesView::Focus::None;
    if (row >= 0 && row < int(rows_.size())) current_ = row;
}

// The new row starts with the first category and is dirty; it gets an id only when it is saved.
void AnniversariesDesk::addNew() {
    newMode_ = true;
    Anniversary a;
    a.kategoria = categories().front();
    rows_.push_back(a);
    dirty_.push_back(true);
    current_ = int(rows_.size()) - 1;
    focus_ = AnniversariesView::Focus::Name;
}

bool AnniversariesDesk::save() {
    focus_ = AnniversariesView::Focus::None;
    if (current_ < 0) return false;
    Anniversary &a = rows_.at(size_t(current_));
    // The id is taken and new mode cleared before the year is checked, so a save that fails on the
    // year keeps the id for the next try.
    if (newMode_ && a.id.isNull()) {
        a.id = store_.nextId();
        newMode_ = false;
    }
    if (!isWholeNumber(a.ev)) {
        dialogs_.error(msg::kYearMustBeNumber);
        focus_ = AnniversariesView::Focus::Year;
        return false;
    }
    // Only the year is checked and trimmed; the month and day are stored as typed.
    a.ev = a.ev.trimmed();
    if (a.stored) {
        store_.modify(a);
    } else {
        if (a.id.isNull()) a.id = store_.nextId();
        // The key given before the year was mended may have gone to a copy meanwhile.
        if (!store_.byId(a.id.toLongLong()).empty()) a.id = store_.nextId();
        store_.insert(a);
        a.stored = true;
    }
    dirty_.at(size_t(current_)) = false;
    return true;
}

void AnniversariesDesk::copy() {
    focus_ = AnniversariesView::Focus::None;
    if (current_ < 0) return;
    // The copy goes into the store at once under a fresh id, so it is stored and not dirty.
    Anniversary c = rows_.at(size_t(current_));
    c.id = store_.nextId();
    c.stored = false;
    store_.insert(c);
    c.stored = true;
    rows_.push_back(c);
    dirty_.push_back(false);
    current_ = int(rows_.size()) - 1;
}

void AnniversariesDesk::remove() {
    focus_ = AnniversariesView::Focus::None;
    if (current_ < 0) return;
    const Anniversary &a = rows_.at(size_t(current_));
    if (a.stored) store_.remove(a.id.toLongLong());
    rows_.erase(rows_.begin() + current_);
    dirty_.erase(dirty_.begin() + current_);
    // After the last row is removed, the one before it becomes current; an emptied list leaves -1.
    if (current_ >= int(rows_.size())) current_ = int(rows_.size()) - 1;
}

void AnniversariesDesk::fullList() {
    focus_ = AnniversariesView::Focus::None;
    std::vector<Anniversary> rows = store_.all();
    // A stable sort keeps the store's order among rows with the same date.
    std::stable_sort(rows.begin(), rows.end(), [](const Anniversary &a, const Anniversary &b) {
        return dateKey(a) < dateKey(b);
    });
    show(std::move(rows));
}

void AnniversariesDesk::roundList(const QString &yearText) {
    focus_ = AnniversariesView::Focus::None;
    const QString text = yearText.trimmed();
    bool ok = false;
    const int year = text.toInt(&ok);
    if (text.size() != 4 || !ok || year < 0) {
        dialogs_.error(msg::kRoundYearNeeded);
        return;
    }
    // Picks the two year endings five apart that match the given year: 2024 gives 4 and 9, and
    // 2027 gives 2 and 7.
    const int d = year % 10;
    const int r = d <= 4 ? d : d - 5;
    std::vector<Anniversary> rows;
    // An anniversary needs years gone by: the year itself and later ones are left out.
    for (Anniversary &a : store_.yearsEndingIn(r, r + 5)) {
        bool number = false;
        const qint64 ev = a.ev.trimmed().toLongLong(&number);
        if (number && ev >= year) continue;
        rows.push_back(std::move(a));
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Anniversary &a, const Anniversary &b) {
        return dateKey(a) < dateKey(b);
    });
    show(std::move(rows));
}

QStringList AnniversariesDesk::textLines() const {
    QStringList lines = {QString(), QStringLiteral("         Évforduló lista"),
                         QStringLiteral(" Dátum         Leírás")};
    // Starts at the current row; current_ is -1 only when rows_ is empty, so max() just keeps the
    // index valid.
    for (int r = std::max(current_, 0); r < int(rows_.size()); ++r) {
        const Anniversary &a = rows_.at(size_t(r));
        QString line = QStringLiteral("(") + a.ev;
        if (!a.ho.isEmpty()) line += QLatin1Char('.') + a.ho;
        // Year 1848, month 03 and day 15 give "(1848.03.15.)"; without a month and day the result
        // is "(1848)".
        line +=
            a.nap.isEmpty() ? QStringLiteral(")") : QLatin1Char('.') + a.nap + QStringLiteral(".)");
        if (!a.leiras.isEmpty()) line += QStringLiteral("  ") + a.leiras;
        lines.append(line);
    }
    return lines;
}

void AnniversariesDesk::saveText() {
    focus_ = AnniversariesView::Focus::None;
    QString path = dialogs_.saveFileName(QStringLiteral("Mentés"),
                                         QDir(workDir_).filePath(QStringLiteral("evfordulo.txt")),
                                         QStringLiteral("Text File (*.txt)"));
    if (path.isEmpty()) return;
    // A name not ending in .txt, in any case, gets the extension added; the file is written in
    // Windows-1250 with CRLF line ends.
    if (!path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)) path += QStringLiteral(".txt");
    QString error;
    if (!writeWin1250File(path, textLines(), LineEnd::CrLf, &error))
        dialogs_.error(msg::kExpenseFileFailed.arg(path, error));
}

} // namespace kodrix
