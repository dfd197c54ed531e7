/*
 * Builds the two-page anniversaries window and sends every button through the desk. Each command
 * first hands the typed fields to the desk, then runs, then both pages are redrawn from the desk's
 * view. The window keeps no row data of its own: render refills the entry fields, the key field
 * and the grid model every time. The rendering_ flag stops the grid's current-row signal, fired
 * while render refills the grid, from going back to the desk as a selection. Closing asks the desk
 * whether anything is unsaved and can save through it.
 */
#include "anniversaries_window.h"

#include "command_guard.h"
#include "field_text.h"
#include "grid.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace kodrix {

namespace {

// Creates a push button owned by parent. A tooltip is set only for a non-empty hint, as for the
// arrow buttons whose captions are just "<<" and ">>".
QPushButton *button(const QString &caption, const QString &name, QWidget *parent,
                    const QString &hint = {}) {
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    if (!hint.isEmpty()) b->setToolTip(hint);
    return b;
}

// The default maxLength of 0 keeps QLineEdit's own limit. A positive value caps what can be typed,
// for example 4 characters for the round-list year.
QLineEdit *line(const QString &name, QWidget *parent, int maxLength = 0) {
    auto *l = new QLineEdit(parent);
    l->setObjectName(name);
    if (maxLength > 0) l->setMaxLength(maxLength);
    return l;
}

} // namespace

