/*
 * Turns the librarian's clicks, Enter presses and scans on the lending page into LendingDesk calls
 * and paints desk_->view() back onto the form. Command slots do their work inside run(). render
 * copies each view field to a widget with rendering_ set, so the signals that painting raises are
 * not taken for the librarian's acts, and revision counters keep the document fields and loan grid
 * from being rewritten when nothing changed. Timers blink the warning and end a return pause;
 * reservation notices go out by a mail job while the page keeps working.
 */
#include "lending_page.h"

#include "dialogs.h"
#include "field_text.h"
#include "lending_desk.h"
#include "report_preview.h"
#include "shown_reader.h"
#include "ui_lending_page.h"

#include <QTimer>

namespace kodrix::circulation {

namespace {

// A return pause lasts six seconds after the last take-back.
constexpr int kReturnPauseMs = 6000;
// Each tick flips the warning's visibility, so it is shown half a second and hidden half a second.
constexpr int kBlinkMs = 500;

} // namespace

LendingPage::LendingPage(AppContext &app, CirculationContext &ctx, ShownReader &reader,
                         QWidget *parent)
    : CirculationPage(app, ctx, reader, parent), ui(std::make_unique<Ui::LendingPage>()),
      desk_(std::make_unique<LendingDesk>(ctx, reader)) {
    ui->setupUi(this);
    ui->readerSearchBy->addItems(searchChoices());
    model_ = new LoanModel(loanColumns(), this);
    // today is captured by value; a loan is marked as overdue against that date.
    model_->setMarked([today = ctx_.today](const Loan &loan) { return loan.isOverdue(today); });
    ui->loanGrid->setModel(model_);

    // What the program shows: the boxes tell, the librarian does not tick them.
    for (QCheckBox *box : {ui->av, ui->lentBefore}) {
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        box->setFocusPolicy(Qt::NoFocus);
    }
    ui->lateLabel->setVisible(false);
    QSizePolicy keep = ui->warningLabel->sizePolicy();
    // The hidden warning keeps its space, so the blinking does not shift the layout.
    keep.setRetainSizeWhenHidden(true);
    ui->warningLabel->setSizePolicy(keep);
    ui->warningLabel->setVisible(false);
    blink_ = new QTimer(this);
    blink_->setInterval(kBlinkMs);
    connect(blink_, &QTimer::timeout, this,
            [this] { ui->warningLabel->setVisible(!ui->warningLabel->isVisible()); });

    connect(ui->readerSearchButton, &QPushButton::clicked, this, &LendingPage::searchReader);
    connect(ui->readerSearchText, &QLineEdit::returnPressed, this, &LendingPage::searchReader);
    connect(ui->readerPrevious, &QPushButton::clicked, this, &LendingPage::previousReader);
    connect(ui->readerNext, &QPushButton::clicked, this, &LendingPage::nextReader);
    connect(ui->payButton, &QPushButton::clicked, this, &LendingPage::pay);
    connect(ui->helpButton, &QPushButton::clicked, this, &LendingPage::showHelp);
    connect(ui->closeButton, &QPushButton::clicked, this, &LendingPage::closeWindow);
    connect(ui->printButton, &QPushButton::clicked, this, &LendingPage::printReceipt);
    connect(ui->findDocumentButton, &QPushButton::clicked, this, &LendingPage::findDocument);
    connect(ui->documentText, &QLineEdit::returnPressed, this, &LendingPage::findDocument);
    connect(ui->previousCopy, &QPushButton::clicked, this, &LendingPage::previousCopy);
    connect(ui->nextCopy, &QPushButton::clicked, this, &LendingPage::nextCopy);
    connect(ui->saveNoteButton, &QPushButton::clicked, this, &LendingPage::saveNote);
    connect(ui->copyNote, &QLineEdit::textEdited, this,
            [this] { run([&] { desk_->noteEdited(); }); });
    connect(ui->lendButton, &QPushButton::clicked, this, &LendingPage::lend);
    connect(ui->renewButton, &QPushButton::clicked, this, &LendingPage::renew);
    connect(ui->returnButton, &QPushButton::clicked, this, &LendingPage::giveBack);
    connect(ui->returnAllButton, &QPushButton::clicked, this, &LendingPage::returnAll);
    connect(ui->renewAllButton, &QPushButton::clicked, this, &LendingPage::renewAll);
    // The box acts on its state, however it was changed: mouse, Space or assistive technology.
    connect(ui->setAside, &QCheckBox::toggled, this, [this](bool on) {
        // render calls setChecked, which also emits toggled; without the guard each render would
        // set a loan aside or back.
        if (!rendering_) setAsideClicked(on);
    });
    connect(ui->postalButton, &QPushButton::clicked, this, &LendingPage::addToPostalBook);
    connect(ui->parcelButton, &QPushButton::clicked, this, &LendingPage::printParcelLabel);
    connect(ui->loanGrid, &QTableView::clicked, this, &LendingPage::loanChosen);
    connect(ui->loanGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &index) {
                // selectRow in render changes the current row; the guard keeps that from being
                // taken as a choice.
                if (!rendering_) loanChosen(index);
            });
    connect(ui->loanGrid, &QTableView::doubleClicked, this,
            [this] { run([&] { desk_->showLegend(); }); });

