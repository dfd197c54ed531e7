#pragma once

#include "app_context.h"
#include "module_window.h"
#include "old_book_desk.h"

#include <memory>

class QLineEdit;
class QTabWidget;

namespace Ui {
class RegikvBibliography;
}

namespace kodrix {

class OldCopiesDesk;
class RecordForm;
class RegikvCopiesPage;
class RegikvInventoryPage;

// The old-book cataloguing: the record of an old book, its copies and searchable titles, the
// inventory list of all old-book copies. The record page is this window's own form;
// OldBookDesk does its work.
class Tregikv : public ModuleWindow {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("Régi könyvek katalogizálása");
    enum Page { Bibliography, Copies, Subjects, Inventory, Printing };

    explicit Tregikv(AppContext &context, QWidget *parent = nullptr);
    ~Tregikv() override;

public Q_SLOTS:
    void find();
    void previous();
    void next();
    void newBook();
    void save();
    void copyBook();
    void printDescription();

private:
    QWidget *buildBibliographyPage();
    template <typename F> void run(F &&command);
    void render(const OldBookView &view);
    void pageChanged(int index);

    AppContext &ctx_;
    std::unique_ptr<OldBookDesk> desk_;
    std::unique_ptr<OldCopiesDesk> copiesDesk_;
    std::unique_ptr<Ui::RegikvBibliography> ui_;
    QTabWidget *pages_;
    QLineEdit *idField_;
    RecordForm *form_ = nullptr;
    RegikvCopiesPage *copiesPage_ = nullptr;
    RegikvInventoryPage *inventoryPage_ = nullptr;
    int shownRevision_ = -1;
    int shownPage_ = Bibliography;
    bool rendering_ = false;
};

} // namespace kodrix
