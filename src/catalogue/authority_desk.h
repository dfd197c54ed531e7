#pragma once

#include "authority_lists.h"

namespace kodrix {

// What the librarian has typed on the cataloguing window's authority pages.
struct AuthorityInput {
    QString publisherType; // "Kiadók listája. Dokumentum típus:"
    QString initial;       // "Szerzők: írja be a kezdőbetűt:"
    int authorRow = -1;    // the author row clicked
};

// What the authority pages show: each grid's rows are read again when its revision grows.
struct AuthorityView {
    int subjectsRevision = 0;
    int publishersRevision = 0;
    int genresRevision = 0;
    int authorsRevision = 0;
    QString initial;
};

// The state of the cataloguing window's pages of subject headings, publishers, genres and
// authors: the four lists and what they show. AuthorityLists reads and writes them; the pages
// show view() after each command.
class AuthorityDesk {
public:
    AuthorityDesk(db::Database &db, const QString &documentType);

    // The lists' rows, for the pages' grids.
    db::ListEditor &subjects() { return subjects_; }
    db::ListEditor &publishers() { return publishers_; }
    db::ListEditor &genres() { return genres_; }
    db::ListEditor &authors() { return authors_; }

    // The initial is taken as a capital.
    void take(const AuthorityInput &typed);
    AuthorityView view() const;

    // Entering a page: the headings and the window type's publishers, or its genres.
    void loadSubjectsPage();
    void loadGenresPage();
    void listSubjects();         // "Tárgyszó lista": in the order the table keeps them
    void listPublishersOfType(); // "Lista" of the publishers of the type chosen
    void listAuthors();          // "Lista" of the authors of the initial
    void toggleCorporate();      // a click on an author marks him corporate, or unmarks him

private:
    AuthorityLists lists_;
    db::ListEditor subjects_, publishers_, genres_, authors_;
    AuthorityInput input_;
    AuthorityView view_;
};

} // namespace kodrix
