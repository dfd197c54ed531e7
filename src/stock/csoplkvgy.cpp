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

namespace kodrix {

namespace {

// A register grid: dates and amounts shown as the library writes them.
class RegisterModel : public ListModel {
public:
    using ListModel::ListModel;

    QVariant data(const QModelIndex &index, int role) const override {
        const QVariant v = ListModel::data(index, role);
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) {
            if (role == Qt::TextAlignmentRole && index.isValid() &&
                (rows().columns().at(index.column()).kind == db::ListColumn::Kind::Integer ||
                 rows().columns().at(index.column()).name == QLatin1String("ar")))
                return QVariant(Qt::AlignRight | Qt::AlignVCenter);
            return v;
        }
        const QString column = rows().columns().at(index.column()).name;
        const QVariant stored = rows().value(index.row(), column);
        if (stored.typeId() == QMetaType::QDate) return db::dateText(stored.toDate());
        if (column == QLatin1String("ar") && !stored.isNull() &&
            stored.typeId() != QMetaType::QString)
            return centsText(amountCents(stored));
        return v;
    }

private:
    const db::ListEditor &rows() const { return const_cast<RegisterModel *>(this)->editor(); }
};

void setUpGrid(QTableView *grid, QAbstractItemModel *model, const QList<int> &widths) {
    grid->setModel(model);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    for (int c = 0; c < widths.size(); ++c)
        grid->setColumnWidth(c, widths.at(c));
}

void setUpSummary(QTableView *grid, QAbstractItemModel *model) {
    setUpGrid(grid, model, {90});
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int c = 1; c < model->columnCount(); ++c)
        grid->setColumnWidth(c, 72);
}

// A cell still being typed into is taken over before its row is stored.
void commitEdit(QTableView *grid) {
    const QModelIndex current = grid->currentIndex();
    grid->setCurrentIndex(QModelIndex());
    grid->setCurrentIndex(current);
}

void appendRow(QTableView *grid, ListModel *model) {
    const int row = model->appendRow();
    const QModelIndex first = model->index(row, 0);
    grid->setCurrentIndex(first);
    grid->scrollTo(first);
    grid->setFocus();
    grid->edit(first);
}

void refresh(QTableView *grid, ListModel *model) {
    const int row = grid->currentIndex().row();
    const int column = std::max(0, grid->currentIndex().column());
    model->reload();
    if (model->rowCount() > 0)
        grid->setCurrentIndex(model->index(std::clamp(row, 0, model->rowCount() - 1), column));
}

void deleteCurrent(QTableView *grid, ListModel *model, const std::function<void(int)> &remove) {
    const int row = grid->currentIndex().isValid() ? grid->currentIndex().row() : -1;
    if (row < 0) return;
    try {
        remove(row);
    } catch (...) {
        refresh(grid, model);
        throw;
    }
    refresh(grid, model);
}

void onHelpKey(QWidget *page, const std::function<void()> &help) {
    auto *key = new QShortcut(QKeySequence::HelpContents, page);
    key->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(key, &QShortcut::activated, page, help);
}

// The two spin fields, read as text so that a half-typed value is said, not guessed.
std::optional<Period> readPeriod(Dialogs &dialogs, QSpinBox *year, QSpinBox *quarter) {
    return Period::read(dialogs, year->cleanText(), quarter->cleanText());
}

const QList<int> kRegisterWidths = {50, 72, 58, 80, 105, 80, 90, 40, 45,
                                    55, 48, 48, 50, 40,  45, 58, 80, 48};

} // namespace

// Accessions

