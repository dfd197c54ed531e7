/*
 * Builds the reader status window from a table of page definitions. Page i shows list i of
 * ReaderStatusLists in a ListGrid inside a ListPanel, with the page's notes under it. All grids
 * are built first; then every list is loaded and each grid refreshed in one guarded step. The
 * window owns the lists for its whole life and keeps pointers to the grids.
 */
#include "olvstatus.h"

#include "command_guard.h"
#include "list_grid.h"
#include "list_panel.h"
#include "reader_status_lists.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace kodrix {

namespace {

// What each page shows around its list.
struct PageDef {
    // The tab caption; the '&' marks the letter of its keyboard shortcut.
    QString caption;
    QString grid; // the grid's object name
    QString newCaption;
    QStringList notes;
};

// The entries' order must match the list indexes of ReaderStatusLists, since the constructor pairs
// entry i with list i.
const std::vector<PageDef> &pageDefs() {
    static const std::vector<PageDef> defs = {
        {QStringLiteral("&Olvasói kategóriák"),
         QStringLiteral("categoryGrid"),
         QStringLiteral(" Új"),
         {QStringLiteral("Kölcs. dok. száma: maximálisan kölcsönözhető dokumentumok száma (inkább "
                         "többet engedjen!)"),
          QStringLiteral("Felsz. kap: felszólítót kaphat-e? i/n")}},
        {QStringLiteral("&Foglalkozások"),
         QStringLiteral("occupationGrid"),
         QStringLiteral("Új"),
         {}},
        {QStringLiteral("&Munkahelyek"), QStringLiteral("workplaceGrid"), QStringLiteral("Új"), {}},
        {QStringLiteral("Irányítószámok"),
         QStringLiteral("postalCodeGrid"),
         QStringLiteral("Új"),
         {}},
    };
    return defs;
}

} // namespace

Tolvstatus::Tolvstatus(AppContext &context, QWidget *parent)
    : ModuleWindow(parent), ctx_(context), lists_(std::make_unique<ReaderStatusLists>(context.db)),
      pages_(new QTabWidget(this)) {
    setWindowTitle(QStringLiteral("Olvasói státuszok beállítása"));
    setObjectName(QStringLiteral("Tolvstatus"));
    pages_->setObjectName(QStringLiteral("pages"));
    const auto &defs = pageDefs();
    for (int i = 0; i < int(defs.size()); ++i) {
        const PageDef &d = defs.at(i);
        auto *page = new QWidget(pages_);
        auto *grid =
            new ListGrid(lists_->list(i), QString(d.caption).remove(QLatin1Char('&')), page);
        grid->setObjectName(d.grid);
        grids_.push_back(grid);
        // Each page keys its own new rows by the next-id rule of its table; the other pages'
        // rows are not touched. Deleting is immediate.
        ListPanelOptions options;
        options.captions = {d.newCaption, QStringLiteral("Mentés"), QStringLiteral("Törlés")};
        auto *layout = new QVBoxLayout(page);
        layout->addWidget(new ListPanel(grid, ctx_.dialogs, options, page));
        for (const QString &note : d.notes)
            layout->addWidget(new QLabel(note, page));
        pages_->addTab(page, d.caption);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pages_);

    // Runs only once every page and grid exists. All lists are loaded before any grid is
    // refreshed.
    guarded(ctx_.dialogs, [&] {
        lists_->loadAll();
        for (ListGrid *grid : grids_)
            grid->refresh();
    });
    // Closing with typed rows in a list asks first.
    guardClose(ctx_.dialogs);
}

// Defined here, where ReaderStatusLists is a complete type, so the unique_ptr can delete it.
Tolvstatus::~Tolvstatus() = default;

} // namespace kodrix
