#include "lending_page.h"

#include "dates.h"
#include "dialogs.h"
#include "lending_desk.h"
#include "loan_model.h"
#include "postal_book.h"
#include "report_preview.h"
#include "shown_reader.h"
#include "ui_lending_page.h"

#include <QHeaderView>
#include <QTimer>

namespace kodrix::circulation {

namespace {

QString dateOf(const QVariant &v) {
    if (v.typeId() == QMetaType::QDate) return db::dateText(v.toDate());
    return v.toString();
}

// A line that shows a value: its text, the cursor at the start so the beginning shows.
void showValue(QLineEdit *edit, const QString &text) {
    edit->setText(text);
    edit->setCursorPosition(0);
}

constexpr int kReturnPauseMs = 6000;
constexpr int kBlinkMs = 500;

} // namespace

LendingPage::LendingPage(AppContext &app, CirculationContext &ctx, ShownReader &reader,
                         QWidget *parent)
    : CirculationPage(app, ctx, reader, parent), ui(std::make_unique<Ui::LendingPage>()),
      desk_(std::make_unique<LendingDesk>(ctx, reader)),
      postal_(std::make_unique<PostalBook>(ctx.db, ctx.dialogs)) {
    ui->setupUi(this);
    desk_->status = [this](const QString &text) { app_.shell.setStatusText(text); };
    ui->readerSearchBy->addItems(searchChoices());
    model_ = new LoanModel(desk_->loans(), ctx_.today, this);
    ui->loanGrid->setModel(model_);
    ui->loanGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    ui->loanGrid->horizontalHeader()->setStretchLastSection(true);
    ui->loanGrid->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    ui->loanGrid->setColumnWidth(0, 200);
    ui->loanGrid->setColumnWidth(1, 320);

    // What the program shows: the boxes tell, the librarian does not tick them.
    for (QCheckBox *box : {ui->av, ui->lentBefore}) {
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        box->setFocusPolicy(Qt::NoFocus);
    }
    // On this page Enter presses the button that has the cursor: a return is scan, Enter.
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(true);
    ui->lateLabel->setVisible(false);
    QSizePolicy keep = ui->warningLabel->sizePolicy();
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
    connect(ui->copyNote, &QLineEdit::textEdited, this, [this] {
        desk_->noteEdited();
        ui->saveNoteButton->setEnabled(desk_->commands().saveNote);
    });
    connect(ui->lendButton, &QPushButton::clicked, this, &LendingPage::lend);
    connect(ui->renewButton, &QPushButton::clicked, this, &LendingPage::renew);
    connect(ui->returnButton, &QPushButton::clicked, this, &LendingPage::giveBack);
    connect(ui->returnAllButton, &QPushButton::clicked, this, &LendingPage::returnAll);
    connect(ui->renewAllButton, &QPushButton::clicked, this, &LendingPage::renewAll);
    connect(ui->setAside, &QCheckBox::clicked, this, &LendingPage::setAsideClicked);
    connect(ui->postalButton, &QPushButton::clicked, this, &LendingPage::addToPostalBook);
    connect(ui->parcelButton, &QPushButton::clicked, this, &LendingPage::printParcelLabel);
    connect(ui->loanGrid, &QTableView::clicked, this, &LendingPage::loanChosen);
    connect(ui->loanGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &index) {
                if (!rendering_) loanChosen(index);
            });
    connect(ui->loanGrid, &QTableView::doubleClicked, this,
            [this] { ctx_.dialogs.message(LendingDesk::legendText()); });

    connect(&reader_, &ShownReader::changed, this, &LendingPage::renderReader);
    // A reader shown anywhere in the window is the one this page lends to: his barcode is the
    // reader field.
    connect(&reader_, &ShownReader::shown, this,
            [this] { ui->readerSearchText->setText(reader_.barcode()); });
    render();
}

LendingPage::~LendingPage() = default;