CslkvAccessionPage::CslkvAccessionPage(AppContext &context, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::CslkvAccessions>()), ctx_(context),
      register_(context.db, context.dialogs, context.clock),
      model_(new RegisterModel(register_.editor(), this)),
      summary_(new RegisterSummaryModel(register_.summaryCaptions(), this)) {
    ui->setupUi(this);
    ui->yearSpin->setValue(ctx_.clock.today().year());
    setUpGrid(ui->registerGrid, model_, kRegisterWidths);
    setUpSummary(ui->summaryGrid, summary_);

    connect(ui->listButton, &QPushButton::clicked, this, &CslkvAccessionPage::listRows);
    connect(ui->printButton, &QPushButton::clicked, this, &CslkvAccessionPage::printRegister);
    connect(ui->newButton, &QPushButton::clicked, this, &CslkvAccessionPage::addRow);
    connect(ui->saveButton, &QPushButton::clicked, this, &CslkvAccessionPage::saveRows);
    connect(ui->deleteButton, &QPushButton::clicked, this, &CslkvAccessionPage::deleteRow);
    connect(ui->importButton, &QPushButton::clicked, this, &CslkvAccessionPage::importBatch);
    connect(ui->gynytEdit, &QLineEdit::returnPressed, this, &CslkvAccessionPage::importBatch);
    connect(ui->summaryButton, &QPushButton::clicked, this, &CslkvAccessionPage::summarize);
    connect(ui->summaryPrintButton, &QPushButton::clicked, this, &CslkvAccessionPage::printSummary);
    connect(ui->helpButton, &QPushButton::clicked, this, &CslkvAccessionPage::showHelp);
    connect(ui->quarterSpin, &QSpinBox::valueChanged, this,
            [this](int quarter) { ui->printButton->setEnabled(quarter != 0); });
    onHelpKey(this, [this] { showHelp(); });
}

CslkvAccessionPage::~CslkvAccessionPage() = default;

std::optional<Period> CslkvAccessionPage::period() {
    return readPeriod(ctx_.dialogs, ui->yearSpin, ui->quarterSpin);
}

bool CslkvAccessionPage::save() {
    saveRows();
    return !register_.editor().hasPendingRows();
}

void CslkvAccessionPage::listRows() {
    guarded(ctx_.dialogs, [&] {
        if (const auto p = period()) register_.list(*p);
    });
    refresh(ui->registerGrid, model_);
}