    // A change to the reader made anywhere repaints only the reader panel, not the whole page.
    connect(&reader_, &ShownReader::changed, this, [this] { renderReader(desk_->view()); });
    // A reader shown anywhere in the window is the one this page lends to: his barcode is the
    // reader field.
    connect(&reader_, &ShownReader::shown, this,
            [this] { ui->readerSearchText->setText(reader_.barcode()); });
    // The empty view is painted before any reader is shown.
    render();
}

LendingPage::~LendingPage() = default;

void LendingPage::start() {
    // The settings are read once, as the window starts.
    guarded(ctx_.dialogs, [&] { desk_->readSettings(); });
}

void LendingPage::enter() {
    run([&] { desk_->enterPage(); });
}

// Used both by render and by the reader's changed signal; the reader buttons follow readerWork.
void LendingPage::renderReader(const LendingView &v) {
    const LendingView::Reader &r = v.reader;
    showValue(ui->nev, r.nev);
    showValue(ui->szulido, r.szulido);
    showValue(ui->osztaly, r.osztaly);
    showValue(ui->cim, r.cim);
    showValue(ui->nyilvszam, r.nyilvszam);
    showValue(ui->beirdatum, r.beirdatum);
    showValue(ui->fogl, r.fogl);
    showValue(ui->readerNote, r.megj);
    showValue(ui->loanLimit, r.loanLimit);
    ui->av->setChecked(r.av);
    showValue(ui->keskod, r.keskod);
    for (QPushButton *b : {ui->payButton, ui->printButton, ui->postalButton, ui->parcelButton})
        b->setEnabled(v.can.readerWork);
}

void LendingPage::render() {
    render(desk_->view());
}

