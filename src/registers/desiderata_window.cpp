/*
 * Builds the four-tab desiderata window and ties each button to one DesiderataDesk command. Nearly
 * every command goes through run, which hands the typed entry fields to the desk with take, runs
 * the command under guarded, and then redraws the whole window from desk_->view() with render. The
 * window keeps no row data of its own beyond what render copies into widgets. While render fills
 * widgets it sets rendering_, and the handlers fed by those widgets return at once, so a redraw
 * never starts a new command. The tab index doubles as DesiderataDesk::Page, so the tabs must stay
 * in the order Entry, List, Archive, Places.
 */
#include "desiderata_window.h"

#include "choice_validator.h"
#include "command_guard.h"
#include "dates.h"
#include "field_text.h"
#include "grid.h"
#include "list_editor.h"
#include "list_grid.h"
#include "list_panel.h"
#include "report_preview.h"
#include "value_text.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace kodrix {

namespace {

// Sets the object name, and sets the tooltip only when the hint is not empty.
QPushButton *button(const QString &caption, const QString &name, QWidget *parent,
                    const QString &hint = {}) {
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    if (!hint.isEmpty()) b->setToolTip(hint);
    return b;
}

// maxLength caps what can be typed, for example 10 characters for the yyyy.mm.dd date.
QLineEdit *line(const QString &name, QWidget *parent, int maxLength) {
    auto *l = new QLineEdit(parent);
    l->setObjectName(name);
    l->setMaxLength(maxLength);
    return l;
}

// An editable combo uses NoInsert, so text typed and confirmed with Enter stays as edit text and
// is not added as a new item.
QComboBox *combo(const QString &name, QWidget *parent, bool editable) {
    auto *c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(editable);
    if (editable) c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

// Each column pairs a header with a lambda that turns a Desideratum into cell text. db goes
// through toString, so a null count shows as empty; prices go through db::priceText and dates
// through db::dateText.
std::vector<RowModel<Desideratum>::Column> listColumns() {
    using D = Desideratum;
    return {
        {QStringLiteral("Szerző"), [](const D &d) { return d.szerzo; }, {}, 150},
        {QStringLiteral("Cím"), [](const D &d) { return d.cim; }, {}, 220},
        {QStringLiteral("Dok. típus"), [](const D &d) { return d.doktipus; }, {}, 80},
        {QStringLiteral("db"), [](const D &d) { return d.db.toString(); }, Qt::AlignRight, 35},
        {QStringLiteral("Kiadó"), [](const D &d) { return d.kiado; }, {}, 110},
        {QStringLiteral("Kiad. év"), [](const D &d) { return d.kiadev; }, {}, 60},
        {QStringLiteral("Beszerzési hely"), [](const D &d) { return d.beszhely; }, {}, 110},
        {QStringLiteral("Részleg"), [](const D &d) { return d.lhely; }, {}, 100},
        {QStringLiteral("Ár"), [](const D &d) { return db::priceText(d.ar); }, Qt::AlignRight, 70},
        {QStringLiteral("Megjegyzés"), [](const D &d) { return d.megj; }, {}, 120},
        {QStringLiteral("Dátum"), [](const D &d) { return db::dateText(d.datum); }, {}, 80},
        {QStringLiteral("statusz"), [](const D &d) { return d.statusz; }, {}, 90},
        {QStringLiteral("Könyvtáros"), [](const D &d) { return d.kvtaros; }, {}, 110}};
}

// Holds the same values as the list columns in another order, with lhely headed "Lelőhely" and an
// extra Arhív column for the arhiv mark.
std::vector<RowModel<Desideratum>::Column> archiveColumns() {
    using D = Desideratum;
    return {
        {QStringLiteral("Dok. típus"), [](const D &d) { return d.doktipus; }, {}, 80},
        {QStringLiteral("Szerző"), [](const D &d) { return d.szerzo; }, {}, 150},
        {QStringLiteral("Cím"), [](const D &d) { return d.cim; }, {}, 220},
        {QStringLiteral("Kiadó"), [](const D &d) { return d.kiado; }, {}, 110},
        {QStringLiteral("Kiad. év"), [](const D &d) { return d.kiadev; }, {}, 60},
        {QStringLiteral("Besz. hely"), [](const D &d) { return d.beszhely; }, {}, 110},
        {QStringLiteral("Megjegyzés"), [](const D &d) { return d.megj; }, {}, 120},
        {QStringLiteral("Dátum"), [](const D &d) { return db::dateText(d.datum); }, {}, 80},
        {QStringLiteral("Lelőhely"), [](const D &d) { return d.lhely; }, {}, 100},
        {QStringLiteral("Státusz"), [](const D &d) { return d.statusz; }, {}, 90},
        {QStringLiteral("db"), [](const D &d) { return d.db.toString(); }, Qt::AlignRight, 35},
        {QStringLiteral("Ár"), [](const D &d) { return db::priceText(d.ar); }, Qt::AlignRight, 70},
        {QStringLiteral("Könyvtáros"), [](const D &d) { return d.kvtaros; }, {}, 110},
        {QStringLiteral("Arhív"), [](const D &d) { return d.arhiv; }, {}, 45}};
}

} // namespace

// desk_ receives *store_, so store_ must be constructed before desk_.
Tdesid::Tdesid(AppContext &context, QWidget *parent)
    : ModuleWindow(parent), ctx_(context), store_(std::make_unique<DesiderataStore>(context.db)),
      desk_(std::make_unique<DesiderataDesk>(*store_, context.dialogs, context.clock,
                                             context.session.shownLibrarian(), context.workDir)) {
    setWindowTitle(QStringLiteral("Desiderata katalógus, megrendelő jegyzék, megrendelés"));
    setObjectName(QStringLiteral("Tdesid"));
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("pages"));
    // The tab indexes are relied on elsewhere: 0 Entry, 1 List, 2 Archive, 3 Places, matching
    // DesiderataDesk::Page and the page checks in render.
    pages_->addTab(buildEntry(), QStringLiteral("&Adatfelvitel"));
    pages_->addTab(buildList(), QStringLiteral("&Lista"));
    pages_->addTab(buildArchive(), QStringLiteral("Arhí&v"));
    pages_->addTab(buildPlaces(), QStringLiteral("Beszerzési helyek"));
    auto *outer = new QVBoxLayout(this);
    outer->addWidget(pages_);
    resize(1150, 620);