// store_ is created before desk_ because desk_ keeps a reference to *store_. The member order in
// the header gives this order.
Tevfordulo::Tevfordulo(AppContext &context, QWidget *parent)
    : ModuleWindow(parent), ctx_(context), store_(std::make_unique<AnniversaryStore>(context.db)),
      desk_(std::make_unique<AnniversariesDesk>(*store_, context.dialogs, context.workDir)) {
    setWindowTitle(QStringLiteral("Évfordulók"));
    setObjectName(QStringLiteral("Tevfordulo"));
    setWindowState(Qt::WindowMaximized);
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("pages"));

    // Data entry.
    auto *entry = new QWidget(pages_);
    auto *searchLabel = new QLabel(QStringLiteral("Név:"), entry);
    nameSearch_ = line(QStringLiteral("nameSearch"), entry, 200);
    searchLabel->setBuddy(nameSearch_);
    auto *findButton = button(QStringLiteral("Keresés"), QStringLiteral("findButton"), entry);
    auto *previousButton = button(QStringLiteral("<<"), QStringLiteral("previousButton"), entry,
                                  QStringLiteral("Előző"));
    previousButton->setAccessibleName(QStringLiteral("Előző"));
    auto *nextButton = button(QStringLiteral(">>"), QStringLiteral("nextButton"), entry,
                              QStringLiteral("Következő"));
    nextButton->setAccessibleName(QStringLiteral("Következő"));
    auto *addButton = button(QStringLiteral("  Új"), QStringLiteral("addButton"), entry);
    auto *saveButton = button(QStringLiteral("Mentés"), QStringLiteral("saveButton"), entry);
    auto *copyButton = button(QStringLiteral("Másol"), QStringLiteral("copyButton"), entry);
    auto *deleteButton = button(QStringLiteral("Törlés"), QStringLiteral("deleteButton"), entry);
    auto *closeButton = button(QStringLiteral(" Bezár"), QStringLiteral("closeButton"), entry);
    auto *bar = new QHBoxLayout;
    bar->addWidget(searchLabel);
    bar->addWidget(nameSearch_, 1);
    for (QPushButton *b : {findButton, previousButton, nextButton, addButton, saveButton,
                           copyButton, deleteButton, closeButton})
        bar->addWidget(b);

    kategoria_ = new QComboBox(entry);
    kategoria_->setObjectName(QStringLiteral("kategoria"));
    // The combo lists the desk's categories, and typed passes on its current text.
    kategoria_->addItems(AnniversariesDesk::categories());
    nev_ = line(QStringLiteral("nev"), entry, 200);
    ev_ = line(QStringLiteral("ev"), entry, 10);
    ev_->setAccessibleName(QStringLiteral("Év"));
    ho_ = line(QStringLiteral("ho"), entry, 10);
    ho_->setAccessibleName(QStringLiteral("Hó"));
    nap_ = line(QStringLiteral("nap"), entry, 10);
    nap_->setAccessibleName(QStringLiteral("Nap"));
    // The three date parts sit side by side in one row, so each is kept narrow.
    for (QLineEdit *l : {ev_, ho_, nap_})
        l->setMaximumWidth(70);
    leiras_ = new QPlainTextEdit(entry);
    leiras_->setObjectName(QStringLiteral("leiras"));
    // Tab moves on to the next field instead of typing a tab character into the description.
    leiras_->setTabChangesFocus(true);
    forras_ = line(QStringLiteral("forras"), entry, 250);
    // The key is only shown, from view.sorszam, and never typed. It is left out of entryFields_,
    // so it stays enabled when there is no row.
    sorszam_ = line(QStringLiteral("sorszam"), entry);
    sorszam_->setReadOnly(true);
    sorszam_->setMaximumWidth(100);
    auto *date = new QHBoxLayout;
    date->addWidget(ev_);
    date->addWidget(new QLabel(QStringLiteral("."), entry));
    date->addWidget(ho_);
    date->addWidget(new QLabel(QStringLiteral("."), entry));
    date->addWidget(nap_);
    date->addStretch();
    auto *form = new QFormLayout;
    auto addRow = [&](const QString &caption, QWidget *field) {
        auto *label = new QLabel(caption, entry);
        label->setBuddy(field);
        form->addRow(label, field);
    };
    addRow(QStringLiteral("&Kategória:"), kategoria_);
    addRow(QStringLiteral("&Név:"), nev_);
    auto *dateLabel = new QLabel(QStringLiteral("&Dátum:"), entry);
    // The date row is a layout, not a widget, so its label points to the year field and Alt+D
    // lands there.
    dateLabel->setBuddy(ev_);
    form->addRow(dateLabel, date);
    addRow(QStringLiteral("&Leírás:"), leiras_);
    addRow(QStringLiteral("&Forrás:"), forras_);
    addRow(QStringLiteral("Sorszám:"), sorszam_);
    auto *entryLayout = new QVBoxLayout(entry);
    entryLayout->addLayout(bar);
    entryLayout->addLayout(form, 1);
    // render enables or disables these fields together. The search field is not among them, so a
    // search still works when there is no current row.
    entryFields_ = {kategoria_, nev_, ev_, ho_, nap_, leiras_, forras_};
    pages_->addTab(entry, QStringLiteral("&Adatfelvitel"));

    // The list.
    auto *listPage = new QWidget(pages_);
    auto *fullButton =
        button(QStringLiteral("Teljes lista"), QStringLiteral("fullListButton"), listPage);
    auto *yearLabel = new QLabel(QStringLiteral("Év:"), listPage);
    roundYear_ = line(QStringLiteral("roundYear"), listPage, 4);
    roundYear_->setMaximumWidth(70);
    yearLabel->setBuddy(roundYear_);
    auto *roundButton =
        button(QStringLiteral("Lista"), QStringLiteral("roundListButton"), listPage);
    auto *saveListButton =
        button(QStringLiteral("Mentés"), QStringLiteral("saveListButton"), listPage);
    auto *closeListButton =
        button(QStringLiteral("Bezár"), QStringLiteral("closeListButton"), listPage);
    // Each column gives a caption, a getter over the row, an empty third part and a width.
    rows_ = new RowModel<Anniversary>(
        {{QStringLiteral("Név"), [](const Anniversary &a) { return a.nev; }, {}, 220},
         {QStringLiteral("Év"), [](const Anniversary &a) { return a.ev; }, {}, 60},
         {QStringLiteral("Hó"), [](const Anniversary &a) { return a.ho; }, {}, 40},
         {QStringLiteral("Nap"), [](const Anniversary &a) { return a.nap; }, {}, 40},
         {QStringLiteral("Leírás"),
          [](const Anniversary &a) {
              // The row's text is copied before the replace, so only the grid cell shows newlines
              // as spaces, and a multi-line description fits on one grid line.
              return QString(a.leiras).replace(QLatin1Char('\n'), QLatin1Char(' '));
          },
          {},
          380},
         {QStringLiteral("Forrás"), [](const Anniversary &a) { return a.forras; }, {}, 200}},
        this);
    grid_ = new Grid(listPage);
    grid_->setObjectName(QStringLiteral("grid"));
    grid_->setModel(rows_);
    grid_->setAccessibleName(QStringLiteral("Évfordulók"));
    auto *listBar = new QHBoxLayout;
    listBar->addWidget(fullButton);
    listBar->addWidget(yearLabel);
    listBar->addWidget(roundYear_);
    listBar->addWidget(roundButton);
    listBar->addWidget(saveListButton);
    listBar->addStretch();
    listBar->addWidget(closeListButton);
    auto *listLayout = new QVBoxLayout(listPage);
    listLayout->addLayout(listBar);
    listLayout->addWidget(grid_, 1);
    pages_->addTab(listPage, QStringLiteral("L&ista"));

    auto *outer = new QVBoxLayout(this);
    outer->addWidget(pages_);

    // Every command goes through run, so what is typed reaches the desk before the command acts on
    // the current row.
    connect(findButton, &QPushButton::clicked, this,
            [this] { run([&] { desk_->search(nameSearch_->text()); }); });
    // Pressing Return in the search field clicks Keresés, so it also goes through run.
    connect(nameSearch_, &QLineEdit::returnPressed, findButton, &QPushButton::click);
    connect(previousButton, &QPushButton::clicked, this,
            [this] { run([&] { desk_->previous(); }); });
    connect(nextButton, &QPushButton::clicked, this, [this] { run([&] { desk_->next(); }); });
    connect(addButton, &QPushButton::clicked, this, [this] { run([&] { desk_->addNew(); }); });
    // save's result is not used here; the outcome shows through the redraw that run does.
    connect(saveButton, &QPushButton::clicked, this, [this] { run([&] { desk_->save(); }); });
    connect(copyButton, &QPushButton::clicked, this, [this] { run([&] { desk_->copy(); }); });
    connect(deleteButton, &QPushButton::clicked, this, [this] { run([&] { desk_->remove(); }); });
    connect(fullButton, &QPushButton::clicked, this, [this] { run([&] { desk_->fullList(); }); });
    connect(roundButton, &QPushButton::clicked, this,
            [this] { run([&] { desk_->roundList(roundYear_->text()); }); });
    connect(roundYear_, &QLineEdit::returnPressed, roundButton, &QPushButton::click);
    connect(saveListButton, &QPushButton::clicked, this,
            [this] { run([&] { desk_->saveText(); }); });
    // Both close buttons go through QWidget::close, the same path as closing the window frame.
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(closeListButton, &QPushButton::clicked, this, &QWidget::close);
    // The list follows its current row, by keyboard as by mouse.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                // render refills the model and sets the current index while rendering_ is set.
                // Without this check, those changes would call take and select on the desk in the
                // middle of a redraw. An invalid index, with no row, is ignored as well.
                if (rendering_ || !current.isValid()) return;
                run([&] { desk_->select(current.row()); });
            });

    // The first handler takes the typed fields before asking, so edits made since the last command
    // count as unsaved. The second handler saves inside guarded; if save refuses or does not
    // return, saved stays false.
    guardClose(
        ctx_.dialogs,
        [this] {
            desk_->take(typed());
            return desk_->hasUnsaved();
        },
        [this] {
            bool saved = false;
            guarded(ctx_.dialogs, [&] { saved = desk_->save(); });
            return saved;
        });
    // The first redraw shows the desk's starting view. With no current row, the entry fields start
    // disabled.
    render(desk_->view());
}

