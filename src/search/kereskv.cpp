#include "kereskv.h"
#include "ui_kereskv.h"

#include "command_guard.h"
#include "katced.h"
#include "library_lists.h"
#include "library_settings.h"
#include "report_preview.h"
#include "text_file.h"
#include "value_text.h"
#include "vocabulary.h"
#include "wheel_guard.h"

#include <QDir>
#include <QEvent>
#include <QHeaderView>
#include <QProgressDialog>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

namespace kodrix {

namespace {

constexpr int kTitleColumn = 3;
constexpr int kRowsShown = 20;

} // namespace

Tkereskv::Tkereskv(AppContext &context, QWidget *parent)
    : ModuleWindow(parent), ui(std::make_unique<Ui::Tkereskv>()), ctx_(context),
      search_(context.db), model_(new ResultModel({}, this)) {
    ui->setupUi(this);
    setWindowTitle(kCaption);

    ui->modeList->addItems(CatalogueSearch::modeNames());
    ui->typeList->addItems(QStringList{QStringLiteral("Mind")} + vocab::catalogueTypes());
    ui->locationList->addItem(QStringLiteral("Mindenhol"));
    // The two entries as wide as the thirty characters they take.
    for (QLineEdit *entry : {ui->searchText, ui->secondTerm})
        entry->setMinimumWidth(fontMetrics().averageCharWidth() * 32);

    ui->grid->setModel(model_);
    ui->grid->viewport()->installEventFilter(this);

    connect(ui->searchButton, &QPushButton::clicked, this, &Tkereskv::search);
    connect(ui->searchText, &QLineEdit::returnPressed, this, &Tkereskv::search);
    connect(ui->secondTerm, &QLineEdit::returnPressed, this, &Tkereskv::search);
    connect(ui->newestButton, &QPushButton::clicked, this, &Tkereskv::showNewest);
    connect(ui->closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->modeList, &QComboBox::currentIndexChanged, this, &Tkereskv::modeChanged);
    connect(ui->grid, &QTableView::clicked, this, &Tkereskv::rowClicked);
    connectDisplays();
    setFocusProxy(ui->searchText);

    guarded(ctx_.dialogs, [&] {
        ui->locationList->addItems(locationNames(ctx_.db));
        if (const auto settings = LibrarySettings(ctx_.db).load()) libraryCode_ = settings->kvtkod;
    });
    showResult({}, CatalogueSearch::columnsOf({}, CatalogueSearch::Author, false));
    modeChanged();
    guardWheel(this);
}

Tkereskv::~Tkereskv() = default;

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
    if (watched == ui->grid->viewport() && event->type() == QEvent::Resize) fillTitleColumn();
    return ModuleWindow::eventFilter(watched, event);
}

void Tkereskv::modeChanged() {
    ui->secondTerm->setEnabled(CatalogueSearch::takesSecondTerm(ui->modeList->currentIndex()));
}

void Tkereskv::showResult(CatalogueSearch::Result result, const CatalogueSearch::Columns &columns) {
    const int count = std::max<int>(int(result.columns.size()), int(columns.captions.size()));
    std::vector<ResultModel::Column> shown;
    for (int c = 0; c < count; ++c)
        shown.push_back({columns.captions.value(c),
                         [c](const QVariantList &row) { return db::dateText(row.value(c)); }});
    model_->setRows(std::move(shown), result.rows);
    result_ = std::move(result);
    for (int c = 0; c < model_->columnCount(); ++c)
        ui->grid->setColumnHidden(c, columns.hidden.contains(c));
    ui->hitCount->setText(QStringLiteral("%1 db").arg(model_->rowCount()));
    ui->cardButton->setEnabled(false);
    ui->listButton->setEnabled(false);
    fitColumns();
}

// Each column as wide as its header and its content (up to a limit), the title column
// taking whatever room is left.
void Tkereskv::fitColumns() {
    QHeaderView *header = ui->grid->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    ui->grid->resizeColumnsToContents();
    const int widest = fontMetrics().averageCharWidth() * 45;
    for (int c = 0; c < model_->columnCount(); ++c)
        if (header->sectionSize(c) > widest) header->resizeSection(c, widest);
    titleWidth_ = header->sectionSize(kTitleColumn);
    fillTitleColumn();
}

void Tkereskv::fillTitleColumn() {
    if (model_->columnCount() <= kTitleColumn) return;
    QHeaderView *header = ui->grid->horizontalHeader();
    int others = 0;
    for (int c = 0; c < model_->columnCount(); ++c)
        if (c != kTitleColumn && !header->isSectionHidden(c)) others += header->sectionSize(c);
    header->resizeSection(kTitleColumn,
                          std::max(titleWidth_, ui->grid->viewport()->width() - others));
}

