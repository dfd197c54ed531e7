#pragma once

#include "catalogue_window.h"

#include <memory>

namespace Ui {
class KatkvDescription;
} // namespace Ui

namespace kodrix {

class AnalyticDesk;
class KatkvAnalyticPage;
class KatkvGenresPage;
class KatkvSubjectsPage;

// The cataloguing window of all modern document types but audio: records, copies and their
// index entries, analytic entries. It serves the document type that was current when it was
// opened. The description page is this window's own form; CatalogueDesk does its work.
class Tkatkv : public CatalogueWindow {
    Q_OBJECT
public:
    explicit Tkatkv(AppContext &context, QWidget *parent = nullptr);
    ~Tkatkv() override;

    using Page = CatalogueDesk::Page;
    using enum CatalogueDesk::Page;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void renderMore(const CatalogueView &view) override;

private:
    QWidget *buildDescriptionPage();
    void applyVariant(const CatalogueVariant &variant);
    void pageChanged(int index);
    // "Letöltés katalógusból": searches a catalogue of the server list in a dialog and takes
    // the chosen hit over as the file import does.
    void copyFromCatalogue();

    std::unique_ptr<AnalyticDesk> analyticDesk_;
    std::unique_ptr<Ui::KatkvDescription> ui_;
    KatkvSubjectsPage *subjectsPage_ = nullptr;
    KatkvGenresPage *genresPage_ = nullptr;
    KatkvAnalyticPage *analyticPage_ = nullptr;
    int shownLists_ = -1;
};

} // namespace kodrix