void LendingPage::start() {
    guarded(ctx_.dialogs, [&] { desk_->readSettings(); });
}

void LendingPage::enter() {
    run([&] { desk_->enterPage(); });
}

void LendingPage::renderReader() {
    const Record &r = reader_.row();
    const auto text = [&](const char *column) {
        return r.value(QString::fromLatin1(column)).toString().trimmed();
    };
    showValue(ui->nev, text("nev"));
    showValue(ui->szulido, dateOf(r.value(QStringLiteral("szulido"))));
    showValue(ui->osztaly,
              QStringList({text("oszt1"), text("oszt2")}).join(QLatin1Char(' ')).trimmed());
    showValue(ui->cim, reader_.addressLine);
    showValue(ui->nyilvszam, text("nyilvszam"));
    showValue(ui->beirdatum, dateOf(r.value(QStringLiteral("beirdatum"))));
    showValue(ui->fogl, text("fogl"));
    showValue(ui->readerNote, text("megj").simplified());
    showValue(ui->loanLimit, reader_.loanLimitText);
    ui->av->setChecked(r.value(QStringLiteral("av")).toBool());
    showValue(ui->keskod, reader_.isLoaded()
                              ? QString::number(r.value(QStringLiteral("keskod")).toInt())
                              : QString());
    ui->payButton->setEnabled(reader_.isStored());
    ui->printButton->setEnabled(reader_.isStored());
    ui->postalButton->setEnabled(reader_.isStored());
    ui->parcelButton->setEnabled(reader_.isStored());
}

void LendingPage::render() {
    rendering_ = true;
    renderReader();
    const LendingDesk &d = *desk_;
    showValue(ui->lateFee, d.lateFeeText());
    ui->lateLabel->setVisible(d.isLate());

    if (d.documentRevision() != shownRevision_) {
        shownRevision_ = d.documentRevision();
        ui->documentText->setText(d.documentText());
        ui->copyNote->setText(d.copy() ? d.copy()->megj : QString());
    }
    const CopyView empty;
    const CopyView &c = d.copy() ? *d.copy() : empty;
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
    ui->copyCount->setText(d.copyCountText());
    showValue(ui->newDue, d.newDueText());
    showValue(ui->due, d.dueText());
    ui->lentBefore->setChecked(d.lentBefore());

    const LendingDesk::Commands &can = d.commands();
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
    if (d.loansRevision() != shownLoans_) {
        shownLoans_ = d.loansRevision();
        model_->reload();
    }
    showValue(ui->loanCount, d.loanCountText());
    const Loan *current = d.currentLoan();
    if (current) ui->loanGrid->selectRow(d.selectedLoan());
    ui->setAside->setEnabled(current != nullptr);
    ui->setAside->setChecked(current && current->elteve);

    if (d.warning() && !blink_->isActive()) {
        ui->warningLabel->setVisible(true);
        blink_->start();
    } else if (!d.warning()) {
        blink_->stop();
        ui->warningLabel->setVisible(false);
    }

    switch (desk_->takeFocus()) {
    case LendingDesk::Focus::None:
        break;
    case LendingDesk::Focus::ReaderField:
        ui->readerSearchText->setFocus();
        ui->readerSearchText->selectAll();
        break;
    case LendingDesk::Focus::DocumentField:
        awaitScan();
        break;
    case LendingDesk::Focus::ReturnButton:
        ui->returnButton->setFocus();
        break;
    case LendingDesk::Focus::RenewButton:
        (can.renew ? static_cast<QWidget *>(ui->renewButton) : ui->documentText)->setFocus();
        break;
    }
    rendering_ = false;
}

void LendingPage::searchReader() {
    run([&] {
        const int choice = std::max(0, ui->readerSearchBy->currentIndex());
        desk_->findReader(static_cast<SearchBy>(choice), ui->readerSearchText->text());
    });
}

void LendingPage::previousReader() {
    run([&] { desk_->stepReader(false); });
}

