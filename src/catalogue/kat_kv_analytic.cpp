/*
 * Puts the analytic entries page and the daily cataloguing count on screen over desk objects that
 * hold all the state. KatkvAnalyticPage sends each button press and each typed change to
 * AnalyticDesk through run. run calls the desk under guarded and then redraws the whole page from
 * desk_.view(). DailyCountPanel owns its DailyCountDesk and pulls from it only when listing: the
 * year and month go in, and rows come back into a two-column grid.
 */
#include "kat_kv_analytic.h"

#include "command_guard.h"
#include "field_text.h"
#include "grid.h"
#include "length_limit.h"
#include "record_form.h"
#include "schema_tables.h"
#include "ui_kat_kv_analytic.h"

#include <QComboBox>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kodrix {

KatkvAnalyticPage::KatkvAnalyticPage(AppContext &context, AnalyticDesk &desk, QWidget *parent)
    : QWidget(parent), ctx_(context), desk_(desk), ui_(std::make_unique<Ui::KatkvAnalytic>()) {
    ui_->setupUi(this);
    setObjectName(QStringLiteral("analyticPage"));
    // The fields are AnalyticStore's description columns. Each is capped at the width the schema
    // gives that column in the kv_an table.
    form_ = new RecordForm(this, AnalyticStore::descriptionColumns(), this);
    for (const QString &column : form_->columns())
        limitLength(form_->field(column), db::columnWidth(QStringLiteral("kv_an"), column));
    ui_->statYear->setValidator(new QIntValidator(0, 9999, ui_->statYear));

    connect(ui_->newEntryButton, &QPushButton::clicked, this, &KatkvAnalyticPage::newEntry);
    connect(ui_->saveEntryButton, &QPushButton::clicked, this, &KatkvAnalyticPage::saveEntry);
    connect(ui_->deleteEntryButton, &QPushButton::clicked, this, &KatkvAnalyticPage::deleteEntry);
    connect(ui_->previousEntryButton, &QPushButton::clicked, this,
            &KatkvAnalyticPage::previousEntry);
    connect(ui_->nextEntryButton, &QPushButton::clicked, this, &KatkvAnalyticPage::nextEntry);
    connect(ui_->findEntryButton, &QPushButton::clicked, this, &KatkvAnalyticPage::findByTitle);
    connect(ui_->entrySearch, &QLineEdit::returnPressed, this, &KatkvAnalyticPage::findByTitle);
    connect(ui_->holdingsButton, &QPushButton::clicked, this, &KatkvAnalyticPage::countHoldings);
    connect(ui_->statYear, &QLineEdit::returnPressed, this, &KatkvAnalyticPage::countHoldings);
    connect(ui_->closeAnalyticButton, &QPushButton::clicked, this,
            &KatkvAnalyticPage::closeRequested);
    // Each field edit reaches the desk with its column and the field's current text, so the desk
    // holds the record as it is typed, not only at save time.
    connect(form_, &RecordForm::edited, this, [this](const QString &column) {
        run([&] { desk_.edit(column, form_->text(column)); });
    });
    // Search text and year reach the desk on every change. Enter then runs the search or the count
    // on what the desk already holds, since findByTitle and countHoldings pass no text.
    connect(ui_->entrySearch, &QLineEdit::textChanged, this,
            [this](const QString &t) { run([&] { desk_.typeSearch(t); }); });
    connect(ui_->statYear, &QLineEdit::textChanged, this,
            [this](const QString &t) { run([&] { desk_.typeYear(t); }); });
    render(desk_.view());
}

KatkvAnalyticPage::~KatkvAnalyticPage() = default;

// The redraw is skipped while render is filling widgets. If filling a widget raises one of the
// text-changed signals connected above, the desk still gets the text, but no second render starts
// inside the first.
template <typename F> void KatkvAnalyticPage::run(F &&command) {
    guarded(ctx_.dialogs, std::forward<F>(command));
    if (!rendering_) render(desk_.view());
}

