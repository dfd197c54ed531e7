#include "csoplkvgy.h"

#include "ui_csoplkvgy_accessions.h"
#include "ui_csoplkvgy_balance.h"
#include "ui_csoplkvgy_withdrawals.h"

#include "command_guard.h"
#include "dates.h"
#include "dialogs.h"
#include "grid_print.h"
#include "list_model.h"
#include "register_summary_model.h"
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
    for (int c = 0; c < widths.size(); ++c)
        grid->setColumnWidth(c, widths.at(c));
}

} // namespace

// A page

CslkvPage::CslkvPage(AppContext &context, QWidget *parent) : QWidget(parent), ctx_(context) {}

CslkvPage::~CslkvPage() = default;

void CslkvPage::setUp(PeriodTable &table, const QString &helpText, const Form &form,
                      const QList<int> &columnWidths) {
    table_ = &table;
    helpText_ = helpText;
    form_ = form;
    model_ = new ListModel(table.editor(), this);
    model_->setAmountColumns({QStringLiteral("ar")});
    form.year->setValue(ctx_.clock.today().year());
    setUpGrid(form.grid, model_, columnWidths);
    connect(form.list, &QPushButton::clicked, this, &CslkvPage::listRows);
    connect(form.add, &QPushButton::clicked, this, &CslkvPage::addRow);
    connect(form.save, &QPushButton::clicked, this, &CslkvPage::saveRows);
    connect(form.remove, &QPushButton::clicked, this, &CslkvPage::deleteRow);
    connect(form.help, &QPushButton::clicked, this, &CslkvPage::showHelp);
    auto *key = new QShortcut(QKeySequence::HelpContents, this);
    key->setContext(Qt::WidgetWithChildrenShortcut);
    connect(key, &QShortcut::activated, this, &CslkvPage::showHelp);
}

// The two spin fields, read as text so that a half-typed value is said, not guessed.
std::optional<Period> CslkvPage::period() {
    return Period::read(ctx_.dialogs, form_.year->cleanText(), form_.quarter->cleanText());
}

// A cell still being typed into is taken over before its row is stored.
void CslkvPage::commitEdit() {
    const QModelIndex current = form_.grid->currentIndex();
    form_.grid->setCurrentIndex(QModelIndex());
    form_.grid->setCurrentIndex(current);
}

void CslkvPage::listAfter(const std::function<void()> &command) {
    guarded(ctx_.dialogs, command);
    const int row = form_.grid->currentIndex().row();
    const int column = std::max(0, form_.grid->currentIndex().column());
    model_->reload();
    if (model_->rowCount() > 0)
        form_.grid->setCurrentIndex(
            model_->index(std::clamp(row, 0, model_->rowCount() - 1), column));
}

void CslkvPage::showLastRow(const Period &period) {
    table_->list(period);
    model_->reload();
    const QModelIndex last = model_->index(model_->rowCount() - 1, 0);
    form_.grid->setCurrentIndex(last);
    form_.grid->scrollTo(last);
}

bool CslkvPage::save() {
    saveRows();
    return !table_->editor().hasPendingRows();
}

void CslkvPage::listRows() {
    listAfter([&] {
        if (const auto p = period()) table_->list(*p);
    });
}

void CslkvPage::addRow() {
    guarded(ctx_.dialogs, [&] {
        const auto p = period();
        if (!p) return;
        if (!table_->editor().hasPendingRows()) table_->list(*p);
        model_->reload();
        const int row = model_->appendRow();
        const QModelIndex first = model_->index(row, 0);
        form_.grid->setCurrentIndex(first);
        form_.grid->scrollTo(first);
        form_.grid->setFocus();
        form_.grid->edit(first);
    });
}

void CslkvPage::saveRows() {
    commitEdit();
    listAfter([&] { table_->saveRows(); });
}

void CslkvPage::deleteRow() {
    const int row = form_.grid->currentIndex().isValid() ? form_.grid->currentIndex().row() : -1;
    if (row < 0) return;
    listAfter([&] { table_->removeRow(row); });
}

void CslkvPage::showHelp() {
    ctx_.dialogs.message(helpText_);
}

// A register page

void CslkvRegisterPage::setUpSummary(GroupRegister &groupRegister, QTableView *grid,
                                     QPushButton *summarize) {
    register_ = &groupRegister;
    summary_ = new RegisterSummaryModel(summaryColumns(groupRegister.summaryCaptions()), this);
    setUpGrid(grid, summary_, {});
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(summarize, &QPushButton::clicked, this, &CslkvRegisterPage::summarize);
}

void CslkvRegisterPage::summarize() {
    listAfter([&] {
        const auto p = period();
        if (!p) return;
        summary_->setRows(register_->summary(*p));
        register_->list(*p);
    });
}

// Accessions

CslkvAccessionPage::CslkvAccessionPage(AppContext &context, QWidget *parent)
    : CslkvRegisterPage(context, parent), ui(std::make_unique<Ui::CslkvAccessions>()),
      accessions_(context.db, context.dialogs, context.clock) {
    ui->setupUi(this);
    setUp(accessions_, GroupRegister::helpText(), formOf(*ui, ui->registerGrid),
          {50, 72, 58, 80, 105, 80, 90, 40, 45, 55, 48, 48, 50, 40, 45, 58, 80, 48});
    setUpSummary(accessions_, ui->summaryGrid, ui->summaryButton);
    connect(ui->printButton, &QPushButton::clicked, this, &CslkvAccessionPage::printRegister);
    connect(ui->importButton, &QPushButton::clicked, this, &CslkvAccessionPage::importBatch);
    connect(ui->gynytEdit, &QLineEdit::returnPressed, this, &CslkvAccessionPage::importBatch);
    connect(ui->summaryPrintButton, &QPushButton::clicked, this, &CslkvAccessionPage::printSummary);
    connect(ui->quarterSpin, &QSpinBox::valueChanged, this,
            [this](int quarter) { ui->printButton->setEnabled(quarter != 0); });
}

