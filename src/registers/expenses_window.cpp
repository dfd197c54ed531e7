/*
 * Builds the expenses window: one tab with a year box, a button bar, a grid editing the store's
 * invoice list and a one-line totals grid. The window owns the store and the desk, and the desk
 * holds a reference to the store. Most buttons go through run, which reports errors through the
 * dialogs and then refreshes the grid. Print and text export go through guarded alone, since they
 * do not change the rows. Leaving a row in the grid stores it through the desk.
 */
#include "expenses_window.h"

#include "command_guard.h"
#include "dates.h"
#include "expenses_store.h"
#include "grid.h"
#include "list_grid.h"
#include "report_preview.h"

#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

namespace kodrix {

namespace {

QPushButton *button(const QString &caption, const QString &name, QWidget *parent) {
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

} // namespace

// desk_ is handed *store_, so store_ must already be built when desk_ is initialized.
Tkiadas::Tkiadas(AppContext &context, QWidget *parent)
    : ModuleWindow(parent), ctx_(context), store_(std::make_unique<ExpenseStore>(context.db)),
      desk_(std::make_unique<ExpensesDesk>(*store_, context.dialogs, context.clock,
                                           context.workDir)) {
    setWindowTitle(QStringLiteral("Dokumentum beszerzések számla- és kiadásnyilvántartása"));
    setObjectName(QStringLiteral("Tkiadas"));
    auto *pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("pages"));
    auto *page = new QWidget(pages);

    auto *yearLabel = new QLabel(QStringLiteral("Év:"), page);
    year_ = new QSpinBox(page);
    year_->setObjectName(QStringLiteral("year"));
    // The range matches the 4-digit years the desk expects; with the group separator off, a year
    // shows without a thousands separator.
    year_->setRange(2000, 9999);
    year_->setGroupSeparatorShown(false);
    // The clamp keeps the start value inside the range, whatever the clock reports.
    year_->setValue(std::clamp(ctx_.clock.today().year(), 2000, 9999));
    yearLabel->setBuddy(year_);
    auto *listButton = button(QStringLiteral("&Lista"), QStringLiteral("listButton"), page);
    auto *addButton = button(QStringLiteral(" Ú&j"), QStringLiteral("addButton"), page);
    saveButton_ = button(QStringLiteral(" &Mentés"), QStringLiteral("saveButton"), page);
    auto *deleteButton = button(QStringLiteral(" &Törlés"), QStringLiteral("deleteButton"), page);
    auto *printButton = button(QStringLiteral("&Nyomtat"), QStringLiteral("printButton"), page);
    auto *totalsButton = button(QStringLiteral("&Összesen"), QStringLiteral("totalsButton"), page);
    auto *textButton =
        button(QStringLiteral("Lista mentése"), QStringLiteral("saveListButton"), page);
    auto *closeButton = button(QStringLiteral("Bezár"), QStringLiteral("closeButton"), page);

    // The grid edits the store's list directly, so the desk's changes show once the grid is
    // refreshed.
    grid_ = new ListGrid(store_->list(), QStringLiteral("Számlák"), page);
    grid_->setObjectName(QStringLiteral("grid"));

    auto *totalsLabel = new QLabel(QStringLiteral("Összesen:"), page);
    std::vector<RowModel<ExpenseTotals>::Column> columns;
    // i is captured by value, so each column reads its own slot of the totals.
    for (int i = 0; i < ExpensesDesk::totalCaptions().size(); ++i)
        columns.push_back({ExpensesDesk::totalCaptions().at(i),
                           [i](const ExpenseTotals &t) { return QString::number(t[size_t(i)]); },
                           Qt::AlignRight | Qt::AlignVCenter, 80});
    // The model stays empty until showTotals gives it a row.
    totals_ = new RowModel<ExpenseTotals>(std::move(columns), this);
    totalsGrid_ = new Grid(page);
    totalsGrid_->setObjectName(QStringLiteral("totalsGrid"));
    totalsGrid_->setModel(totals_);
    totalsGrid_->setAccessibleName(QStringLiteral("Összesen"));
    totalsLabel->setBuddy(totalsGrid_);
    // The headings, one line of totals and the scroll bar.
    totalsGrid_->setFixedHeight(totalsGrid_->horizontalHeader()->sizeHint().height() +
                                totalsGrid_->verticalHeader()->defaultSectionSize() +
                                totalsGrid_->horizontalScrollBar()->sizeHint().height() +
                                2 * totalsGrid_->frameWidth() + 2);

    auto *bar = new QHBoxLayout;
    bar->addWidget(yearLabel);
    bar->addWidget(year_);
    for (QPushButton *b : {listButton, addButton, saveButton_, deleteButton, printButton,
                           totalsButton, textButton, closeButton})
        bar->addWidget(b);
    bar->addStretch();
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(bar);
    layout->addWidget(grid_, 1);
    layout->addWidget(totalsLabel);
    layout->addWidget(totalsGrid_);
    pages->addTab(page, QStringLiteral("Kiadások "));
    auto *outer = new QVBoxLayout(this);
    outer->addWidget(pages);
    resize(1200, 600);

    connect(listButton, &QPushButton::clicked, this,
            [this] { run([&] { desk_->list(year_->value()); }); });
    connect(addButton, &QPushButton::clicked, this, [this] {
        int row = -1;
        // row stays -1 when a save is refused or the command fails inside run.
        run([&] { row = desk_->add(year_->value()); });
        if (row >= 0) {
            // Puts the cursor in column 2 of the new row and moves focus there, so typing can
            // begin at once.
            grid_->setCurrentIndex(grid_->model()->index(row, 2));
            grid_->setFocus();
        }
    });
    connect(saveButton_, &QPushButton::clicked, this, [this] {
        bool saved = false;
        run([&] { saved = desk_->save(grid_->currentEditorRow()); });
        if (!saved) return;
        // A second press right after the first would store the row twice over.
        saveButton_->setEnabled(false);
        // The timer uses saveButton_ as its context, so the call is dropped if the button is
        // destroyed within the 3 seconds.
        QTimer::singleShot(3000, saveButton_, [b = saveButton_] { b->setEnabled(true); });
    });
    connect(deleteButton, &QPushButton::clicked, this,
            [this] { run([&] { desk_->remove(grid_->currentEditorRow()); }); });
    connect(printButton, &QPushButton::clicked, this, [this] {
        guarded(ctx_.dialogs, [&] {
            report::previewReport(desk_->printout(), ctx_.dialogs, ctx_.workDir, this);
        });
    });
    connect(totalsButton, &QPushButton::clicked, this, [this] {
        // The totals step is not wrapped in guarded and does not refresh the grid; only the totals
        // grid changes.
        desk_->computeTotals();
        showTotals();
    });
    connect(textButton, &QPushButton::clicked, this,
            [this] { guarded(ctx_.dialogs, [&] { desk_->saveText(); }); });
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    // Here the result of save is not checked; leaving a row simply tries to store it.
    grid_->storeRowsOnLeaving(ctx_.dialogs, [this](int row) { desk_->save(row); });
    guardClose(ctx_.dialogs);
}

Tkiadas::~Tkiadas() = default;

// The grid is refreshed even when the command fails, so it shows whatever the list holds
// afterwards.
void Tkiadas::run(const std::function<void()> &command) {
    guarded(ctx_.dialogs, command);
    grid_->refresh();
}

// The totals grid gets one row once totals exist, and none before.
void Tkiadas::showTotals() {
    std::vector<ExpenseTotals> rows;
    if (desk_->totals()) rows.push_back(*desk_->totals());
    totals_->setRows(std::move(rows));
}

} // namespace kodrix