CatalogueSearch::Request Tkereskv::request() const {
    CatalogueSearch::Request r;
    r.mode = ui->modeList->currentIndex();
    r.text = ui->searchText->text();
    r.second = ui->secondTerm->isEnabled() ? ui->secondTerm->text() : QString();
    r.match = ui->exact->isChecked()    ? CatalogueSearch::Match::Exact
              : ui->prefix->isChecked() ? CatalogueSearch::Match::Prefix
                                        : CatalogueSearch::Match::Anywhere;
    r.location = ui->locationList->currentIndex() > 0 ? ui->locationList->currentText() : QString();
    r.type = ui->typeList->currentIndex() > 0 ? ui->typeList->currentText() : QString();
    return r;
}

void Tkereskv::search() {
    selection_ = 0;
    const CatalogueSearch::Request r = request();
    if (const QString refusal = CatalogueSearch::refusal(r); !refusal.isEmpty()) {
        ctx_.dialogs.message(refusal);
        ui->searchText->setFocus();
        return;
    }
    guarded(ctx_.dialogs, [&] {
        CatalogueSearch::Result result = search_.run(r);
        if (r.mode == CatalogueSearch::InventoryNumber) selection_ = 1;
        resultMode_ = r.mode;
        const auto columns = CatalogueSearch::columnsOf(
            result, r.mode, ui->typeList->currentText() == vocab::kAudio);
        showResult(std::move(result), columns);
        // Counted as a librarian's search only while one is logged in.
        search_.count(ctx_.clock.today(), ctx_.session.loggedIn);
    });
}

void Tkereskv::showNewest() {
    guarded(ctx_.dialogs, [&] {
        const CatalogueSearch::Request r = request();
        CatalogueSearch::Result result = search_.newest(libraryCode_, r.type, r.location);
        const auto columns = CatalogueSearch::newestColumns(result);
        resultMode_ = -1;
        showResult(std::move(result), columns);
    });
}

void Tkereskv::rowClicked(const QModelIndex &index) {
    if (!index.isValid()) return;
    const auto &result = result_;
    int idColumn = -1;
    for (int i = result.columns.size() - 1; i >= 0; --i)
        if (result.columns.at(i).compare(QLatin1String("id"), Qt::CaseInsensitive) == 0)
            idColumn = i;
    if (idColumn < 0) return;
    selection_ = result.rows.at(index.row()).at(idColumn).toLongLong();
    ui->cardButton->setEnabled(true);
    ui->listButton->setEnabled(true);
}

void Tkereskv::connectDisplays() {
    connect(ui->listButton, &QPushButton::clicked, this, &Tkereskv::showListing);
    connect(ui->cardButton, &QPushButton::clicked, this, &Tkereskv::showCards);
    connect(ui->grid, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        rowClicked(index);
        if (ui->cardButton->isEnabled()) showCards();
    });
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
        connect(button, &QPushButton::clicked, this, [this, list = list] { saveFixedList(list); });
        widest = std::max(widest, button->sizeHint().width());
    }
    // The list buttons as one column of equal buttons at the left, not stretched across the page.
    for (const auto &[button, list] : lists) {
        button->setMinimumWidth(widest + fontMetrics().averageCharWidth() * 4);
        ui->listLayout->setAlignment(button, Qt::AlignLeft);
    }
}

QList<qint64> Tkereskv::keysOf(const QList<int> &rows) const {
    const auto &result = result_;
    int idColumn = -1;
    for (int i = result.columns.size() - 1; i >= 0; --i)
        if (result.columns.at(i).compare(QLatin1String("id"), Qt::CaseInsensitive) == 0)
            idColumn = i;
    QList<qint64> keys;
    if (idColumn < 0) return keys;
    for (int row : rows)
        keys.append(result.rows.at(row).at(idColumn).toLongLong());
    return keys;
}