void LendingPage::render(const LendingView &v) {
    rendering_ = true;
    renderReader(v);
    showValue(ui->lateFee, v.lateFee);
    showValue(ui->tartozas, v.debt);
    // The reader field and search kind change only when the desk sets them; otherwise what was
    // typed stays.
    if (v.readerField) showText(ui->readerSearchText, *v.readerField);
    if (v.readerBy) ui->readerSearchBy->setCurrentIndex(int(*v.readerBy));
    ui->lateLabel->setVisible(v.late);

    // The document text and note are rewritten only on a new revision, so what the librarian is
    // typing in the note survives the renders its edits cause.
    if (v.documentRevision != shownRevision_) {
        shownRevision_ = v.documentRevision;
        ui->documentText->setText(v.documentText);
        ui->copyNote->setText(v.copy ? v.copy->megj : QString());
    }
    // With no copy an empty CopyView clears every copy field.
    const CopyView c = v.copy.value_or(CopyView());
    showValue(ui->doktipus, c.doktipus);
    showValue(ui->lhely, c.lhely);
    showValue(ui->szerzo, c.szerzo);
    showValue(ui->fc, c.fc);
    showValue(ui->szakj, c.szakj);
    showValue(ui->raktj, c.raktj);
    showValue(ui->lbetu, c.lbetu);
    showValue(ui->lszam, c.lszam);
    showValue(ui->lszam2, c.lszam2);
    showValue(ui->kotszam, c.kotszam);
    showValue(ui->statusz, c.statusz);
    ui->copyCount->setText(v.copyCount);
    showValue(ui->newDue, v.newDue);
    showValue(ui->due, v.due);
    ui->lentBefore->setChecked(v.lentBefore);

    const LendingView::Commands &can = v.can;
    ui->lendButton->setEnabled(can.lend);
    ui->renewButton->setEnabled(can.renew);
    ui->returnButton->setEnabled(can.giveBack);
    ui->returnAllButton->setEnabled(can.returnAll);
    ui->renewAllButton->setEnabled(can.renewAll);
    ui->saveNoteButton->setEnabled(can.saveNote);
    ui->previousCopy->setEnabled(can.browse);
    ui->nextCopy->setEnabled(can.browse);

    // The grid is reset only when the loans were read again: a reset under a click would
    // lose the row pressed, and with it the double click.
    if (v.loansRevision != shownLoans_) {
        shownLoans_ = v.loansRevision;
        model_->setRows(v.loans);
    }
    showValue(ui->loanCount, v.loanCount);
    // A negative index leaves the grid's selection as it is.
    if (v.selectedLoan >= 0) ui->loanGrid->selectRow(v.selectedLoan);
    ui->setAside->setEnabled(can.setAside);
    ui->setAside->setChecked(v.setAside);

    // The timer starts once; later renders with the warning still on do not restart the blinking.
    if (v.warning && !blink_->isActive()) {
        ui->warningLabel->setVisible(true);
        blink_->start();
    } else if (!v.warning) {
        blink_->stop();
        ui->warningLabel->setVisible(false);
    }
    // The status bar changes only when the desk set a status.
    if (v.status) app_.shell.setStatusText(*v.status);

    switch (v.focus) {
    case LendingView::Focus::None:
        break;
    case LendingView::Focus::ReaderField:
        ui->readerSearchText->setFocus();
        ui->readerSearchText->selectAll();
        break;
    case LendingView::Focus::DocumentField:
        awaitScan();
        break;
    case LendingView::Focus::ReturnButton:
        ui->returnButton->setFocus();
        break;
    }
    rendering_ = false;
}

SearchBy LendingPage::readerBy() const {
    // An empty combo box gives index -1, which is taken as the first choice.
    return static_cast<SearchBy>(std::max(0, ui->readerSearchBy->currentIndex()));
}

QString LendingPage::readerField() const {
    return ui->readerSearchText->text();
}

DocumentBy LendingPage::documentBy() const {
    return ui->byInventory->isChecked() ? DocumentBy::InventoryNumber : DocumentBy::Barcode;
}

void LendingPage::searchReader() {
    run([&] { desk_->findReader(readerBy(), readerField()); });
}

void LendingPage::previousReader() {
    run([&] { desk_->stepReader(false); });
}

void LendingPage::nextReader() {
    run([&] { desk_->stepReader(true); });
}

void LendingPage::pay() {
    run([&] { desk_->settle(); });
    // The desk asks for a receipt only when something was paid.
    if (desk_->view().printReceipt) printReceipt();
}

void LendingPage::showHelp() {
    run([&] { desk_->showHelp(); });
}

