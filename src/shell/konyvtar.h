#pragma once

#include "app_context.h"
#include "list_editor.h"
#include "module_window.h"

#include <memory>

namespace Ui {
class Tkonyvtar;
}

namespace kodrix {

class ListGrid;
class ListPanel;

// The library data window "A könyvtár adatai": the settings row, the library codes and the
// locations.
class Tkonyvtar : public ModuleWindow {
    Q_OBJECT
public:
    explicit Tkonyvtar(AppContext &context, QWidget *parent = nullptr);
    ~Tkonyvtar() override;

    static constexpr int kSaveLockMs = 3000;

public Q_SLOTS:
    void saveSettings();
    void saveAdultEmails();
    void raiseClasses();
    void writeYearList();
    void writeLapsedList();
    void startNewYear();

private:
    void loadSettings();
    ListPanel *addGrid(db::ListEditor &list, const QString &name, const QString &caption,
                       QLayout *holder, bool confirmDelete);

    std::unique_ptr<Ui::Tkonyvtar> ui;
    AppContext &ctx_;
    std::unique_ptr<db::ListEditor> codes_;
    std::unique_ptr<db::ListEditor> locations_;
    ListGrid *codesGrid_ = nullptr;
    ListGrid *locationsGrid_ = nullptr;
    bool settingsEdited_ = false;
};

} // namespace kodrix