void LendingPage::nextReader() {
    run([&] { desk_->stepReader(true); });
}

void LendingPage::pay() {
    run([&] { desk_->settle(); });
}

void LendingPage::showHelp() {
    ctx_.dialogs.message(LendingDesk::helpText());
}

void LendingPage::printReceipt() {
    if (!reader_.isStored()) return;
    guarded(ctx_.dialogs, [&] {
        const report::BandReport receipt = desk_->receipt();
        // The receipt goes straight to the printer; without one the preview offers printing
        // elsewhere or saving it as a PDF file.
        if (!report::printReport(receipt))
            report::previewReport(receipt, ctx_.dialogs, ctx_.workDir, this);
    });
    awaitScan();
}

void LendingPage::findDocument() {
    run([&] {
        const auto by = ui->byInventory->isChecked() ? LendingDesk::DocumentBy::InventoryNumber
                                                     : LendingDesk::DocumentBy::Barcode;
        desk_->findDocument(by, ui->documentText->text(), ui->readerSearchText->text());
    });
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
    run([&] { desk_->lend(ui->readerSearchText->text()); });
}

// A renewal disables its button, which would pass the cursor on to the return button: the
// next scan's Enter would then return a book. The cursor waits for the next scan instead.
void LendingPage::renew() {
    run([&] { desk_->renew(); });
    awaitScan();
}

void LendingPage::awaitScan() {
    // Selected, so that the next scan replaces what the field still holds.
    ui->documentText->setFocus();
    ui->documentText->selectAll();
}

void LendingPage::giveBack() {
    run([&] { desk_->giveBack(); });
    if (desk_->returnPaused()) {
        const int pause = ++returnPause_;
        QTimer::singleShot(kReturnPauseMs, this, [this, pause] {
            if (pause != returnPause_) return;
            desk_->endReturnPause();
            render();
        });
    }
}

void LendingPage::returnAll() {
    run([&] { desk_->returnAll(); });
}

void LendingPage::renewAll() {
    run([&] { desk_->renewAll(); });
    awaitScan();
}

void LendingPage::addToPostalBook() {
    if (!reader_.isStored()) return;
    guarded(ctx_.dialogs, [&] { postal_->addReader(reader_.row()); });
}

void LendingPage::printParcelLabel() {
    if (!reader_.isStored()) return;
    guarded(ctx_.dialogs, [&] {
        report::previewReport(postal_->labels(reader_.row()), ctx_.dialogs, ctx_.workDir, this);
    });
}

void LendingPage::loanChosen(const QModelIndex &index) {
    if (!index.isValid()) return;
    run([&] { desk_->selectLoan(index.row()); });
}

void LendingPage::setAsideClicked(bool on) {
    run([&] { desk_->setAside(on); });
    if (auto notice = desk_->takeNotice()) sendNotice(std::move(*notice));
}

void LendingPage::sendNotice(ReservationNotice::Notice notice) {
    const QString address = notice.message.to;
    // A missing setting is said at once; nothing is tried.
    if (const QString missing = notice.settings.missing(); !missing.isEmpty()) {
        ctx_.dialogs.message(ReservationNotice::failureText(address, missing));
        return;
    }
    // The server may take its time: the message goes from a worker thread while the page
    // keeps working, and the status bar says that it is on its way.
    app_.shell.setStatusText(ReservationNotice::sendingText(address));
    ++noticesSending_;
    auto *job = new mail::SendJob(notice.settings, notice.message, this);
    connect(job, &mail::SendJob::finished, this, [this, address](const mail::Outcome &outcome) {
        --noticesSending_;
        if (outcome.sent) {
            app_.shell.setStatusText(ReservationNotice::sentText(address));
        } else {
            app_.shell.setStatusText(QString());
            ctx_.dialogs.message(ReservationNotice::failureText(address, outcome.error));
        }
    });
    job->start();
}

} // namespace kodrix::circulation
