/*
 * Builds the visitor log window: four tab pages, each a LogPage driving its own LogDesk subclass.
 * LogPage wires the shared grid, the list, new, save and delete buttons, and an optional summary
 * grid and record form. Each page adds its own widgets and supplies take, which hands its filter
 * fields to the desk, and renderPage. Every command runs through run: an open grid edit is dealt
 * with first, take and the command run inside guarded, and render redraws only the parts whose
 * revision or current row changed. Closing asks first when any page has rows not yet stored.
 */
#include "latogato.h"

#include "ui_latogato_programmes.h"
#include "ui_latogato_remote.h"
#include "ui_latogato_trainings.h"
#include "ui_latogato_visitors.h"

#include "command_guard.h"
#include "dates.h"
#include "grid.h"
#include "list_model.h"
#include "record_form.h"
#include "report_preview.h"
#include "wheel_guard.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kodrix {

// The common page.

LogPage::LogPage(AppContext &context, std::unique_ptr<LogDesk> desk, QWidget *parent)
    : QWidget(parent), ctx_(context), desk_(std::move(desk)) {}

LogPage::~LogPage() = default;

// Reports whether the desk's book has rows that are not yet stored. The window's close guard asks
// this of every page.
bool LogPage::hasPendingRows() const {
    return desk_->book().rows().hasPendingRows();
}

// Must be called after setupUi, because it looks up the four common buttons by object name. Every
// page's form needs buttons named listButton, newButton, saveButton and deleteButton.
void LogPage::setUp(Grid *grid, Grid *summary, const QStringList &formColumns, bool editableGrid) {
    grid_ = grid;
    model_ = new ListModel(desk_->book().rows(), this);
    grid_->setModel(model_);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    if (!editableGrid)
        grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    else
        model_->setEditableColumns({});
    // Moving the grid's current row tells the desk which row is chosen, or -1 when there is none.
    // render blocks these signals while it moves the row itself, so its own moves never come back
    // as choose calls.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                run([&] { desk_->choose(current.isValid() ? current.row() : -1); });
            });
    // The commands every page has, by their buttons' names.
    const std::pair<const char *, void (LogDesk::*)()> commands[] = {
        {"listButton", &LogDesk::list},
        {"newButton", &LogDesk::add},
        {"saveButton", &LogDesk::save},
        {"deleteButton", &LogDesk::remove}};
    for (const auto &[name, command] : commands)
        connect(findChild<QPushButton *>(QLatin1String(name)), &QPushButton::clicked, this,
                [this, command] { run([&] { (desk_.get()->*command)(); }); });
    // Only pages given a summary grid get a summary model, and render checks summary_ before using
    // it.
    if (summary) {
        summary_ = new TextRowModel({}, this);
        summary->setModel(summary_);
    }
    // A form is made only when columns are given. Each field edit goes to the desk at once and
    // then only renderPage runs, not render, so the grid and the form are not redrawn while the
    // user types.
    if (!formColumns.isEmpty()) {
        form_ = new RecordForm(this, formColumns, this);
        connect(form_, &RecordForm::edited, this, [this](const QString &column) {
            desk_->edit(column, form_->text(column));
            renderPage(desk_->view());
        });
    }
}

template <typename F> void LogPage::run(F &&command) {
    // Any edit still open in the grid is dealt with before take, so that the desk is handed the
    // page as it stands.
    commitGridEdit();
    guarded(ctx_.dialogs, [&] {
        take();
        command();
    });
    // render follows whether or not the command succeeded.
    render();
}

void LogPage::render() {
    const LogView v = desk_->view();
    // A new revision means the rows changed, so the model reloads. shownCurrent_ is reset to -2 so
    // that the current row and the form are shown again after the reload.
    if (v.revision != shownRevision_) {
        shownRevision_ = v.revision;
        shownCurrent_ = -2;
        const QSignalBlocker quiet(grid_->selectionModel());
        model_->reload();
    }
    if (v.current != shownCurrent_) {
        shownCurrent_ = v.current;
        const QSignalBlocker quiet(grid_->selectionModel());
        // A current row outside the model's rows, such as -1, clears the grid's current index.
        if (v.current >= 0 && v.current < model_->rowCount()) {
            grid_->setCurrentIndex(model_->index(v.current, 0));
            grid_->scrollTo(model_->index(v.current, 0));
        } else {
            grid_->setCurrentIndex({});
        }
        // The viewport is repainted here because the selection model's signals were blocked while
        // the current index moved.
        grid_->viewport()->update();
        if (form_) form_->show(v.form);
    }
    // summaryRevision gates the refill of the summary model in the same way.
    if (summary_ && v.summaryRevision != shownSummary_) {
        shownSummary_ = v.summaryRevision;
        summary_->setRows(textColumns(v.summary.captions), v.summary.rows);
    }
    renderPage(v);
}

