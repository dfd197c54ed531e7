/*
 * Builds the three pages of the group registers and the tabbed window around them. Each page is a
 * CslkvPage over its own desk, and setUp wires the form every page shares; every command goes
 * through run, which commits the cell being edited, hands the desk the typed fields, runs the
 * command inside the dialog guard and renders the desk's view. Grids reload only when the desk's
 * revisions change. On closing, the window asks every page whether it has pending rows and saves
 * each one that does.
 */
#include "csoplkvgy.h"

#include "ui_csoplkvgy_accessions.h"
#include "ui_csoplkvgy_balance.h"
#include "ui_csoplkvgy_withdrawals.h"

#include "command_guard.h"
#include "dates.h"
#include "list_model.h"
#include "report_preview.h"
#include "wheel_guard.h"

#include <QHeaderView>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace kodrix {

namespace {

void setUpGrid(QTableView *grid, QAbstractItemModel *model, const QList<int> &widths) {
    grid->setModel(model);
    grid->verticalHeader()->hide();
    // Widths are applied from column 0 on; an empty list leaves every column at its default width.
    for (int c = 0; c < widths.size(); ++c)
        grid->setColumnWidth(c, widths.at(c));
}

} // namespace

// A page

CslkvPage::CslkvPage(AppContext &context, QWidget *parent) : QWidget(parent), ctx_(context) {}

CslkvPage::~CslkvPage() = default;

