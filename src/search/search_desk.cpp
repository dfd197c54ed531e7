/*
 * Holds the catalogue search window's state between commands. take() stores what the window sent,
 * a command such as search(), showNewest() or saveFixedList() replaces the result through show(),
 * and view() reports everything back. show() raises a revision counter and clears the chosen
 * record, so the grid reloads only for a new result. Record displays and saved lists read
 * selection_ and resultMode_, which each command sets before calling show(). CatalogueSearch,
 * RecordDisplay and ResultLists do the database work.
 */
#include "search_desk.h"

#include "dates.h"
#include "dialogs.h"
#include "library_lists.h"
#include "library_settings.h"
#include "platform_messages.h"
#include "text_file.h"
#include "vocabulary.h"

#include <QDir>

namespace kodrix {

SearchDesk::SearchDesk(db::Database &db, Dialogs &dialogs, const db::Clock &clock, QString workDir,
                       CatalogueIndex *index)
    : db_(db), search_(db, index), dialogs_(dialogs), clock_(clock), workDir_(std::move(workDir)) {
    // Starts with an empty result, so the grid has author-mode columns before any search.
    show({}, CatalogueSearch::columnsOf({}, CatalogueSearch::Author, false));
}

void SearchDesk::start() {
    locations_ = locationNames(db_);
    // The library code stays empty when no settings are stored.
    if (const auto settings = LibrarySettings(db_).load()) libraryCode_ = settings->kvtkod;
}

void SearchDesk::take(const SearchInput &typed) {
    input_ = typed;
    // Drops a second term the mode does not use, so a stale one is never sent with the request.
    if (!CatalogueSearch::takesSecondTerm(input_.request.mode)) input_.request.second.clear();
    focus_ = Focus::None;
}

SearchView SearchDesk::view() const {
    SearchView v;
    v.locations = locations_;
    v.result = &result_;
    v.columns = columns_;
    v.resultRevision = resultRevision_;
    v.hitCount = QStringLiteral("%1 db").arg(result_.rows.size());
    v.selection = selection_;
    v.commands.secondTerm = CatalogueSearch::takesSecondTerm(input_.request.mode);
    v.commands.card = chosen_;
    v.focus = focus_;
    return v;
}

void SearchDesk::show(CatalogueSearch::Result result, const CatalogueSearch::Columns &columns) {
    result_ = std::move(result);
    columns_ = columns;
    // The window compares this number with the one it last showed to decide whether to reload the
    // grid.
    ++resultRevision_;
    // A new result drops the chosen row, so the card and listing commands stay off until
    // chooseRow().
    chosen_ = false;
}

void SearchDesk::search() {
    selection_ = 0;
    const CatalogueSearch::Request &r = input_.request;
    // A refused request keeps the old result and puts the cursor back in the search text.
    if (const QString refusal = CatalogueSearch::refusal(r); !refusal.isEmpty()) {
        dialogs_.message(refusal);
        focus_ = Focus::SearchText;
        return;
    }
    CatalogueSearch::Result result = search_.run(r);
    // An inventory-number search reports selection 1, any other search 0.
    if (r.mode == CatalogueSearch::InventoryNumber) selection_ = 1;
    resultMode_ = r.mode;
    const auto columns = CatalogueSearch::columnsOf(result, r.mode, r.type == vocab::kAudio);
    show(std::move(result), columns);
    // Counted as a librarian's search only while one is logged in.
    search_.count(clock_.today(), input_.librarian);
}

void SearchDesk::showNewest() {
    const CatalogueSearch::Request &r = input_.request;
    CatalogueSearch::Result result = search_.newest(libraryCode_, r.type, r.location);
    const auto columns = CatalogueSearch::newestColumns(result);
    // -1 marks a result that no search mode made, for the list files.
    resultMode_ = -1;
    show(std::move(result), columns);
}

QList<qint64> SearchDesk::keysOf(const QList<int> &rows) const {
    int idColumn = -1;
    // Scans from the last column down, so the first column named id in any case wins: with columns
    // "ID", "x", "id" it ends at 0.
    for (int i = int(result_.columns.size()) - 1; i >= 0; --i)
        if (result_.columns.at(i).compare(QLatin1String("id"), Qt::CaseInsensitive) == 0)
            idColumn = i;
    QList<qint64> keys;
    if (idColumn < 0) return keys;
    for (int row : rows)
        if (row >= 0 && size_t(row) < result_.rows.size())
            keys.append(result_.rows.at(size_t(row)).at(idColumn).toLongLong());
    return keys;
}

void SearchDesk::chooseRow() {
    // A current row of -1, or a result without an id column, yields no key and leaves the earlier
    // choice unchanged.
    const QList<qint64> keys = keysOf({input_.row});
    if (keys.isEmpty()) return;
    selection_ = keys.front();
    chosen_ = true;
}

// The borrowers and reservers are named only while a librarian is logged in.
RecordDisplay SearchDesk::display() const {
    return RecordDisplay(db_, input_.librarian ? RecordDisplay::Viewer::Librarian
                                               : RecordDisplay::Viewer::Reader);
}

std::optional<SearchCard> SearchDesk::listing() {
    if (!chosen_) return std::nullopt;
    return SearchCard{display().listing(selection_), QString()};
}

std::optional<SearchCard> SearchDesk::cards(const RecordDisplay::Progress &progress) {
    QList<int> rows = input_.selectedRows;
    // Sorted, so the cards come out in grid order rather than in the order the rows were selected.
    std::sort(rows.begin(), rows.end());
    QList<qint64> keys = keysOf(rows);
    // With no usable selected rows, falls back to the chosen record; the 0 placeholder is never
    // used as a key.
    if (keys.isEmpty() && selection_ > 0 && chosen_) keys = {selection_};
    const DisplayLines lines = display().cards(keys, [&](int done, int total) {
        // Indexing by done - 1 takes done as a one-based count, so selection_ ends on the last
        // card made; an empty progress callback never stops the run.
        selection_ = keys.at(done - 1);
        return !progress || progress(done, total);
    });
    return SearchCard{lines, RecordDisplay::kCardCaption};
}

std::optional<SearchCard> SearchDesk::bibliography(const RecordDisplay::Progress &progress) {
    QList<int> rows;
    for (int r = 0; r < int(result_.rows.size()); ++r)
        rows.append(r);
    return SearchCard{display().bibliography(keysOf(rows), progress), RecordDisplay::kCardCaption};
}

report::BandReport SearchDesk::printout() const {
    return ResultLists::printout(result_);
}

bool SearchDesk::saveLines(const QString &name, const QStringList &lines) {
    QString path = dialogs_.saveFileName(QStringLiteral("Mentés"), QDir(workDir_).filePath(name),
                                         QStringLiteral("Text File (*.txt)"));
    if (path.isEmpty()) return false;
    // The check ignores case, so "x.TXT" stays as it is and "lista" becomes "lista.txt".
    if (!path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)) path += QStringLiteral(".txt");
    QString error;
    // Writes with CR LF line ends; a failure shows the path and the writer's error text.
    if (!writeWin1250File(path, lines, LineEnd::CrLf, &error)) {
        dialogs_.error(msg::kFileNotWritable.arg(path, error));
        return false;
    }
    return true;
}

void SearchDesk::saveList() {
    // Passes the current mode and selection, so the file describes the result now in the grid.
    saveLines(ResultLists::kDefaultName, ResultLists::listFile(result_, resultMode_, selection_));
}

void SearchDesk::saveDelimited() {
    saveLines(ResultLists::kDefaultName, ResultLists::delimitedFile(result_, resultMode_));
}

void SearchDesk::saveFixedList(ResultLists::FixedList list) {
    CatalogueSearch::Result result = ResultLists(db_).run(list);
    const QStringList lines = ResultLists::fixedListFile(list, result);
    const auto columns = CatalogueSearch::namedColumns(result);
    // No search made this result, so the selection and mode are reset.
    selection_ = 0;
    resultMode_ = -1;
    // The fixed list replaces the grid's result before the save dialog opens, and it stays even
    // when saving is cancelled.
    show(std::move(result), columns);
    const QString name = ResultLists::info(list).defaultName;
    // A list without a name of its own offers the name the last list was saved under.
    if (saveLines(name.isEmpty() ? lastListName_ : name, lines) && !name.isEmpty())
        lastListName_ = name;
}

} // namespace kodrix