    // A tab switch runs like any other command. The typed fields reach the desk through run before
    // showPage, which may empty the row set.
    connect(pages_, &QTabWidget::currentChanged, this, [this](int page) {
        run([&] { desk_->showPage(static_cast<DesiderataDesk::Page>(page)); });
    });
    // The place and department choices are filled from the store here, and again after a place is
    // added; the first render then shows the desk's starting view.
    guarded(ctx_.dialogs, [&] { fillChoices(); });
    render(desk_->view());
}

Tdesid::~Tdesid() = default;

QWidget *Tdesid::buildEntry() {
    auto *page = new QWidget(pages_);
    auto *who = new QLabel(QStringLiteral("Bejelentkezve: ") + ctx_.session.shownLibrarian(), page);
    who->setObjectName(QStringLiteral("librarian"));

    doktipus_ = combo(QStringLiteral("doktipus"), page, true);
    doktipus_->addItems(DesiderataDesk::documentTypes());
    // One of the types; left empty it becomes the first ("Könyv").
    doktipus_->lineEdit()->setValidator(
        new ChoiceValidator(DesiderataDesk::documentTypes(), doktipus_));
    szerzo_ = line(QStringLiteral("szerzo"), page, 200);
    cim_ = line(QStringLiteral("cim"), page, 250);
    kiado_ = line(QStringLiteral("kiado"), page, 150);
    kiadev_ = line(QStringLiteral("kiadev"), page, 20);
    beszhely_ = combo(QStringLiteral("beszhely"), page, true);
    auto *addPlace = button(QStringLiteral("+"), QStringLiteral("addPlaceButton"), page,
                            QStringLiteral("Beszerzési hely felvétele"));
    addPlace->setAccessibleName(QStringLiteral("Beszerzési hely felvétele"));
    addPlace->setMaximumWidth(30);
    megj_ = line(QStringLiteral("megj"), page, 500);
    datum_ = line(QStringLiteral("datum"), page, 10);
    datum_->setMaximumWidth(100);
    // lhely_ and beszhely_ start with no items; fillChoices loads them.
    lhely_ = combo(QStringLiteral("lhely"), page, true);
    statusz_ = combo(QStringLiteral("statusz"), page, true);
    statusz_->addItems(DesiderataDesk::statuses());
    // Offers 1 to 5 but stays editable, so any other count can be typed.
    db_ = combo(QStringLiteral("db"), page, true);
    db_->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                   QStringLiteral("4"), QStringLiteral("5")});
    db_->setMaximumWidth(70);
    ar_ = line(QStringLiteral("ar"), page, 20);
    ar_->setMaximumWidth(120);
    // Read-only because the librarian is shown, not typed. It is left out of entryFields_ and of
    // typed().
    kvtaros_ = line(QStringLiteral("kvtaros"), page, 40);
    kvtaros_->setReadOnly(true);
    // Shows the duplicate check's lines, one line of view.result per line.
    result_ = new QPlainTextEdit(page);
    result_->setObjectName(QStringLiteral("result"));
    result_->setReadOnly(true);
    result_->setAccessibleName(QStringLiteral("Ellenőrzés eredménye"));
    result_->setTabChangesFocus(true);

    auto *form = new QFormLayout;
    // Makes the label the field's buddy so its mnemonic focuses the field. When a layout is given
    // (the place combo with its + button), the form row holds the layout while the buddy is still
    // the combo.
    auto addRow = [&](const QString &caption, QWidget *field, QLayout *layout = nullptr) {
        auto *label = new QLabel(caption, page);
        label->setBuddy(field);
        if (layout)
            form->addRow(label, layout);
        else
            form->addRow(label, field);
    };
    addRow(QStringLiteral("Dokumentum típus:"), doktipus_);
    addRow(QStringLiteral("Szerző:"), szerzo_);
    addRow(QStringLiteral("Cím:"), cim_);
    addRow(QStringLiteral("Kiadó:"), kiado_);
    addRow(QStringLiteral("Kiadási év:"), kiadev_);
    auto *placeRow = new QHBoxLayout;
    placeRow->addWidget(beszhely_, 1);
    placeRow->addWidget(addPlace);
    addRow(QStringLiteral("Beszerzési hely:"), beszhely_, placeRow);
    addRow(QStringLiteral("Megjegyzés:"), megj_);
    addRow(QStringLiteral("Dátum:"), datum_);
    addRow(QStringLiteral("Lelőhely:"), lhely_);
    addRow(QStringLiteral("Státusz:"), statusz_);
    addRow(QStringLiteral("Darab:"), db_);
    addRow(QStringLiteral("Ár:"), ar_);
    addRow(QStringLiteral("Könyvtáros:"), kvtaros_);
    // These are the widgets that render enables only while a current row exists; kvtaros_ and
    // result_ are not among them.
    entryFields_ = {doktipus_, szerzo_, cim_,   kiado_,   kiadev_, beszhely_, addPlace,
                    megj_,     datum_,  lhely_, statusz_, db_,     ar_};

    auto *addButton = button(QStringLiteral("Ú&j adat"), QStringLiteral("addButton"), page);
    saveButton_ = button(QStringLiteral("  &Mentés"), QStringLiteral("saveButton"), page);
    auto *deleteButton = button(QStringLiteral("&Törlés"), QStringLiteral("deleteButton"), page);
    auto *closeButton = button(QStringLiteral(" Bezár"), QStringLiteral("closeButton"), page);
    // Escape triggers Bezár, which closes the window.
    closeButton->setShortcut(Qt::Key_Escape);
    auto *searchLabel = new QLabel(QStringLiteral("Keresés:"), page);
    searchText_ = line(QStringLiteral("searchText"), page, 39);
    searchLabel->setBuddy(searchText_);
    searchField_ = combo(QStringLiteral("searchField"), page, false);
    searchField_->addItems({QStringLiteral("Szerző szerint"), QStringLiteral("Cím szerint")});
    searchField_->setAccessibleName(QStringLiteral("Keresés módja"));
    auto *findButton = button(QStringLiteral(" Keresé&s"), QStringLiteral("findButton"), page);
    auto *previousButton = button(QStringLiteral("◀"), QStringLiteral("previousButton"), page,
                                  QStringLiteral("Előző"));
    previousButton->setAccessibleName(QStringLiteral("Előző"));
    auto *nextButton = button(QStringLiteral("▶"), QStringLiteral("nextButton"), page,
                              QStringLiteral("Következő"));
    nextButton->setAccessibleName(QStringLiteral("Következő"));
    auto *countLabel = new QLabel(QStringLiteral("Találatok száma:"), page);
    count_ = new QLabel(page);
    count_->setObjectName(QStringLiteral("count"));

    auto *commands = new QHBoxLayout;
    for (QPushButton *b : {addButton, saveButton_, deleteButton})
        commands->addWidget(b);
    commands->addStretch();
    commands->addWidget(closeButton);
    auto *search = new QHBoxLayout;
    search->addWidget(searchLabel);
    search->addWidget(searchText_, 1);
    search->addWidget(searchField_);
    search->addWidget(findButton);
    search->addWidget(previousButton);
    search->addWidget(nextButton);
    search->addWidget(countLabel);
    search->addWidget(count_);
    auto *body = new QHBoxLayout;
    body->addLayout(form, 3);
    body->addWidget(result_, 2);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(who);
    layout->addLayout(search);
    layout->addLayout(body, 1);
    layout->addLayout(commands);

    // Clears the search box, adds a new row through the desk, and puts the cursor in the first
    // field.
    connect(addButton, &QPushButton::clicked, this, [this] {
        searchText_->clear();
        run([&] { desk_->addNew(); });
        doktipus_->setFocus();
    });
    connect(saveButton_, &QPushButton::clicked, this, [this] { run([&] { desk_->save(); }); });
    connect(deleteButton, &QPushButton::clicked, this, [this] { run([&] { desk_->remove(); }); });
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    // Search mode index 1 is "Cím szerint", so byTitle is true only for a title search.
    connect(findButton, &QPushButton::clicked, this, [this] {
        run([&] { desk_->search(searchText_->text(), searchField_->currentIndex() == 1); });
    });
    // Enter in the search box presses the search button.
    connect(searchText_, &QLineEdit::returnPressed, findButton, &QPushButton::click);
    connect(previousButton, &QPushButton::clicked, this,
            [this] { run([&] { desk_->previous(); }); });
    connect(nextButton, &QPushButton::clicked, this, [this] { run([&] { desk_->next(); }); });
    // added is set inside run's command. The choices are reloaded only when the desk reports that
    // the place was added, and fillChoices keeps the typed text.
    connect(addPlace, &QPushButton::clicked, this, [this] {
        bool added = false;
        run([&] { added = desk_->addPlace(beszhely_->currentText()); });
        if (added) guarded(ctx_.dialogs, [&] { fillChoices(); });
    });
    // The duplicate check runs as the cursor leaves the title.
    connect(cim_, &QLineEdit::editingFinished, this, [this] {
        // Ignored while render is filling or disabling the fields, so a redraw does not start a
        // check of its own.
        if (rendering_) return;
        // Uses the type currently shown in doktipus_, even before the row is saved.
        run([&] { desk_->checkDuplicates(cim_->text(), doktipus_->currentText()); });
    });
    return page;
}

