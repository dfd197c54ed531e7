/*
 * Builds three pages of authority lists. Each page places a pair of ListGrids in equal halves over
 * its own AuthorityDesk, made from the database and the window's document type. Every grid except
 * the author list sits in a ListPanel built by panel. On the subject and genre pages, run first
 * hands the desk what the input widgets hold through take and then runs the command, all under
 * guarded. render then refreshes a grid only when its revision differs from the last view kept in
 * shown_. AudioListsPage does the same inline in load, with no input.
 */
#include "kat_kv_lists.h"

#include "command_guard.h"
#include "field_text.h"
#include "list_grid.h"
#include "list_panel.h"
#include "vocabulary.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kodrix {

namespace {

// An empty stampType, as the subject panel passes, leaves the stamp unset. Any other value makes
// doktipus the stamp column with that type as its value; the publisher and genre panels pass the
// window's document type.
ListPanel *panel(ListGrid *grid, Dialogs &dialogs, const QString &name, const QStringList &captions,
                 const QString &stampType) {
    ListPanelOptions options;
    options.captions = captions;
    options.name = name;
    if (!stampType.isEmpty()) {
        options.stampColumn = QStringLiteral("doktipus");
        options.stampValue = stampType;
    }
    return new ListPanel(grid, dialogs, options);
}

// A page of two halves side by side, equally wide.
void sideBySide(QWidget *page, QLayout *left, QLayout *right) {
    // Equal stretch factors of 1 make the halves equally wide, and the layout is installed on
    // page.
    auto *layout = new QHBoxLayout(page);
    layout->addLayout(left, 1);
    layout->addLayout(right, 1);
}

} // namespace

// desk_ is declared before the grids, which take their lists from it in the initializer list, so
// it must be built first.
KatkvSubjectsPage::KatkvSubjectsPage(AppContext &context, const QString &documentType,
                                     QWidget *parent)
    : QWidget(parent), ctx_(context), desk_(context.db, documentType),
      subjectGrid_(new ListGrid(desk_.subjects(), QStringLiteral("Tárgyszavak"), this)),
      publisherGrid_(new ListGrid(desk_.publishers(), QStringLiteral("Kiadók"), this)),
      publisherType_(new QComboBox(this)) {
    subjectGrid_->setObjectName(QStringLiteral("subjectGrid"));
    publisherGrid_->setObjectName(QStringLiteral("publisherGrid"));
    auto *subjectList = new QPushButton(QStringLiteral("Tárgyszó lista"), this);
    subjectList->setObjectName(QStringLiteral("listSubjectsButton"));
    auto *subjects = new QVBoxLayout;
    subjects->addWidget(panel(
        subjectGrid_, ctx_.dialogs, QStringLiteral("subject"),
        {QStringLiteral("Ú&j"), QStringLiteral("&Mentés"), QStringLiteral("&Törlés")}, QString()));
    subjects->addWidget(subjectList, 0, Qt::AlignLeft);

    publisherType_->setObjectName(QStringLiteral("publisherListType"));
    publisherType_->addItems(vocab::publisherTypes());
    auto *typeLabel = new QLabel(QStringLiteral("Kiadók listája. Dokumentum típus:"), this);
    typeLabel->setBuddy(publisherType_);
    auto *publisherList = new QPushButton(QStringLiteral("Lista"), this);
    publisherList->setObjectName(QStringLiteral("listPublishersButton"));
    auto *typeRow = new QHBoxLayout;
    typeRow->addWidget(typeLabel);
    typeRow->addWidget(publisherType_);
    typeRow->addWidget(publisherList);
    typeRow->addStretch();
    auto *publishers = new QVBoxLayout;
    publishers->addWidget(panel(
        publisherGrid_, ctx_.dialogs, QStringLiteral("publisher"),
        {QStringLiteral("Új"), QStringLiteral("Mentés"), QStringLiteral("Törlés")}, documentType));
    publishers->addLayout(typeRow);

    sideBySide(this, subjects, publishers);
    connect(subjectList, &QPushButton::clicked, this, &KatkvSubjectsPage::listSubjects);
    connect(publisherList, &QPushButton::clicked, this, &KatkvSubjectsPage::listPublishersOfType);
}

// The combo's current text is given to the desk through take just before each command, so
// listPublishersOfType uses the type on screen at the moment of the press. render runs after the
// guard returns, whatever the command did.
template <typename F> void KatkvSubjectsPage::run(F &&command) {
    guarded(ctx_.dialogs, [&] {
        AuthorityInput in;
        in.publisherType = publisherType_->currentText();
        desk_.take(in);
        command();
    });
    render(desk_.view());
}

// Comparing with shown_, the previous view, refreshes a grid only when its list changed; shown_ is
// then replaced whole. On the first render shown_ is a default AuthorityView, so a grid refreshes
// only if its revision differs from that default.
void KatkvSubjectsPage::render(const AuthorityView &v) {
    if (v.subjectsRevision != shown_.subjectsRevision) subjectGrid_->refresh();
    if (v.publishersRevision != shown_.publishersRevision) publisherGrid_->refresh();
    shown_ = v;
}

void KatkvSubjectsPage::load() {
    run([&] { desk_.loadSubjectsPage(); });
}

void KatkvSubjectsPage::listSubjects() {
    run([&] { desk_.listSubjects(); });
}

void KatkvSubjectsPage::listPublishersOfType() {
    run([&] { desk_.listPublishersOfType(); });
}

