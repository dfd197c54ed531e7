/*
 * Builds the inter-library loan window with two tabs. The entry tab holds a year field, the List,
 * New, Save and Delete buttons, and a ListGrid over the store's list, with an explanation box
 * beside them. The summary tab shows InterlibraryDesk::summary in a RowModel grid that can be
 * printed or previewed. Entry commands go through run, which calls the desk inside guarded and
 * then refreshes the grid. The grid also saves each row as it is left. The current year's entries
 * are loaded as the window opens.
 */
#include "interlibrary_window.h"

#include "command_guard.h"
#include "dates.h"
#include "dialogs.h"
#include "grid.h"
#include "grid_print.h"
#include "interlibrary_store.h"
#include "list_grid.h"
#include "report_preview.h"

#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

namespace kodrix {

namespace {

QPushButton *button(const QString &caption, const QString &name, QWidget *parent) {
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

// The field accepts 2000 to 9999, and the starting year is clamped into that range first. For
// example, a clock year of 1999 starts the field at 2000.
QSpinBox *yearField(const QString &name, int year, QWidget *parent) {
    auto *y = new QSpinBox(parent);
    y->setObjectName(name);
    y->setRange(2000, 9999);
    y->setGroupSeparatorShown(false);
    y->setValue(std::clamp(year, 2000, 9999));
    return y;
}

// One line for each grid column after the date, shown in this order in the box beside the grid.
const QStringList &explanations() {
    static const QStringList texts = {
        QStringLiteral("Kérés be: beérkezett kérések száma"),
        QStringLiteral("Küld-er: eredeti formában küldött dokumentumok száma"),
        QStringLiteral("Küld-nyomt: másolatban, nyomtatott formában küldött"),
        QStringLiteral("Küld-el: elektronikus másolatban küldött dokumentumok"),
        QStringLiteral("Kap-er: eredetiban kapott dokumentumok száma"),
        QStringLiteral("Kap nyomt: másolatban, nyomtatott formában kapott dok."),
        QStringLiteral("Kap. el.: elektronikus másolatban kapott dok. szám"),
        QStringLiteral("ODR: írjon i betűt,ha ODR-en keresztül kért/kapott.")};
    return texts;
}

} // namespace

Tkvkozi::Tkvkozi(AppContext &context, QWidget *parent)
    : ModuleWindow(parent), ctx_(context), store_(std::make_unique<InterlibraryStore>(context.db)),
      desk_(std::make_unique<InterlibraryDesk>(*store_, context.dialogs, context.clock)) {
    setWindowTitle(QStringLiteral("Könyvtárközi kölcsönzés"));
    setObjectName(QStringLiteral("Tkvkozi"));
    // Both year fields, the entry one and the summary one, start at the clock's current year.
    const int thisYear = ctx_.clock.today().year();
    auto *pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("pages"));

    // Data entry.
    auto *entry = new QWidget(pages);
    auto *yearLabel = new QLabel(QStringLiteral("Év:"), entry);
    year_ = yearField(QStringLiteral("year"), thisYear, entry);
    yearLabel->setBuddy(year_);
    auto *listButton = button(QStringLiteral("  &Lista"), QStringLiteral("listButton"), entry);
    auto *addButton = button(QStringLiteral("  Ú&j"), QStringLiteral("addButton"), entry);
    auto *saveButton = button(QStringLiteral("&Mentés"), QStringLiteral("saveButton"), entry);
    auto *deleteButton = button(QStringLiteral("&Törlés"), QStringLiteral("deleteButton"), entry);
    // The grid edits the store's ListEditor itself, so whatever the desk changes in that list
    // appears after grid_->refresh.
    grid_ = new ListGrid(store_->list(), QStringLiteral("Könyvtárközi kölcsönzések"), entry);
    grid_->setObjectName(QStringLiteral("grid"));
    grid_->setMinimumWidth(560);
    auto *notes = new QGroupBox(QStringLiteral("Magyarázat:"), entry);
    auto *notesLayout = new QVBoxLayout(notes);
    for (const QString &text : explanations()) {
        auto *label = new QLabel(text, notes);
        label->setWordWrap(true);
        notesLayout->addWidget(label);
    }
    notesLayout->addStretch();
    notes->setMaximumWidth(260);
    auto *bar = new QHBoxLayout;
    bar->addWidget(yearLabel);
    bar->addWidget(year_);
    for (QPushButton *b : {listButton, addButton, saveButton, deleteButton})
        bar->addWidget(b);
    bar->addStretch();
    auto *body = new QHBoxLayout;
    body->addWidget(grid_, 1);
    body->addWidget(notes);
    auto *entryLayout = new QVBoxLayout(entry);
    entryLayout->addLayout(bar);
    entryLayout->addLayout(body, 1);
    pages->addTab(entry, QStringLiteral("Adatfelvitel"));

