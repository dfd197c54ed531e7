/*
 * The catalogue search window, which keeps no search state of its own: each command reads the form
 * into a SearchInput, hands it to SearchDesk, runs one desk call and draws the desk's view back
 * onto the form and the grid. All slots go through run, so the desk always sees the form as it is
 * at that moment. The grid reloads its rows only when the desk's result revision changes. Each
 * column is fitted to its content, and the title column takes the width left over. Listings, cards
 * and bibliographies open in card windows, the long ones behind a progress dialog.
 */
#include "kereskv.h"

#include "ui_kereskv.h"

#include "card_window.h"
#include "command_guard.h"
#include "field_text.h"
#include "report_preview.h"
#include "vocabulary.h"
#include "wheel_guard.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QProgressDialog>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTimer>

namespace kodrix {

namespace {

// The column that takes the free width of the grid; with fewer than four columns nothing is
// stretched.
constexpr int kTitleColumn = 3;
// The number of result rows sizeHint makes room for.
constexpr int kRowsShown = 20;

} // namespace

// The model has this window as its Qt parent, so the window deletes it; the desk gets the
// context's database, dialogs, clock and working folder, and the index.
Tkereskv::Tkereskv(AppContext &context, CatalogueIndex *index, QWidget *parent)
    : ModuleWindow(parent), ui(std::make_unique<Ui::Tkereskv>()), ctx_(context),
      desk_(std::make_unique<SearchDesk>(context.db, context.dialogs, context.clock,
                                         context.workDir, index)),
      model_(new ResultModel({}, this)) {
    ui->setupUi(this);
    setWindowTitle(kCaption);

    // The mode's position in this list is what typed() sends as Request::mode, so the order of
    // modeNames() must follow the Mode values.
    ui->modeList->addItems(CatalogueSearch::modeNames());
    // "Mind" at index 0 stands for every type; typed() sends an empty type for it.
    ui->typeList->addItems(QStringList{QStringLiteral("Mind")} + vocab::catalogueTypes());
    // Only the "everywhere" entry at first; render fills in the locations the view lists.
    ui->locationList->addItem(QStringLiteral("Mindenhol"));
    // The two entries as wide as the thirty characters they take.
    for (QLineEdit *entry : {ui->searchText, ui->secondTerm})
        entry->setMinimumWidth(fontMetrics().averageCharWidth() * 32);

    ui->grid->setModel(model_);
    // Resizes of the viewport re-fit the title column, in eventFilter.
    ui->grid->viewport()->installEventFilter(this);

    connect(ui->searchButton, &QPushButton::clicked, this, &Tkereskv::search);
    connect(ui->searchText, &QLineEdit::returnPressed, this, &Tkereskv::search);
    connect(ui->secondTerm, &QLineEdit::returnPressed, this, &Tkereskv::search);
    connect(ui->newestButton, &QPushButton::clicked, this, &Tkereskv::showNewest);
    connect(ui->closeButton, &QPushButton::clicked, this, &QWidget::close);
    // A new mode runs no desk command: the desk takes the new input, and the render turns the
    // second term on or off.
    connect(ui->modeList, &QComboBox::currentIndexChanged, this, [this] { run([] {}); });
    // The row chosen follows the current row, by the mouse or the arrow keys.
    connect(ui->grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &Tkereskv::chooseRow);
    // Enter on the grid is caught in eventFilter.
    ui->grid->installEventFilter(this);
    connectDisplays();
    setFocusProxy(ui->searchText);

    // The desk starts from the form's first contents and is drawn once before the window shows.
    run([&] { desk_->start(); });
    guardWheel(this);
}

Tkereskv::~Tkereskv() = default;

// take comes before the command, so the command works on what is typed now; the view is rendered
// after the guarded block returns.
template <typename F> void Tkereskv::run(F &&command) {
    guarded(ctx_.dialogs, [&] {
        desk_->take(typed());
        command();
    });
    render(desk_->view());
}

SearchInput Tkereskv::typed() const {
    SearchInput in;
    CatalogueSearch::Request &r = in.request;
    r.mode = ui->modeList->currentIndex();
    r.text = ui->searchText->text();
    r.second = ui->secondTerm->text();
    // Exact wins over prefix; with neither checked the text matches anywhere.
    r.match = ui->exact->isChecked()    ? CatalogueSearch::Match::Exact
              : ui->prefix->isChecked() ? CatalogueSearch::Match::Prefix
                                        : CatalogueSearch::Match::Anywhere;
    // Index 0 is the "Mindenhol" or "Mind" entry, sent as an empty string, which the request reads
    // as no narrowing.
    r.location = ui->locationList->currentIndex() > 0 ? ui->locationList->currentText() : QString();
    r.type = ui->typeList->currentIndex() > 0 ? ui->typeList->currentText() : QString();
    const QModelIndex current = ui->grid->currentIndex();
    // -1 when the grid has no current row.
    in.row = current.isValid() ? current.row() : -1;
    for (const QModelIndex &index : ui->grid->selectionModel()->selectedRows())
        in.selectedRows.append(index.row());
    // A logged-in session counts the search as a librarian's.
    in.librarian = ctx_.session.loggedIn;
    return in;
}

void Tkereskv::render(const SearchView &v) {
    // A new result moves the current row without a row being chosen.
    const QScopedValueRollback<bool> rendering(rendering_, true);
    // "Mindenhol" stays first, so index 0 keeps meaning every location.
    showItems(ui->locationList, QStringList{QStringLiteral("Mindenhol")} + v.locations);
    ui->secondTerm->setEnabled(v.commands.secondTerm);
    // With the same revision the rows, selection and column widths stay as they are; only the
    // labels and buttons are updated.
    if (v.resultRevision != shownResult_) {
        shownResult_ = v.resultRevision;
        model_->setRows(resultColumns(*v.result, v.columns), v.result->rows);
        for (int c = 0; c < model_->columnCount(); ++c)
            ui->grid->setColumnHidden(c, v.columns.hidden.contains(c));
        fitColumns();
    }
    ui->hitCount->setText(v.hitCount);
    ui->cardButton->setEnabled(v.commands.card);
    ui->listButton->setEnabled(v.commands.card);
    if (v.focus == SearchDesk::Focus::SearchText) ui->searchText->setFocus();
}

// Example: a 24 px header, 20 rows of 30 px, a 1 px frame and a 16 px scroll bar need 24+600+2+16
// = 642 px; if the grid asks for 192, the window hint grows by 450.
QSize Tkereskv::sizeHint() const {
    QSize hint = ModuleWindow::sizeHint();
    const QTableView *grid = ui->grid;
    const int rows = grid->horizontalHeader()->sizeHint().height() +
                     kRowsShown * grid->verticalHeader()->defaultSectionSize() +
                     2 * grid->frameWidth() + grid->horizontalScrollBar()->sizeHint().height();
    hint.rheight() += std::max(0, rows - grid->sizeHint().height());
    hint.setWidth(std::max(hint.width(), fontMetrics().averageCharWidth() * 220));
    return hint;
}

bool Tkereskv::eventFilter(QObject *watched, QEvent *event) {
    // The title column follows the viewport as the window is resized.
    if (watched == ui->grid->viewport() && event->type() == QEvent::Resize) fillTitleColumn();
    // Enter on a row opens its record listing.
    if (watched == ui->grid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // The key is consumed only when there is a current row; otherwise the grid handles it.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && ui->grid->currentIndex().isValid()) {
            openListing();
            return true;
        }
    }
    return ModuleWindow::eventFilter(watched, event);
}

