/*
 * Declares the anniversaries window, which owns its store and desk and keeps pointers to the Qt
 * child widgets that render refills from the desk's view.
 */
#pragma once

#include "anniversaries_desk.h"
#include "app_context.h"
#include "module_window.h"
#include "row_model.h"

#include <memory>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

namespace kodrix {

class Grid;

// The anniversaries window "Évfordulók": data entry and the list, over one row set.
class Tevfordulo : public ModuleWindow {
    Q_OBJECT
public:
    explicit Tevfordulo(AppContext &context, QWidget *parent = nullptr);
    ~Tevfordulo() override;

private:
    void run(const std::function<void()> &command);
    void render(const AnniversariesView &view);
    AnniversaryInput typed() const;

    AppContext &ctx_;
    // Declared before desk_, which holds a reference to *store_. Members are built in declaration
    // order and destroyed in reverse.
    std::unique_ptr<AnniversaryStore> store_;
    std::unique_ptr<AnniversariesDesk> desk_;
    QTabWidget *pages_;
    QLineEdit *nameSearch_;
    QComboBox *kategoria_;
    QLineEdit *nev_;
    QLineEdit *ev_;
    QLineEdit *ho_;
    QLineEdit *nap_;
    QPlainTextEdit *leiras_;
    QLineEdit *forras_;
    QLineEdit *sorszam_;
    QLineEdit *roundYear_;
    QList<QWidget *> entryFields_;
    Grid *grid_;
    RowModel<Anniversary> *rows_;
    bool rendering_ = false;
};

} // namespace kodrix