void CslkvAccessionPage::printRegister() {
    guarded(ctx_.dialogs, [&] {
        const auto p = period();
        if (!p || p->quarter == 0) return;
        commitEdit(ui->registerGrid);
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

void CslkvAccessionPage::addRow() {
    guarded(ctx_.dialogs, [&] {
        const auto p = period();
        if (!p) return;
        if (!register_.editor().hasPendingRows()) register_.list(*p);
        model_->reload();
        appendRow(ui->registerGrid, model_);
    });
}

void CslkvAccessionPage::saveRows() {
    commitEdit(ui->registerGrid);
    guarded(ctx_.dialogs, [&] { register_.saveRows(); });
    refresh(ui->registerGrid, model_);
}

void CslkvAccessionPage::deleteRow() {
    guarded(ctx_.dialogs, [&] {
        deleteCurrent(ui->registerGrid, model_, [this](int row) { register_.removeRow(row); });
    });
}

void CslkvAccessionPage::importBatch() {
    guarded(ctx_.dialogs, [&] {
        const auto p = period();
        if (!p) return;
        const auto copies = register_.import(*p, ui->gynytEdit->text());
        if (!copies) return;
        ui->countLabel->setText(QString::number(*copies) + QStringLiteral(" db"));
        if (*copies > 0) {
            register_.list(*p);
            model_->reload();
            const QModelIndex last = model_->index(model_->rowCount() - 1, 0);
            ui->registerGrid->setCurrentIndex(last);
            ui->registerGrid->scrollTo(last);
        }
        ui->gynytEdit->selectAll();
    });
}

void CslkvAccessionPage::summarize() {
    guarded(ctx_.dialogs, [&] {
        const auto p = period();
        if (!p) return;
        summary_->setLines(register_.summary(*p));
        register_.list(*p);
    });
    refresh(ui->registerGrid, model_);
}

void CslkvAccessionPage::printSummary() {
    guarded(ctx_.dialogs, [&] {
        const auto p = period();
        if (!p) return;
        summary_->setLines(register_.summary(*p));
        report::previewReport(register_.summaryPrintout(summary_->lines(), *p), ctx_.dialogs,
                              ctx_.workDir, this);
    });
}

void CslkvAccessionPage::showHelp() {
    ctx_.dialogs.message(GroupRegister::helpText());
}

// Withdrawals

CslkvWithdrawalPage::CslkvWithdrawalPage(AppContext &context, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::CslkvWithdrawals>()), ctx_(context),
      register_(context.db, context.dialogs, context.clock),
      model_(new RegisterModel(register_.editor(), this)),
      summary_(new RegisterSummaryModel(register_.summaryCaptions(), this)) {
    ui->setupUi(this);
    ui->yearSpin->setValue(ctx_.clock.today().year());
    setUpGrid(ui->registerGrid, model_,
              {50, 72, 58, 80, 105, 90, 40, 60, 60, 60, 60, 65, 60, 48, 50, 40, 45, 58, 80, 48});
    setUpSummary(ui->summaryGrid, summary_);

    connect(ui->listButton, &QPushButton::clicked, this, &CslkvWithdrawalPage::listRows);
    connect(ui->newButton, &QPushButton::clicked, this, &CslkvWithdrawalPage::addRow);
    connect(ui->saveButton, &QPushButton::clicked, this, &CslkvWithdrawalPage::saveRows);
    connect(ui->deleteButton, &QPushButton::clicked, this, &CslkvWithdrawalPage::deleteRow);
    connect(ui->importButton, &QPushButton::clicked, this, &CslkvWithdrawalPage::importList);
    connect(ui->numberEdit, &QLineEdit::returnPressed, this, &CslkvWithdrawalPage::importList);
    connect(ui->summaryButton, &QPushButton::clicked, this, &CslkvWithdrawalPage::summarize);
    connect(ui->helpButton, &QPushButton::clicked, this, &CslkvWithdrawalPage::showHelp);
    onHelpKey(this, [this] { showHelp(); });
}

CslkvWithdrawalPage::~CslkvWithdrawalPage() = default;

QWidget *CslkvWithdrawalPage::numberField() const {
    return ui->numberEdit;
}

std::optional<Period> CslkvWithdrawalPage::period() {
    return readPeriod(ctx_.dialogs, ui->yearSpin, ui->quarterSpin);
}

bool CslkvWithdrawalPage::save() {
    saveRows();
    return !register_.editor().hasPendingRows();
}

void CslkvWithdrawalPage::listRows() {
    guarded(ctx_.dialogs, [&] {
        if (const auto p = period()) register_.list(*p);
    });
    refresh(ui->registerGrid, model_);
}

void CslkvWithdrawalPage::addRow() {
    guarded(ctx_.dialogs, [&] {
        const auto p = period();
        if (!p) return;
        if (!register_.editor().hasPendingRows()) register_.list(*p);
        model_->reload();
        appendRow(ui->registerGrid, model_);
    });
}

void CslkvWithdrawalPage::saveRows() {
    commitEdit(ui->registerGrid);
    guarded(ctx_.dialogs, [&] { register_.saveRows(); });
    refresh(ui->registerGrid, model_);
}

void CslkvWithdrawalPage::deleteRow() {
    guarded(ctx_.dialogs, [&] {
        deleteCurrent(ui->registerGrid, model_, [this](int row) { register_.removeRow(row); });
    });
}

void CslkvWithdrawalPage::importList() {
    guarded(ctx_.dialogs, [&] {
        const auto p = period();
        if (!p) return;
        const auto items = register_.import(*p, ui->numberEdit->text());
        if (!items || *items == 0) return;
        register_.list(*p);
        model_->reload();
        const QModelIndex last = model_->index(model_->rowCount() - 1, 0);
        ui->registerGrid->setCurrentIndex(last);
        ui->registerGrid->scrollTo(last);
        ui->numberEdit->selectAll();
    });
}

void CslkvWithdrawalPage::summarize() {
    guarded(ctx_.dialogs, [&] {
        const auto p = period();
        if (!p) return;
        summary_->setLines(register_.summary(*p));
        register_.list(*p);
    });
    refresh(ui->registerGrid, model_);
}

void CslkvWithdrawalPage::showHelp() {
    ctx_.dialogs.message(GroupRegister::helpText());
}

// Stock balance

CslkvBalancePage::CslkvBalancePage(AppContext &context, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::CslkvBalance>()), ctx_(context),
      balance_(context.db, context.dialogs, context.clock),
      model_(new RegisterModel(balance_.editor(), this)) {
    ui->setupUi(this);
    ui->yearSpin->setValue(ctx_.clock.today().year());
    setUpGrid(ui->balanceGrid, model_, {50, 72, 130, 120, 60, 60, 60, 70, 60, 60, 100, 50});

    connect(ui->listButton, &QPushButton::clicked, this, &CslkvBalancePage::listRows);
    connect(ui->closeQuarterButton, &QPushButton::clicked, this, &CslkvBalancePage::closeQuarter);
    connect(ui->closeYearButton, &QPushButton::clicked, this, &CslkvBalancePage::closeYear);
    connect(ui->stockButton, &QPushButton::clicked, this, &CslkvBalancePage::summarizeStock);
    connect(ui->printButton, &QPushButton::clicked, this, &CslkvBalancePage::print);
    connect(ui->newButton, &QPushButton::clicked, this, &CslkvBalancePage::addRow);
    connect(ui->saveButton, &QPushButton::clicked, this, &CslkvBalancePage::saveRows);
    connect(ui->deleteButton, &QPushButton::clicked, this, &CslkvBalancePage::deleteRow);
    connect(ui->helpButton, &QPushButton::clicked, this, &CslkvBalancePage::showHelp);
    onHelpKey(this, [this] { showHelp(); });
}

CslkvBalancePage::~CslkvBalancePage() = default;

std::optional<Period> CslkvBalancePage::period() {
    return readPeriod(ctx_.dialogs, ui->yearSpin, ui->quarterSpin);
}

bool CslkvBalancePage::save() {
    saveRows();
    return !balance_.editor().hasPendingRows();
}

void CslkvBalancePage::listRows() {
    guarded(ctx_.dialogs, [&] {
        if (const auto p = period()) balance_.list(*p);
    });
    refresh(ui->balanceGrid, model_);
}

void CslkvBalancePage::closeQuarter() {
    guarded(ctx_.dialogs, [&] {
        const auto p = period();
        if (p && balance_.closeQuarter(*p)) balance_.list(*p);
    });
    refresh(ui->balanceGrid, model_);
}

void CslkvBalancePage::closeYear() {
    guarded(ctx_.dialogs, [&] {
        const auto p = period();
        if (p && balance_.closeYear(p->year)) balance_.listYear(p->year);
    });
    refresh(ui->balanceGrid, model_);
}

void CslkvBalancePage::summarizeStock() {
    guarded(ctx_.dialogs, [&] {
        const auto p = period();
        if (p && balance_.summarizeStock(p->year)) balance_.listYear(p->year);
    });
    refresh(ui->balanceGrid, model_);
}

void CslkvBalancePage::print() {
    guarded(ctx_.dialogs, [&] {
        const auto p = period();
        if (!p) return;
        commitEdit(ui->balanceGrid);
        report::previewReport(balance_.printout(p->year), ctx_.dialogs, ctx_.workDir, this);
    });
}

void CslkvBalancePage::addRow() {
    guarded(ctx_.dialogs, [&] {
        const auto p = period();
        if (!p) return;
        if (!balance_.editor().hasPendingRows()) balance_.list(*p);
        model_->reload();
        appendRow(ui->balanceGrid, model_);
    });
}

void CslkvBalancePage::saveRows() {
    commitEdit(ui->balanceGrid);
    guarded(ctx_.dialogs, [&] { balance_.saveRows(); });
    refresh(ui->balanceGrid, model_);
}

void CslkvBalancePage::deleteRow() {
    guarded(ctx_.dialogs, [&] {
        deleteCurrent(ui->balanceGrid, model_, [this](int row) { balance_.removeRow(row); });
    });
}

void CslkvBalancePage::showHelp() {
    ctx_.dialogs.message(StockBalance::helpText());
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
    guardClose(
        context.dialogs,
        [this] {
            return accessions_->accessionRegister().editor().hasPendingRows() ||
                   withdrawals_->withdrawalRegister().editor().hasPendingRows() ||
                   balance_->balance().editor().hasPendingRows();
        },
        [this] {
            bool saved = true;
            if (accessions_->accessionRegister().editor().hasPendingRows())
                saved = accessions_->save() && saved;
            if (withdrawals_->withdrawalRegister().editor().hasPendingRows())
                saved = withdrawals_->save() && saved;
            if (balance_->balance().editor().hasPendingRows()) saved = balance_->save() && saved;
            return saved;
        });
    setFocusProxy(accessions_);
    guardWheel(this);
    // Twenty columns and a summary table want the whole work area.
    setWindowState(Qt::WindowMaximized);
}

} // namespace kodrix