// The form is refilled only when the desk's revision changes, so between revisions it keeps what
// was typed. With shownRevision_ at 3, a view of revision 3 leaves the form alone, while revision
// 4 reloads it and stores 4. The -1 start means a first view of revision 0 or more loads it.
void KatkvAnalyticPage::render(const AnalyticView &v) {
    rendering_ = true;
    showText(ui_->hostSzakj, v.classMark);
    showText(ui_->hostRaktj, v.shelfMark);
    showText(ui_->hostSzerzo, v.author);
    showText(ui_->hostFc, v.title);
    showText(ui_->hostId, v.hostId);
    if (v.revision != shownRevision_) {
        shownRevision_ = v.revision;
        form_->show(v.fields);
    }
    ui_->entryCreated->setText(v.created);
    ui_->entryModified->setText(v.modified);
    ui_->entryCount->setText(v.count);
    showText(ui_->entrySearch, v.search);
    showText(ui_->statYear, v.year);
    ui_->accession->setText(v.accession);
    ui_->stock->setText(v.stock);
    ui_->saveEntryButton->setEnabled(v.commands.save);
    ui_->previousEntryButton->setEnabled(v.commands.previous);
    ui_->nextEntryButton->setEnabled(v.commands.next);
    // Focus moves only when the view asks for the author field; any other value leaves focus where
    // it is.
    if (v.focus == AnalyticDesk::Focus::Author) ui_->szerzo->setFocus();
    rendering_ = false;
}

void KatkvAnalyticPage::newEntry() {
    run([&] { desk_.newEntry(); });
}

void KatkvAnalyticPage::saveEntry() {
    run([&] { desk_.saveEntry(); });
}

void KatkvAnalyticPage::deleteEntry() {
    run([&] { desk_.deleteEntry(); });
}

void KatkvAnalyticPage::previousEntry() {
    run([&] { desk_.previousEntry(); });
}

void KatkvAnalyticPage::nextEntry() {
    run([&] { desk_.nextEntry(); });
}

void KatkvAnalyticPage::findByTitle() {
    run([&] { desk_.findByTitle(); });
}

void KatkvAnalyticPage::countHoldings() {
    run([&] { desk_.countHoldings(); });
}

// desk_ is declared before year_, so it is already built when year_ takes its starting text from
// desk_.year().
DailyCountPanel::DailyCountPanel(AppContext &context, QWidget *parent)
    : QWidget(parent), ctx_(context),
      desk_(context.db, context.clock, context.dialogs, context.session),
      year_(new QLineEdit(desk_.year(), this)), month_(new QComboBox(this)),
      model_(new RowModel<DailyCountDesk::Row>(
          {{QStringLiteral("Nap"), [](const DailyCountDesk::Row &r) { return r.day; },
            Qt::AlignRight, 50},
           {QStringLiteral("db"), [](const DailyCountDesk::Row &r) { return r.count; },
            Qt::AlignRight, 50}},
          this)) {
    setObjectName(QStringLiteral("dailyCount"));
    auto *intro =
        new QLabel(QStringLiteral("Itt lekérdezheti, hogy hány dokumentumot katalogizált."), this);
    intro->setWordWrap(true);
    year_->setObjectName(QStringLiteral("countYear"));
    year_->setMaxLength(4);
    year_->setValidator(new QIntValidator(1, 9999, year_));
    auto *yearLabel = new QLabel(QStringLiteral("Év: "), this);
    yearLabel->setBuddy(year_);
    month_->setObjectName(QStringLiteral("countMonth"));
    // Index 0 is an empty entry, so index n is the n-th month name and 0 stands for no month.
    // desk_.month() is shown in this numbering.
    month_->addItems(QStringList{QString()} + DailyCountDesk::monthNames());
    month_->setCurrentIndex(desk_.month());
    auto *monthLabel = new QLabel(QStringLiteral("hónap:"), this);
    monthLabel->setBuddy(month_);
    auto *listButton = new QPushButton(QStringLiteral("Lista"), this);
    listButton->setObjectName(QStringLiteral("countListButton"));
    auto *grid = new Grid(this);
    grid->setObjectName(QStringLiteral("countGrid"));
    grid->setAccessibleName(QStringLiteral("Katalogizált dokumentumok naponként"));
    grid->setModel(model_);
    grid->verticalHeader()->hide();
    grid->setFixedWidth(130);

    auto *row = new QHBoxLayout;
    row->addWidget(yearLabel);
    row->addWidget(year_);
    row->addWidget(monthLabel);
    row->addWidget(month_);
    row->addWidget(listButton);
    row->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(intro);
    layout->addLayout(row);
    layout->addWidget(grid, 1);
    connect(listButton, &QPushButton::clicked, this, &DailyCountPanel::list);
    connect(year_, &QLineEdit::returnPressed, this, &DailyCountPanel::list);
}

// Year and month are handed to the desk only when listing, not as they change. The model takes
// desk_.rows() after the guard returns, whatever the guarded steps did.
void DailyCountPanel::list() {
    guarded(ctx_.dialogs, [&] {
        desk_.typeYear(year_->text());
        desk_.chooseMonth(month_->currentIndex());
        desk_.list();
    });
    model_->setRows(desk_.rows());
}

} // namespace kodrix
