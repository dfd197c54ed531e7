#pragma once

#include "app_context.h"
#include "catalogue_desk.h"
#include "module_window.h"

#include <memory>

class QLineEdit;
class QTabWidget;

namespace Ui {
class HangzoDescription;
} // namespace Ui

namespace kodrix {

class CopiesDesk;
class KatkvCopiesPage;
class RecordForm;

// The cataloguing window of audio documents (music, audiobooks): a shorter description, the
// copies page of the cataloguing window, and the genre and publisher lists. CatalogueDesk does
// its work by the audio rules.
class Thangzo : public ModuleWindow {
    Q_OBJECT
public:
    enum Page { Bibliography, Copies, GenresPublishers };

    explicit Thangzo(AppContext &context, QWidget *parent = nullptr);
    ~Thangzo() override;

    void render(const CatalogueView &view);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildDescriptionPage();
    QWidget *buildListsPage();
    void pageChanged(int index);
    template <typename F> void run(F &&command);

    AppContext &ctx_;
    QString type_;
    std::unique_ptr<CopiesDesk> copiesDesk_;
    std::unique_ptr<CatalogueDesk> desk_;
    std::unique_ptr<Ui::HangzoDescription> ui_;
    QTabWidget *pages_;
    QLineEdit *idField_ = nullptr;
    RecordForm *recordForm_ = nullptr;
    KatkvCopiesPage *copiesPage_ = nullptr;
    std::vector<std::function<void()>> loadLists_;
    int shownRevision_ = -1;
    int shownLists_ = -1;
    bool rendering_ = false;
};

} // namespace kodrix