QWidget *Tdesid::buildList() {
    auto *page = new QWidget(pages_);
    auto *orderLabel = new QLabel(QStringLiteral("Sorrend:"), page);
    order_ = combo(QStringLiteral("order"), page, false);
    order_->addItems(DesiderataDesk::listOrders());
    // The list starts with the third order choice selected; loadWishList gets the chosen index,
    // not its text.
    order_->setCurrentIndex(2);
    orderLabel->setBuddy(order_);
    auto *listButton = button(QStringLiteral(" &Lista"), QStringLiteral("listButton"), page,
                              QStringLiteral("Elsődleges sorrend: dokumentum típusonként!"));
    auto *deleteButton =
        button(QStringLiteral("&Törlés"), QStringLiteral("deleteListedButton"), page);
    auto *arriveButton = button(QStringLiteral("&Érkeztetés"), QStringLiteral("arriveButton"), page,
                                QStringLiteral("Bibliográfiai leírás elkészítése"));
    auto *arriveAll =
        button(QStringLiteral("Érkeztetés: mind"), QStringLiteral("arriveAllButton"), page);
    arriveAll->setEnabled(false);
    auto *archiveButton =
        button(QStringLiteral("Lista &arhíválása"), QStringLiteral("archiveButton"), page);
    auto *printButton = button(QStringLiteral("&Nyomtatás"), QStringLiteral("printButton"), page);
    auto *saveButton =
        button(QStringLiteral("Lista &mentése"), QStringLiteral("saveListButton"), page);
    auto *closeButton = button(QStringLiteral("Bezár"), QStringLiteral("closeListButton"), page);
    // Parented to the window and filled by render only while the List tab is current.
    listRows_ = new RowModel<Desideratum>(listColumns(), this);
    listGrid_ = new Grid(page);
    listGrid_->setObjectName(QStringLiteral("listGrid"));
    listGrid_->setModel(listRows_);
    listGrid_->setAccessibleName(QStringLiteral("Megrendelő jegyzék"));
    status_ = new QLabel(page);
    status_->setObjectName(QStringLiteral("status"));
    auto *bar = new QHBoxLayout;
    bar->addWidget(orderLabel);
    bar->addWidget(order_);
    for (QPushButton *b : {listButton, deleteButton, arriveButton, arriveAll, archiveButton,
                           printButton, saveButton})
        bar->addWidget(b);
    bar->addStretch();
    bar->addWidget(closeButton);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(bar);
    layout->addWidget(listGrid_, 1);
    layout->addWidget(status_);

    connect(listButton, &QPushButton::clicked, this,
            [this] { run([&] { desk_->loadWishList(order_->currentIndex()); }); });
    connect(deleteButton, &QPushButton::clicked, this,
            [this] { run([&] { desk_->removeListed(); }); });
    connect(arriveButton, &QPushButton::clicked, this, [this] { run([&] { desk_->arrive(); }); });
    connect(archiveButton, &QPushButton::clicked, this,
            [this] { run([&] { desk_->archiveList(); }); });
    // Printing bypasses run: the typed fields are not handed to the desk and the window is not
    // redrawn; only the report preview opens.
    connect(printButton, &QPushButton::clicked, this, [this] {
        guarded(ctx_.dialogs, [&] {
            report::previewReport(desk_->printout(), ctx_.dialogs, ctx_.workDir, this);
        });
    });
    connect(saveButton, &QPushButton::clicked, this, [this] { run([&] { desk_->saveList(); }); });
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    // Ignored while render sets the current row and when no row is current; otherwise the newly
    // current row becomes the desk's current row.
    connect(listGrid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                if (rendering_ || !current.isValid()) return;
                run([&] { desk_->select(current.row()); });
            });
    return page;
}