Tevfordulo::~Tevfordulo() = default;

// This is aggregate initialization, so the order must follow AnniversaryInput's members:
// kategoria, nev, ev, ho, nap, leiras, forras.
AnniversaryInput Tevfordulo::typed() const {
    return {kategoria_->currentText(), nev_->text(),   ev_->text(), ho_->text(), nap_->text(),
            leiras_->toPlainText(),    forras_->text()};
}

// take and the command run in the same guarded block, so the command sees the typed text. render
// is called after guarded returns, so the window is redrawn after each command.
void Tevfordulo::run(const std::function<void()> &command) {
    guarded(ctx_.dialogs, [&] {
        desk_->take(typed());
        command();
    });
    render(desk_->view());
}

// The fields are filled from a copy of the current row, or from an empty Anniversary when there is
// none, which clears every field. The page and focus change only after rendering_ is cleared. Page
// 0, data entry, is shown first so that the focused field is on screen.
void Tevfordulo::render(const AnniversariesView &view) {
    rendering_ = true;
    const bool hasRow = view.current >= 0;
    // at checks view.current against the rows the view carries.
    const Anniversary shown = hasRow ? view.rows.at(size_t(view.current)) : Anniversary{};
    showPick(kategoria_, shown.kategoria);
    showText(nev_, shown.nev);
    showText(ev_, shown.ev);
    showText(ho_, shown.ho);
    showText(nap_, shown.nap);
    showText(leiras_, shown.leiras);
    showText(forras_, shown.forras);
    showValue(sorszam_, view.sorszam);
    for (QWidget *field : entryFields_)
        field->setEnabled(hasRow);
    // The model is replaced while rendering_ is still set, so any current-row change this causes
    // is ignored.
    rows_->setRows(view.rows);
    if (hasRow) grid_->setCurrentIndex(rows_->index(view.current, 0));
    rendering_ = false;
    if (view.focus == AnniversariesView::Focus::Name) {
        pages_->setCurrentIndex(0);
        nev_->setFocus();
    } else if (view.focus == AnniversariesView::Focus::Year) {
        pages_->setCurrentIndex(0);
        ev_->setFocus();
    }
}

} // namespace kodrix