// The lines go into a new card editor window, the headings in bold; the grid keeps the focus.
void Tkereskv::openCard(const DisplayLines &lines, const QString &caption) {
    auto *card = new Tkatced(ctx_);
    QTextEdit *editor = card->editor();
    QTextCursor cursor(editor->document());
    QTextCharFormat plain;
    plain.setFontWeight(QFont::Normal);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0) cursor.insertBlock(QTextBlockFormat(), plain);
        cursor.insertText(lines.at(i).text, lines.at(i).bold ? bold : plain);
    }
    editor->moveCursor(QTextCursor::Start);
    editor->setCurrentCharFormat(plain);
    editor->document()->setModified(false);
    if (!caption.isEmpty()) card->setWindowTitle(caption);
    ctx_.shell.openWindow(QStringLiteral("katced"), card);
    if (!caption.isEmpty()) card->setWindowTitle(caption);
    // The new window takes the focus when the work area activates it; the grid gets it back,
    // so that the librarian goes on through the result.
    ui->grid->setFocus();
    QTimer::singleShot(0, this, [this] { ui->grid->setFocus(); });
}

// Builds a long text with a progress window that shows when it takes more than a moment.
DisplayLines
Tkereskv::withProgress(const std::function<DisplayLines(const RecordDisplay::Progress &)> &build,
                       int total) {
    QProgressDialog progress(QStringLiteral("Bibliográfiai leírások készítése..."),
                             QStringLiteral("Mégsem"), 0, total, this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(700);
    return build([&](int done, int) {
        progress.setValue(done);
        return !progress.wasCanceled();
    });
}

void Tkereskv::showListing() {
    guarded(ctx_.dialogs, [&] { openCard(RecordDisplay(ctx_.db).listing(selection_), QString()); });
}

void Tkereskv::showCards() {
    guarded(ctx_.dialogs, [&] {
        QList<int> rows;
        for (const QModelIndex &index : ui->grid->selectionModel()->selectedRows())
            rows.append(index.row());
        std::sort(rows.begin(), rows.end());
        QList<qint64> keys = keysOf(rows);
        if (keys.isEmpty() && selection_ > 0 && ui->cardButton->isEnabled()) keys = {selection_};
        RecordDisplay display(ctx_.db);
        const DisplayLines lines = withProgress(
            [&](const RecordDisplay::Progress &p) {
                return display.cards(keys, [&](int done, int total) {
                    selection_ = keys.at(done - 1);
                    return p(done, total);
                });
            },
            int(keys.size()));
        openCard(lines, RecordDisplay::kCardCaption);
    });
}

void Tkereskv::showBibliography() {
    guarded(ctx_.dialogs, [&] {
        QList<int> rows;
        for (int r = 0; r < model_->rowCount(); ++r)
            rows.append(r);
        const QList<qint64> keys = keysOf(rows);
        RecordDisplay display(ctx_.db);
        const DisplayLines lines = withProgress(
            [&](const RecordDisplay::Progress &p) { return display.bibliography(keys, p); },
            int(keys.size()));
        openCard(lines, RecordDisplay::kCardCaption);
    });
}

void Tkereskv::printList() {
    guarded(ctx_.dialogs, [&] {
        report::previewReport(ResultLists::printout(result_), ctx_.dialogs, ctx_.workDir, this);
    });
}

bool Tkereskv::saveLines(const QString &name, const QStringList &lines) {
    QString path =
        ctx_.dialogs.saveFileName(QStringLiteral("Mentés"), QDir(ctx_.workDir).filePath(name),
                                  QStringLiteral("Text File (*.txt)"));
    if (path.isEmpty()) return false;
    if (!path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)) path += QStringLiteral(".txt");
    QString error;
    if (!writeWin1250File(path, lines, LineEnd::CrLf, &error)) {
        ctx_.dialogs.error(QStringLiteral("A fájl nem írható: %1\n%2").arg(path, error));
        return false;
    }
    return true;
}

void Tkereskv::saveList() {
    guarded(ctx_.dialogs, [&] {
        saveLines(ResultLists::kDefaultName,
                  ResultLists::listFile(result_, resultMode_, selection_));
    });
}

void Tkereskv::saveDelimited() {
    guarded(ctx_.dialogs, [&] {
        saveLines(ResultLists::kDefaultName, ResultLists::delimitedFile(result_, resultMode_));
    });
}

void Tkereskv::saveFixedList(ResultLists::FixedList list) {
    guarded(ctx_.dialogs, [&] {
        CatalogueSearch::Result result = ResultLists(ctx_.db).run(list);
        const QStringList lines = ResultLists::fixedListFile(list, result);
        const auto columns = CatalogueSearch::namedColumns(result);
        selection_ = 0;
        resultMode_ = -1;
        showResult(std::move(result), columns);
        const QString name = ResultLists::info(list).defaultName;
        // A list without a name of its own offers the name the last list was saved under.
        if (saveLines(name.isEmpty() ? lastListName_ : name, lines) && !name.isEmpty())
            lastListName_ = name;
    });
}

} // namespace kodrix
