#pragma once

#include "app_context.h"
#include "library_data_desk.h"
#include "list_editor.h"
#include "module_window.h"

#include <QTimer>
#include <memory>

namespace Ui {
class Tkonyvtar;
}

namespace kodrix {

class ListGrid;
class ListPanel;

// The library data window "A könyvtár adatai": the settings row, the library codes and the
// locations, the year-end work and the backup. The settings and the year-end commands show
// what LibraryDataDesk says; the lists are list grids over their editors.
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
    void sendTestMail();

    void settingsEdited();
    void mailEdited();
    void unlockSave();

private:
    // Hands the desk what is typed, runs the command inside the guard and shows the result.
    template <typename F> void run(F &&command);
    LibraryDataInput typed() const;
    void render(const LibraryDataView &view);
    // Sends the desk's test message and hands it the server's answer.
    void send(const std::optional<TestMail> &mail);
    ListPanel *addGrid(db::ListEditor &list, const QString &name, const QString &caption,
                       QLayout *holder, bool confirmDelete);

    std::unique_ptr<Ui::Tkonyvtar> ui;
    AppContext &ctx_;
    std::unique_ptr<LibraryDataDesk> desk_;
    QTimer saveLock_; // a second click within three seconds must not save again
    std::unique_ptr<db::ListEditor> codes_;
    std::unique_ptr<db::ListEditor> locations_;
    ListGrid *codesGrid_ = nullptr;
    ListGrid *locationsGrid_ = nullptr;
    std::unique_ptr<db::ListEditor> servers_;
    ListGrid *serversGrid_ = nullptr;
};

} // namespace kodrix
