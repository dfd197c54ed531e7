/*
 * Drives the desiderata pages over one row set and a current index. The entry, list and archive
 * pages fill rows_ from DesiderataStore queries, and the desk edits, saves or removes the current
 * row; the window then reads the outcome through view. take copies the typed fields into the
 * current row only on the entry page, and save converts and checks the count and price texts
 * before anything is stored. Going to the list or archive page, or from the archive back to entry,
 * clears the rows. Text lists are written through writeWin1250File with CRLF line ends.
 */
#include "desiderata_desk.h"

#include "dates.h"
#include "dialogs.h"
#include "expenses_messages.h"
#include "money.h"
#include "shell_messages.h"
#include "text_file.h"
#include "value_text.h"
#include "vocabulary.h"

#include <QDir>
#include <cmath>

namespace kodrix {

namespace {

const QString &kBook = vocab::kBook;

} // namespace

DesiderataDesk::DesiderataDesk(DesiderataStore &store, Dialogs &dialogs, const db::Clock &clock,
                               QString librarian, QString workDir)
    : store_(store), dialogs_(dialogs), clock_(clock), librarian_(std::move(librarian)),
      workDir_(std::move(workDir)) {}

const QStringList &DesiderataDesk::documentTypes() {
    static const QStringList names = {vocab::kBook,  vocab::kAv,    vocab::kMultimedia,
                                      vocab::kAudio, vocab::kEbook, QStringLiteral("Egyéb")};
    return names;
}

const QStringList &DesiderataDesk::statuses() {
    static const QStringList names = {QStringLiteral("Kölcsönözhető"), QStringLiteral("Kézi"),
                                      QStringLiteral("Segéd")};
    return names;
}

// Index 0 to 3 picks a sort clause in loadWishList, and index 4, "Könyvtáros", loads the current
// librarian's own list.
const QStringList &DesiderataDesk::listOrders() {
    static const QStringList names = {
        QStringLiteral("Dok. típus + szerző"), QStringLiteral("Dok. típus + cím"),
        QStringLiteral("Dok. típus + besz. hely"), QStringLiteral("Dok típus + dátum"),
        QStringLiteral("Könyvtáros")};
    return names;
}

// In loadArchive, index 0 to 3 sort by doktipus and then the named field, and index 4 sorts by
// kvtaros, doktipus and cim.
const QStringList &DesiderataDesk::archiveOrders() {
    static const QStringList names = {QStringLiteral("Szerző"), QStringLiteral("Cím"),
                                      QStringLiteral("Beszerzési hely"), QStringLiteral("Lelőhely"),
                                      QStringLiteral("Könyvtáros")};
    return names;
}

// canSave also needs a current row. Example: a search that finds nothing sets canSave_, but
// current_ is -1, so canSave is false.
DesiderataView DesiderataDesk::view() const {
    DesiderataView v;
    v.rows = rows_;
    v.current = current_;
    v.result = result_;
    v.count = count_;
    v.status = status_;
    v.canSave = canSave_ && current_ >= 0;
    v.saved = saved_;
    return v;
}

// Every new row set starts at its first row, or at -1 when it is empty.
void DesiderataDesk::show(std::vector<Desideratum> rows) {
    rows_ = std::move(rows);
    current_ = rows_.empty() ? -1 : 0;
}

// saved_ is cleared on every take, so it reports only a save made by the latest command. The count
// and price stay as trimmed text, or null when blank, until save converts them. A date text that
// does not give a valid date is replaced with today by save.
void DesiderataDesk::take(const DesiderataInput &in) {
    saved_ = false;
    if (current_ < 0 || page_ != Page::Entry) return;
    Desideratum &d = rows_.at(size_t(current_));
    d.doktipus = in.doktipus;
    d.szerzo = in.szerzo;
    d.cim = in.cim;
    d.kiado = in.kiado;
    d.kiadev = in.kiadev;
    d.beszhely = in.beszhely;
    d.megj = in.megj;
    d.datum = db::parseDateText(in.datum.trimmed());
    d.lhely = in.lhely;
    d.statusz = in.statusz;
    d.db = in.db.trimmed().isEmpty() ? QVariant() : QVariant(in.db.trimmed());
    d.ar = in.ar.trimmed().isEmpty() ? QVariant() : QVariant(in.ar.trimmed());
}

// Example: going from entry to list clears the rows. Going from list back to entry keeps the
// listed rows, so a listed row can be edited. Going from archive to entry clears them again.
// canSave_ is reset whenever the rows are cleared.
void DesiderataDesk::showPage(Page page) {
    if (page == page_) return;
    if (page == Page::List || page == Page::Archive ||
        (page_ == Page::Archive && page == Page::Entry)) {
        show({});
        canSave_ = false;
    }
    page_ = page;
}

// The key is drawn at once, so the new row shows its sorszám before it is stored. The row is added
// to the current set and becomes the current row.
void DesiderataDesk::addNew() {
    Desideratum d;
    d.id = store_.nextId();
    d.datum = clock_.today();
    d.kvtaros = librarian_;
    rows_.push_back(d);
    current_ = int(rows_.size()) - 1;
    count_ = msg::kDesiderataCount.arg(0);
    result_.clear();
    canSave_ = true;
}

// The count must be a whole number from 0 to 2147483647. For example "12" becomes 12, while "-1"
// or "1.5" is refused with a message naming "Darab:". Only a price still held as text is parsed.
// Then the gaps are filled: an empty type becomes the book type, an invalid date becomes today,
// the librarian becomes the current one, and a missing key is drawn. stored decides between modify
// and insert.
bool DesiderataDesk::save() {
    if (current_ < 0) return false;
    Desideratum &d = rows_.at(size_t(current_));
    // Numbers are checked before anything is stored.
    if (d.db.isValid()) {
        bool ok = false;
        const qlonglong n = d.db.toString().toLongLong(&ok);
        if (!ok || n < 0 || n > 2147483647) {
            dialogs_.error(
                msg::kBadDesiderataNumber.arg(QStringLiteral("Darab:"), d.db.toString()));
            return false;
        }
        d.db = n;
    }
    if (d.ar.isValid() && d.ar.typeId() == QMetaType::QString) {
        const auto price = db::parseAmount(d.ar.toString());
        if (!price) {
            dialogs_.error(msg::kBadDesiderataNumber.arg(QStringLiteral("Ár:"), d.ar.toString()));
            return false;
        }
        d.ar = *price;
    }
    if (d.doktipus.trimmed().isEmpty()) d.doktipus = kBook;
    if (!d.datum.isValid()) d.datum = clock_.today();
    d.kvtaros = librarian_;
    if (d.id.isNull()) d.id = store_.nextId();
    if (d.stored) {
        store_.modify(d);
    } else {
        store_.insert(d);
        d.stored = true;
    }
    result_.clear();
    count_ = msg::kDesiderataCount.arg(1);
    saved_ = true;
    return true;
}

// A row that was never stored is only dropped from the set. Example: with 3 rows and current 2,
// the erase leaves current at 1; with an emptied set it becomes -1.
void DesiderataDesk::remove() {
    if (current_ < 0) return;
    if (!dialogs_.confirmDelete()) return;
    const Desideratum &d = rows_.at(size_t(current_));
    if (d.stored) store_.remove(d.id.toLongLong());
    rows_.erase(rows_.begin() + current_);
    if (current_ >= int(rows_.size())) current_ = int(rows_.size()) - 1;
}

// Only the first 15 characters of the title are used, trimmed. A text of 2 characters or fewer
// leaves result_ empty and searches nothing. Wishes are matched against the date 365 days before
// today and the document type, which defaults to the book type. Catalogue records with the same
// text and type are listed after them.
void DesiderataDesk::checkDuplicates(const QString &title, const QString &doktipus) {
    result_.clear();
    const QString text = title.left(15).trimmed();
    if (text.size() <= 2) return;
    const QString type = doktipus.trimmed().isEmpty() ? kBook : doktipus;
    // The row being entered is not its own duplicate.
    const QVariant own = current_ >= 0 ? rows_.at(size_t(current_)).id : QVariant();
    const auto wished = store_.similar(text, type, clock_.today().addDays(-365));
    bool any = false;
    for (const Desideratum &d : wished) {
        if (own.isValid() && d.id == own) continue;
        QString line;
        if (!d.szerzo.isEmpty()) line += d.szerzo + QStringLiteral(": ");
        line += d.cim;
        if (!d.lhely.isEmpty()) line += QStringLiteral(" / ") + d.lhely;
        // A date is shown only when it is later than 1 January 2000.
        if (d.datum > QDate(2000, 1, 1)) line += QStringLiteral(", ") + db::dateText(d.datum);
        // An arhiv value of "i" marks the wish as archived.
        if (d.arhiv == QStringLiteral("i")) line += QStringLiteral(" / archivált");
        result_.append(line);
        any = true;
    }
    if (any) result_.append(msg::kDesiderataDuplicate);
    const auto records = store_.catalogueMatches(text, type);
    if (!records.empty()) result_.append(msg::kDesiderataInCatalogue);
    for (const CatalogueMatch &m : records) {
        result_.append(m.szerzo.isEmpty() ? m.fc : m.szerzo + QStringLiteral(": ") + m.fc);
        for (const auto &[lszam, statusz] : m.copies) {
            QString line;
            // An inventory number of 0 or less is left out. A copy with neither a number nor a
            // status adds an empty line.
            if (lszam > 0) line += QStringLiteral("Leltári szám: ") + QString::number(lszam);
            if (!statusz.isEmpty()) line += QStringLiteral(" státusz: ") + statusz;
            result_.append(line);
        }
    }
}

void DesiderataDesk::search(const QString &text, bool byTitle) {
    show(store_.search(byTitle ? DesiderataStore::Field::Title : DesiderataStore::Field::Author,
                       text));
    // The count always reflects what the search found.
    count_ = msg::kDesiderataCount.arg(rows_.size());
    canSave_ = true;
}

void DesiderataDesk::previous() {
    if (current_ > 0) --current_;
}

void DesiderataDesk::next() {
    if (current_ >= 0 && current_ + 1 < int(rows_.size())) ++current_;
}

void DesiderataDesk::select(int row) {
    if (row >= 0 && row < int(rows_.size())) current_ = row;
}

// A place that is not empty and is already held returns false without a message. A blank place,
// empty or only spaces, gets a message instead. Only a new, non-blank place is added.
bool DesiderataDesk::addPlace(const QString &place) {
    if (!place.isEmpty() && store_.hasPlace(place)) return false;
    if (place.trimmed().isEmpty()) {
        dialogs_.message(msg::kPlaceFirst);
        return false;
    }
    store_.addPlace(place);
    return true;
}

void DesiderataDesk::loadWishList(int order) {
    status_.clear();
    const double total = store_.priceTotal();
    // The total is floored and shown only when positive. Example: 1234.9 shows 1234.
    if (total > 0) status_ = msg::kPriceTotal.arg(qint64(std::floor(total)));
    static const QStringList orders = {
        QStringLiteral("doktipus, szerzo"), QStringLiteral("doktipus, cim"),
        QStringLiteral("doktipus, beszhely"), QStringLiteral("doktipus, datum, szerzo")};
    // Index 4 loads the librarian's own list. Any other index outside 0 to 3 falls back to the
    // beszhely order through QStringList::value's default.
    if (order == 4)
        show(store_.wishListOf(librarian_));
    else
        show(store_.wishList(orders.value(order, orders.at(2))));
}

// Works like remove, but without asking first.
void DesiderataDesk::removeListed() {
    if (current_ < 0) return;
    const Desideratum &d = rows_.at(size_t(current_));
    if (d.stored) store_.remove(d.id.toLongLong());
    rows_.erase(rows_.begin() + current_);
    if (current_ >= int(rows_.size())) current_ = int(rows_.size()) - 1;
}

void DesiderataDesk::arrive() {
    status_.clear();
    if (current_ < 0) return;
    const Desideratum &d = rows_.at(size_t(current_));
    // Only the book type can arrive. A title and publication year already in the catalogue stop
    // the arrival with a status message.
    if (d.doktipus != kBook) {
        status_ = msg::kArrivalBooksOnly;
        return;
    }
    if (store_.inCatalogue(d.cim, d.kiadev)) {
        status_ = msg::kArrivalExists;
        return;
    }
    store_.addCatalogueRecord(d, librarian_);
    status_ = msg::kArrivalDone;
}

void DesiderataDesk::archiveList() {
    QList<qint64> ids;
    // Only stored rows are archived, and the set is then emptied.
    for (const Desideratum &d : rows_)
        if (d.stored) ids.append(d.id.toLongLong());
    store_.archive(ids);
    show({});
}

report::BandReport DesiderataDesk::printout() const {
    using report::Field;
    report::BandReport rep;
    rep.title = QStringLiteral("Desiderata katalógus");
    rep.orientation = report::Orientation::Portrait;
    rep.pointSize = 8;
    const QStringList headings = {QStringLiteral("Szerző"),  QStringLiteral("Cím"),
                                  QStringLiteral("Kiadó"),   QStringLiteral("Kiad. év"),
                                  QStringLiteral("db"),      QStringLiteral("Megjegyzés"),
                                  QStringLiteral("Részleg"), QStringLiteral("Státusz")};
    // Each field is one unit narrower than its column, which leaves a gap. x runs 0, 32, 78, 103
    // and so on. Value column c matches the order of headings and of each row vector.
    const std::array<double, 8> widths = {32, 46, 25, 13, 7, 25, 22, 20};
    double x = 0;
    for (int c = 0; c < int(headings.size()); ++c) {
        Field h = Field::label(x, 0, headings.at(c), widths[size_t(c)] - 1);
        h.bold = true;
        rep.pageHeader.fields.push_back(h);
        rep.detail.fields.push_back(Field::value(x, 0, c, widths[size_t(c)] - 1, true));
        x += widths[size_t(c)];
    }
    rep.pageHeader.minHeight = 6;
    rep.pageHeader.ruleBelow = true;
    rep.detail.minHeight = 4.5;
    for (const Desideratum &d : rows_)
        rep.rows.push_back(
            {d.szerzo, d.cim, d.kiado, d.kiadev, d.db.toString(), d.megj, d.lhely, d.statusz});
    return rep;
}

QStringList DesiderataDesk::textLines(bool archiveLayout) const {
    const QString heading = QStringLiteral("         Desiderata katalógus");
    const QString columns =
        QStringLiteral("        Szerző        Cím       Kiadás      db  Beszerzési hely   "
                       "Lelőhely   Megjegyzés  Dokumentum típus  Státusz");
    QStringList lines;
    // The archive layout puts blank lines around the heading and the column line.
    if (archiveLayout)
        lines = {QString(), heading, QString(), columns, QString()};
    else
        lines = {heading, columns};
    // Non-empty parts are joined with two spaces, and the count is added only when above 0.
    // Example: szerző "Kis" and cím "Tél" alone give "Kis  Tél".
    for (const Desideratum &d : rows_) {
        QString line = d.szerzo;
        for (const QString &part : {d.cim, d.doktipus, d.kiado, d.kiadev})
            if (!part.isEmpty()) line += QStringLiteral("  ") + part;
        if (d.db.toLongLong() > 0)
            line += QStringLiteral("  ") + d.db.toString() + QStringLiteral(" db");
        for (const QString &part : {d.beszhely, d.lhely, d.megj, d.statusz})
            if (!part.isEmpty()) line += QStringLiteral("  ") + part;
        lines.append(line);
    }
    return lines;
}

bool DesiderataDesk::writeLines(const QString &path, const QStringList &lines) {
    QString error;
    if (!writeWin1250File(path, lines, LineEnd::CrLf, &error)) {
        // On failure, the message names the path and the error text.
        dialogs_.error(msg::kExpenseFileFailed.arg(path, error));
        return false;
    }
    return true;
}

void DesiderataDesk::saveList() {
    QString path = dialogs_.saveFileName(QStringLiteral("Mentés"),
                                         QDir(workDir_).filePath(QStringLiteral("desiderata.txt")),
                                         QStringLiteral("Text File (*.txt)"));
    if (path.isEmpty()) return;
    // The check ignores case. Example: "lista" becomes "lista.txt", while "LISTA.TXT" is kept as
    // it is.
    if (!path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)) path += QStringLiteral(".txt");
    writeLines(path, textLines(false));
}

