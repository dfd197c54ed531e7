/*
 * Keeps the librarian's last input and a revision counter for each grid. Each command bumps the
 * revisions of the grids it reloads, then has AuthorityLists set that ListEditor's query and load
 * it.
 */
#include "authority_desk.h"

namespace kodrix {

// The four editors are made by lists_, which works because lists_ is declared before them and
// members are initialised in declaration order.
AuthorityDesk::AuthorityDesk(db::Database &db, const QString &documentType)
    : lists_(db, documentType), subjects_(lists_.subjectEditor()),
      publishers_(lists_.publisherEditor()), genres_(lists_.genreEditor()),
      authors_(lists_.authorEditor()) {}

void AuthorityDesk::take(const AuthorityInput &typed) {
    input_ = typed;
    // The initial is stored upper-cased, so view() and listAuthors see the same letter.
    input_.initial = input_.initial.toUpper();
}

AuthorityView AuthorityDesk::view() const {
    AuthorityView v = view_;
    v.initial = input_.initial;
    return v;
}

// Each list is shown again after its command, after a failure too.

void AuthorityDesk::loadSubjectsPage() {
    // The subjects page holds the publishers grid as well, so both revisions grow and both lists
    // load.
    ++view_.subjectsRevision;
    ++view_.publishersRevision;
    lists_.showSubjects(subjects_);
    lists_.showPublishers(publishers_);
}

void AuthorityDesk::loadGenresPage() {
    ++view_.genresRevision;
    lists_.showGenres(genres_);
}

void AuthorityDesk::listSubjects() {
    ++view_.subjectsRevision;
    lists_.showSubjects(subjects_, false);
}

void AuthorityDesk::listPublishersOfType() {
    ++view_.publishersRevision;
    lists_.showPublishers(publishers_, input_.publisherType);
}

void AuthorityDesk::listAuthors() {
    ++view_.authorsRevision;
    lists_.showAuthors(authors_, input_.initial);
}

void AuthorityDesk::toggleCorporate() {
    ++view_.authorsRevision;
    // The revision grows even when authorRow is out of range (for example the default -1), in
    // which case toggleCorporate changes nothing.
    AuthorityLists::toggleCorporate(authors_, input_.authorRow);
}

} // namespace kodrix
