#include "kat_kv_lists.h"

#include "command_guard.h"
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
    auto *layout = new QHBoxLayout(page);
    layout->addLayout(left, 1);
    layout->addLayout(right, 1);
}

// Runs a command on a list; the grid then shows the list as it is, after a failure too.
template <typename F> void onList(Dialogs &dialogs, ListGrid *grid, F &&command) {
    guarded(dialogs, std::forward<F>(command));
    grid->refresh();
}

} // namespace

KatkvSubjectsPage::KatkvSubjectsPage(AppContext &context, const QString &documentType,
                                     QWidget *parent)
    : QWidget(parent), ctx_(context), lists_(context.db, documentType),
      subjects_(lists_.subjectEditor()), publishers_(lists_.publisherEditor()),
      subjectGrid_(new ListGrid(subjects_, QStringLiteral("Tárgyszavak"), this)),
      publisherGrid_(new ListGrid(publishers_, QStringLiteral("Kiadók"), this)),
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

void KatkvSubjectsPage::load() {
    lists_.showSubjects(subjects_);
    subjectGrid_->refresh();
    lists_.showPublishers(publishers_);
    publisherGrid_->refresh();
}

void KatkvSubjectsPage::listSubjects() {
    onList(ctx_.dialogs, subjectGrid_, [&] { lists_.showSubjects(subjects_, false); });
}

void KatkvSubjectsPage::listPublishersOfType() {
    onList(ctx_.dialogs, publisherGrid_,
           [&] { lists_.showPublishers(publishers_, publisherType_->currentText()); });
}

KatkvGenresPage::KatkvGenresPage(AppContext &context, const QString &documentType, QWidget *parent)
    : QWidget(parent), ctx_(context), lists_(context.db, documentType),
      genres_(lists_.genreEditor()), authors_(lists_.authorEditor()),
      genreGrid_(new ListGrid(genres_, QStringLiteral("Műfajok"), this)),
      authorGrid_(new ListGrid(authors_, QStringLiteral("Szerzők"), this)),
      initial_(new QLineEdit(this)) {
    genreGrid_->setObjectName(QStringLiteral("genreGrid"));
    authorGrid_->setObjectName(QStringLiteral("authorListGrid"));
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
    connect(initial_, &QLineEdit::textEdited, initial_,
            [this](const QString &t) { initial_->setText(t.toUpper()); });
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
    connect(authorGrid_, &QTableView::clicked, this,
            [this](const QModelIndex &i) { toggleCorporate(i.row()); });
}

void KatkvGenresPage::load() {
    lists_.showGenres(genres_);
    genreGrid_->refresh();
}

void KatkvGenresPage::listAuthors() {
    onList(ctx_.dialogs, authorGrid_, [&] { lists_.showAuthors(authors_, initial_->text()); });
}

void KatkvGenresPage::toggleCorporate(int row) {
    onList(ctx_.dialogs, authorGrid_, [&] { AuthorityLists::toggleCorporate(authors_, row); });
}

} // namespace kodrix
