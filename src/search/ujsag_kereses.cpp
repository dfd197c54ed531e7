/*
 * Qt window for the periodical search. It builds the grid models for titles, issues, cardex cells
 * and articles, wires the buttons to slots, and hands each command to PeriodicalSearchDesk. Every
 * slot goes through run(), which copies the widgets' current values into the desk with take(),
 * runs the command inside guarded() and then calls render(). render() reloads the title and
 * article grids only when the desk's revision counters change, so their current row survives other
 * commands, while the issue and cardex grids reload every time. Descriptions open in a new Tkatced
 * window through the shell.
 */
#include "ujsag_kereses.h"

#include "command_guard.h"
#include "dates.h"
#include "grid_print.h"
#include "katced.h"
#include "periodical_search_desk.h"
#include "report_preview.h"
#include "title_index.h"
#include "ui_ujsag_kereses.h"
#include "wheel_guard.h"

#include <QHeaderView>

namespace kodrix {

namespace {

// The fourth caption depends on the search, so render() rebuilds these columns with the desk's
// matchedCaption(); the last column is a narrow right-aligned record id.
std::vector<RowModel<FoundPeriodical>::Column> titleColumns(const QString &matched) {
    using P = FoundPeriodical;
    return {{QStringLiteral("Cím és egyéb címadatok"), [](const P &p) { return p.title; }, {}, 360},
            {QStringLiteral("Megjegyzés"), [](const P &p) { return p.note; }, {}, 260},
            {QStringLiteral("Tárgyszó"), [](const P &p) { return p.subject; }, {}, 200},
            {matched, [](const P &p) { return p.matched; }, {}, 200},
            {QString(), [](const P &p) { return QString::number(p.id); },
             Qt::AlignRight | Qt::AlignVCenter, 30}};
}

std::vector<TextRowModel::Column> cellColumns() {
    std::vector<TextRowModel::Column> columns;
    // One centred column per overview cell, captioned 1 to kOverviewColumns; a short row shows its
    // missing cells empty through value().
    for (int c = 0; c < periodicals::kOverviewColumns; ++c)
        columns.push_back({QString::number(c + 1),
                           [c](const QStringList &row) { return row.value(c); }, Qt::AlignCenter,
                           50});
    return columns;
}

} // namespace

Tujsagker::Tujsagker(AppContext &context, QWidget *parent)
    : ModuleWindow(parent), ui(std::make_unique<Ui::Tujsagker>()), ctx_(context),
      desk_(std::make_unique<PeriodicalSearchDesk>(context.db, context.dialogs)),
      titles_(new RowModel<FoundPeriodical>(titleColumns(QStringLiteral("Kiadás")), this)),
      issues_(new RowModel<ListedIssue>(
          {{QStringLiteral("Év"), [](const ListedIssue &i) { return i.ev; }, {}, 60},
           {QStringLiteral("Évfolyam"), [](const ListedIssue &i) { return i.evfolyam; }, {}, 80},
           {QStringLiteral("Szám"), [](const ListedIssue &i) { return i.szam1; },
            Qt::AlignRight | Qt::AlignVCenter, 60},
           {QStringLiteral("Szám egyéb"), [](const ListedIssue &i) { return i.szam; }, {}, 100},
           {QStringLiteral("Megjegyzés"), [](const ListedIssue &i) { return i.megj; }, {}, 300},
           {QStringLiteral("Leltári szám"), [](const ListedIssue &i) { return i.leltari; }}},
          this)),
      cells_(new TextRowModel(cellColumns(), this)),
      articles_(new RowModel<FoundArticle>(
          {{QStringLiteral("Cikk címe"), [](const FoundArticle &a) { return a.title; }, {}, 360},
           {QStringLiteral("Szerző"), [](const FoundArticle &a) { return a.author; }, {}, 200},
           {QStringLiteral("Újságcím"),
            [](const FoundArticle &a) { return a.periodical; },
            {},
            220},
           {QStringLiteral("Szám"), [](const FoundArticle &a) { return a.number; }, {}, 70},
           {QStringLiteral("Tárgyszó"), [](const FoundArticle &a) { return a.subject; }}},
          this)) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("Tujsagker"));
    setWindowTitle(kCaption);
    // The combo's order must match the Criterion enum, because run() casts the current index
    // straight to it.
    ui->criterion->addItems(PeriodicalSearch::criterionNames());
    ui->titlesGrid->setModel(titles_);
    ui->titlesGrid->horizontalHeader()->setStretchLastSection(false); // the key stays narrow
    ui->issuesGrid->setModel(issues_);
    ui->cardexGrid->setModel(cells_);
    ui->articleCriterion->addItems(PeriodicalSearch::articleCriterionNames());
    // The enum value is used as the list index, so the article list's order and the enum's order
    // must agree.
    ui->articleCriterion->setCurrentIndex(int(PeriodicalSearch::ArticleCriterion::Title));
    ui->articlesGrid->setModel(articles_);
    // Both year fields start at the clock's current year, so the issue and cardex pages first show
    // this year.
    const int year = context.clock.today().year();
    ui->issuesYear->setValue(year);
    ui->cardexYear->setValue(year);

    connect(ui->searchButton, &QPushButton::clicked, this, &Tujsagker::search);
    connect(ui->text, &QLineEdit::returnPressed, this, &Tujsagker::search);
    // All three close buttons close the whole window, whichever page they sit on.
    connect(ui->closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->issuesCloseButton, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->descriptionButton, &QPushButton::clicked, this, &Tujsagker::showDescription);
    connect(ui->printButton, &QPushButton::clicked, this, &Tujsagker::print);
    connect(ui->issuesListButton, &QPushButton::clicked, this, &Tujsagker::listIssues);
    connect(ui->cardexListButton, &QPushButton::clicked, this, &Tujsagker::listCardex);
    connect(ui->articleSearchButton, &QPushButton::clicked, this, &Tujsagker::searchArticles);
    connect(ui->articleText, &QLineEdit::returnPressed, this, &Tujsagker::searchArticles);
    connect(ui->articleShowButton, &QPushButton::clicked, this, &Tujsagker::showArticle);
    connect(ui->articleCloseButton, &QPushButton::clicked, this, &QWidget::close);
    // The pages of issues follow the current title when they are opened.
    connect(ui->pages, &QTabWidget::currentChanged, this, [this](int page) {
        // Index 1 lists the issues and index 2 the cardex; other pages load nothing when opened.
        if (page == 1) listIssues();
        if (page == 2) listCardex();
    });
    // The shown revisions start at -1, so this first render loads titles and articles unless the
    // desk also reports -1.
    render();
    setFocusProxy(ui->text);
    guardWheel(this);
}