void LogPage::commitGridEdit() {
    // Acts only when the focused widget lies inside the grid's viewport, where an open cell editor
    // sits. It then clears and restores the current index with the selection model's signals
    // blocked, so this never reaches choose.
    QWidget *typing = QApplication::focusWidget();
    if (!grid_ || !typing || !grid_->viewport()->isAncestorOf(typing)) return;
    const QModelIndex current = grid_->currentIndex();
    const QSignalBlocker quiet(grid_->selectionModel());
    grid_->setCurrentIndex(QModelIndex());
    grid_->setCurrentIndex(current);
}

namespace {

// Each box is set to the clock's current year.
void fillYears(const AppContext &ctx, std::initializer_list<QSpinBox *> boxes) {
    for (QSpinBox *box : boxes)
        box->setValue(ctx.clock.today().year());
}

// Width c goes to column c, and columns beyond the list keep their width.
void setWidths(Grid *grid, const QList<int> &widths) {
    for (int c = 0; c < widths.size(); ++c)
        grid->setColumnWidth(c, widths.at(c));
}

// A fixed list with an empty first entry: nothing chosen yet.
void fillChoices(QComboBox *box, const QStringList &values) {
    box->addItem(QString());
    box->addItems(values);
}

} // namespace

// "Látogatók".

VisitorsPage::VisitorsPage(AppContext &context, QWidget *parent)
    : LogPage(context, std::make_unique<VisitorsDesk>(context.db, context.dialogs, context.clock),
              parent),
      ui(std::make_unique<Ui::LatogatoVisitors>()) {
    // The static_cast holds because the constructor just handed LogPage a VisitorsDesk. The page
    // keeps this typed pointer for its own commands.
    desk_ = static_cast<VisitorsDesk *>(&desk());
    // setupUi has to run before setUp, which finds the buttons by name.
    ui->setupUi(this);
    fillYears(ctx_, {ui->year});
    ui->period->addItems(VisitorsDesk::periodNames());
    // The period index is month - 1, so in March it is 2.
    ui->period->setCurrentIndex(ctx_.clock.today().month() - 1);
    ui->groupsOnly->setChecked(true);
    // The librarian list starts with an empty entry, as fillChoices also does.
    ui->kvtaros->addItem(QString());
    ui->kvtaros->addItems(librarianNames(ctx_.db));
    setUp(ui->visitGrid, ui->totalGrid,
          {QStringLiteral("id"), QStringLiteral("datum"), QStringLiteral("nev"),
           QStringLiteral("tema"), QStringLiteral("kvtaros"), QStringLiteral("lszam1"),
           QStringLiteral("lszam2"), QStringLiteral("lszam3"), QStringLiteral("lszam4"),
           QStringLiteral("lszam5"), QStringLiteral("lszam6")},
          false);
    setWidths(ui->visitGrid, {80, 220, 200, 120, 45, 45, 45, 45, 45, 45, 80});
    connect(ui->findButton, &QPushButton::clicked, this, [this] { run([&] { desk_->find(); }); });
    // Enter in the barcode field runs find and then selects the text, so the next scan replaces
    // it.
    connect(ui->barcode, &QLineEdit::returnPressed, this, [this] {
        run([&] { desk_->find(); });
        ui->barcode->selectAll();
    });
    connect(ui->totalButton, &QPushButton::clicked, this, [this] { run([&] { desk_->total(); }); });
    connect(ui->printButton, &QPushButton::clicked, this, [this] {
        run([&] {
            report::previewReport(desk_->totalPrintout(), ctx_.dialogs, ctx_.workDir, this);
        });
    });
    render();
}

VisitorsPage::~VisitorsPage() = default;

void VisitorsPage::take() {
    // The filter fields are passed in this order: year, period index, groups-only flag, barcode
    // text.
    desk_->take({ui->year->value(), ui->period->currentIndex(), ui->groupsOnly->isChecked(),
                 ui->barcode->text()});
}

