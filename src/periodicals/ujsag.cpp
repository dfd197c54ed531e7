/*
 * Builds the periodicals module window. It makes one PeriodicalsContext from the application
 * context, shared by reference by every page. It creates the seven pages as tabs and calls a
 * page's enter() whenever its tab is chosen. The constructor also sets up function keys, the wheel
 * guard, and a close guard that offers to save unsaved cardex issues.
 */
#include "ujsag.h"

#include "article_page.h"
#include "cardex_page.h"
#include "dates.h"
#include "function_key_filter.h"
#include "library_settings.h"
#include "list_page.h"
#include "overview_page.h"
#include "periodicals_context.h"
#include "periodicals_messages.h"
#include "purchase_page.h"
#include "record_page.h"
#include "subscription_page.h"
#include "wheel_guard.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace kodrix {

// Today's date is read once, when the window is created.
Tujsag::Tujsag(AppContext &context, QWidget *parent)
    : ModuleWindow(parent), ctx_(std::make_unique<periodicals::PeriodicalsContext>(
                                periodicals::PeriodicalsContext{context.db,
                                                                context.dialogs,
                                                                context.clock.today(),
                                                                context.session.librarianName,
                                                                QString(),
                                                                context.workDir,
                                                                {}})),
      pages_(new QTabWidget(this)) {
    setWindowTitle(kCaption);
    setObjectName(QStringLiteral("Tujsag"));
    pages_->setObjectName(QStringLiteral("pages"));
    // The currency is read from the library settings after the context is built.
    guarded(context.dialogs, [&] { ctx_->currency = LibrarySettings(context.db).currency(); });
    // Only the librarian's name follows later logins; the other context fields keep their starting
    // values.
    connect(context.session.events.get(), &SessionEvents::loginChanged, this,
            [this, &context] { ctx_->librarian = context.session.librarianName; });

    // Every page works on the same context, in the order of the tabs.
    const auto add = [&]<typename P>(P *&page, Tujsag::Page at) {
        page = new P(context, *ctx_, pages_);
        pages_->addTab(page, msg::kPeriodicalPages.at(at));
    };
    add(record_, Record);
    add(subscriptions_, Subscriptions);
    add(cardex_, Cardex);
    add(overview_, Overview);
    add(purchases_, Purchases);
    add(lists_, Lists);
    add(articles_, Articles);
    // Connected after all tabs are added, so adding them does not call enter(); the first page
    // shows its constructor's render.
    connect(pages_, &QTabWidget::currentChanged, this, [this](int index) {
        if (auto *page = qobject_cast<periodicals::PeriodicalsPage *>(pages_->widget(index)))
            page->enter();
    });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    FunctionKeyFilter::install(this, context.session.functionKeys);
    // Closing asks about the cardex page's unsaved issues and can save them first.
    guardClose(
        context.dialogs, [this] { return cardex_->hasUnsavedIssues(); },
        [this] { return cardex_->saveIssues(); });
    guardWheel(this);
    // Focus goes to the record page, and through its own proxy to the search text.
    setFocusProxy(record_);
    setWindowState(Qt::WindowMaximized);
}

Tujsag::~Tujsag() = default;

} // namespace kodrix
