#pragma once

#include "app_context.h"
#include "marc_export_desk.h"
#include "module_window.h"

#include <atomic>
#include <memory>

class QThread;
class QTimer;

namespace Ui {
class Tkatexport;
}

namespace kodrix {

// The catalogue's "Export, import" page as a window of its own: the four MARC exports and the
// two text exports. Each export runs on a worker with a connection of its own while the
// window shows its progress; "Mégsem" stops it and leaves the previous file as it was.
class Tkatexport : public ModuleWindow {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("Katalógus exportálása");

    explicit Tkatexport(AppContext &context, QWidget *parent = nullptr);
    ~Tkatexport() override;

public Q_SLOTS:
    void exportAlephBook();
    void exportAlephAv();
    void exportAudio();
    void exportHunmarc();
    void exportCatalogue();
    void exportOneLine();
    void cancel();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void run(ExportCommand command);
    void render(const ExportView &view);
    void finished(const ExportOutcome &outcome);

    std::unique_ptr<Ui::Tkatexport> ui;
    AppContext &ctx_;
    std::unique_ptr<ExportDesk> desk_;
    QTimer *poll_;
    QThread *worker_ = nullptr;
    std::atomic<int> percent_{0};
    std::atomic<bool> stop_{false};
    bool closeWhenDone_ = false;
};

} // namespace kodrix
