#pragma once

#include "app_context.h"
#include "module_window.h"
#include "register_desks.h"
#include "row_model.h"

#include <memory>

class QTabWidget;

namespace Ui {
class LatogatoVisitors;
class LatogatoProgrammes;
class LatogatoTrainings;
class LatogatoRemote;
} // namespace Ui

namespace kodrix {

class Grid;
class ListModel;
class RecordForm;

// A page of the registers window: a form showing the current row of the listed register rows
// (or, on the remote-use page, the rows typed straight into the grid), and a summary. The page
// shows what its desk says and hands it what is typed and pressed.
class LogPage : public QWidget {
    Q_OBJECT
public:
    ~LogPage() override;
    bool hasPendingRows() const;

protected:
    LogPage(AppContext &context, std::unique_ptr<LogDesk> desk, QWidget *parent);
    // Binds the grid and the form fields (named after their columns); called after setupUi.
    void setUp(Grid *grid, Grid *summary, const QStringList &formColumns, bool editableGrid);
    LogDesk &desk() { return *desk_; }
    template <typename F> void run(F &&command);
    virtual void take() = 0;
    virtual void renderPage(const LogView &view) = 0;
    void render();

    AppContext &ctx_;

private:
    void commitGridEdit();

    std::unique_ptr<LogDesk> desk_;
    Grid *grid_ = nullptr;
    ListModel *model_ = nullptr;
    RecordForm *form_ = nullptr;
    TextRowModel *summary_ = nullptr;
    int shownRevision_ = -1;
    int shownCurrent_ = -2;
    int shownSummary_ = -1;
};

// "Látogatók".
class VisitorsPage : public LogPage {
    Q_OBJECT
public:
    explicit VisitorsPage(AppContext &context, QWidget *parent = nullptr);
    ~VisitorsPage() override;

private:
    void take() override;
    void renderPage(const LogView &view) override;

    VisitorsDesk *desk_;
    std::unique_ptr<Ui::LatogatoVisitors> ui;
};

// "Programok".
class ProgrammesPage : public LogPage {
    Q_OBJECT
public:
    explicit ProgrammesPage(AppContext &context, QWidget *parent = nullptr);
    ~ProgrammesPage() override;

private:
    void take() override;
    void renderPage(const LogView &view) override;

    ProgrammesDesk *desk_;
    std::unique_ptr<Ui::LatogatoProgrammes> ui;
};

// "Képzések".
class TrainingsPage : public LogPage {
    Q_OBJECT
public:
    explicit TrainingsPage(AppContext &context, QWidget *parent = nullptr);
    ~TrainingsPage() override;

private:
    void take() override;
    void renderPage(const LogView &view) override;

    TrainingsDesk *desk_;
    std::unique_ptr<Ui::LatogatoTrainings> ui;
};

// "Távhaszn+ref".
class RemoteUsePage : public LogPage {
    Q_OBJECT
public:
    explicit RemoteUsePage(AppContext &context, QWidget *parent = nullptr);
    ~RemoteUsePage() override;

private:
    void take() override;
    void renderPage(const LogView &view) override;

    RemoteUseDesk *desk_;
    std::unique_ptr<Ui::LatogatoRemote> ui;
};

// The registers a library reports from: visitors and visiting groups, programmes, trainings,
// and remote use with reference questions, one page each.
class Tlatogato : public ModuleWindow {
    Q_OBJECT
public:
    static inline const QString kCaption =
        QStringLiteral("Látogatók, programok, képzések, távhasználat, referensz kérdések");

    explicit Tlatogato(AppContext &context, QWidget *parent = nullptr);

private:
    QTabWidget *pages_;
};

} // namespace kodrix
