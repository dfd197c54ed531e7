#pragma once

#include "app_context.h"
#include "module_window.h"
#include "old_search_desk.h"
#include "row_model.h"

#include <memory>

namespace Ui {
class Tker_rkv;
}

namespace kodrix {

// The old-book search, open without a login: sixteen criteria, the books found, and the
// bibliographic description of the chosen book in a card editor. The window shows what
// OldSearchDesk says.
class Tker_rkv : public ModuleWindow {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("Keresés: Régi könyvek");

    explicit Tker_rkv(AppContext &context, QWidget *parent = nullptr);
    ~Tker_rkv() override;

    // Room for the five columns and about fifteen rows.
    QSize sizeHint() const override;

public Q_SLOTS:
    void search();
    void describe();
    void printList();
    void saveList();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    template <typename F> void run(F &&command);
    void render(const OldSearchView &view);
    int criterion() const;

    std::unique_ptr<Ui::Tker_rkv> ui;
    AppContext &ctx_;
    std::unique_ptr<OldSearchDesk> desk_;
    RowModel<OldBookSearch::Hit> *model_;
    int shownRevision_ = 0;
    bool rendering_ = false;
};

} // namespace kodrix