// Each column as wide as its header and its content (up to a limit), the title column
// taking whatever room is left.
void Tkereskv::fitColumns() {
    // In Interactive mode the user can drag the columns, and resizeSection still works from code.
    QHeaderView *header = ui->grid->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    ui->grid->resizeColumnsToContents();
    // Content widths are capped at 45 average characters.
    const int widest = fontMetrics().averageCharWidth() * 45;
    for (int c = 0; c < model_->columnCount(); ++c)
        if (header->sectionSize(c) > widest) header->resizeSection(c, widest);
    // Taken before fillTitleColumn, so the title never shrinks below its own fitted width.
    titleWidth_ = header->sectionSize(kTitleColumn);
    fillTitleColumn();
}

void Tkereskv::fillTitleColumn() {
    if (model_->columnCount() <= kTitleColumn) return;
    QHeaderView *header = ui->grid->horizontalHeader();
    int others = 0;
    for (int c = 0; c < model_->columnCount(); ++c)
        if (c != kTitleColumn && !header->isSectionHidden(c)) others += header->sectionSize(c);
    // Example: viewport 1000, other columns 700, title 250 gives 300; with other columns at 900
    // the title keeps 250 and the grid scrolls.
    header->resizeSection(kTitleColumn,
                          std::max(titleWidth_, ui->grid->viewport()->width() - others));
}

void Tkereskv::search() {
    run([&] { desk_->search(); });
}

void Tkereskv::showNewest() {
    run([&] { desk_->showNewest(); });
}

void Tkereskv::chooseRow() {
    // Row moves caused by render itself are ignored.
    if (!rendering_) run([&] { desk_->chooseRow(); });
}