// Called from the derived constructor once its desk and ui exist; desk_ here points at that desk,
// and the model reads the desk's rows with the "ar" column shown as amounts.
void CslkvPage::setUp(RegisterDesk &desk, const Form &form, const QList<int> &columnWidths) {
    desk_ = &desk;
    form_ = form;
    model_ = new ListModel(desk.rows(), this);
    model_->setAmountColumns({QStringLiteral("ar")});
    form.year->setValue(ctx_.clock.today().year());
    setUpGrid(form.grid, model_, columnWidths);
    // Only pages with a summary grid get a summary model, and that grid cannot be edited.
    if (form.summary) {
        summary_ = new RegisterSummaryModel(summaryColumns(desk.summaryCaptions()), this);
        setUpGrid(form.summary, summary_, {});
        form.summary->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    connect(form.list, &QPushButton::clicked, this, &CslkvPage::listRows);
    connect(form.add, &QPushButton::clicked, this, &CslkvPage::addRow);
    connect(form.save, &QPushButton::clicked, this, &CslkvPage::saveRows);
    connect(form.remove, &QPushButton::clicked, this, &CslkvPage::deleteRow);
    connect(form.help, &QPushButton::clicked, this, &CslkvPage::showHelp);
    // Changing the quarter runs an empty command, which hands the desk the new period and renders
    // its view.
    connect(form.quarter, &QSpinBox::valueChanged, this, [this] { run([] {}); });
    auto *key = new QShortcut(QKeySequence::HelpContents, this);
    key->setContext(Qt::WidgetWithChildrenShortcut);
    connect(key, &QShortcut::activated, this, &CslkvPage::showHelp);
    // The empty command shows the desk's first view.
    run([] {});
}

template <typename F> void CslkvPage::run(F &&command) {
    // The open editor is committed first so typed() and the desk see the value still being typed.
    commitEdit();
    guarded(ctx_.dialogs, [&] {
        desk_->take(typed());
        command();
    });
    render(desk_->view());
}

RegisterInput CslkvPage::typed() const {
    RegisterInput in;
    in.year = form_.year->cleanText();
    in.quarter = form_.quarter->cleanText();
    if (form_.number) in.number = form_.number->text();
    const QModelIndex current = form_.grid->currentIndex();
    // Without a current cell, row and column are -1.
    in.row = current.row();
    in.column = current.column();
    return in;
}

void CslkvPage::render(const RegisterView &v) {
    if (v.rowsRevision != shownRows_) {
        shownRows_ = v.rowsRevision;
        model_->reload();
        if (model_->rowCount() > 0) {
            // The desk's row is clamped into the reloaded rows: row 7 of 5 rows becomes row 4, and
            // -1 becomes row 0.
            const QModelIndex current =
                model_->index(std::clamp(v.currentRow, 0, model_->rowCount() - 1), v.currentColumn);
            form_.grid->setCurrentIndex(current);
            if (v.scrollToCurrent) form_.grid->scrollTo(current);
            if (v.editCurrent) {
                form_.grid->setFocus();
                form_.grid->edit(current);
            }
        }
    }
    // The summary is taken only if the page has a grid for it and the view gives rows with a new
    // revision.
    if (summary_ && v.summary && v.summaryRevision != shownSummary_) {
        shownSummary_ = v.summaryRevision;
        summary_->setRows(*v.summary);
    }
    if (form_.print) form_.print->setEnabled(v.canPrintRegister);
    // An empty count leaves the last count shown.
    if (form_.count && !v.importedCount.isEmpty()) form_.count->setText(v.importedCount);
    // The number is selected so the next one typed replaces it.
    if (form_.number && v.selectNumber) form_.number->selectAll();
}

void CslkvPage::preview(const std::optional<report::BandReport> &printout) {
    // No printout means nothing to preview.
    if (printout) report::previewReport(*printout, ctx_.dialogs, ctx_.workDir, this);
}

// A cell still being typed into is taken over before the command.
void CslkvPage::commitEdit() {
    const QModelIndex current = form_.grid->currentIndex();
    // Moving the current cell away and back makes the view commit and close its editor, and the
    // cursor ends on the same cell.
    form_.grid->setCurrentIndex(QModelIndex());
    form_.grid->setCurrentIndex(current);
}

bool CslkvPage::save() {
    bool saved = false;
    // saved stays false when the command does not get through the guard.
    run([&] { saved = desk_->save(); });
    return saved;
}

void CslkvPage::listRows() {
    run([&] { desk_->listRows(); });
}

void CslkvPage::addRow() {
    run([&] { desk_->addRow(); });
}

void CslkvPage::saveRows() {
    run([&] { desk_->saveRows(); });
}

void CslkvPage::deleteRow() {
    run([&] { desk_->deleteRow(); });
}

void CslkvPage::showHelp() {
    run([&] { desk_->showHelp(); });
}

// Accessions

CslkvAccessionPage::CslkvAccessionPage(AppContext &context, QWidget *parent)
    : CslkvPage(context, parent), ui(std::make_unique<Ui::CslkvAccessions>()),
      desk_(context.db, context.dialogs, context.clock) {
    ui->setupUi(this);
    Form form = formOf(*ui, ui->registerGrid);
    form.number = ui->gynytEdit;
    form.summary = ui->summaryGrid;
    form.print = ui->printButton;
    form.count = ui->countLabel;
    // The widths follow the grid's columns in order; any column beyond them keeps its default
    // width.
    setUp(desk_, form, {50, 72, 58, 80, 105, 80, 90, 40, 45, 55, 48, 48, 50, 40, 45, 58, 80, 48});
    connect(ui->summaryButton, &QPushButton::clicked, this, &CslkvAccessionPage::summarize);
    connect(ui->printButton, &QPushButton::clicked, this, &CslkvAccessionPage::printRegister);
    connect(ui->importButton, &QPushButton::clicked, this, &CslkvAccessionPage::importBatch);
    connect(ui->gynytEdit, &QLineEdit::returnPressed, this, &CslkvAccessionPage::importBatch);
    connect(ui->summaryPrintButton, &QPushButton::clicked, this, &CslkvAccessionPage::printSummary);
}

CslkvAccessionPage::~CslkvAccessionPage() = default;

void CslkvAccessionPage::summarize() {
    run([&] { desk_.summarize(); });
}

void CslkvAccessionPage::printRegister() {
    run([&] { preview(desk_.registerPrintout()); });
}

void CslkvAccessionPage::importBatch() {
    run([&] { desk_.importBatch(); });
}

void CslkvAccessionPage::printSummary() {
    run([&] { preview(desk_.summaryPrintout()); });
}

// Withdrawals

CslkvWithdrawalPage::CslkvWithdrawalPage(AppContext &context, QWidget *parent)
    : CslkvPage(context, parent), ui(std::make_unique<Ui::CslkvWithdrawals>()),
      desk_(context.db, context.dialogs, context.clock) {
    ui->setupUi(this);
    Form form = formOf(*ui, ui->registerGrid);
    form.number = ui->numberEdit;
    form.summary = ui->summaryGrid;
    // The withdrawals page has no print button or count label; those stay null in the form and
    // render skips them.
    setUp(desk_, form,
          {50, 72, 58, 80, 105, 90, 40, 60, 60, 60, 60, 65, 60, 48, 50, 40, 45, 58, 80, 48});
    connect(ui->summaryButton, &QPushButton::clicked, this, &CslkvWithdrawalPage::summarize);
    connect(ui->importButton, &QPushButton::clicked, this, &CslkvWithdrawalPage::importList);
    connect(ui->numberEdit, &QLineEdit::returnPressed, this, &CslkvWithdrawalPage::importList);
}

CslkvWithdrawalPage::~CslkvWithdrawalPage() = default;

QWidget *CslkvWithdrawalPage::numberField() const {
    return ui->numberEdit;
}

void CslkvWithdrawalPage::summarize() {
    run([&] { desk_.summarize(); });
}

void CslkvWithdrawalPage::importList() {
    run([&] { desk_.importList(); });
}

// Stock balance

CslkvBalancePage::CslkvBalancePage(AppContext &context, QWidget *parent)
    : CslkvPage(context, parent), ui(std::make_unique<Ui::CslkvBalance>()),
      desk_(context.db, context.dialogs, context.clock) {
    ui->setupUi(this);
    // The balance page uses only the shared form: no number field, summary grid, print button or
    // count.
    setUp(desk_, formOf(*ui, ui->balanceGrid), {50, 72, 130, 120, 60, 60, 60, 70, 60, 60, 100, 50});
    connect(ui->closeQuarterButton, &QPushButton::clicked, this, &CslkvBalancePage::closeQuarter);
    connect(ui->closeYearButton, &QPushButton::clicked, this, &CslkvBalancePage::closeYear);
    connect(ui->stockButton, &QPushButton::clicked, this, &CslkvBalancePage::summarizeStock);
    connect(ui->printButton, &QPushButton::clicked, this, &CslkvBalancePage::print);
}

CslkvBalancePage::~CslkvBalancePage() = default;

void CslkvBalancePage::closeQuarter() {
    run([&] { desk_.closeQuarter(); });
}

void CslkvBalancePage::closeYear() {
    run([&] { desk_.closeYear(); });
}

void CslkvBalancePage::summarizeStock() {
    run([&] { desk_.summarizeStock(); });
}

void CslkvBalancePage::print() {
    run([&] { preview(desk_.printout()); });
}

// The window

Tcslkv::Tcslkv(AppContext &context, QWidget *parent)
    : ModuleWindow(parent), pages_(new QTabWidget(this)),
      accessions_(new CslkvAccessionPage(context, pages_)),
      withdrawals_(new CslkvWithdrawalPage(context, pages_)),
      balance_(new CslkvBalancePage(context, pages_)) {
    setObjectName(QStringLiteral("Tcslkv"));
    setWindowTitle(kCaption);
    pages_->setObjectName(QStringLiteral("pages"));
    pages_->addTab(accessions_, QStringLiteral("Gyarapodás"));
    pages_->addTab(withdrawals_, QStringLiteral("Törlés"));
    pages_->addTab(balance_, QStringLiteral("Állománymérleg"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pages_);

    connect(pages_, &QTabWidget::currentChanged, this, [this](int page) {
        // Turning to the withdrawals page puts the cursor into its number field.
        if (pages_->widget(page) == withdrawals_) withdrawals_->numberField()->setFocus();
    });
    const std::vector<CslkvPage *> pages = {accessions_, withdrawals_, balance_};
    guardClose(
        context.dialogs,
        [pages] {
            return std::any_of(pages.begin(), pages.end(),
                               [](CslkvPage *p) { return p->hasPendingRows(); });
        },
        [pages] {
            bool saved = true;
            for (CslkvPage *p : pages)
                if (p->hasPendingRows()) saved = p->save() && saved;
            return saved;
        });
    // Focus given to the window goes to the accessions page.
    setFocusProxy(accessions_);
    guardWheel(this);
    // Twenty columns and a summary table want the whole work area.
    setWindowState(Qt::WindowMaximized);
}

} // namespace kodrix