CslkvAccessionPage::~CslkvAccessionPage() = default;

void CslkvAccessionPage::printRegister() {
    guarded(ctx_.dialogs, [&] {
        const auto p = period();
        if (!p || p->quarter == 0) return;
        commitEdit();
        report::GridPrint options;
        options.title = QStringLiteral("Csoportos leltárkönyv Gyarapodás  %1. %2. negyedév")
                            .arg(p->year)
                            .arg(p->quarter);
        options.orientation = report::Orientation::Landscape;
        options.pointSize = 7;
        report::previewReport(report::gridReport(*model_, options), ctx_.dialogs, ctx_.workDir,
                              this);
    });
}

void CslkvAccessionPage::importBatch() {
    guarded(ctx_.dialogs, [&] {
        const auto p = period();
        if (!p) return;
        const auto copies = accessions_.import(*p, ui->gynytEdit->text());
        if (!copies) return;
        ui->countLabel->setText(QString::number(*copies) + QStringLiteral(" db"));
        if (*copies > 0) showLastRow(*p);
        ui->gynytEdit->selectAll();
    });
}

void CslkvAccessionPage::printSummary() {
    guarded(ctx_.dialogs, [&] {
        const auto p = period();
        if (!p) return;
        summary_->setRows(accessions_.summary(*p));
        report::previewReport(accessions_.summaryPrintout(summary_->rows(), *p), ctx_.dialogs,
                              ctx_.workDir, this);
    });
}

// Withdrawals

CslkvWithdrawalPage::CslkvWithdrawalPage(AppContext &context, QWidget *parent)
    : CslkvRegisterPage(context, parent), ui(std::make_unique<Ui::CslkvWithdrawals>()),
      withdrawals_(context.db, context.dialogs, context.clock) {
    ui->setupUi(this);
    setUp(withdrawals_, GroupRegister::helpText(), formOf(*ui, ui->registerGrid),
          {50, 72, 58, 80, 105, 90, 40, 60, 60, 60, 60, 65, 60, 48, 50, 40, 45, 58, 80, 48});
    setUpSummary(withdrawals_, ui->summaryGrid, ui->summaryButton);
    connect(ui->importButton, &QPushButton::clicked, this, &CslkvWithdrawalPage::importList);
    connect(ui->numberEdit, &QLineEdit::returnPressed, this, &CslkvWithdrawalPage::importList);
}

CslkvWithdrawalPage::~CslkvWithdrawalPage() = default;

QWidget *CslkvWithdrawalPage::numberField() const {
    return ui->numberEdit;
}

void CslkvWithdrawalPage::importList() {
    guarded(ctx_.dialogs, [&] {
        const auto p = period();
        if (!p) return;
        const auto items = withdrawals_.import(*p, ui->numberEdit->text());
        if (!items || *items == 0) return;
        showLastRow(*p);
        ui->numberEdit->selectAll();
    });
}

// Stock balance

CslkvBalancePage::CslkvBalancePage(AppContext &context, QWidget *parent)
    : CslkvPage(context, parent), ui(std::make_unique<Ui::CslkvBalance>()),
      balance_(context.db, context.dialogs, context.clock) {
    ui->setupUi(this);
    setUp(balance_, StockBalance::helpText(), formOf(*ui, ui->balanceGrid),
          {50, 72, 130, 120, 60, 60, 60, 70, 60, 60, 100, 50});
    connect(ui->closeQuarterButton, &QPushButton::clicked, this, &CslkvBalancePage::closeQuarter);
    connect(ui->closeYearButton, &QPushButton::clicked, this, &CslkvBalancePage::closeYear);
    connect(ui->stockButton, &QPushButton::clicked, this, &CslkvBalancePage::summarizeStock);
    connect(ui->printButton, &QPushButton::clicked, this, &CslkvBalancePage::print);
}

CslkvBalancePage::~CslkvBalancePage() = default;

void CslkvBalancePage::closeQuarter() {
    listAfter([&] {
        const auto p = period();
        if (p && balance_.closeQuarter(*p)) balance_.list(*p);
    });
}

void CslkvBalancePage::closeYear() {
    listAfter([&] {
        const auto p = period();
        if (p && balance_.closeYear(p->year)) balance_.listYear(p->year);
    });
}

void CslkvBalancePage::summarizeStock() {
    listAfter([&] {
        const auto p = period();
        if (p && balance_.summarizeStock(p->year)) balance_.listYear(p->year);
    });
}

void CslkvBalancePage::print() {
    guarded(ctx_.dialogs, [&] {
        const auto p = period();
        if (!p) return;
        commitEdit();
        report::previewReport(balance_.printout(p->year), ctx_.dialogs, ctx_.workDir, this);
    });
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
    setFocusProxy(accessions_);
    guardWheel(this);
    // Twenty columns and a summary table want the whole work area.
    setWindowState(Qt::WindowMaximized);
}

} // namespace kodrix