void DesiderataDesk::searchArchive(int field, const QString &text) {
    // Field 0 searches by author, 2 by librarian, and any other value by title.
    const auto kind = field == 0   ? DesiderataStore::ArchiveField::Author
                      : field == 2 ? DesiderataStore::ArchiveField::Librarian
                                   : DesiderataStore::ArchiveField::Title;
    show(store_.searchArchive(kind, text));
}

void DesiderataDesk::loadArchive(int order) {
    static const QStringList orders = {
        QStringLiteral("doktipus, szerzo"), QStringLiteral("doktipus, cim"),
        QStringLiteral("doktipus, beszhely"), QStringLiteral("doktipus, lhely"),
        QStringLiteral("kvtaros, doktipus, cim")};
    show(store_.archived(orders.value(order, orders.at(1))));
}

void DesiderataDesk::removeOld() {
    dialogs_.message(msg::kOldRowsFollow);
    // The one-year limit is used for the count in the question and for the deletion. Matching rows
    // with a valid date are also dropped from the set, while rows with an invalid date stay. The
    // closing message appears whether or not the deletion was confirmed.
    const QDate limit = clock_.today().addDays(-365);
    const int count = store_.countOlderThan(limit);
    if (dialogs_.confirmDelete(msg::kOldRowsQuestion.arg(count))) {
        store_.removeOlderThan(limit);
        std::erase_if(rows_,
                      [&](const Desideratum &d) { return d.datum.isValid() && d.datum < limit; });
        current_ = rows_.empty() ? -1 : std::min(current_, int(rows_.size()) - 1);
    }
    dialogs_.message(msg::kDone);
}

// Unlike saveList, no ".txt" is added, and the suggested path is the work folder itself.
void DesiderataDesk::saveArchive() {
    const QString path =
        dialogs_.saveFileName(QStringLiteral("Mentés"), QDir(workDir_).filePath(QString()),
                              QStringLiteral("Text File (*.txt)"));
    if (path.isEmpty()) return;
    writeLines(path, textLines(true));
}

} // namespace kodrix
