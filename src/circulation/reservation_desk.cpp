/*
 * Holds the state behind the reservation page and does its work through ReservationStore. The page
 * hands over what is typed with take(), calls one command, then shows view(). Every page command
 * first calls begin() and then works on input_, which view() copies back. The list (rows_ with its
 * revision), the shown reader (reader_), the insert-or-update choice (newMode_, loadedId_) and the
 * availability mark (mark_, markTitle_, marked_) are shared between the commands. Whether a save
 * inserts or updates depends on whether startNew() or select() ran last.
 */
#include "reservation_desk.h"

#include "circulation_messages.h"
#include "vocabulary.h"

#include "dialogs.h"
#include "search_text.h"
#include "text_cut.h"

namespace kodrix::circulation {

namespace {

// Trims the text and cuts it to the column width. A blank result becomes a null QVariant, so an
// empty field is stored as null rather than as an empty string.
QVariant orNull(const QString &text, int width) {
    const QString t = db::cutText(text.trimmed(), width);
    return t.isEmpty() ? QVariant() : QVariant(t);
}

} // namespace

const QStringList &reservationOrderChoices() {
    static const QStringList choices = {QStringLiteral("Dátum"), QStringLiteral("Szerző"),
                                        QStringLiteral("Főcím"), QStringLiteral("Olvasó"),
                                        QStringLiteral("Bentvan")};
    return choices;
}

const QStringList &reservationTypes() {
    return vocab::reservationTypes();
}

// For example, "  Ábel" is lowered to "ábel", cut to "áb" and becomes "áb%". Blank input gives an
// empty pattern.
QString ReservationDesk::initialPattern(const QString &letters) {
    const QString typed = db::huLower(letters.trimmed()).left(2);
    return typed.isEmpty() ? QString() : typed + QLatin1Char('%');
}

// Remembers the order and the letters so that remove() can read the same list again. The letters
// reach the store only for orders that take them. The revision grows on every call so the page
// refills its grid.
void ReservationDesk::list(ReservationOrder order, const QString &letters) {
    order_ = order;
    letters_ = letters;
    rows_ = store_.list(order, ReservationStore::takesLetters(order) ? initialPattern(letters)
                                                                     : QString());
    ++rowsRevision_;
}

// Always returns a reader. The address joins the city and the street with ", ": "Pécs" with an
// empty street gives "Pécs", and two empty parts give kNoAddress. simplified() also collapses the
// inner whitespace of the note.
std::optional<ReservationReader> ReservationDesk::readerOf(const db::Row &row) const {
    ReservationReader r;
    r.id = row.toLongLong(QStringLiteral("id"));
    r.vonalkod = row.text(QStringLiteral("vonalkod")).trimmed();
    r.nev = row.text(QStringLiteral("nev")).trimmed();
    QStringList address;
    for (const char *column : {"allvaros", "allcim"}) {
        const QString part = row.text(QString::fromLatin1(column)).trimmed();
        if (!part.isEmpty()) address << part;
    }
    r.lakcim = address.isEmpty() ? kNoAddress : address.join(QStringLiteral(", "));
    r.megj = row.text(QStringLiteral("megj")).simplified();
    r.email = row.text(QStringLiteral("email")).trimmed();
    return r;
}

// Succeeds only when exactly one reader has the barcode. Unlike findReader, it says nothing when
// the lookup fails.
std::optional<db::Row> ReservationDesk::readerByBarcode(const QString &barcode) {
    const db::Rows rows = store_.readersByBarcode(barcode.trimmed());
    if (rows.size() != 1) return std::nullopt;
    return rows.front();
}

// A barcode wins over a name. reader_ is cleared before any outcome, so a failed or blank search
// also removes the shown reader. A search with both fields blank returns silently.
std::optional<ReservationReader> ReservationDesk::findReader(const QString &barcode,
                                                             const QString &name) {
    db::Rows rows;
    // A text longer than its column is nobody's barcode or name.
    if (!barcode.trimmed().isEmpty())
        rows = store_.readersByBarcode(barcode.trimmed());
    else if (!name.trimmed().isEmpty())
        rows = store_.readersByName(name.trimmed());
    reader_.reset();
    if (barcode.trimmed().isEmpty() && name.trimmed().isEmpty()) return std::nullopt;
    if (rows.empty()) {
        ctx_.dialogs.message(msg::kReaderNotFound);
        return std::nullopt;
    }
    if (rows.size() > 1) {
        ctx_.dialogs.message(barcode.trimmed().isEmpty() ? msg::kSeveralReadersWithName
                                                         : msg::kSeveralReadersWithBarcode);
        return std::nullopt;
    }
    reader_ = readerOf(rows.front());
    return reader_;
}

// Zeroing loadedId_ makes the next save insert. The form starts as a book.
ReservationForm ReservationDesk::startNew() {
    newMode_ = true;
    loadedId_ = 0;
    ReservationForm form;
    form.doktipus = vocab::kBook;
    return form;
}

// A column of the copy overwrites its field only when the column is non-empty, so typed values
// survive gaps in the record. The copy's fc, ac and kotszam fill the title, subtitle and volume.
bool ReservationDesk::fillFromCopy(const QString &barcode, ReservationForm &form) {
    if (barcode.trimmed().isEmpty()) return false;
    const auto row = store_.copyRecord(barcode.trimmed());
    if (!row) {
        ctx_.dialogs.message(msg::kDocumentNotFound);
        return false;
    }
    const auto fill = [&](QString &field, const char *column) {
        const QString value = row->text(QString::fromLatin1(column)).trimmed();
        if (!value.isEmpty()) field = value;
    };
    fill(form.szerzo, "szerzo");
    fill(form.cim, "fc");
    fill(form.alcim, "ac");
    fill(form.kotet, "kotszam");
    return true;
}

bool ReservationDesk::fillFromTitle(ReservationForm &form) {
    if (form.cim.trimmed().isEmpty()) return false;
    const auto row = store_.titleRecord(form.cim.trimmed());
    if (!row) return false;
    if (const QString a = row->text(QStringLiteral("szerzo")).trimmed(); !a.isEmpty())
        form.szerzo = a;
    if (const QString s = row->text(QStringLiteral("ac")).trimmed(); !s.isEmpty()) form.alcim = s;
    return true;
}

// The title is cut to 63 characters, and only its first apostrophe is replaced. The trailing "%"
// makes it a prefix match, so "A kis herceg" looks for "A kis herceg%". markTitle_ records which
// title the mark belongs to, so save() can tell whether the mark is still current.
QString ReservationDesk::titleEntered(const QString &title) {
    // Loans keep their title without its first apostrophe: "%" in its place matches both.
    QString start = db::cutText(title.trimmed(), 63);
    const int apostrophe = start.indexOf(QLatin1Char('\''));
    if (apostrophe >= 0) start.replace(apostrophe, 1, QLatin1Char('%'));
    mark_ =
        store_.titleOnLoan(start + QLatin1Char('%')) ? QStringLiteral("0") : QStringLiteral("1");
    markTitle_ = title.trimmed();
    marked_ = true;
    return mark_;
}

// A missing field and a barcode that does not match exactly one reader give the same message.
bool ReservationDesk::save(const ReservationForm &form, const QString &readerBarcode) {
    if (form.cim.trimmed().isEmpty() || readerBarcode.trimmed().isEmpty()) {
        ctx_.dialogs.message(msg::kNeedTitleAndReader);
        return false;
    }
    // The reservation is the reader's whose barcode stands in the field now.
    const auto who = readerByBarcode(readerBarcode);
    if (!who) {
        ctx_.dialogs.message(msg::kNeedTitleAndReader);
        return false;
    }
    reader_ = readerOf(*who);
    // A title filled in by a command, not typed, has not been checked yet.
    if (!marked_ || markTitle_ != form.cim.trimmed()) titleEntered(form.cim);

    // After the store is written, newMode_ goes false and loadedId_ takes the id. A second save
    // therefore updates the same row instead of inserting another.
    const bool insert = newMode_ || loadedId_ <= 0;
    const qint64 id = insert ? store_.nextId() : loadedId_;
    db::Params p = {{QStringLiteral("id"), id},
                    {QStringLiteral("olvid"), reader_->id},
                    {QStringLiteral("szerzo"), orNull(form.szerzo, 200)},
                    {QStringLiteral("cim"), orNull(form.cim, 250)},
                    {QStringLiteral("alcim"), orNull(form.alcim, 250)},
                    {QStringLiteral("kotet"), orNull(form.kotet, 100)},
                    {QStringLiteral("doktipus"), orNull(form.doktipus, 20)},
                    {QStringLiteral("megj"), orNull(form.megj, 500)},
                    {QStringLiteral("vissza"), mark_}};
    if (insert) {
        // The date of recording places the reservation in the queue of its title; editing
        // it later keeps its place.
        p.insert(QStringLiteral("datum"), ctx_.today);
        store_.insert(p);
    } else {
        store_.update(p);
    }
    newMode_ = false;
    loadedId_ = id;
    // Shows the list in the Newest order without letters. This also sets order_ to Newest.
    list(ReservationOrder::Newest);
    return true;
}

// The index refers to rows_ as last listed. The full record is read again by its id because the
// list lacks the subtitle and the note. A stored vissza other than "1" becomes "0".
std::optional<ReservationDesk::Loaded> ReservationDesk::select(int row) {
    if (row < 0 || row >= int(rows_.size())) return std::nullopt;
    const db::Row &listed = rows_[size_t(row)];
    const auto r = store_.byId(listed.toLongLong(QStringLiteral("id")));
    if (!r) return std::nullopt;
    Loaded loaded;
    loaded.form.szerzo = r->text(QStringLiteral("szerzo"));
    loaded.form.cim = r->text(QStringLiteral("cim"));
    loaded.form.alcim = r->text(QStringLiteral("alcim"));
    loaded.form.kotet = r->text(QStringLiteral("kotet"));
    loaded.form.doktipus = r->text(QStringLiteral("doktipus"));
    loaded.form.megj = r->text(QStringLiteral("megj"));
    loaded.readerBarcode = listed.text(QStringLiteral("vonalkod")).trimmed();
    newMode_ = false;
    loadedId_ = r->toLongLong(QStringLiteral("id"));
    // Editing keeps what the reservation knows of the title until the title is changed.
    mark_ = r->text(QStringLiteral("vissza")).trimmed() == QLatin1String("1") ? QStringLiteral("1")
                                                                              : QStringLiteral("0");
    markTitle_ = loaded.form.cim.trimmed();
    marked_ = true;
    // If the listed barcode does not match exactly one reader, reader_ is cleared.
    const auto who = readerByBarcode(loaded.readerBarcode);
    reader_ = who ? readerOf(*who) : std::nullopt;
    return loaded;
}

// Zeroing loadedId_ makes a second press return false. The list is read again in the same order
// and with the same letters.
bool ReservationDesk::remove() {
    if (loadedId_ <= 0) return false;
    store_.remove(loadedId_);
    loadedId_ = 0;
    newMode_ = false;
    list(order_, letters_);
    return true;
}

// ---- the page's commands ----------------------------------------------------------------

void ReservationDesk::take(const ReservationInput &typed) {
    input_ = typed;
}

// readerId stays empty without a reader. The save command is off while the pause after a save
// lasts.
ReservationView ReservationDesk::view() const {
    ReservationView v;
    v.typed = input_;
    if (reader_) {
        v.reader = *reader_;
        v.readerId = QString::number(reader_->id);
    }
    v.status = status_;
    v.rows = rows_;
    v.rowsRevision = rowsRevision_;
    v.clearSelection = clearSelection_;
    v.commands.save = !savePaused_;
    v.focus = focus_;
    return v;
}

// Because every command starts here, a focus request or a selection clear affects only the view
// that follows the command that set it.
void ReservationDesk::begin() {
    focus_ = Focus::None;
    clearSelection_ = false;
}

// Newest is the order a save leaves behind; entering the page lists in Date order instead. The
// barcode is compared as text, so an empty barcode or "0" is not looked up.
void ReservationDesk::enter(const QString &shownBarcode) {
    begin();
    list(order_ == ReservationOrder::Newest ? ReservationOrder::Date : order_, input_.letters);
    input_.form.doktipus = reservationTypes().value(0);
    if (shownBarcode > QLatin1String("0")) {
        input_.readerBarcode = shownBarcode;
        input_.readerName.clear();
        findReader(shownBarcode, QString());
    }
}

// clearSelection tells the page to drop the grid's selection so that no old row stays highlighted.
void ReservationDesk::newReservation() {
    begin();
    input_.copyBarcode.clear();
    input_.readerBarcode.clear();
    input_.readerName.clear();
    status_.clear();
    input_.form = startNew();
    clearSelection_ = true;
    focus_ = Focus::Author;
}

// A search by name fills in the found barcode, which save() needs. A search by barcode clears the
// name field.
void ReservationDesk::findReader() {
    begin();
    const QString barcode = input_.readerBarcode.trimmed();
    const auto found = findReader(barcode, input_.readerName);
    if (!found) return;
    if (barcode.isEmpty())
        input_.readerBarcode = found->vonalkod;
    else
        input_.readerName.clear();
}

// titleLeft() runs after the fill so the status shows whether the filled-in title is lent.
void ReservationDesk::fillFromCopy() {
    begin();
    if (!fillFromCopy(input_.copyBarcode, input_.form)) return;
    titleLeft();
}

void ReservationDesk::fillFromTitle() {
    begin();
    fillFromTitle(input_.form);
}

// With an empty title, the status keeps its previous text.
void ReservationDesk::titleLeft() {
    if (input_.form.cim.trimmed().isEmpty()) return;
    status_ = titleEntered(input_.form.cim) == QLatin1String("0") ? msg::kDocumentLent
                                                                  : msg::kDocumentNotLent;
}

// A second press within the pause would not store it twice, but it stays off a while as on
// the other pages. The focus goes to "Új", not on to "Törlés", which deletes at once.
void ReservationDesk::save() {
    // The reader barcode is cleared after a save. The save button stays off until endSavePause()
    // is called.
    begin();
    if (!save(input_.form, input_.readerBarcode)) return;
    input_.readerBarcode.clear();
    status_ = msg::kReservationSaved;
    focus_ = Focus::NewButton;
    savePaused_ = true;
}

void ReservationDesk::endSavePause() {
    begin();
    savePaused_ = false;
}

// The form is emptied only when something was actually deleted.
void ReservationDesk::deleteChosen() {
    begin();
    if (!remove()) return;
    input_.form = ReservationForm{};
    status_.clear();
}

void ReservationDesk::orderChosen() {
    begin();
    list(input_.order, input_.letters);
    focus_ = Focus::Letters;
}

// The reader name is cleared because the listed barcode identifies the reader.
void ReservationDesk::rowChosen() {
    begin();
    const auto loaded = select(input_.row);
    if (!loaded) return;
    input_.form = loaded->form;
    input_.readerBarcode = loaded->readerBarcode;
    input_.readerName.clear();
    status_.clear();
}

} // namespace kodrix::circulation
