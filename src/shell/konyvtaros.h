#pragma once

#include "app_context.h"
#include "librarian_accounts.h"
#include "module_window.h"

#include <array>
#include <memory>

class QCheckBox;

namespace Ui {
class Tkonyvtaros;
}

namespace kodrix {

// The librarian accounts window "Könyvtárosok adatai".
class Tkonyvtaros : public ModuleWindow {
    Q_OBJECT
public:
    explicit Tkonyvtaros(AppContext &context, QWidget *parent = nullptr);
    ~Tkonyvtaros() override;

    const LibrarianAccounts &accounts() const { return accounts_; }

public Q_SLOTS:
    void newRow();
    void saveRow();
    void deleteRow();
    void searchRows();
    void previousRow();
    void nextRow();
    // Leaving the login ID field: another librarian with the same ID blocks the save.
    void checkLoginId();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showRow();
    void loginIdEdited();
    void blockSave(bool blocked);
    LibrarianAccounts::Form form() const;

    std::unique_ptr<Ui::Tkonyvtaros> ui;
    AppContext &ctx_;
    LibrarianAccounts accounts_;
    std::array<QCheckBox *, LibrarianAccounts::kRightsCount> rights_{};
    bool duplicateId_ = false; // the save waits for a free login ID
};

} // namespace kodrix
