/*
 * Connects the stock audit window's widgets to an AuditDesk and redraws the window from the desk's
 * view after each command. Every slot goes through run, which hands the desk the typed fields,
 * runs one desk command inside the dialog guard and then renders the desk's view, so the fields
 * show what the desk left. The list and scan grids are reloaded only when the desk's revision
 * counters move, which keeps their position across other commands. While the audit year is being
 * recorded, the desk reports back through showProgress.
 */
#include "allomany.h"

#include "ui_allomany.h"

#include "command_guard.h"
#include "field_text.h"
#include "report_preview.h"
#include "wheel_guard.h"

#include <QApplication>
#include <QHeaderView>
#include <QShortcut>

namespace kodrix {

// The three models take the window as parent, so Qt deletes them with it; desk_ is built from the
// context's database, dialogs and clock before any slot can run.
Talell::Talell(AppContext &context, QWidget *parent)
    : ModuleWindow(parent), ui(std::make_unique<Ui::Talell>()), ctx_(context),
      desk_(std::make_unique<AuditDesk>(context.db, context.dialogs, context.clock)),
      list_(new AuditModel(auditListColumns(), this)),
      scans_(new AuditModel(auditScanColumns(), this)),
      problems_(new TextRowModel(textColumns({QString()}), this)) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("Talell"));
    setWindowTitle(kCaption);

    ui->typeCombo->addItems(StockAudit::documentTypes());
    ui->closingDate->setToolTip(QStringLiteral(
        "Az ezen a napon vagy később felvett példányok nem kerülnek a hiánylistára"));

    ui->listGrid->setModel(list_);
    ui->scanGrid->setModel(scans_);
    // With tab navigation off, Tab leaves the grid instead of moving from cell to cell.
    for (QTableView *grid : {ui->listGrid, ui->scanGrid}) {
        grid->verticalHeader()->hide();
        grid->setTabKeyNavigation(false);
    }
    ui->problems->setModel(problems_);

    connect(ui->pages, &QTabWidget::currentChanged, this, &Talell::pageChanged);
    connect(ui->saveButton, &QPushButton::clicked, this, &Talell::saveScan);
    connect(ui->barcode, &QLineEdit::returnPressed, this, &Talell::saveScan);
    connect(ui->recordButton, &QPushButton::clicked, this, &Talell::recordScanned);
    connect(ui->lentButton, &QPushButton::clicked, this, &Talell::recordLent);
    connect(ui->newAuditButton, &QPushButton::clicked, this, &Talell::startNewAudit);
    connect(ui->scanListButton, &QPushButton::clicked, this, &Talell::showScans);
    connect(ui->stockListButton, &QPushButton::clicked, this, &Talell::showStockList);
    connect(ui->year, &QLineEdit::returnPressed, this, &Talell::showStockList);
    connect(ui->missingListButton, &QPushButton::clicked, this, &Talell::showMissingList);
    connect(ui->discardListButton, &QPushButton::clicked, this, &Talell::makeDiscardList);
    connect(ui->printButton, &QPushButton::clicked, this, &Talell::printList);
    connect(ui->closeButton, &QPushButton::clicked, this, &QWidget::close);

    // Ctrl+PgDown and Ctrl+PgUp turn the pages as in other programs with tabs (the work area
    // keeps Ctrl+Tab for its windows).
    for (const auto &[key, step] : {std::pair{QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
                                    {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1}}) {
        auto *turn = new QShortcut(key, this);
        turn->setContext(Qt::WidgetWithChildrenShortcut);
        // The binding is copied into the lambda under its own name because a structured binding
        // cannot be captured directly before C++20. Adding n before the modulo keeps the index
        // from going negative: on the first of three pages, Ctrl+PgUp gives (0 - 1 + 3) % 3 = 2,
        // the last page.
        connect(turn, &QShortcut::activated, this, [this, step = step] {
            const int n = ui->pages->count();
            ui->pages->setCurrentIndex((ui->pages->currentIndex() + step + n) % n);
        });
    }
    // The view is rendered even if start did not get through; the fields then keep the proposals
    // the desk's constructor made from today's date.
    guarded(ctx_.dialogs, [&] { desk_->start(); });
    render(desk_->view());
    // The window opens ready for scanning: the barcode field has the focus.
    ui->pages->setCurrentWidget(ui->scanPage);
    // setCurrentWidget emits currentChanged only when the page actually changes, so pageChanged is
    // called directly to have the desk read the scan count and set the focus.
    pageChanged(ui->pages->currentIndex());
    guardWheel(this);
    // Thirteen columns and the scanning page with its list want the whole work area.
    setWindowState(Qt::WindowMaximized);
}

Talell::~Talell() = default;

