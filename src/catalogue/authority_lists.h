#pragma once

#include "database.h"
#include "list_editor.h"

#include <QStringList>

namespace kodrix {

// The publishers, subject headings and authors that feed the cataloguing pick-lists.
class AuthorityLists {
public:
    AuthorityLists(db::Database &db, const QString &documentType) : db_(db), type_(documentType) {}

    // The pick-lists: the type's publishers and genres, every subject heading, by name.
    QStringList publisherNames();
    QStringList genreNames();
    QStringList subjectHeadings();

    // Publishers of the document type whose name contains the text.
    QStringList findPublishers(const QString &text);
    // Adds a publisher to the type's list unless it is there; true when added.
    bool addPublisher(const QString &name);
    // Adds a genre to the type's list unless it is there; true when added.
    bool addGenre(const QString &name);
    // Adds a subject heading unless it is on the list; true when added.
    bool addSubject(const QString &heading);

    // The lists of the authority pages, and what they show.
    db::ListEditor subjectEditor();
    db::ListEditor publisherEditor();
    db::ListEditor genreEditor();
    db::ListEditor authorEditor();
    // Every heading in Hungarian order, or in the order the table keeps them.
    void showSubjects(db::ListEditor &subjects, bool sorted = true);
    // The publishers of a document type (this window's type when none is given).
    void showPublishers(db::ListEditor &publishers, const QString &documentType = QString());
    void showGenres(db::ListEditor &genres);
    // The authors whose name starts with the initial.
    void showAuthors(db::ListEditor &authors, const QString &initial);
    // Marks a listed author as corporate, or unmarks him, and stores the row.
    static void toggleCorporate(db::ListEditor &authors, int row);

    // The record's subject field with a picked heading appended (first letter upper-cased),
    // joined by the separator when the field is not empty.
    static QString appendSubject(const QString &subjects, const QString &heading,
                                 const QString &separator);

private:
    bool addOfType(const QString &table, const QString &column, const QString &name);

    db::Database &db_;
    QString type_;
};

} // namespace kodrix