void LendingPage::printReceipt() {
    // Without a stored reader there is no receipt to print.
    if (!reader_.isStored()) return;
    guarded(ctx_.dialogs, [&] {
        const report::BandReport receipt = desk_->receipt();
        // The receipt goes straight to the printer; without one the preview offers printing
        // elsewhere or saving it as a PDF file.
        if (!report::printReport(receipt))
            report::previewReport(receipt, ctx_.dialogs, ctx_.workDir, this);
    });
    // After printing the cursor waits for the next scan.
    awaitScan();
}

void LendingPage::findDocument() {
    run([&] { desk_->findDocument(documentBy(), ui->documentText->text(), readerField()); });
}

void LendingPage::previousCopy() {
    run([&] { desk_->browse(false); });
}

void LendingPage::nextCopy() {
    run([&] { desk_->browse(true); });
}

void LendingPage::saveNote() {
    run([&] { desk_->saveNote(ui->copyNote->text()); });
}

void LendingPage::lend() {
    run([&] { desk_->lend(readerField()); });
}

void LendingPage::renew() {
    run([&] { desk_->loans().renew(); });
}

void LendingPage::awaitScan() {
    // Selected, so that the next scan replaces what the field still holds.
    ui->documentText->setFocus();
    ui->documentText->selectAll();
}

void LendingPage::giveBack() {
    run([&] { desk_->loans().giveBack(); });
    if (desk_->view().returnPaused) {
        // Each take-back gets a new number; a timer ends the pause only if no later one came.
        // Returns at 0 s and 4 s: the first timer at 6 s sees 2, not 1, and does nothing; the
        // second ends the pause at 10 s.
        const int pause = ++returnPause_;
        QTimer::singleShot(kReturnPauseMs, this, [this, pause] {
            if (pause == returnPause_) run([&] { desk_->loans().endReturnPause(); });
        });
    }
}

void LendingPage::returnAll() {
    run([&] { desk_->loans().returnAll(); });
}

void LendingPage::renewAll() {
    run([&] { desk_->loans().renewAll(); });
}

void LendingPage::addToPostalBook() {
    run([&] { desk_->addToPostalBook(); });
}

void LendingPage::printParcelLabel() {
    if (!reader_.isStored()) return;
    guarded(ctx_.dialogs, [&] {
        report::previewReport(desk_->parcelLabels(), ctx_.dialogs, ctx_.workDir, this);
    });
}

void LendingPage::loanChosen(const QModelIndex &index) {
    // A click outside any row is ignored.
    if (!index.isValid()) return;
    run([&] { desk_->loans().select(index.row()); });
}

void LendingPage::setAsideClicked(bool on) {
    run([&] { desk_->loans().setAside(on); });
    // A notice exists only when setting the loan aside produced one.
    if (const auto notice = desk_->view().notice) sendNotice(*notice);
}

void LendingPage::sendNotice(const ReservationNotice::Notice &notice) {
    const QString address = notice.message.to;
    // A missing setting is said at once; nothing is tried.
    if (const QString missing = notice.settings.missing(); !missing.isEmpty()) {
        ctx_.dialogs.message(ReservationNotice::failureText(address, missing));
        return;
    }
    // The server may take its time: the message goes from a worker thread while the page
    // keeps working, and the status bar says that it is on its way.
    app_.shell.setStatusText(ReservationNotice::sendingText(address));
    // Counts the notices still on their way.
    ++noticesSending_;
    // The job is parented to the page, so it goes with the page.
    auto *job = new mail::SendJob(notice.settings, notice.message, this);
    connect(job, &mail::SendJob::finished, this, [this, address](const mail::Outcome &outcome) {
        --noticesSending_;
        if (outcome.sent) {
            app_.shell.setStatusText(ReservationNotice::sentText(address));
        } else {
            // On failure the "sending" text is cleared and the error is said in a dialog.
            app_.shell.setStatusText(QString());
            ctx_.dialogs.message(ReservationNotice::failureText(address, outcome.error));
        }
    });
    job->start();
}

} // namespace kodrix::circulation
