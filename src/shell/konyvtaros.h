#pragma once

#include "app_context.h"
#include "librarian_desk.h"
#include "module_window.h"

#include <array>
#include <memory>

class QCheckBox;

namespace Ui {
class Tkonyvtaros;
}

namespace kodrix {

// The librarian accounts window "Könyvtárosok adatai": one account at a time, with its rights.
// The window shows what LibrarianDesk says and hands it what is typed and pressed.
class Tkonyvtaros : public ModuleWindow {
    Q_OBJECT
public:
    explicit Tkonyvtaros(AppContext &context, QWidget *parent = nullptr);
    ~Tkonyvtaros() override;

    const LibrarianDesk &desk() const { return *desk_; }

public Q_SLOTS:
    void newRow();
    void saveRow();
    void deleteRow();
    void searchRows();
    void previousRow();
    void nextRow();
    // Leaving the login ID field: another librarian with the same ID blocks the save.
    void checkLoginId();
    void loginIdEdited();
    void allRightsToggled();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Hands the desk what is typed, runs the command inside the guard and shows the result.
    template <typename F> void run(F &&command);
    LibrarianInput typed() const;
    void render(const LibrarianView &view);

    std::unique_ptr<Ui::Tkonyvtaros> ui;
    AppContext &ctx_;
    std::unique_ptr<LibrarianDesk> desk_;
    std::array<QCheckBox *, LibrarianAccounts::kRightsCount> rights_{};
};

} // namespace kodrix
