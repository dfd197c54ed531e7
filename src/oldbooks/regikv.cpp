/*
 * Catalogues old books in one maximized window: a read-only key and librarian line above a tab
 * widget holding the bibliography form built here, the copies page and the inventory page. Each
 * action on the bibliography form hands a command to OldBookDesk through run(), which then redraws
 * the whole form from desk_->view(). The copies page and this window share copiesDesk_: tab
 * changes call its leave() and enter(), and enter() gets the book saved in desk_. Closing is
 * guarded by the typed changes of both desks, and saving on close touches the copies only after
 * the book's save succeeds.
 */
#include "regikv.h"

#include "ui_regikv_bibliography.h"

#include "card_window.h"
#include "command_guard.h"
#include "field_text.h"
#include "function_keys.h"
#include "length_limit.h"
#include "old_copies_desk.h"
#include "oldbooks_messages.h"
#include "record_form.h"
#include "regikv_copies.h"
#include "regikv_inventory.h"
#include "schema_tables.h"
#include "vocabulary.h"
#include "wheel_guard.h"

#include <QApplication>
#include <QIntValidator>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>

namespace kodrix {

namespace {

// Length of the pause after a save, in milliseconds (2000 ms is two seconds); when it ends the
// desk's wake() runs and the page is redrawn.
constexpr int kSaveRest = 2000; // ms "Mentés" rests after a save

} // namespace

// Members are initialized in declaration order, so ctx_ is bound before desk_ and copiesDesk_ take
// their parts of it; copiesDesk_ must exist before copiesPage_ is built on a reference to it.
Tregikv::Tregikv(AppContext &context, QWidget *parent)
    : ModuleWindow(parent), ctx_(context),
      desk_(std::make_unique<OldBookDesk>(ctx_.db, ctx_.clock, ctx_.dialogs, ctx_.session)),
      copiesDesk_(std::make_unique<OldCopiesDesk>(ctx_.db, ctx_.dialogs)),
      ui_(std::make_unique<Ui::RegikvBibliography>()), pages_(new QTabWidget(this)),
      idField_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("Tregikv"));
    setWindowTitle(kCaption);
    setWindowState(Qt::WindowMaximized);

    // Above the pages: the shown book's key and who is logged in.
    idField_->setReadOnly(true);
    idField_->setObjectName(QStringLiteral("id"));
    // Wide enough for about twelve average characters.
    idField_->setMaximumWidth(fontMetrics().averageCharWidth() * 12);
    auto *librarian = new QLineEdit(ctx_.session.shownLibrarian(), this);
    librarian->setReadOnly(true);
    librarian->setObjectName(QStringLiteral("konyvtaros"));
    // The librarian field is the context object, so the connection ends with the field; each login
    // change rewrites its text.
    connect(ctx_.session.events.get(), &SessionEvents::loginChanged, librarian,
            [this, librarian] { librarian->setText(ctx_.session.shownLibrarian()); });
    auto *idLabel = new QLabel(QStringLiteral("Sorszám:"), this);
    idLabel->setBuddy(idField_);
    auto *librarianLabel = new QLabel(QStringLiteral("Könyvtáros:"), this);
    librarianLabel->setBuddy(librarian);
    auto *top = new QHBoxLayout;
    top->addWidget(idLabel);
    top->addWidget(idField_);
    top->addSpacing(24);
    top->addWidget(librarianLabel);
    top->addWidget(librarian);
    top->addStretch();

    // Both pages are made without a parent; addTab below reparents them into pages_.
    copiesPage_ = new RegikvCopiesPage(ctx_, *copiesDesk_);
    inventoryPage_ = new RegikvInventoryPage(ctx_);
    pages_->setObjectName(QStringLiteral("pages"));
    // Tabs are added in the order of the Page enum (Bibliography, Copies, Subjects, Inventory,
    // Printing), because setTabEnabled, setTabVisible and pageChanged use those enum values as tab
    // indexes.
    pages_->addTab(buildBibliographyPage(), QStringLiteral("&Bibliográfia"));
    pages_->addTab(copiesPage_, QStringLiteral("&Példányadatok"));
    pages_->addTab(new QWidget, QStringLiteral("&Tárgyszó"));
    pages_->addTab(inventoryPage_, QStringLiteral("&Leltárkönyv"));
    pages_->addTab(new QWidget, QStringLiteral("Nyomtatás"));
    // The subject page has no function; the print page only held a layout.
    pages_->setTabEnabled(Subjects, false);
    pages_->setTabVisible(Printing, false);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(pages_);

    // The function-key texts are read anew; no key of this window uses them.
    if (const auto keys = function_keys::read(function_keys::filePath(ctx_.workDir)))
        ctx_.session.functionKeys = *keys;

    connect(copiesPage_, &RegikvCopiesPage::closeRequested, this, &QWidget::close);
    // The copies page emits saved only when its "Mentés" went disabled after a save; after
    // kSaveRest the copies desk wakes and the page is redrawn.
    connect(copiesPage_, &RegikvCopiesPage::saved, this, [this] {
        QTimer::singleShot(kSaveRest, this, [this] {
            copiesDesk_->wake();
            copiesPage_->render();
        });
    });
    connect(inventoryPage_, &RegikvInventoryPage::closeRequested, this, &QWidget::close);
    // Connected only after the tabs are in place, so pageChanged does not run for the tabs added
    // above.
    connect(pages_, &QTabWidget::currentChanged, this, &Tregikv::pageChanged);
    // The copies desk is opened once here and drawn once, before any tab change can call enter()
    // on it.
    guarded(ctx_.dialogs, [&] { copiesDesk_->open(); });
    copiesPage_->render();
    // The first callback asks whether either desk holds typed changes; the second saves them, and
    // because of && the copies are saved only if the book's save returned true; run() also redraws
    // the form afterwards.
    guardClose(
        ctx_.dialogs, [this] { return desk_->hasTypedChanges() || copiesDesk_->hasTypedChanges(); },
        [this] {
            bool saved = false;
            run([&] { saved = desk_->saveTyped() && copiesDesk_->saveTyped(); });
            return saved;
        });
    // An empty command: only the redraw from desk_->view() happens, filling the form for the first
    // time.
    run([] {});
    setFocusProxy(ui_->kereses);
    guardWheel(this);
}