Tujsagker::~Tujsagker() = default;

template <typename F> void Tujsagker::run(F &&command) {
    guarded(ctx_.dialogs, [&] {
        PeriodicalSearchInput in;
        // A combo with no current item gives -1, which is clamped to the first criterion.
        in.criterion = PeriodicalSearch::Criterion(std::max(0, ui->criterion->currentIndex()));
        in.text = ui->text->text();
        const QModelIndex row = ui->titlesGrid->currentIndex();
        // -1 tells the desk that no title row is current.
        in.row = row.isValid() ? row.row() : -1;
        in.issuesYear = ui->issuesYear->value();
        in.cardexYear = ui->cardexYear->value();
        in.articleCriterion =
            PeriodicalSearch::ArticleCriterion(std::max(0, ui->articleCriterion->currentIndex()));
        in.articleText = ui->articleText->text();
        const QModelIndex article = ui->articlesGrid->currentIndex();
        in.articleRow = article.isValid() ? article.row() : -1;
        desk_->take(in);
        // The command runs after take(), so it works on the widget values of this very moment.
        command();
    });
    // render() runs after the guarded block whatever the command did, so the grids and buttons
    // follow the desk's state.
    render();
}

void Tujsagker::render() {
    // Only a new search result resets the title grid and puts the cursor on its first row.
    if (desk_->foundRevision() != shownRevision_) {
        shownRevision_ = desk_->foundRevision();
        titles_->setRows(titleColumns(desk_->matchedCaption()), desk_->found());
        if (titles_->rowCount() > 0) ui->titlesGrid->setCurrentIndex(titles_->index(0, 0));
    }
    // Issues and cardex cells are reloaded on every render, whichever command ran.
    issues_->setRows(desk_->issues());
    cells_->setRows(desk_->cells());
    if (desk_->articlesRevision() != shownArticles_) {
        shownArticles_ = desk_->articlesRevision();
        articles_->setRows(desk_->articles());
        if (articles_->rowCount() > 0) ui->articlesGrid->setCurrentIndex(articles_->index(0, 0));
    }
    // Showing an article needs at least one article in the grid.
    ui->articleShowButton->setEnabled(articles_->rowCount() > 0);
    ui->statusLine->setText(desk_->status());
    // Printing needs at least one title.
    ui->printButton->setEnabled(titles_->rowCount() > 0);
}

void Tujsagker::search() {
    run([&] { desk_->search(); });
}

void Tujsagker::listIssues() {
    run([&] { desk_->listIssues(); });
}

void Tujsagker::listCardex() {
    run([&] { desk_->listCardex(); });
}

// The description goes into a new card editor window; the title grid keeps the focus.
void Tujsagker::showDescription() {
    QStringList lines;
    // The card window opens after run() in every case; if the command gave no lines it opens
    // empty.
    run([&] { lines = desk_->description(); });
    auto *card = new Tkatced(ctx_);
    card->appendLines(lines);
    ctx_.shell.openWindow(QStringLiteral("katced"), card);
    card->setWindowTitle(QStringLiteral("Periodika bibliográfiai leírás"));
    ui->titlesGrid->setFocus();
}

void Tujsagker::searchArticles() {
    run([&] { desk_->searchArticles(); });
}

// The article's description goes into a new card editor window; the article grid keeps the
// focus.
void Tujsagker::showArticle() {
    QStringList lines;
    // As with the description, lines stays empty if the command produced none.
    run([&] { lines = desk_->articleDescription(); });
    auto *card = new Tkatced(ctx_);
    card->appendLines(lines);
    ctx_.shell.openWindow(QStringLiteral("katced"), card);
    card->setWindowTitle(QStringLiteral("Cikk bibliográfia"));
    ui->articlesGrid->setFocus();
}

void Tujsagker::print() {
    run([&] {
        report::GridPrint options;
        options.title = kCaption;
        options.orientation = report::Orientation::Landscape;
        // Prints the first four title columns and leaves out the id column.
        options.columns = {0, 1, 2, 3};
        report::previewReport(report::gridReport(*titles_, options), ctx_.dialogs, ctx_.workDir,
                              this);
    });
}

} // namespace kodrix