void VisitorsPage::renderPage(const LogView &v) {
    ui->saveButton->setEnabled(v.save);
    ui->deleteButton->setEnabled(v.rowCommands);
    // Printing is enabled only while the summary has rows.
    ui->printButton->setEnabled(!v.summary.rows.empty());
    ui->count->setText(v.count);
}

// "Programok".

ProgrammesPage::ProgrammesPage(AppContext &context, QWidget *parent)
    : LogPage(context,
              std::make_unique<ProgrammesDesk>(context.db, context.dialogs, context.clock,
                                               context.workDir),
              parent),
      ui(std::make_unique<Ui::LatogatoProgrammes>()) {
    desk_ = static_cast<ProgrammesDesk *>(&desk());
    ui->setupUi(this);
    fillYears(ctx_, {ui->year, ui->summaryYear});
    ui->period->addItems(ProgrammesDesk::periodNames());
    // Unlike the visitors page, the index is month() without - 1, so in March it is 3.
    ui->period->setCurrentIndex(ctx_.clock.today().month());
    fillChoices(ui->tipus, ProgrammesDesk::types());
    fillChoices(ui->tematika, ProgrammesDesk::themes());
    fillChoices(ui->celcsop, ProgrammesDesk::targetGroups());
    const QStringList librarians = librarianNames(ctx_.db);
    fillChoices(ui->szervezo, librarians);
    // The form's organiser choice and the filter's organiser choice share one librarian list, each
    // with an empty first entry.
    fillChoices(ui->organiser, librarians);
    ui->attribute->addItems(ProgrammesDesk::attributeNames());
    // attribute starts at its second entry.
    ui->attribute->setCurrentIndex(1);
    setUp(ui->programmeGrid, ui->summaryGrid,
          {QStringLiteral("datum"), QStringLiteral("tipus"), QStringLiteral("tematika"),
           QStringLiteral("celcsop"), QStringLiteral("eloado"), QStringLiteral("cim"),
           QStringLiteral("szervezo"), QStringLiteral("gyerek"), QStringLiteral("felnott"),
           QStringLiteral("ugyeletes")},
          false);
    setWidths(ui->programmeGrid, {80, 220, 140, 160, 160, 140, 120, 50, 50, 100});
    connect(ui->copyButton, &QPushButton::clicked, this, [this] { run([&] { desk_->copy(); }); });
    connect(ui->organiserListButton, &QPushButton::clicked, this,
            [this] { run([&] { desk_->listByOrganiser(); }); });
    connect(ui->summaryButton, &QPushButton::clicked, this,
            [this] { run([&] { desk_->summarize(); }); });
    connect(ui->printButton, &QPushButton::clicked, this, [this] {
        run([&] {
            report::previewReport(desk_->summaryPrintout(), ctx_.dialogs, ctx_.workDir, this);
        });
    });
    connect(ui->saveFileButton, &QPushButton::clicked, this,
            [this] { run([&] { desk_->saveFile(); }); });
    render();
}

ProgrammesPage::~ProgrammesPage() = default;

void ProgrammesPage::take() {
    desk_->take({ui->year->value(), ui->period->currentIndex(), ui->organiser->currentText(),
                 ui->summaryYear->value(), ui->attribute->currentIndex()});
}

void ProgrammesPage::renderPage(const LogView &v) {
    ui->saveButton->setEnabled(v.save);
    ui->deleteButton->setEnabled(v.rowCommands);
    ui->copyButton->setEnabled(v.rowCommands);
    ui->printButton->setEnabled(!v.summary.rows.empty());
    ui->count->setText(v.count);
}

// "Képzések".

