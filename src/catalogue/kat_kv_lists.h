#pragma once

#include "app_context.h"
#include "authority_lists.h"

#include <QWidget>

class QComboBox;
class QLineEdit;

namespace kodrix {

class ListGrid;

// The cataloguing window's page of subject headings and publishers.
class KatkvSubjectsPage : public QWidget {
    Q_OBJECT
public:
    KatkvSubjectsPage(AppContext &context, const QString &documentType, QWidget *parent = nullptr);
    // Shows the headings and the window type's publishers (entering the page).
    void load();

private:
    void listSubjects();
    void listPublishersOfType();

    AppContext &ctx_;
    AuthorityLists lists_;
    db::ListEditor subjects_;
    db::ListEditor publishers_;
    ListGrid *subjectGrid_;
    ListGrid *publisherGrid_;
    QComboBox *publisherType_;
};

// The cataloguing window's page of genres and the author authority list.
class KatkvGenresPage : public QWidget {
    Q_OBJECT
public:
    KatkvGenresPage(AppContext &context, const QString &documentType, QWidget *parent = nullptr);
    // Shows the window type's genres (entering the page).
    void load();

private:
    void listAuthors();
    void toggleCorporate(int row);

    AppContext &ctx_;
    AuthorityLists lists_;
    db::ListEditor genres_;
    db::ListEditor authors_;
    ListGrid *genreGrid_;
    ListGrid *authorGrid_;
    QLineEdit *initial_;
};

} // namespace kodrix
