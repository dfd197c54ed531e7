/*
 * Window of the old-book search, with a criterion chooser, a search text, a result grid and
 * buttons to search, describe, display, print and save. Every action goes through run, which hands
 * the current criterion and text to the OldSearchDesk, performs the command inside guarded and
 * then renders the desk's view. The desk keeps the search state, and the window only mirrors its
 * view. render refills the grid only when the view's revision changes. The rendering_ flag stops
 * the selection changes render makes from choosing a row again.
 */
#include "ker_rkv.h"

#include "ui_ker_rkv.h"

#include "card_window.h"
#include "command_guard.h"
#include "oldbooks_messages.h"
#include "report_preview.h"
#include "wheel_guard.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QTimer>

namespace kodrix {

namespace {

using Hit = OldBookSearch::Hit;

// The fifth column shows Hit::extra under the caption of the current criterion, so the column list
// is rebuilt from each new view. The constructor starts with Év until the first view arrives.
std::vector<RowModel<Hit>::Column> hitColumns(const QString &criterionCaption) {
    return {
        {QStringLiteral("Jelzet"), [](const Hit &h) { return h.jelzet; }, {}, 64},
        {QStringLiteral("Szerző"), [](const Hit &h) { return h.szerzo; }, {}, 170},
        {QStringLiteral("Cím és egyéb címadatok"), [](const Hit &h) { return h.title; }, {}, 190},
        {QStringLiteral("Kiadás"), [](const Hit &h) { return h.place; }, {}, 198},
        {criterionCaption, [](const Hit &h) { return h.extra; }, {}, 90}};
}

} // namespace

Tker_rkv::Tker_rkv(AppContext &context, QWidget *parent)
    : ModuleWindow(parent), ui(std::make_unique<Ui::Tker_rkv>()), ctx_(context),
      desk_(std::make_unique<OldSearchDesk>(context.db, context.dialogs, context.workDir)),
      model_(new RowModel<Hit>(hitColumns(QStringLiteral("Év")), this)) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("Tker_rkv"));
    setWindowTitle(kCaption);
    ui->criterion->addItems(OldBookSearch::criterionNames());
    // Register number is preselected. NoInsert keeps a text typed into the chooser out of its
    // list, and criterion then reports that text as -1.
    ui->criterion->setCurrentIndex(OldBookSearch::RegisterNumber);
    ui->criterion->setInsertPolicy(QComboBox::NoInsert);
    ui->grid->setModel(model_);
    ui->grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->grid->setEditTriggers(QAbstractItemView::NoEditTriggers);

    connect(ui->searchButton, &QPushButton::clicked, this, &Tker_rkv::search);
    connect(ui->searchText, &QLineEdit::returnPressed, this, &Tker_rkv::search);
    connect(ui->criterion->lineEdit(), &QLineEdit::returnPressed, this, &Tker_rkv::search);
    connect(ui->closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->bibliographyButton, &QPushButton::clicked, this, &Tker_rkv::describe);
    // Display runs an empty command: it only passes the criterion and text on screen to the desk
    // and renders the resulting view.
    connect(ui->displayButton, &QPushButton::clicked, this, [this] { run([] {}); });
    connect(ui->printButton, &QPushButton::clicked, this, &Tker_rkv::printList);
    connect(ui->saveListButton, &QPushButton::clicked, this, &Tker_rkv::saveList);
    // The book chosen follows the current row, by the mouse or the arrow keys.
    connect(ui->grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                // This is skipped while render sets the current row itself, so refilling the grid
                // does not choose a book.
                if (!rendering_) run([&] { desk_->chooseRow(current.row()); });
            });
    connect(ui->grid, &QTableView::doubleClicked, this, &Tker_rkv::describe);
    // A click on the current row chooses it too, as does Enter, which also describes it.
    connect(ui->grid, &QTableView::clicked, this,
            [this](const QModelIndex &index) { run([&] { desk_->chooseRow(index.row()); }); });
    // The filter sees Enter on the grid before the view itself handles it.
    ui->grid->installEventFilter(this);
    setFocusProxy(ui->searchText);
    // The first render shows the desk's initial view and sets the first focus.
    run([] {});
    guardWheel(this);
}

Tker_rkv::~Tker_rkv() = default;