QWidget *Tdesid::buildArchive() {
    auto *page = new QWidget(pages_);
    auto *searchLabel = new QLabel(QStringLiteral("Keresés:"), page);
    archiveField_ = combo(QStringLiteral("archiveField"), page, false);
    // The index goes to searchArchive as 0 Szerző, 1 Cím, 2 Könyvtáros; Cím is preselected.
    archiveField_->addItems(
        {QStringLiteral("Szerző"), QStringLiteral("Cím"), QStringLiteral("Könyvtáros")});
    archiveField_->setCurrentIndex(1);
    searchLabel->setBuddy(archiveField_);
    archiveText_ = line(QStringLiteral("archiveText"), page, 100);
    archiveText_->setAccessibleName(QStringLiteral("Keresett szöveg"));
    auto *findButton = button(QStringLiteral("Keresés"), QStringLiteral("archiveFindButton"), page);
    auto *orderLabel = new QLabel(QStringLiteral("Teljes lista:"), page);
    archiveOrder_ = combo(QStringLiteral("archiveOrder"), page, false);
    archiveOrder_->addItems(DesiderataDesk::archiveOrders());
    // The full archive list starts with the second order choice; loadArchive gets the index, not
    // the text.
    archiveOrder_->setCurrentIndex(1);
    orderLabel->setBuddy(archiveOrder_);
    auto *listButton = button(QStringLiteral("&Lista"), QStringLiteral("archiveListButton"), page);
    auto *oldButton =
        button(QStringLiteral("Archív régi törlése"), QStringLiteral("removeOldButton"), page,
               QStringLiteral("1 évnél régebbi adatok törlése"));
    auto *saveButton =
        button(QStringLiteral("Mentés fájlba"), QStringLiteral("saveArchiveButton"), page);
    auto *closeButton = button(QStringLiteral("Bezár"), QStringLiteral("closeArchiveButton"), page);
    archiveRows_ = new RowModel<Desideratum>(archiveColumns(), this);
    archiveGrid_ = new Grid(page);
    archiveGrid_->setObjectName(QStringLiteral("archiveGrid"));
    archiveGrid_->setModel(archiveRows_);
    archiveGrid_->setAccessibleName(QStringLiteral("Archívum"));
    auto *bar = new QHBoxLayout;
    bar->addWidget(searchLabel);
    bar->addWidget(archiveField_);
    bar->addWidget(archiveText_, 1);
    bar->addWidget(findButton);
    bar->addSpacing(20);
    bar->addWidget(orderLabel);
    bar->addWidget(archiveOrder_);
    bar->addWidget(listButton);
    auto *bar2 = new QHBoxLayout;
    bar2->addWidget(oldButton);
    bar2->addWidget(saveButton);
    bar2->addStretch();
    bar2->addWidget(closeButton);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(bar);
    layout->addWidget(archiveGrid_, 1);
    layout->addLayout(bar2);

    connect(findButton, &QPushButton::clicked, this, [this] {
        run([&] { desk_->searchArchive(archiveField_->currentIndex(), archiveText_->text()); });
    });
    connect(archiveText_, &QLineEdit::returnPressed, findButton, &QPushButton::click);
    connect(listButton, &QPushButton::clicked, this,
            [this] { run([&] { desk_->loadArchive(archiveOrder_->currentIndex()); }); });
    connect(oldButton, &QPushButton::clicked, this, [this] { run([&] { desk_->removeOld(); }); });
    connect(saveButton, &QPushButton::clicked, this,
            [this] { run([&] { desk_->saveArchive(); }); });
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    return page;
}