KatkvGenresPage::KatkvGenresPage(AppContext &context, const QString &documentType, QWidget *parent)
    : QWidget(parent), ctx_(context), desk_(context.db, documentType),
      genreGrid_(new ListGrid(desk_.genres(), QStringLiteral("Műfajok"), this)),
      authorGrid_(new ListGrid(desk_.authors(), QStringLiteral("Szerzők"), this)),
      initial_(new QLineEdit(this)) {
    genreGrid_->setObjectName(QStringLiteral("genreGrid"));
    authorGrid_->setObjectName(QStringLiteral("authorListGrid"));
    // The author list is not editable in place; a click toggles the corporate mark instead.
    authorGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto *genres = new QVBoxLayout;
    auto *genreCaption = new QLabel(QStringLiteral("Műfajok:"), this);
    genreCaption->setBuddy(genreGrid_);
    genres->addWidget(genreCaption);
    genres->addWidget(panel(
        genreGrid_, ctx_.dialogs, QStringLiteral("genre"),
        {QStringLiteral(" Új"), QStringLiteral("Mentés"), QStringLiteral("Törlés")}, documentType));

    initial_->setMaxLength(1);
    initial_->setObjectName(QStringLiteral("kezdobetu"));
    // Typing runs an empty command. run still passes the initial and the author row to the desk
    // and redraws, so render shows the desk's initial back. textEdited fires only on user edits,
    // not on programmatic changes, so showing that text does not loop back here.
    connect(initial_, &QLineEdit::textEdited, this, [this] { run([] {}); });
    auto *initialLabel = new QLabel(QStringLiteral("Szerzők: írja be a kezdőbetűt:"), this);
    initialLabel->setBuddy(initial_);
    auto *list = new QPushButton(QStringLiteral("Lista"), this);
    list->setObjectName(QStringLiteral("listAuthorsButton"));
    auto *collect = new QPushButton(QStringLiteral("Kigyűjtés"), this);
    collect->setEnabled(false);
    auto *initialRow = new QHBoxLayout;
    initialRow->addWidget(initialLabel);
    initialRow->addWidget(initial_);
    initialRow->addWidget(list);
    initialRow->addWidget(collect);
    initialRow->addStretch();
    auto *authors = new QVBoxLayout;
    authors->addLayout(initialRow);
    authors->addWidget(authorGrid_);

    sideBySide(this, genres, authors);
    connect(list, &QPushButton::clicked, this, &KatkvGenresPage::listAuthors);
    connect(initial_, &QLineEdit::returnPressed, this, &KatkvGenresPage::listAuthors);
    // A click on an author marks him corporate, or unmarks him.
    connect(authorGrid_, &QTableView::clicked, this, &KatkvGenresPage::toggleCorporate);
}

// The author row is the grid's current index, or -1 when none is current. toggleCorporate gets its
// row from here, not from the index that the clicked signal carries.
template <typename F> void KatkvGenresPage::run(F &&command) {
    guarded(ctx_.dialogs, [&] {
        AuthorityInput in;
        in.initial = initial_->text();
        const QModelIndex current = authorGrid_->currentIndex();
        in.authorRow = current.isValid() ? current.row() : -1;
        desk_.take(in);
        command();
    });
    render(desk_.view());
}

// Unlike the grids, the initial is written back from the desk on every render.
void KatkvGenresPage::render(const AuthorityView &v) {
    showText(initial_, v.initial);
    if (v.genresRevision != shown_.genresRevision) genreGrid_->refresh();
    if (v.authorsRevision != shown_.authorsRevision) authorGrid_->refresh();
    shown_ = v;
}

void KatkvGenresPage::load() {
    run([&] { desk_.loadGenresPage(); });
}

void KatkvGenresPage::listAuthors() {
    run([&] { desk_.listAuthors(); });
}

void KatkvGenresPage::toggleCorporate() {
    run([&] { desk_.toggleCorporate(); });
}

AudioListsPage::AudioListsPage(AppContext &context, const QString &documentType, QWidget *parent)
    : QWidget(parent), ctx_(context), desk_(context.db, documentType),
      genreGrid_(new ListGrid(desk_.genres(), QStringLiteral("Zenei műfajok"), this)),
      publisherGrid_(new ListGrid(desk_.publishers(), QStringLiteral("Kiadók"), this)) {
    genreGrid_->setObjectName(QStringLiteral("genreGrid"));
    publisherGrid_->setObjectName(QStringLiteral("publisherGrid"));
    // Each half is a caption whose buddy is the grid, placed over the panel that holds that grid.
    const auto half = [this](ListGrid *grid, const QString &caption, ListPanel *panel) {
        auto *label = new QLabel(caption, this);
        label->setBuddy(grid);
        auto *layout = new QVBoxLayout;
        layout->addWidget(label);
        layout->addWidget(panel);
        return layout;
    };
    sideBySide(
        this,
        half(genreGrid_, QStringLiteral("Zenei műfajok"),
             panel(genreGrid_, ctx_.dialogs, QStringLiteral("genre"),
                   {QStringLiteral("  &Új"), QStringLiteral(" Mentés"), QStringLiteral(" &Törlés")},
                   documentType)),
        half(publisherGrid_, QStringLiteral("Kiadók"),
             panel(publisherGrid_, ctx_.dialogs, QStringLiteral("publisher"),
                   {QStringLiteral("Új"), QStringLiteral("Mentés"), QStringLiteral("Törlés")},
                   documentType)));
}

// Loads both the genres page and the subjects page of the desk under one guard, then refreshes
// each grid only on a changed revision. The page has no input widgets, so nothing is passed
// through take first.
void AudioListsPage::load() {
    guarded(ctx_.dialogs, [&] {
        desk_.loadGenresPage();
        desk_.loadSubjectsPage();
    });
    const AuthorityView v = desk_.view();
    if (v.genresRevision != shown_.genresRevision) genreGrid_->refresh();
    if (v.publishersRevision != shown_.publishersRevision) publisherGrid_->refresh();
    shown_ = v;
}

} // namespace kodrix
