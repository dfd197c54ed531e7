#pragma once

#include "app_context.h"
#include "backup_desk.h"

#include <QWidget>

#include <atomic>
#include <memory>

class QThread;
class QTimer;

namespace Ui {
class BackupPage;
}

namespace kodrix {

class ModuleWindow;

// The page "Mentés" of the library data window; BackupDesk decides what it does. The work
// runs on a worker thread while the page shows its progress; the program stays usable, only
// the window holding the page cannot be closed until the work ends.
class BackupPage : public QWidget {
    Q_OBJECT
public:
    explicit BackupPage(AppContext &context, QWidget *parent = nullptr);
    ~BackupPage() override;

    bool isBusy() const { return worker_ != nullptr; }

public Q_SLOTS:
    void backup();
    void restore();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Shows the view; runs the work the command gave, handing its outcome back to the desk.
    void follow(std::optional<BackupWork> work);
    void render(const BackupView &view);
    bool otherWindowsOpen() const;
    ModuleWindow *moduleWindow() const;

    std::unique_ptr<Ui::BackupPage> ui;
    AppContext &ctx_;
    BackupDesk desk_;
    QTimer *poll_;
    QThread *worker_ = nullptr;
    std::atomic<int> percent_{0};
};

} // namespace kodrix