QWidget *Tdesid::buildPlaces() {
    auto *page = new QWidget(pages_);
    // places_ is kept by the window, and the grid and panel below work on *places_.
    places_ = acquisitionPlaceList(ctx_.db);
    auto *grid = new ListGrid(*places_, QStringLiteral("Beszerzési helyek"), page);
    grid->setObjectName(QStringLiteral("placesGrid"));
    ListPanelOptions options;
    options.typedKeys = true;
    options.name = QStringLiteral("place");
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new ListPanel(grid, ctx_.dialogs, options, page));
    // The place list is loaded once, while the page is built.
    guarded(ctx_.dialogs, [&] {
        places_->load();
        grid->refresh();
    });
    return page;
}

// Each combo's typed text is saved before clear and put back after the items are reloaded, so a
// place or department being typed survives the refresh. Both lists come straight from the store,
// not through the desk.
void Tdesid::fillChoices() {
    const QString place = beszhely_->currentText();
    beszhely_->clear();
    beszhely_->addItems(store_->places());
    beszhely_->setEditText(place);
    const QString department = lhely_->currentText();
    lhely_->clear();
    lhely_->addItems(store_->departments());
    lhely_->setEditText(department);
}

// The values are listed in DesiderataInput's field order because the struct is filled by position:
// doktipus, szerzo, cim, kiado, kiadev, beszhely, megj, datum, lhely, statusz, db, ar. Swapping
// two here would silently swap those fields.
DesiderataInput Tdesid::typed() const {
    return {doktipus_->currentText(), szerzo_->text(),          cim_->text(),       kiado_->text(),
            kiadev_->text(),          beszhely_->currentText(), megj_->text(),      datum_->text(),
            lhely_->currentText(),    statusz_->currentText(),  db_->currentText(), ar_->text()};
}