void Tkereskv::openListing() {
    run([&] {
        // The row Enter was pressed on becomes the desk's row before the listing is built.
        desk_->chooseRow();
        openCard(desk_->listing());
    });
}

// A double click opens the row's card.
void Tkereskv::openRow() {
    run([&] {
        desk_->chooseRow();
        // The card opens only if the view allows cards for the row just chosen.
        if (desk_->view().commands.card) openCard(desk_->cards(progress()));
    });
}

void Tkereskv::connectDisplays() {
    connect(ui->listButton, &QPushButton::clicked, this, &Tkereskv::showListing);
    connect(ui->cardButton, &QPushButton::clicked, this, &Tkereskv::showCards);
    connect(ui->grid, &QTableView::doubleClicked, this, &Tkereskv::openRow);
    connect(ui->bibliographyButton, &QPushButton::clicked, this, &Tkereskv::showBibliography);
    connect(ui->printButton, &QPushButton::clicked, this, &Tkereskv::printList);
    connect(ui->saveListButton, &QPushButton::clicked, this, &Tkereskv::saveList);
    connect(ui->saveButton, &QPushButton::clicked, this, &Tkereskv::saveDelimited);
    const std::pair<QPushButton *, ResultLists::FixedList> lists[] = {
        {ui->avListButton, ResultLists::AvFilms},
        {ui->musicCdButton, ResultLists::MusicCds},
        {ui->audiobookButton, ResultLists::Audiobooks},
        {ui->audiobookTapeButton, ResultLists::AudiobookTapes},
        {ui->audiobookCdButton, ResultLists::AudiobookCds},
        {ui->euButton, ResultLists::EuMaterial},
        {ui->bookListButton, ResultLists::Books}};
    int widest = 0;
    for (const auto &[button, list] : lists) {
        // The init-capture copies the structured binding, which a C++17 lambda cannot capture.
        connect(button, &QPushButton::clicked, this, [this, list = list] { saveFixedList(list); });
        widest = std::max(widest, button->sizeHint().width());
    }
    // The list buttons as one column of equal buttons at the left, not stretched across the page.
    for (const auto &[button, list] : lists) {
        // Every list button gets the widest button's width plus four average characters.
        button->setMinimumWidth(widest + fontMetrics().averageCharWidth() * 4);
        ui->listLayout->setAlignment(button, Qt::AlignLeft);
    }
}

// The lines go into a new card editor window, the headings in bold; the grid keeps the focus.
void Tkereskv::openCard(const std::optional<SearchCard> &shown) {
    // Deleting the progress dialog closes it, whether or not a card follows; no card means nothing
    // to open.
    progress_.reset();
    if (!shown) return;
    openCardWindow(ctx_, shown->lines, shown->caption);
    // The new window takes the focus when the work area activates it; the grid gets it back,
    // so that the librarian goes on through the result.
    ui->grid->setFocus();
    // The zero timer runs after the event loop has activated the new window and takes the focus
    // back to the grid.
    QTimer::singleShot(0, this, [this] { ui->grid->setFocus(); });
}

RecordDisplay::Progress Tkereskv::progress() {
    progress_.reset();
    // The dialog is made on the first call, with total as its maximum, and is kept in progress_
    // until openCard. It shows only after 700 ms. Returning false after Cancel tells the builder
    // to stop.
    return [this](int done, int total) {
        if (!progress_) {
            progress_ = std::make_unique<QProgressDialog>(
                QStringLiteral("Bibliográfiai leírások készítése..."), QStringLiteral("Mégsem"), 0,
                total, this);
            progress_->setWindowModality(Qt::WindowModal);
            progress_->setMinimumDuration(700);
        }
        progress_->setValue(done);
        return !progress_->wasCanceled();
    };
}

void Tkereskv::showListing() {
    run([&] { openCard(desk_->listing()); });
}

void Tkereskv::showCards() {
    run([&] { openCard(desk_->cards(progress())); });
}

void Tkereskv::showBibliography() {
    run([&] { openCard(desk_->bibliography(progress())); });
}

void Tkereskv::printList() {
    run([&] { report::previewReport(desk_->printout(), ctx_.dialogs, ctx_.workDir, this); });
}

void Tkereskv::saveList() {
    run([&] { desk_->saveList(); });
}

void Tkereskv::saveDelimited() {
    run([&] { desk_->saveDelimited(); });
}

void Tkereskv::saveFixedList(ResultLists::FixedList list) {
    run([&] { desk_->saveFixedList(list); });
}

} // namespace kodrix
