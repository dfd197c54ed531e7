#include "allomany.h"

#include "ui_allomany.h"

#include "audit_model.h"
#include "command_guard.h"
#include "dates.h"
#include "dialogs.h"
#include "inventory_book.h"
#include "report_preview.h"
#include "wheel_guard.h"

#include <QApplication>
#include <QHeaderView>
#include <QShortcut>

namespace kodrix {

namespace {} // namespace

Talell::Talell(AppContext &context, QWidget *parent)
    : ModuleWindow(parent), ui(std::make_unique<Ui::Talell>()), ctx_(context),
      audit_(context.db, context.dialogs, context.clock),
      list_(new AuditModel(auditListColumns(), this)),
      scans_(new AuditModel(auditScanColumns(), this)),
      problems_(new TextRowModel(textColumns({QString()}), this)) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("Talell"));
    setWindowTitle(kCaption);

    ui->typeCombo->addItems(StockAudit::documentTypes());
    ui->locationCombo->addItem(InventoryBook::kWholeLibrary);
    guarded(ctx_.dialogs, [&] {
        library_ = audit_.library();
        ui->locationCombo->clear();
        ui->locationCombo->addItems(audit_.locations());
    });
    const QDate today = ctx_.clock.today();
    ui->owner->setText(library_.code);
    ui->year->setText(QString::number(today.year()));
    ui->recordYear->setText(QString::number(today.year()));
    ui->closingDate->setText(db::dateText(today));
    ui->closingDate->setToolTip(QStringLiteral(
        "Az ezen a napon vagy később felvett példányok nem kerülnek a hiánylistára"));
    ui->listNumber->setText(StockAudit::proposedListNumber(today));

    ui->listGrid->setModel(list_);
    ui->scanGrid->setModel(scans_);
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
        connect(turn, &QShortcut::activated, this, [this, step = step] {
            const int n = ui->pages->count();
            ui->pages->setCurrentIndex((ui->pages->currentIndex() + step + n) % n);
        });
    }
    // The window opens ready for scanning: the barcode field has the focus.
    ui->pages->setCurrentWidget(ui->scanPage);
    pageChanged(ui->pages->currentIndex());
    guardWheel(this);
    // Thirteen columns and the scanning page with its list want the whole work area.
    setWindowState(Qt::WindowMaximized);
}

Talell::~Talell() = default;

void Talell::pageChanged(int page) {
    if (ui->pages->widget(page) != ui->scanPage) {
        setFocusProxy(ui->owner);
        ui->owner->setFocus();
        return;
    }
    setFocusProxy(ui->barcode);
    // The count is read once when the page is shown; each stored scan adds to it.
    guarded(ctx_.dialogs, [&] {
        scanned_ = audit_.scannedBy(ctx_.session.librarianId);
        showScannedCount();
    });
    ui->barcode->setFocus();
}

void Talell::showScannedCount() {
    if (scanned_ > 0) ui->scannedCount->setText(QString::number(scanned_));
}

void Talell::saveScan() {
    guarded(ctx_.dialogs, [&] {
        const AuditScan scan = audit_.scan(ui->barcode->text(), ctx_.session.librarianId);
        // The field is ready for the next scan whatever this one did: a scan typed after a
        // kept barcode would be glued to it.
        ui->barcode->clear();
        ui->barcode->setFocus();
        if (scan.outcome == AuditScan::Outcome::Empty) return;
        if (scan.outcome == AuditScan::Outcome::Stored) {
            ++scanned_;
            showScannedCount();
        }
        ui->scanMark->setText(scan.mark());
        ui->scanMark->setStyleSheet(
            scan.needsAttention()
                ? QStringLiteral("QLabel { background: #c62828; color: white; font-weight: bold; "
                                 "padding: 4px; }")
                : QStringLiteral("QLabel { background: #2e7d32; color: white; padding: 4px; }"));
        if (scan.needsAttention()) QApplication::beep();
    });
}

void Talell::showProblems(const StockAudit::Recording &recording) {
    // Each recording command shows what it met this time.
    std::vector<QStringList> lines;
    for (const QString &problem : recording.problems)
        lines.push_back({problem});
    problems_->setRows(std::move(lines));
}

void Talell::recordScanned() {
    ui->recordButton->setEnabled(false);
    guarded(ctx_.dialogs, [&] {
        const auto r = audit_.recordScanned(ui->recordYear->text(), [this](int done, int total) {
            ui->progress->setMaximum(std::max(total, 1));
            ui->progress->setValue(done);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
        if (r) showProblems(*r);
    });
    ui->recordButton->setEnabled(true);
}

void Talell::recordLent() {
    guarded(ctx_.dialogs, [&] {
        if (const auto r = audit_.recordLent(ui->recordYear->text())) showProblems(*r);
    });
}

void Talell::startNewAudit() {
    guarded(ctx_.dialogs, [&] {
        if (!audit_.startNewAudit()) return;
        scanned_ = 0;
        ui->scannedCount->setText(QStringLiteral("0"));
        ui->scanMark->clear();
        ui->scanMark->setStyleSheet(QString());
        problems_->setRows({});
        scans_->setRows({});
    });
    ui->barcode->setFocus();
}

void Talell::showScans() {
    guarded(ctx_.dialogs, [&] { scans_->setRows(audit_.scannedList()); });
}

StockAudit::ListQuery Talell::listQuery() const {
    StockAudit::ListQuery q;
    q.owner = ui->owner->text();
    q.location = ui->locationCombo->currentText();
    q.documentType = ui->typeCombo->currentText();
    q.year = ui->year->text();
    q.closingDate = ui->closingDate->text();
    return q;
}

void Talell::showList(std::optional<AuditList> list) {
    if (!list) return;
    ui->countLabel->setText(list->countText());
    ui->sumLabel->setText(list->sumText());
    list_->setRows(list->rows);
    shown_ = std::move(*list);
    ui->listGrid->scrollToTop();
    ui->printButton->setEnabled(true);
    ui->discardListButton->setEnabled(shown_.kind == AuditList::Kind::Missing);
}

void Talell::showStockList() {
    guarded(ctx_.dialogs, [&] { showList(audit_.stockList(listQuery())); });
}

void Talell::showMissingList() {
    guarded(ctx_.dialogs, [&] { showList(audit_.missingList(listQuery())); });
}

void Talell::makeDiscardList() {
    guarded(ctx_.dialogs, [&] {
        // The items take the document type the list was made for.
        audit_.makeDiscardList(shown_, ui->listNumber->text(), shown_.documentType);
    });
}

void Talell::printList() {
    guarded(ctx_.dialogs, [&] {
        report::previewReport(audit_.printout(shown_, library_.name), ctx_.dialogs, ctx_.workDir,
                              this);
    });
}

} // namespace kodrix