// take runs before the command so the desk acts on what is on screen. render is called after
// guarded returns, outside it.
void Tdesid::run(const std::function<void()> &command) {
    guarded(ctx_.dialogs, [&] {
        desk_->take(typed());
        command();
    });
    render(desk_->view());
}

void Tdesid::render(const DesiderataView &view) {
    // rendering_ stays true until the end, so the signals set off by filling widgets and setting
    // grid rows are ignored.
    rendering_ = true;
    const bool hasRow = view.current >= 0;
    // With no current row an empty Desideratum is shown, which clears every field. at() requires
    // current to be within rows.
    const Desideratum shown = hasRow ? view.rows.at(size_t(view.current)) : Desideratum{};
    // The entry fields are written only while the Entry tab is current; on other tabs they keep
    // their last text.
    if (pages_->currentIndex() == 0) {
        showPick(doktipus_, shown.doktipus);
        showText(szerzo_, shown.szerzo);
        showText(cim_, shown.cim);
        showText(kiado_, shown.kiado);
        showText(kiadev_, shown.kiadev);
        showPick(beszhely_, shown.beszhely);
        showText(megj_, shown.megj);
        showText(datum_, db::dateText(shown.datum));
        showPick(lhely_, shown.lhely);
        showPick(statusz_, shown.statusz);
        showPick(db_, shown.db.toString());
        // A price still held as text is shown as typed, while a numeric price is formatted by
        // db::priceText.
        showText(ar_, shown.ar.typeId() == QMetaType::QString ? shown.ar.toString()
                                                              : db::priceText(shown.ar));
        showValue(kvtaros_, shown.kvtaros);
    }
    for (QWidget *field : entryFields_)
        field->setEnabled(hasRow);
    result_->setPlainText(view.result.join(QLatin1Char('\n')));
    count_->setText(view.count);
    status_->setText(view.status);
    // canSave alone is not enough: while the button rests after a save it stays disabled. An unset
    // resting property reads as false.
    saveButton_->setEnabled(view.canSave && saveButton_->property("resting").toBool() == false);
    if (view.saved) {
        // A second press right after the first would store the item twice over.
        saveButton_->setProperty("resting", true);
        saveButton_->setEnabled(false);
        // After 10000 ms the rest ends, and the button follows the desk's canSave at that moment,
        // not the value from this render.
        QTimer::singleShot(10000, this, [this] {
            saveButton_->setProperty("resting", false);
            saveButton_->setEnabled(desk_->view().canSave);
        });
    }
    const int page = pages_->currentIndex();
    // Only the current tab's grid gets the rows and the other grid is emptied, so leaving a tab
    // drops its displayed list.
    listRows_->setRows(page == 1 ? view.rows : std::vector<Desideratum>{});
    archiveRows_->setRows(page == 2 ? view.rows : std::vector<Desideratum>{});
    // The current row is set last, while rendering_ is still true, so currentRowChanged does not
    // call select back.
    if (hasRow && page == 1) listGrid_->setCurrentIndex(listRows_->index(view.current, 0));
    if (hasRow && page == 2) archiveGrid_->setCurrentIndex(archiveRows_->index(view.current, 0));
    rendering_ = false;
}

} // namespace kodrix
