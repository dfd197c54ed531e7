#pragma once

#include "app_context.h"
#include "database_backup.h"

#include <QWidget>

#include <atomic>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QThread;
class QTimer;

namespace kodrix {

class ModuleWindow;

// The page "Mentés" of the library data window: the backup of the database into a ZIP archive
// and its copy where the librarian wants it, and the restore from such an archive. The file
// work runs on a worker thread while the page shows its progress; the program stays usable,
// only the window holding the page cannot be closed until the work ends.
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
    using Work = std::function<void(const BackupProgress &)>;
    // Runs `work` on a worker thread; `done` gets the failure text (empty on success) back on
    // this page's thread.
    void runInBackground(const QString &what, Work work, std::function<void(const QString &)> done);
    void setBusy(bool busy, const QString &what = QString());
    bool otherWindowsOpen() const;
    ModuleWindow *moduleWindow() const;
    void closeWindow();

    AppContext &ctx_;
    QPushButton *backup_;
    QPushButton *restore_;
    QProgressBar *progress_;
    QLabel *state_;
    QTimer *poll_;
    QThread *worker_ = nullptr;
    std::atomic<int> percent_{0};
};

} // namespace kodrix
