#pragma once

#include "app_context.h"
#include "catalogue_desk.h"
#include "command_guard.h"
#include "module_window.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace kodrix {

class CopiesDesk;
class KatkvCopiesPage;
class RecordForm;

// What the cataloguing windows (Tkatkv, Thangzo) share: the record and copy desks of one
// document type, the copies page, and the description page's common fields and commands,
// found in its form by their names. A window adds its own pages and fields.
class CatalogueWindow : public ModuleWindow {
    Q_OBJECT
public:
    ~CatalogueWindow() override;

    void render(const CatalogueView &view);

protected:
    CatalogueWindow(AppContext &context, const QString &documentType, QWidget *parent);

    // Binds the description page's fields (named after their columns), the genre list and the
    // common commands; builds the copies page.
    void bindDescription(QWidget *page, const QStringList &columns, QComboBox *genres);
    // With the pages in place: the function keys, the field lengths, the copies page's
    // signals, the lists read, the close guard.
    void finishSetup(QTabWidget *pages);
    // What only one window's description page shows.
    virtual void renderMore(const CatalogueView &) {}
    void printCard();
    bool eventFilter(QObject *watched, QEvent *event) override;

    // Runs a command of the desk inside the command guard, then shows both desks' pages.
    template <typename F> void run(F &&command) {
        guarded(ctx_.dialogs, std::forward<F>(command));
        // What a field says while the page is being shown is the desk's own text coming back.
        if (!rendering_) renderAll();
    }

    AppContext &ctx_;
    QString type_;
    std::unique_ptr<CopiesDesk> copiesDesk_;
    std::unique_ptr<CatalogueDesk> desk_;
    QTabWidget *pages_ = nullptr;
    QLineEdit *idField_ = nullptr;
    RecordForm *recordForm_ = nullptr;
    KatkvCopiesPage *copiesPage_ = nullptr;
    QLineEdit *search_ = nullptr;
    QComboBox *genres_ = nullptr;

private:
    void renderAll();

    QLineEdit *author_ = nullptr;
    QComboBox *searchMode_ = nullptr;
    QComboBox *inPerson_ = nullptr;
    QLabel *created_ = nullptr;
    QLabel *modified_ = nullptr;
    QLabel *count_ = nullptr;
    QLabel *copiesFound_ = nullptr;
    QLabel *copySaved_ = nullptr;
    QPushButton *save_ = nullptr;
    QWidget *page_ = nullptr;
    int shownRevision_ = -1;
    int shownLists_ = -1;
    bool rendering_ = false;
};

} // namespace kodrix