QSize Tker_rkv::sizeHint() const {
    QSize hint = ModuleWindow::sizeHint();
    int columns = 0;
    for (int c = 0; c < model_->columnCount(); ++c)
        columns += model_->columnWidth(c);
    hint.setWidth(std::max(hint.width(), columns + 80));
    // The height leaves room for fifteen rows, the header and 160 pixels for the controls. The
    // width is the sum of the column widths plus 80.
    hint.setHeight(std::max(hint.height(), 15 * ui->grid->verticalHeader()->defaultSectionSize() +
                                               ui->grid->horizontalHeader()->sizeHint().height() +
                                               160));
    return hint;
}

bool Tker_rkv::eventFilter(QObject *watched, QEvent *event) {
    if (watched == ui->grid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Enter or Return with a current cell describes the book and is consumed. Without a
        // current cell, the key goes on to the base filter.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && ui->grid->currentIndex().isValid()) {
            describe();
            return true;
        }
    }
    return ModuleWindow::eventFilter(watched, event);
}

// The chosen criterion; -1 when the chooser holds a text of its own.
int Tker_rkv::criterion() const {
    // MatchFixedString compares without regard to case, so a typed criterion name in any case
    // counts as that criterion. The chooser's index serves as the OldBookSearch criterion number,
    // as the RegisterNumber preselection relies on.
    const int index = ui->criterion->findText(ui->criterion->currentText(), Qt::MatchFixedString);
    return index;
}

template <typename F> void Tker_rkv::run(F &&command) {
    // The desk gets the chooser's criterion and the search text before every command, so each
    // command works on what is on screen.
    guarded(ctx_.dialogs, [&] {
        desk_->take(criterion(), ui->searchText->text());
        command();
    });
    render(desk_->view());
}

void Tker_rkv::render(const OldSearchView &v) {
    // rendering_ is true only for the length of render and gets its old value back on every way
    // out.
    const QScopedValueRollback<bool> rendering(rendering_, true);
    // A view with the same revision leaves the grid untouched, so the current row the librarian
    // moved to survives the renders that choosing a row causes.
    if (v.revision != shownRevision_) {
        shownRevision_ = v.revision;
        model_->setRows(hitColumns(v.criterionCaption), *v.hits);
        for (int c = 0; c < model_->columnCount(); ++c)
            ui->grid->setColumnWidth(c, model_->columnWidth(c));
        // The arrow keys start from the first row; the book is chosen when a row is.
        if (model_->rowCount() > 0) ui->grid->setCurrentIndex(model_->index(0, 0));
    }
    ui->bibliographyButton->setEnabled(v.commands.describe);
    ui->displayButton->setEnabled(v.commands.describe);
    // Focus::None leaves the focus wherever it is.
    switch (v.focus) {
    case OldSearchDesk::Focus::None:
        break;
    case OldSearchDesk::Focus::SearchText:
        ui->searchText->setFocus();
        break;
    case OldSearchDesk::Focus::Grid:
        ui->grid->setFocus();
        break;
    }
}

void Tker_rkv::search() {
    run([&] { desk_->search(); });
}

void Tker_rkv::describe() {
    // lines stays empty when the desk describes nothing or the command does not reach describe,
    // and then no card opens.
    std::optional<DisplayLines> lines;
    run([&] {
        // The current row is chosen first, so Enter or a double click describes the row under the
        // cursor.
        if (const QModelIndex current = ui->grid->currentIndex(); current.isValid())
            desk_->chooseRow(current.row());
        lines = desk_->describe();
    });
    if (!lines) return;
    openCardWindow(ctx_, *lines, msg::kOldBookDescriptionCaption,
                   QStringLiteral("Times New Roman"));
    // The grid keeps the focus, so that the librarian goes on through the result.
    ui->grid->setFocus();
    // The grid takes the focus again once the event loop runs, in case the card window took it
    // after opening.
    QTimer::singleShot(0, this, [this] { ui->grid->setFocus(); });
}

void Tker_rkv::printList() {
    // previewReport is called inside run, so the printout reflects the criterion and text just
    // handed to the desk.
    run([&] { report::previewReport(desk_->printout(), ctx_.dialogs, ctx_.workDir, this); });
}

void Tker_rkv::saveList() {
    run([&] { desk_->saveList(); });
}

} // namespace kodrix