Tregikv::~Tregikv() = default;

// Builds the generated bibliography form on a new page widget, wraps its typed columns in a
// RecordForm, limits each field to the width of its "rkonyv" column and wires every control to a
// desk command.
QWidget *Tregikv::buildBibliographyPage() {
    auto *page = new QWidget;
    ui_->setupUi(page);
    page->setObjectName(QStringLiteral("bibliographyPage"));
    form_ = new RecordForm(page, OldBookStore::typedColumns(), this);
    for (const QString &column : form_->columns())
        limitLength(form_->field(column), db::columnWidth(QStringLiteral("rkonyv"), column));
    // At most nine digits, which stays inside the range of an int.
    ui_->nyilvszam->setValidator(new QIntValidator(0, 999999999, ui_->nyilvszam));
    ui_->nyelv->addItems(vocab::oldBookLanguages());
    // Index -1 leaves no language chosen until the librarian picks one.
    ui_->nyelv->setCurrentIndex(-1);
    ui_->searchMode->addItems(OldBookDesk::criterionNames());
    ui_->kereses->setMaxLength(30);

    connect(ui_->findButton, &QPushButton::clicked, this, &Tregikv::find);
    connect(ui_->kereses, &QLineEdit::returnPressed, this, &Tregikv::find);
    connect(ui_->previousButton, &QPushButton::clicked, this, &Tregikv::previous);
    connect(ui_->nextButton, &QPushButton::clicked, this, &Tregikv::next);
    connect(ui_->newBookButton, &QPushButton::clicked, this, &Tregikv::newBook);
    connect(ui_->saveButton, &QPushButton::clicked, this, &Tregikv::save);
    connect(ui_->copyButton, &QPushButton::clicked, this, &Tregikv::copyBook);
    connect(ui_->printButton, &QPushButton::clicked, this, &Tregikv::printDescription);
    connect(ui_->closeButton, &QPushButton::clicked, this, &QWidget::close);
    // What is typed goes to the desk as it is typed.
    connect(form_, &RecordForm::edited, this, [this](const QString &column) {
        // If render() sets this field, edited comes back here while rendering_ is true: the desk
        // takes the text but run() does not redraw a second time.
        run([&] { desk_->edit(column, form_->text(column)); });
    });
    connect(ui_->kereses, &QLineEdit::textChanged, this,
            [this](const QString &t) { run([&] { desk_->typeSearch(t); }); });
    // render() also sets this index; that call reaches chooseCriterion but, with rendering_ set,
    // causes no new redraw.
    connect(ui_->searchMode, &QComboBox::currentIndexChanged, this,
            [this](int index) { run([&] { desk_->chooseCriterion(index); }); });
    // On a small screen the fields scroll: the one that takes the focus comes into view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && ui_->descriptionFields->isAncestorOf(now))
            ui_->descriptionScroll->ensureWidgetVisible(now);
    });
    return page;
}