    // Summary.
    auto *sums = new QWidget(pages);
    auto *summaryYearLabel = new QLabel(QStringLiteral("Év:"), sums);
    summaryYear_ = yearField(QStringLiteral("summaryYear"), thisYear, sums);
    summaryYearLabel->setBuddy(summaryYear_);
    auto *summaryButton = button(QStringLiteral("Lista"), QStringLiteral("summaryButton"), sums);
    auto *printButton = button(QStringLiteral("Nyomtatás"), QStringLiteral("printButton"), sums);
    // The first column shows the row's name under an empty caption. Each further column shows one
    // of the nine values, with caption i over values[i].
    std::vector<RowModel<InterlibrarySummaryRow>::Column> columns = {
        {QString(), [](const InterlibrarySummaryRow &r) { return r.name; }, {}, 90}};
    for (int i = 0; i < InterlibraryDesk::summaryCaptions().size(); ++i)
        columns.push_back(
            {InterlibraryDesk::summaryCaptions().at(i),
             [i](const InterlibrarySummaryRow &r) { return QString::number(r.values[size_t(i)]); },
             Qt::AlignRight | Qt::AlignVCenter, 75});
    summary_ = new RowModel<InterlibrarySummaryRow>(std::move(columns), this);
    summaryGrid_ = new Grid(sums);
    summaryGrid_->setObjectName(QStringLiteral("summaryGrid"));
    summaryGrid_->setModel(summary_);
    summaryGrid_->setAccessibleName(QStringLiteral("Összesítés"));
    summaryGrid_->verticalHeader()->hide();
    auto *summaryBar = new QHBoxLayout;
    summaryBar->addWidget(summaryYearLabel);
    summaryBar->addWidget(summaryYear_);
    summaryBar->addWidget(summaryButton);
    summaryBar->addWidget(printButton);
    summaryBar->addStretch();
    auto *sumsLayout = new QVBoxLayout(sums);
    sumsLayout->addLayout(summaryBar);
    sumsLayout->addWidget(summaryGrid_, 1);
    pages->addTab(sums, QStringLiteral("Összesítés"));

    auto *closeButton = button(QStringLiteral(" Bezár"), QStringLiteral("closeButton"), this);
    auto *outer = new QVBoxLayout(this);
    outer->addWidget(pages, 1);
    auto *closeBar = new QHBoxLayout;
    closeBar->addStretch();
    closeBar->addWidget(closeButton);
    outer->addLayout(closeBar);
    resize(1050, 560);

    connect(listButton, &QPushButton::clicked, this, [this] {
        run([&] { desk_->list(year_->value()); });
        grid_->setFocus();
    });
    connect(addButton, &QPushButton::clicked, this, [this] {
        // row stays -1 unless add returns a line inside the guarded call, and then the grid is
        // left as it is.
        int row = -1;
        run([&] { row = desk_->add(); });
        if (row < 0) return;
        // Column 1 is the first count, just after datum, which add has already filled with today.
        grid_->setCurrentIndex(grid_->model()->index(row, 1));
        grid_->setFocus();
    });
    connect(saveButton, &QPushButton::clicked, this,
            [this] { run([&] { desk_->save(grid_->currentEditorRow()); }); });
    connect(deleteButton, &QPushButton::clicked, this,
            [this] { run([&] { desk_->remove(grid_->currentEditorRow()); }); });
    connect(summaryButton, &QPushButton::clicked, this, [this] {
        // The summary does not go through run, because it leaves the entry grid untouched and
        // needs no refresh.
        guarded(ctx_.dialogs, [&] { summary_->setRows(desk_->summary(summaryYear_->value())); });
    });
    connect(printButton, &QPushButton::clicked, this, [this] {
        report::GridPrint options;
        options.title = QStringLiteral("Könyvtárközi kölcsönzés %1").arg(summaryYear_->value());
        // The report is built from summary_ as it was last filled, with the title taken from the
        // year field.
        const report::BandReport printout = report::gridReport(*summary_, options);
        // Without a printer the preview offers the PDF file instead.
        if (!report::printReport(printout))
            report::previewReport(printout, ctx_.dialogs, ctx_.workDir, this);
    });
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    // Moving to another row stores the row left; a new one gets its key then.
    grid_->storeRowsOnLeaving(ctx_.dialogs, [this](int row) { desk_->save(row); });

    // The first load goes through run, so the grid is refreshed before the window is shown.
    run([&] { desk_->list(year_->value()); });
    guardClose(ctx_.dialogs);
}

Tkvkozi::~Tkvkozi() = default;

void Tkvkozi::run(const std::function<void()> &command) {
    // refresh follows in every case, so the grid shows the store's list even after a command that
    // failed.
    guarded(ctx_.dialogs, command);
    grid_->refresh();
}

} // namespace kodrix