TrainingsPage::TrainingsPage(AppContext &context, QWidget *parent)
    : LogPage(context,
              std::make_unique<TrainingsDesk>(context.db, context.dialogs, context.clock,
                                              context.workDir),
              parent),
      ui(std::make_unique<Ui::LatogatoTrainings>()) {
    desk_ = static_cast<TrainingsDesk *>(&desk());
    ui->setupUi(this);
    fillYears(ctx_, {ui->year});
    // akkr offers only "i" and "n".
    ui->akkr->addItems({QStringLiteral("i"), QStringLiteral("n")});
    fillChoices(ui->celcsop, TrainingsDesk::targetGroups());
    fillChoices(ui->szervezo, librarianNames(ctx_.db));
    ui->field->addItems(TrainingsDesk::fieldNames());
    setUp(ui->trainingGrid, ui->summaryGrid,
          {QStringLiteral("datum"), QStringLiteral("akkr"), QStringLiteral("celcsop"),
           QStringLiteral("eloado"), QStringLiteral("cim"), QStringLiteral("szervezo"),
           QStringLiteral("gyerek"), QStringLiteral("felnott"), QStringLiteral("ugyeletes")},
          false);
    setWidths(ui->trainingGrid, {80, 220, 40, 180, 140, 120, 50, 50, 100});
    connect(ui->copyButton, &QPushButton::clicked, this, [this] { run([&] { desk_->copy(); }); });
    connect(ui->fieldListButton, &QPushButton::clicked, this,
            [this] { run([&] { desk_->listBy(); }); });
    connect(ui->searchText, &QLineEdit::returnPressed, this,
            [this] { run([&] { desk_->listBy(); }); });
    connect(ui->summaryButton, &QPushButton::clicked, this,
            [this] { run([&] { desk_->summarize(); }); });
    connect(ui->saveFileButton, &QPushButton::clicked, this,
            [this] { run([&] { desk_->saveFile(); }); });
    render();
}

TrainingsPage::~TrainingsPage() = default;

void TrainingsPage::take() {
    // The order here is year, school-year flag, field index, search text.
    desk_->take({ui->year->value(), ui->schoolYear->isChecked(), ui->field->currentIndex(),
                 ui->searchText->text()});
}

void TrainingsPage::renderPage(const LogView &v) {
    ui->saveButton->setEnabled(v.save);
    ui->deleteButton->setEnabled(v.rowCommands);
    ui->copyButton->setEnabled(v.rowCommands);
    ui->count->setText(v.count);
}

// "Távhaszn+ref".

RemoteUsePage::RemoteUsePage(AppContext &context, QWidget *parent)
    : LogPage(context, std::make_unique<RemoteUseDesk>(context.db, context.dialogs, context.clock),
              parent),
      ui(std::make_unique<Ui::LatogatoRemote>()) {
    desk_ = static_cast<RemoteUseDesk *>(&desk());
    ui->setupUi(this);
    fillYears(ctx_, {ui->year});
    ui->month->addItems(register_period::monthNames());
    ui->month->setCurrentIndex(0);
    // The remote-use page has no summary grid and no form, and its grid is edited in place.
    setUp(ui->remoteGrid, nullptr, {}, true);
    connect(ui->yearTotalButton, &QPushButton::clicked, this,
            [this] { run([&] { desk_->yearTotals(); }); });
    render();
}

RemoteUsePage::~RemoteUsePage() = default;

void RemoteUsePage::take() {
    desk_->take({ui->year->value(), ui->month->currentIndex()});
}

void RemoteUsePage::renderPage(const LogView &v) {
    ui->deleteButton->setEnabled(v.rowCommands);
    // The page shows the view's totals text, and no save button state is set here.
    ui->totals->setText(v.totals);
}

// The window.

Tlatogato::Tlatogato(AppContext &context, QWidget *parent)
    : ModuleWindow(parent), pages_(new QTabWidget(this)) {
    setObjectName(QStringLiteral("Tlatogato"));
    setWindowTitle(kCaption);
    pages_->setObjectName(QStringLiteral("pages"));
    // The pages are made without a parent, and addTab reparents them to the tab widget.
    auto *visitors = new VisitorsPage(context);
    auto *programmes = new ProgrammesPage(context);
    auto *trainings = new TrainingsPage(context);
    auto *remote = new RemoteUsePage(context);
    pages_->addTab(visitors, QStringLiteral("&Látogatók"));
    pages_->addTab(programmes, QStringLiteral("&Programok"));
    pages_->addTab(trainings, QStringLiteral("&Képzések"));
    pages_->addTab(remote, QStringLiteral("&Távhaszn+ref"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    // The close button connected here is the one found by name on the remote-use page.
    connect(remote->findChild<QPushButton *>(QStringLiteral("closeButton")), &QPushButton::clicked,
            this, &QWidget::close);
    const std::vector<LogPage *> all = {visitors, programmes, trainings, remote};
    // all is copied into the lambda, so the guard can check every page for pending rows whenever
    // the window is closed.
    guardClose(context.dialogs, [all] {
        return std::any_of(all.begin(), all.end(), [](LogPage *p) { return p->hasPendingRows(); });
    });
    guardWheel(this);
    // The window opens maximised.
    setWindowState(Qt::WindowMaximized);
}

} // namespace kodrix