// Each command of the bibliography page goes through here: it runs under guarded with
// ctx_.dialogs, and the page is redrawn from the desk's view afterwards.
template <typename F> void Tregikv::run(F &&command) {
    guarded(ctx_.dialogs, std::forward<F>(command));
    // A field set while the page is shown is the desk's own text coming back.
    if (rendering_) return;
    render(desk_->view());
}

// A new revision means another record: form_->show refills every field at once. The same revision
// means the record is still being typed, so each field only gets its current text through
// showText. shownRevision_ starts at -1, so the first view takes the form_->show branch unless its
// revision is also -1.
void Tregikv::render(const OldBookView &v) {
    rendering_ = true;
    if (v.revision != shownRevision_) {
        shownRevision_ = v.revision;
        form_->show(v.fields);
    } else {
        for (const QString &column : form_->columns())
            showText(form_->field(column), v.fields.value(column).toString());
    }
    idField_->setText(v.id);
    ui_->stampCreated->setText(v.created);
    ui_->stampModified->setText(v.modified);
    setProperty("newBook", v.newBook);
    showText(ui_->kereses, v.search);
    ui_->searchMode->setCurrentIndex(v.criterion);
    ui_->darab->setText(v.count);
    ui_->saveButton->setEnabled(v.commands.save);
    ui_->previousButton->setEnabled(v.commands.previous);
    ui_->nextButton->setEnabled(v.commands.next);
    ui_->copyButton->setEnabled(v.commands.copy);
    // Printing needs the same permission as copying, and a book that is still new cannot be
    // printed.
    ui_->printButton->setEnabled(v.commands.copy && !v.newBook);
    ui_->descriptionFields->setEnabled(v.commands.copy);
    switch (v.focus) {
    case OldBookDesk::Focus::None:
        break;
    case OldBookDesk::Focus::Search:
        ui_->kereses->setFocus();
        break;
    case OldBookDesk::Focus::ShelfMark:
        ui_->jelzet->setFocus();
        break;
    }
    // toTop scrolls the description back to its first field, for example after another book is
    // shown.
    if (v.toTop) ui_->descriptionScroll->verticalScrollBar()->setValue(0);
    rendering_ = false;
}

void Tregikv::find() {
    run([&] { desk_->find(); });
}

void Tregikv::previous() {
    run([&] { desk_->previous(); });
}

void Tregikv::next() {
    run([&] { desk_->next(); });
}

void Tregikv::newBook() {
    run([&] { desk_->newBook(); });
}

void Tregikv::save() {
    run([&] { desk_->save(); });
    // A save that still leaves "Mentés" enabled did not go through, and no pause starts; otherwise
    // the button stays disabled for kSaveRest and wake() then runs through run(), which redraws.
    if (ui_->saveButton->isEnabled()) return;
    QTimer::singleShot(kSaveRest, this, [this] { run([&] { desk_->wake(); }); });
}

void Tregikv::copyBook() {
    run([&] { desk_->copyBook(); });
}

// The description of the book, as the old-book search gives it, to print from the card editor.
void Tregikv::printDescription() {
    // Stays empty unless the desk's command sets it; then no card window opens.
    std::optional<DisplayLines> lines;
    run([&] { lines = desk_->description(); });
    if (lines)
        openCardWindow(ctx_, *lines, msg::kOldBookDescriptionCaption,
                       QStringLiteral("Times New Roman"));
}

// Leaving the copies tab asks copiesDesk_->leave() first. If it answers false, or the guarded call
// leaves left false, the librarian is put back on the copies tab. Otherwise the new tab is
// recorded; entering Copies hands the desk the saved book and whether it is new, and returning to
// Bibliography wakes the book desk.
void Tregikv::pageChanged(int index) {
    if (shownPage_ == Copies && index != Copies) {
        bool left = false;
        guarded(ctx_.dialogs, [&] { left = copiesDesk_->leave(); });
        if (!left) {
            // The librarian stays with the typed copy.
            const QSignalBlocker blocker(pages_);
            // The blocker keeps this setCurrentIndex from emitting currentChanged, which would
            // call pageChanged again.
            pages_->setCurrentIndex(Copies);
            copiesPage_->render();
            return;
        }
    }
    shownPage_ = index;
    if (index == Copies)
        guarded(ctx_.dialogs,
                [&] { copiesDesk_->enter(desk_->savedBook(), desk_->view().newBook); });
    // Runs for every accepted tab change, so the copies page shows what enter() or the earlier
    // state left in the desk.
    copiesPage_->render();
    if (index == Bibliography) run([&] { desk_->wake(); });
}

} // namespace kodrix
