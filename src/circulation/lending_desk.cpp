#include "lending_desk.h"

#include "dates.h"
#include "dialogs.h"
#include "money.h"
#include "reader_dates.h"
#include "schema_tables.h"
#include "search_text.h"
#include "text_cut.h"
#include "text_print.h"
#include "visit_log.h"

namespace kodrix::circulation {

namespace {

const QString kNoReader = QStringLiteral("Az olvasó nem található az adatbázisban!");
const QString kMayNotBorrow = QStringLiteral("Az olvasó nem kölcsönözhet!");
const QString kChooseReaderFirst = QStringLiteral("Először válassza ki az olvasót!");
const QString kNotLendable = QStringLiteral("A dokumentum nem kölcsönözhető!");
const QString kNoDocument = QStringLiteral("Nincs kiválasztva a dokumentum!");
const QString kNoBarcode = QStringLiteral("A dokumentumnak nincs vonalkódja!");
const QString kLendingOk = QStringLiteral("Kölcsönzés OK.");

// The copy with its record, found by the copy's barcode or inventory number.
QString copyQuery(const QString &where) {
    return QStringLiteral(
               "Select "
               "konyv.doktipus,szerzo,fc,szakj,raktj,lbetu,lszam,lszam2,kotszam,lhely,vonalkod,"
               "statusz,kpld.megj from konyv,kpld where %1 and konyv.id=kpld.id;")
        .arg(where);
}

// How a typed document is looked for: a condition on its inventory number or on its barcode,
// with the value bound. Nothing for an inventory number that is no number: no document has it.
struct DocumentKey {
    QString condition;
    db::Params params;
};

std::optional<DocumentKey> documentKey(LendingDesk::DocumentBy by, const QString &text,
                                       const QString &numberColumn, const QString &barcodeColumn) {
    // Copy barcodes are equally wide wherever they are kept; a longer text is no barcode.
    if (by != LendingDesk::DocumentBy::InventoryNumber) {
        if (!db::fitsColumn(QStringLiteral("kpld"), QStringLiteral("vonalkod"), text))
            return std::nullopt;
        return DocumentKey{barcodeColumn + QStringLiteral("=:v"), {{QStringLiteral("v"), text}}};
    }
    const auto n = db::typedNumber(text);
    if (!n) return std::nullopt;
    return DocumentKey{numberColumn + QStringLiteral("=:n"), {{QStringLiteral("n"), *n}}};
}

QVariant orNull(const QString &text) {
    return text.isEmpty() ? QVariant() : QVariant(text);
}

} // namespace

LendingDesk::LendingDesk(CirculationContext &ctx, ShownReader &reader)
    : ctx_(ctx), reader_(reader), display_(ctx, reader),
      search_(ctx.db, SearchRules{false, 40, true}), reservations_(ctx.db, ctx.dialogs) {}

const QString &LendingDesk::helpText() {
    static const QString text = QStringLiteral(
        "A képernyő három részre oszlik:\n"
        "1. Az olvasók adatai: itt válassza ki az olvasót:\n"
        "Keresheti vonalkód, név és nyilvántartási szám szerint, majd nyomja meg a Keresés "
        "gombot!\n"
        "A <-- és --> nyilakkal lapozhat közöttük, ha név szerint keresett.\n"
        "\n"
        "2. Visszahozatalkor elég a dokumentumot kikeresni. Kölcsönzéshez is ki kell választania a "
        "kölcsönözni "
        "kívánt dokumentumot.\n"
        "Ezt vonalkód és leltári szám alapján is megteheti. A dokumentum típusa és a keresési mód "
        "kiválasztása után "
        "nyomja meg a Keresés gombot.\n"
        "A helyben olvasók nyilvántartásához előszor válassza ki az olvasót, majd az olvasott "
        "(hallgatott) "
        "dokumentum típusát, adja meg a darab számot.\n"
        "Elmenteni A dokumentum adatai rész Mentés gombjával tudja.\n"
        "\n"
        "3. A képernyő alsó részén az olvasónál lévő dokumentumok adati látszanak.\n"
        "Kölcsönzéshez az olvasó és a dokumentum kiválasztása után nyomja meg a Kölcsönzés "
        "gombot.\n"
        "Hosszabbításhoz az olvasó és a dokumentum kiválasztása után nyomja meg a Hosszabbítás "
        "gombot.\n"
        "Visszahatalkor az olvasó és a dokumentum kiválasztása után nyomja meg a Visszahozatal "
        "gombot.\n"
        "M. V. : Mind visszahoz, azaz az olvasónál lévő összes dokumentum visszavétele.\n"
        "M. H. : Mind hosszabbít, azaz az olvasónál lévő összes dokumentum határidejének "
        "meghosszabbítása.");
    return text;
}

const QString &LendingDesk::legendText() {
    static const QString text = QStringLiteral("Státusz jelmagyarázat:\n"
                                               "Kölcs D = Kölcsönzés dátuma\n"
                                               "Hossz = hosszabbítások száma\n"
                                               "0: Kikölcsönözve\n"
                                               "1: Első hosszabbítás\n"
                                               "2: Második hosszabbítás\n"
                                               "3: Harmadik hosszabbítás...\n"
                                               "Lejár D = lejárat dátuma");
    return text;
}

void LendingDesk::readSettings() {
    settings_ = LendingSettings();
    const auto row = ctx_.db.selectFirst(QStringLiteral("select * from konyvtar where id=1"));
    if (!row) return;
    const QString mode = row->text(QStringLiteral("kes")).trimmed();
    if (!mode.isEmpty()) settings_.fee.mode = mode;
    settings_.fee.unit = row->toDouble(QStringLiteral("kesdij"));
    settings_.schoolYearEnd = row->date(QStringLiteral("kolcsdatum"));
    settings_.libraryName = db::cutText(row->text(QStringLiteral("kvtnev")).trimmed(), 90);
    settings_.settlement = row->text(QStringLiteral("telepules")).trimmed();
    // The settings window keeps the street address in kvtcim; cim is the older column.
    settings_.address = row->text(QStringLiteral("cim")).trimmed();
    if (settings_.address.isEmpty())
        settings_.address = row->text(QStringLiteral("kvtcim")).trimmed();
    settings_.phone = row->text(QStringLiteral("tel")).trimmed();
}

LendingDesk::Focus LendingDesk::takeFocus() {
    const Focus f = focus_;
    focus_ = Focus::None;
    return f;
}

const Loan *LendingDesk::currentLoan() const {
    if (selected_ < 0 || selected_ >= int(loans_.size())) return nullptr;
    return &loans_[size_t(selected_)];
}

QString LendingDesk::newDueText() const {
    return newDue_ ? db::dateText(*newDue_) : QString();
}

QString LendingDesk::dueText() const {
    const Loan *l = currentLoan();
    return l && l->lejardatum.isValid() ? db::dateText(l->lejardatum) : QString();
}

QString LendingDesk::loanCountText() const {
    return QStringLiteral("%1 db").arg(loans_.size());
}

void LendingDesk::setDocumentText(const QString &text) {
    documentText_ = text;
    ++documentRevision_;
}

// ---- the reader -------------------------------------------------------------------------

void LendingDesk::showReader(const Record &row) {
    display_.show(row);
    loadLoans(LoanOrder::ByLoanDate);
}

void LendingDesk::clearLoans() {
    loans_.clear();
    ++loansRevision_;
    selected_ = -1;
    lateFee_.clear();
    late_ = false;
}

void LendingDesk::loadLoans(LoanOrder order) {
    refreshLoans(order);
    if (copy_) {
        copy_->megj.clear();
        copy_->lszam2.clear();
        ++documentRevision_;
    }
    const bool any = !loans_.empty();
    commands_.renew = commands_.giveBack = commands_.returnAll = commands_.renewAll = any;
    commands_.lend = !any;
}

void LendingDesk::refreshLoans(LoanOrder order) {
    const qint64 keep = currentLoan() ? currentLoan()->id : 0;
    loans_.clear();
    ++loansRevision_;
    selected_ = -1;
    if (reader_.isStored()) {
        const QString sql =
            order == LoanOrder::ByLoanDate
                ? QStringLiteral(
                      "Select * from kolcson where olvid=:id order by kolcsdatum,lejardatum,"
                      "szerzo collate HU_HU_ICU desc;")
                : QStringLiteral(
                      "Select * from kolcson where olvid=:id order by lejardatum,kolcsdatum,"
                      "szerzo collate HU_HU_ICU desc;");
        for (const db::Row &r : ctx_.db.select(sql, {{QStringLiteral("id"), reader_.id()}}))
            loans_.push_back(Loan::from(r));
    }
    if (!loans_.empty()) selected_ = 0;
    for (size_t i = 0; i < loans_.size(); ++i)
        if (keep && loans_[i].id == keep) selected_ = int(i);
    computeFee();
}

void LendingDesk::computeFee() {
    lateFee_.clear();
    late_ = false;
    std::vector<QDate> due;
    due.reserve(loans_.size());
    for (const Loan &l : loans_)
        due.push_back(l.lejardatum);
    if (!anyOverdue(due, ctx_.today)) return;
    const int reminders = reader_.value(QStringLiteral("keskod")).toInt();
    lateFee_ = db::amountText(lateFee(settings_.fee, due, reminders, ctx_.today));
    late_ = true;
}

bool LendingDesk::findReader(SearchBy by, const QString &text) {
    const auto row = search_.run(by, text) > 0 ? search_.current() : std::nullopt;
    if (!row) {
        reader_.clear();
        clearLoans();
        ctx_.dialogs.message(kNoReader);
        return false;
    }
    showReader(*row);
    VisitLog(ctx_.db).record(reader_.row(), ctx_.today);
    if (reader_.value(QStringLiteral("kat")).toString() == kRegisteredMember)
        ctx_.dialogs.message(kMayNotBorrow);
    else
        focus_ = Focus::DocumentField;
    return true;
}

bool LendingDesk::stepReader(bool forward) {
    if (!reader_.isLoaded() || search_.count() == 0) return false;
    clearLoans();
    bool notFound = false;
    const auto row = search_.step(forward, reader_.row(), &notFound);
    if (!row) {
        if (notFound) ctx_.dialogs.message(kNoReader);
        loadLoans(LoanOrder::ByLoanDate);
        return false;
    }
    showReader(*row);
    return true;
}

void LendingDesk::enterPage() {
    focus_ = Focus::ReaderField;
    if (!reader_.isStored()) {
        // Another page let the reader go: no loan is shown, so none can be acted on.
        clearLoans();
        loanButtons(false);
        return;
    }
    const auto row = ctx_.db.selectFirst(QStringLiteral("Select * from olvaso where id=:id;"),
                                         {{QStringLiteral("id"), reader_.id()}});
    if (!row) {
        reader_.clear();
        clearLoans();
        return;
    }
    showReader(toRecord(*row));
}

bool LendingDesk::settleInDb() {
    if (!reader_.isStored() || reader_.value(QStringLiteral("keskod")).toInt() <= 0) return false;
    ctx_.db.exec(QStringLiteral("update olvaso set keskod=0 where id=:id"),
                 {{QStringLiteral("id"), reader_.id()}});
    return true;
}

void LendingDesk::reminderSettled(bool settled) {
    if (!settled) return;
    Record row = reader_.row();
    row.insert(QStringLiteral("keskod"), 0);
    reader_.update(row);
}

void LendingDesk::settle() {
    reminderSettled(settleInDb());
    computeFee();
}

// ---- the document -----------------------------------------------------------------------

std::optional<Loan> LendingDesk::loanOf(DocumentBy by, const QString &text) {
    std::optional<db::Row> row;
    if (const auto key = documentKey(by, text, QStringLiteral("lszam"), QStringLiteral("vonalkod")))
        row = ctx_.db.selectFirst(
            QStringLiteral("Select * from kolcson where %1;").arg(key->condition), key->params);
    if (!row) return std::nullopt;
    return Loan::from(*row);
}

std::optional<CopyView> LendingDesk::copyByBarcode(const QString &barcode) {
    if (barcode.isEmpty() ||
        !db::fitsColumn(QStringLiteral("kpld"), QStringLiteral("vonalkod"), barcode))
        return std::nullopt;
    const auto row = ctx_.db.selectFirst(copyQuery(QStringLiteral("kpld.vonalkod=:v")),
                                         {{QStringLiteral("v"), barcode}});
    if (!row) return std::nullopt;
    return CopyView::from(*row);
}

void LendingDesk::clearDocument() {
    copy_.reset();
    copies_.clear();
    copyPosition_ = -1;
    copyCount_.clear();
    commands_.browse = false;
}

void LendingDesk::loanButtons(bool on) {
    commands_.lend = commands_.renew = commands_.giveBack = commands_.returnAll =
        commands_.renewAll = on;
}

void LendingDesk::computeDue() {
    newDue_.reset();
    if (copy_) newDue_ = dueDate(copy_->statusz, ctx_.today, settings_.schoolYearEnd);
    lentBefore_ = false;
    if (reader_.isStored() && !documentText_.isEmpty())
        lentBefore_ =
            ctx_.db
                .selectFirst(
                    QStringLiteral(
                        "Select first 1 id from kolcsdok where olvid=:o and dokvkod=:v;"),
                    {{QStringLiteral("o"), reader_.id()}, {QStringLiteral("v"), documentText_}})
                .has_value();
}

void LendingDesk::showBorrowerOf(const Loan &loan) {
    const auto borrower = ctx_.db.selectFirst(QStringLiteral("Select * from olvaso where id=:id;"),
                                              {{QStringLiteral("id"), loan.olvid}});
    if (!borrower) {
        ctx_.dialogs.message(QStringLiteral("Nincs meg az olvasó!"));
        return;
    }
    setDocumentText(loan.vonalkod);
    showReader(toRecord(*borrower));
    selectLoanById(loan.id);
    commands_.lend = false;
    commands_.renew = commands_.giveBack = commands_.returnAll = commands_.renewAll = true;
    focus_ = Focus::ReturnButton;
}

void LendingDesk::findDocument(DocumentBy by, const QString &text, const QString &readerField) {
    warning_ = false;
    if (status) status(QString());
    const QString typed = text.trimmed();
    if (typed.isEmpty()) return;
    if (reader_.isLoaded() && reader_.loanLimitText == QLatin1String("0")) {
        ctx_.dialogs.message(kMayNotBorrow);
        return;
    }
    clearDocument();
    newDue_.reset();
    if (const auto loan = loanOf(by, typed)) {
        showBorrowerOf(*loan);
        return;
    }
    if (const auto key =
            documentKey(by, typed, QStringLiteral("kpld.lszam"), QStringLiteral("kpld.vonalkod")))
        copies_ = ctx_.db.select(copyQuery(key->condition), key->params);
    copyCount_ = QStringLiteral("%1 db").arg(copies_.size());
    if (copies_.size() == 1) {
        copyPosition_ = 0;
        copy_ = CopyView::from(copies_.front());
        setDocumentText(copy_->vonalkod);
        commands_.saveNote = true;
        loanButtons(false);
        commands_.lend = true;
        computeDue();
        // With a reader at the desk, finding the copy lends it: scanning a pile of books
        // lends them one by one.
        if (reader_.isReady()) lendCopy(readerField, true);
        focus_ = Focus::DocumentField;
    } else if (copies_.size() > 1) {
        commands_.browse = true;
        showCopyAt(0);
        commands_.lend = commands_.lend || !copy_->vonalkod.isEmpty();
    } else {
        lendIssue(by, typed);
    }
}

void LendingDesk::showCopyAt(int position) {
    copyPosition_ = position;
    copy_ = CopyView::from(copies_.at(size_t(position)));
    if (copy_->vonalkod.isEmpty()) {
        ctx_.dialogs.message(kNoBarcode);
        loanButtons(false);
        setDocumentText(QString());
        newDue_.reset();
        return;
    }
    setDocumentText(copy_->vonalkod);
    const auto loan = loanOf(DocumentBy::Barcode, copy_->vonalkod);
    if (!loan) {
        loanButtons(false);
        commands_.lend = true;
    } else {
        const CopyView shown = *copy_;
        showBorrowerOf(*loan);
        copy_ = shown;
        commands_.browse = true;
        warning_ = true;
    }
    computeDue();
}

void LendingDesk::browse(bool forward) {
    if (!commands_.browse || copies_.size() < 2) return;
    const int next = copyPosition_ + (forward ? 1 : -1);
    if (next < 0 || next >= int(copies_.size())) return;
    showCopyAt(next);
}

void LendingDesk::noteEdited() {
    commands_.saveNote = copy_.has_value();
}

void LendingDesk::saveNote(const QString &note) {
    const db::Rows rows =
        documentText_.isEmpty() ||
                !db::fitsColumn(QStringLiteral("kpld"), QStringLiteral("vonalkod"), documentText_)
            ? db::Rows()
            : ctx_.db.select(QStringLiteral("select sorszam from kpld where vonalkod=:v;"),
                             {{QStringLiteral("v"), documentText_}});
    if (rows.size() != 1) {
        ctx_.dialogs.message(kNoDocument);
        return;
    }
    const QString text = db::cutText(note, 500);
    ctx_.db.exec(QStringLiteral("update kpld set megj=:m where sorszam=:s"),
                 {{QStringLiteral("m"), orNull(text)},
                  {QStringLiteral("s"), rows.front().value(QStringLiteral("sorszam"))}});
    if (copy_) copy_->megj = text;
    commands_.saveNote = false;
}

// ---- lending ----------------------------------------------------------------------------

void LendingDesk::insertLoan(Loan &loan) {
    loan.id = ctx_.db.nextId(QStringLiteral("kolcson"));
    ctx_.db.exec(
        QStringLiteral(
            "insert into kolcson (id,olvid,vonalkod,statusz,kolcsdatum,lejardatum,doktipus,szerzo,"
            "cim,kotet,lszam,elteve,kvtaros) values (:id,:olvid,:vonalkod,:statusz,:kolcsdatum,"
            ":lejardatum,:doktipus,:szerzo,:cim,null,:lszam,null,:kvtaros)"),
        {{QStringLiteral("id"), loan.id},
         {QStringLiteral("olvid"), loan.olvid},
         {QStringLiteral("vonalkod"), loan.vonalkod},
         {QStringLiteral("statusz"), QString::number(loan.statusz)},
         {QStringLiteral("kolcsdatum"), loan.kolcsdatum},
         {QStringLiteral("lejardatum"), loan.lejardatum},
         {QStringLiteral("doktipus"), orNull(loan.doktipus)},
         {QStringLiteral("szerzo"), orNull(db::cutText(loan.szerzo, 200))},
         {QStringLiteral("cim"), orNull(db::cutText(loan.cim, 250))},
         {QStringLiteral("lszam"), loan.lszam},
         {QStringLiteral("kvtaros"), orNull(db::cutText(loan.kvtaros, 40))}});
}

void LendingDesk::writeHistory(const Loan &loan, const QString &author, const QString &category,
                               bool renewal) {
    const db::Params same = {{QStringLiteral("o"), loan.olvid},
                             {QStringLiteral("d"), ctx_.today},
                             {QStringLiteral("v"), loan.vonalkod}};
    if (ctx_.db.selectFirst(
            QStringLiteral(
                "select first 1 id from kolcsdok where olvid=:o and datum=:d and dokvkod=:v;"),
            same))
        return;
    const bool child = isChild(reader_.value(QStringLiteral("szulido")).toDate(), ctx_.today);
    ctx_.db.exec(
        QStringLiteral(
            "insert into kolcsdok (id,olvid,olvkat,datum,doktipus,dokvkod,lszam,kat,szerzo,cim,kh) "
            "values (:id,:olvid,:olvkat,:datum,:doktipus,:dokvkod,:lszam,:kat,:szerzo,:cim,:kh)"),
        {{QStringLiteral("id"), ctx_.db.nextId(QStringLiteral("kolcsdok"))},
         {QStringLiteral("olvid"), loan.olvid},
         {QStringLiteral("olvkat"), child ? QStringLiteral("g") : QStringLiteral("f")},
         {QStringLiteral("datum"), ctx_.today},
         {QStringLiteral("doktipus"), orNull(loan.doktipus)},
         {QStringLiteral("dokvkod"), orNull(loan.vonalkod)},
         {QStringLiteral("lszam"), loan.lszam},
         {QStringLiteral("kat"), orNull(category)},
         {QStringLiteral("szerzo"), orNull(db::cutText(withoutApostrophes(author), 200))},
         {QStringLiteral("cim"), orNull(db::cutText(withoutApostrophes(loan.cim), 250))},
         {QStringLiteral("kh"), renewal ? QStringLiteral("h") : QStringLiteral("k")}});
}

QString LendingDesk::categoryOf(const Loan &loan) {
    if (!loan.isIssue()) return QString();
    const auto row = ctx_.db.selectFirst(
        QStringLiteral(
            "select p.kat from pcardex c join periodika p on p.id=c.ujsagid where c.vonalkod=:v"),
        {{QStringLiteral("v"), loan.vonalkod}});
    return row ? literatureCode(row->text(QStringLiteral("kat"))) : QString();
}

QString LendingDesk::shownAuthorOf(const Loan &loan) const {
    return copy_ && copy_->vonalkod == loan.vonalkod ? copy_->szerzo : QString();
}

QString LendingDesk::titleOf(const Loan &loan) const {
    return copy_ && copy_->vonalkod == loan.vonalkod ? copy_->fc : loan.cim;
}

bool LendingDesk::lend(const QString &readerField) {
    warning_ = false;
    return lendCopy(readerField, false);
}

bool LendingDesk::lendCopy(const QString &readerField, bool scanned) {
    if (!reader_.isReady()) {
        ctx_.dialogs.message(kChooseReaderFirst);
        return false;
    }
    if (!newDue_) {
        ctx_.dialogs.message(kNotLendable);
        return false;
    }
    if (!copy_) {
        ctx_.dialogs.message(kNoDocument);
        return false;
    }
    if (copy_->vonalkod.isEmpty()) {
        ctx_.dialogs.message(kNoBarcode);
        return false;
    }
    if (copy_->doktipus == QLatin1String("AV")) {
        if (!reader_.value(QStringLiteral("av")).toBool()) {
            ctx_.dialogs.message(QStringLiteral("Az olvasó nem kölcsönözhet AV-t!"));
            return false;
        }
        if (reader_.value(QStringLiteral("avbeir")).toString().trimmed() <
            db::dateText(ctx_.today.addDays(-365))) {
            ctx_.dialogs.message(QStringLiteral("Az olvasónak lejárt az AV beiratkozási ideje!"));
            return false;
        }
    }
    const QString field = readerField.trimmed();
    if (field.isEmpty()) {
        ctx_.dialogs.message(QStringLiteral("Válassza ki az olvasót!"));
        return false;
    }
    if (!db::fitsColumn(QStringLiteral("olvaso"), QStringLiteral("vonalkod"), field) ||
        !ctx_.db.selectFirst(QStringLiteral("Select id from olvaso where vonalkod=:v;"),
                             {{QStringLiteral("v"), field}})) {
        ctx_.dialogs.message(QStringLiteral("Nincs ilyen olvasó!"));
        return false;
    }
    // The same copy is never lent twice (a second press of the button, a stale panel).
    if (loanOf(DocumentBy::Barcode, copy_->vonalkod)) {
        ctx_.dialogs.message(QStringLiteral("Már ki van kölcsönözve!"));
        return false;
    }

    Loan loan;
    loan.olvid = reader_.id();
    loan.vonalkod = copy_->vonalkod;
    loan.kolcsdatum = ctx_.today;
    loan.lejardatum = *newDue_;
    loan.doktipus = copy_->doktipus;
    loan.szerzo = withoutFirstApostrophe(copy_->szerzo);
    loan.cim = withoutFirstApostrophe(copy_->fc);
    if (!copy_->lszam.isEmpty()) loan.lszam = copy_->lszam.toLongLong();
    loan.kvtaros = ctx_.librarian;

    bool reservationCleared = false;
    db::Transaction tx(ctx_.db);
    insertLoan(loan);
    writeHistory(loan, copy_->szerzo, QString(), false);
    if (scanned) reservationCleared = reservations_.clearExactTitle(copy_->fc, loan.olvid);
    reservationCleared =
        reservations_.clearOnLending(copy_->fc, loan.doktipus, loan.olvid) || reservationCleared;
    tx.commit();

    QString done = kLendingOk;
    if (reservationCleared)
        done += QStringLiteral(" A dokumentum az előjegyzés listából törölve lett.");
    if (status) status(done);
    refreshLoans(LoanOrder::ByDueDate);
    markLoan(loan.id);
    setDocumentText(QString());
    lentBefore_ = true;
    commands_.lend = false;
    commands_.renew = commands_.giveBack = commands_.returnAll = commands_.renewAll = true;
    focus_ = Focus::DocumentField;
    return true;
}

bool LendingDesk::lendIssue(DocumentBy by, const QString &text) {
    db::Rows issues;
    if (const auto key =
            documentKey(by, text, QStringLiteral("lszam1"), QStringLiteral("vonalkod")))
        issues = ctx_.db.select(
            QStringLiteral("Select * from pcardex where %1;").arg(key->condition), key->params);
    if (issues.empty()) {
        ctx_.dialogs.message(QStringLiteral("A dokumentum nem található az adatbázisban!"));
        loanButtons(false);
        return false;
    }
    if (issues.size() != 1) return false;
    const db::Row &issue = issues.front();
    const db::Rows periodicals =
        ctx_.db.select(QStringLiteral("Select * from periodika where id=:id;"),
                       {{QStringLiteral("id"), issue.value(QStringLiteral("ujsagid"))}});
    if (periodicals.size() != 1) return false;
    // An issue goes to the reader at the desk, as a copy does: never to nobody.
    if (!reader_.isReady()) {
        ctx_.dialogs.message(kChooseReaderFirst);
        return false;
    }
    const QString barcode = issue.text(QStringLiteral("vonalkod")).trimmed();
    if (barcode.isEmpty()) {
        ctx_.dialogs.message(QStringLiteral("Ez a szám nem kölcsönözhető, mert nincs vonalkódja!"));
        return false;
    }

    Loan loan;
    loan.olvid = reader_.id();
    loan.vonalkod = barcode;
    loan.kolcsdatum = ctx_.today;
    loan.lejardatum = ctx_.today.addDays(kIssueLoanDays);
    loan.doktipus = kPeriodical;
    loan.kvtaros = ctx_.librarian;
    if (issue.toLongLong(QStringLiteral("lszam1")) > 0)
        loan.lszam = issue.toLongLong(QStringLiteral("lszam1"));
    loan.cim = periodicals.front().text(QStringLiteral("fc"));
    const QString year = issue.isNull(QStringLiteral("ev"))
                             ? QString()
                             : QString::number(issue.toInt(QStringLiteral("ev")));
    loan.szerzo = issueDesignation(year, issue.toInt(QStringLiteral("szam1")),
                                   issue.text(QStringLiteral("szam")));

    db::Transaction tx(ctx_.db);
    insertLoan(loan);
    ctx_.db.exec(QStringLiteral("update pcardex set megj=:m where id=:id"),
                 {{QStringLiteral("m"), QStringLiteral("Sorszám: %1").arg(loan.olvid)},
                  {QStringLiteral("id"), issue.value(QStringLiteral("id"))}});
    writeHistory(loan, QString(), literatureCode(periodicals.front().text(QStringLiteral("kat"))),
                 false);
    tx.commit();

    if (status) status(kLendingOk);
    refreshLoans(LoanOrder::ByDueDate);
    markLoan(loan.id);
    setDocumentText(QString());
    loanButtons(false);
    focus_ = Focus::DocumentField;
    return true;
}

// ---- the loans --------------------------------------------------------------------------

void LendingDesk::markLoan(qint64 id) {
    for (size_t i = 0; i < loans_.size(); ++i)
        if (loans_[i].id == id) selected_ = int(i);
}

void LendingDesk::selectLoanById(qint64 id) {
    for (size_t i = 0; i < loans_.size(); ++i)
        if (loans_[i].id == id) {
            selectLoan(int(i));
            return;
        }
}

void LendingDesk::selectLoan(int row) {
    if (row < 0 || row >= int(loans_.size())) return;
    selected_ = row;
    const Loan &loan = loans_[size_t(row)];
    commands_.renew = commands_.giveBack = commands_.renewAll = commands_.returnAll = true;
    commands_.browse = false;
    setDocumentText(loan.vonalkod);
    if (!loan.isIssue())
        copy_ = copyByBarcode(loan.vonalkod);
    else
        copy_.reset();
    computeDue();
    newDue_.reset();
}

std::optional<QDate> LendingDesk::renewalDue(const Loan &loan) {
    const auto copy = copyByBarcode(loan.vonalkod);
    if (!copy) return ctx_.today.addDays(kUncataloguedRenewalDays);
    return dueDate(copy->statusz, ctx_.today, settings_.schoolYearEnd);
}

std::optional<Loan> LendingDesk::loanToWorkOn() {
    warning_ = false;
    const Loan *current = currentLoan();
    if (!current) {
        ctx_.dialogs.message(kNoDocument);
        return std::nullopt;
    }
    return *current;
}

void LendingDesk::renew() {
    std::optional<Loan> chosen = loanToWorkOn();
    if (!chosen) return;
    Loan &loan = *chosen;
    const auto decision =
        reservations_.checkOnReturn(titleOf(loan), loan.doktipus, reader_.barcode());
    std::optional<QDate> due;
    if (loan.statusz >= kMaxRenewals) {
        ctx_.dialogs.message(QStringLiteral("Többször nem lehet hosszabbítani!"));
    } else {
        due = renewalDue(loan);
        // A copy whose status no longer allows lending (on order, discarded) keeps its date.
        if (!due) ctx_.dialogs.message(kNotLendable);
    }

    db::Transaction tx(ctx_.db);
    reservations_.apply(decision);
    if (due) {
        loan.statusz = std::max(loan.statusz, 0) + 1;
        loan.lejardatum = *due;
        ctx_.db.exec(QStringLiteral("update kolcson set statusz=:s, lejardatum=:d where id=:id"),
                     {{QStringLiteral("s"), QString::number(loan.statusz)},
                      {QStringLiteral("d"), loan.lejardatum},
                      {QStringLiteral("id"), loan.id}});
        writeHistory(loan, shownAuthorOf(loan), categoryOf(loan), true);
    }
    const bool settled = settleInDb();
    tx.commit();

    reminderSettled(settled);
    if (due) {
        newDue_ = due;
        commands_.renew = false;
    }
    setDocumentText(QString());
    refreshLoans(LoanOrder::ByLoanDate);
}

void LendingDesk::renewAll() {
    warning_ = false;
    if (loans_.empty()) {
        ctx_.dialogs.message(QStringLiteral("Az olvasónál nincsenek dokumentumok!"));
        return;
    }
    struct Step {
        Loan loan;
        LoanReservations::Decision decision;
        std::optional<QDate> due;
    };
    std::vector<Step> steps;
    for (const Loan &loan : loans_) {
        Step s{loan, reservations_.checkOnReturn(titleOf(loan), loan.doktipus, reader_.barcode()),
               std::nullopt};
        if (loan.statusz >= kMaxRenewals) {
            ctx_.dialogs.message(QStringLiteral("Többször nem lehet hosszabbítani!"));
        } else {
            s.due = renewalDue(loan);
            if (!s.due) ctx_.dialogs.message(kNotLendable);
        }
        steps.push_back(std::move(s));
    }

    db::Transaction tx(ctx_.db);
    for (Step &s : steps) {
        reservations_.apply(s.decision);
        if (!s.due) continue;
        s.loan.statusz = std::max(s.loan.statusz, 0) + 1;
        s.loan.lejardatum = *s.due;
        ctx_.db.exec(QStringLiteral("update kolcson set statusz=:s, lejardatum=:d where id=:id"),
                     {{QStringLiteral("s"), QString::number(s.loan.statusz)},
                      {QStringLiteral("d"), s.loan.lejardatum},
                      {QStringLiteral("id"), s.loan.id}});
        writeHistory(s.loan, shownAuthorOf(s.loan), categoryOf(s.loan), true);
    }
    const bool settled = settleInDb();
    tx.commit();

    reminderSettled(settled);
    commands_.renewAll = false;
    setDocumentText(QString());
    refreshLoans(LoanOrder::ByLoanDate);
}

void LendingDesk::takeBack(const Loan &loan) {
    if (loan.isIssue()) {
        const db::Rows issues =
            ctx_.db.select(QStringLiteral("Select id from pcardex where vonalkod=:v;"),
                           {{QStringLiteral("v"), loan.vonalkod}});
        if (issues.size() == 1)
            ctx_.db.exec(QStringLiteral("update pcardex set megj=null where id=:id"),
                         {{QStringLiteral("id"), issues.front().value(QStringLiteral("id"))}});
    }
    ctx_.db.exec(QStringLiteral("delete from kolcson where id=:id"),
                 {{QStringLiteral("id"), loan.id}});
}

void LendingDesk::takeBackAll(const std::vector<Loan> &loans,
                              const std::vector<LoanReservations::Decision> &decisions) {
    db::Transaction tx(ctx_.db);
    for (size_t i = 0; i < loans.size(); ++i) {
        reservations_.apply(decisions[i]);
        takeBack(loans[i]);
    }
    VisitLog(ctx_.db).record(reader_.row(), ctx_.today);
    const bool settled = settleInDb();
    tx.commit();
    reminderSettled(settled);
    afterReturn();
}

void LendingDesk::afterReturn() {
    // The returned copy leaves the document panel with the loan.
    setDocumentText(QString());
    copy_.reset();
    newDue_.reset();
    lentBefore_ = false;
    copyCount_.clear();
    refreshLoans(LoanOrder::ByLoanDate);
    if (loans_.empty()) {
        commands_.renew = commands_.giveBack = commands_.returnAll = commands_.renewAll = false;
        commands_.lend = false;
    }
}

void LendingDesk::giveBack() {
    const std::optional<Loan> chosen = loanToWorkOn();
    if (!chosen) return;
    const Loan &loan = *chosen;
    takeBackAll({loan},
                {reservations_.checkOnReturn(titleOf(loan), loan.doktipus, reader_.barcode())});
    // A second press must not take back the next loan of the list at once.
    commands_.giveBack = false;
    returnPaused_ = true;
    focus_ = Focus::RenewButton;
}

void LendingDesk::endReturnPause() {
    returnPaused_ = false;
    commands_.giveBack = !loans_.empty();
}

void LendingDesk::returnAll() {
    warning_ = false;
    const size_t count = loans_.size();
    if (count >= 1 && count < 10 &&
        ctx_.dialogs.ask(
            QStringLiteral("Az olvasónál lévő összes dokumentum visszavétele. Folytatja?")) ==
            Dialogs::Answer::Yes) {
        std::vector<LoanReservations::Decision> decisions;
        for (const Loan &loan : loans_)
            decisions.push_back(
                reservations_.checkOnReturn(titleOf(loan), loan.doktipus, reader_.barcode()));
        takeBackAll(loans_, decisions);
        commands_.returnAll = false;
        return;
    }
    const bool settled = settleInDb();
    reminderSettled(settled);
    computeFee();
}

void LendingDesk::setAside(bool on) {
    const Loan *current = currentLoan();
    if (!current || current->elteve == on) return;
    Loan loan = *current;
    if (on) {
        ctx_.db.exec(QStringLiteral("update kolcson set elteve='i' where id=:id"),
                     {{QStringLiteral("id"), loan.id}});
        // The reader is told by e-mail that the document waits for him.
        notice_ = ReservationNotice(ctx_.db).compose(loan.olvid, loan.szerzo, loan.cim);
        if (!notice_ && status)
            status(QStringLiteral("Az olvasónak nincs e-mail címe, az értesítés nem ment el."));
    } else {
        if (loan.isIssue()) {
            loan.lejardatum = ctx_.today.addDays(kIssueLoanDays);
        } else if (const auto copy = copyByBarcode(loan.vonalkod)) {
            if (const auto due = dueDate(copy->statusz, ctx_.today, settings_.schoolYearEnd))
                loan.lejardatum = *due;
        }
        db::Transaction tx(ctx_.db);
        ctx_.db.exec(QStringLiteral("update kolcson set lejardatum=:d, elteve=null where id=:id"),
                     {{QStringLiteral("d"), loan.lejardatum}, {QStringLiteral("id"), loan.id}});
        writeHistory(loan, shownAuthorOf(loan), categoryOf(loan), false);
        tx.commit();
    }
    refreshLoans(LoanOrder::ByLoanDate);
}

// ---- the receipt ------------------------------------------------------------------------

QStringList LendingDesk::receiptLines() const {
    QStringList lines;
    lines << QStringLiteral(" ") << QStringLiteral("  ") + settings_.libraryName;
    QString place;
    if (!settings_.settlement.isEmpty()) place += QLatin1Char(' ') + settings_.settlement;
    if (!settings_.address.isEmpty()) place += QLatin1Char(' ') + settings_.address;
    lines << place;
    lines << (settings_.phone.isEmpty() ? QString() : QStringLiteral("  Tel.: ") + settings_.phone);
    QString who;
    if (reader_.isStored()) who = QString::number(reader_.id());
    const QString name = reader_.value(QStringLiteral("nev")).toString().trimmed();
    if (!name.isEmpty()) who += QLatin1Char(' ') + name;
    lines << who;
    lines << (reader_.barcode().isEmpty() ? QString()
                                          : QStringLiteral("  Vonalkód: ") + reader_.barcode());
    lines << QStringLiteral(" ");
    for (const Loan &loan : loans_) {
        QString line = QStringLiteral("  ");
        if (!loan.cim.isEmpty()) line += db::cutText(loan.cim, 34) + QStringLiteral("  ");
        if (loan.lejardatum.isValid() && loan.lejardatum > QDate(2000, 1, 1))
            line += db::dateText(loan.lejardatum) + QStringLiteral("  ");
        lines << line;
    }
    lines << QStringLiteral("  ") + QString(46, QLatin1Char('-'));
    for (int i = 0; i < 3; ++i)
        lines << QString(5, QLatin1Char(' '));
    lines << QString(6, QLatin1Char(' ')) + QString(35, QLatin1Char('-'));
    lines << QString(16, QLatin1Char(' ')) + QStringLiteral("olvasó aláírása");
    return lines;
}

report::BandReport LendingDesk::receipt() const {
    report::TextPrint text;
    text.title = QStringLiteral("Kölcsönzési szelvény");
    text.lines = receiptLines();
    text.pointSize = 10;
    return report::textReport(text);
}

} // namespace kodrix::circulation
