#pragma once

#include "app_context.h"
#include "catalogue_desk.h"
#include "module_window.h"

#include <memory>

class QLineEdit;
class QTabWidget;

namespace Ui {
class KatkvDescription;
} // namespace Ui

namespace kodrix {

class CopiesDesk;
class KatkvCopiesPage;
class KatkvGenresPage;
class KatkvSubjectsPage;
class RecordForm;

// The cataloguing window of all modern document types but audio: records, copies and their
// index entries. It serves the document type that was current when it was opened. The
// description page is this window's own form; CatalogueDesk does its work.
class Tkatkv : public ModuleWindow {
    Q_OBJECT
public:
    explicit Tkatkv(AppContext &context, QWidget *parent = nullptr);
    ~Tkatkv() override;

    using Page = CatalogueDesk::Page;
    using enum CatalogueDesk::Page;

    void render(const CatalogueView &view);

public Q_SLOTS:
    void find();
    void previous();
    void next();
    void newRecord();
    void saveRecord();
    void copyRecord();
    void appendReference();
    void computeShelfMark();
    void importRecord();
    void copyFromCatalogue();
    void printCard();
    void findPublisher();
    void savePublisherToList();
    void pickSubject(const QString &separator);
    void saveSubjectToList();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildDescriptionPage();
    void applyVariant(const CatalogueVariant &variant);
    void pageChanged(int index);
    // Runs a command of the desk inside the command guard, then shows both desks' pages.
    template <typename F> void run(F &&command);

    AppContext &ctx_;
    QString type_;
    std::unique_ptr<CopiesDesk> copiesDesk_;
    std::unique_ptr<CatalogueDesk> desk_;

    std::unique_ptr<Ui::KatkvDescription> ui_;
    QTabWidget *pages_;
    QLineEdit *idField_ = nullptr;
    RecordForm *recordForm_ = nullptr;
    KatkvCopiesPage *copiesPage_ = nullptr;
    KatkvSubjectsPage *subjectsPage_ = nullptr;
    KatkvGenresPage *genresPage_ = nullptr;
    int shownRevision_ = -1;
    int shownLists_ = -1;
    bool rendering_ = false;
};

} // namespace kodrix
