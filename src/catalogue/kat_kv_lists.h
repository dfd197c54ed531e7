#pragma once

#include "app_context.h"
#include "authority_desk.h"

#include <QWidget>

class QComboBox;
class QLineEdit;

namespace kodrix {

class ListGrid;

// The cataloguing window's page of subject headings and publishers. The page shows what its
// AuthorityDesk says and hands it what is typed and pressed.
class KatkvSubjectsPage : public QWidget {
    Q_OBJECT
public:
    KatkvSubjectsPage(AppContext &context, const QString &documentType, QWidget *parent = nullptr);
    // Shows the headings and the window type's publishers (entering the page).
    void load();

private:
    template <typename F> void run(F &&command);
    void render(const AuthorityView &view);
    void listSubjects();
    void listPublishersOfType();

    AppContext &ctx_;
    AuthorityDesk desk_;
    ListGrid *subjectGrid_;
    ListGrid *publisherGrid_;
    QComboBox *publisherType_;
    AuthorityView shown_;
};

// The cataloguing window's page of genres and the author authority list.
class KatkvGenresPage : public QWidget {
    Q_OBJECT
public:
    KatkvGenresPage(AppContext &context, const QString &documentType, QWidget *parent = nullptr);
    // Shows the window type's genres (entering the page).
    void load();

private:
    template <typename F> void run(F &&command);
    void render(const AuthorityView &view);
    void listAuthors();
    void toggleCorporate();

    AppContext &ctx_;
    AuthorityDesk desk_;
    ListGrid *genreGrid_;
    ListGrid *authorGrid_;
    QLineEdit *initial_;
    AuthorityView shown_;
};

// The audio window's page of its genres ("Zenei műfajok") and its publishers ("Kiadók").
class AudioListsPage : public QWidget {
    Q_OBJECT
public:
    AudioListsPage(AppContext &context, const QString &documentType, QWidget *parent = nullptr);
    // Shows the type's genres and publishers (entering the page).
    void load();

private:
    AppContext &ctx_;
    AuthorityDesk desk_;
    ListGrid *genreGrid_;
    ListGrid *publisherGrid_;
    AuthorityView shown_;
};

} // namespace kodrix