// typed() is read before the command so the desk works on the fields as they are now; the render
// sits outside the guard and runs whether or not the command got through.
template <typename F> void Talell::run(F &&command) {
    guarded(ctx_.dialogs, [&] {
        desk_->take(typed());
        command();
    });
    render(desk_->view());
}

AuditInput Talell::typed() const {
    AuditInput in;
    in.barcode = ui->barcode->text();
    in.recordYear = ui->recordYear->text();
    in.query.owner = ui->owner->text();
    in.query.location = ui->locationCombo->currentText();
    in.query.documentType = ui->typeCombo->currentText();
    in.query.year = ui->year->text();
    in.query.closingDate = ui->closingDate->text();
    in.listNumber = ui->listNumber->text();
    in.librarian = ctx_.session.librarianId;
    return in;
}

void Talell::render(const AuditView &v) {
    showItems(ui->locationCombo, v.locations);
    showText(ui->barcode, v.typed.barcode);
    showText(ui->recordYear, v.typed.recordYear);
    showText(ui->owner, v.typed.query.owner);
    showText(ui->year, v.typed.query.year);
    showText(ui->closingDate, v.typed.query.closingDate);
    showText(ui->listNumber, v.typed.listNumber);
    ui->scannedCount->setText(v.scannedCount);
    ui->scanMark->setText(v.scanMark);
    // No mark gets no style; a mark that wants attention is shown red and bold, any other mark
    // green.
    ui->scanMark->setStyleSheet(
        v.scanMark.isEmpty() ? QString()
        : v.attention
            ? QStringLiteral("QLabel { background: #c62828; color: white; font-weight: bold; "
                             "padding: 4px; }")
            : QStringLiteral("QLabel { background: #2e7d32; color: white; padding: 4px; }"));
    if (v.beep) QApplication::beep();
    // The problems model is reset only when the rows differ, so an unchanged list keeps its
    // selection.
    if (problems_->rows() != v.problems) problems_->setRows(v.problems);
    // v.scans and v.list point into desk_, which lives as long as the window; comparing revisions
    // skips reloading rows that were not read again.
    if (v.scansRevision != shownScans_) {
        shownScans_ = v.scansRevision;
        scans_->setRows(*v.scans);
    }
    if (v.listRevision != shownList_) {
        shownList_ = v.listRevision;
        list_->setRows(v.list->rows);
        // A newly read list is shown from its first row.
        ui->listGrid->scrollToTop();
    }
    ui->countLabel->setText(v.countText);
    ui->sumLabel->setText(v.sumText);
    ui->recordButton->setEnabled(v.commands.record);
    ui->printButton->setEnabled(v.commands.print);
    ui->discardListButton->setEnabled(v.commands.discardList);

    // The focus proxy sends later focus on the window, such as when it is activated again, to the
    // same field.
    switch (v.focus) {
    case AuditDesk::Focus::None:
        break;
    case AuditDesk::Focus::Barcode:
        setFocusProxy(ui->barcode);
        ui->barcode->setFocus();
        break;
    case AuditDesk::Focus::Owner:
        setFocusProxy(ui->owner);
        ui->owner->setFocus();
        break;
    }
}

void Talell::pageChanged(int page) {
    run([&] { desk_->showPage(ui->pages->widget(page) == ui->scanPage); });
}

// The recording shows its progress and keeps the window painted; the button waits for it.
void Talell::showProgress(int done, int total) {
    // The first progress call still finds the button enabled and renders the view, where the
    // running recording disables the button; later calls skip the render.
    if (ui->recordButton->isEnabled()) render(desk_->view());
    // A maximum of at least 1 keeps a total of 0 from switching the bar into its busy indicator.
    ui->progress->setMaximum(std::max(total, 1));
    ui->progress->setValue(done);
    // Paint and timer events are handled so the window stays drawn, but clicks and keys are held
    // back until the recording ends.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Talell::saveScan() {
    run([&] { desk_->saveScan(); });
}

void Talell::recordScanned() {
    // The callback is called from inside the desk's recording; a second recordScanned while one
    // runs returns at once in the desk.
    run([&] { desk_->recordScanned([this](int done, int total) { showProgress(done, total); }); });
}

void Talell::recordLent() {
    run([&] { desk_->recordLent(); });
}

void Talell::startNewAudit() {
    run([&] { desk_->startNewAudit(); });
}

void Talell::showScans() {
    run([&] { desk_->showScans(); });
}

void Talell::showStockList() {
    run([&] { desk_->showStockList(); });
}

void Talell::showMissingList() {
    run([&] { desk_->showMissingList(); });
}

void Talell::makeDiscardList() {
    run([&] { desk_->makeDiscardList(); });
}

void Talell::printList() {
    // The preview works on the list the desk shows; the render afterwards is that of run.
    run([&] { report::previewReport(desk_->printout(), ctx_.dialogs, ctx_.workDir, this); });
}

} // namespace kodrix
