#include "beiratkozas.h"

#include "circulation_context.h"
#include "command_guard.h"
#include "dates.h"
#include "dialogs.h"
#include "history_page.h"
#include "internet_page.h"
#include "lending_page.h"
#include "placeholder_page.h"
#include "postal_page.h"
#include "registration_page.h"
#include "shown_reader.h"
#include "wheel_guard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>

namespace kodrix {

namespace {

// Puts a built page in the place of the placeholder of its tab.
void putPage(QTabWidget* tabs, int index, QWidget* page) {
    const QString caption = tabs->tabText(index);
    QWidget* placeholder = tabs->widget(index);
    tabs->removeTab(index);
    delete placeholder;
    tabs->insertTab(index, page, caption);
}

} // namespace

Tbeiratk::Tbeiratk(AppContext& context, QWidget* parent)
    : ModuleWindow(parent),
      ctx_(std::make_unique<circulation::CirculationContext>(
          circulation::CirculationContext{context.db, context.dialogs, context.clock.today(),
                                          context.session.librarianName, context.workDir, QString(), 0})),
      reader_(new circulation::ShownReader(this)), pages_(new QTabWidget(this)) {
    setWindowTitle(kCaption);
    setObjectName(QStringLiteral("Tbeiratk"));

    // Today's date and the librarian stay as they were when the window opened.
    auto* today = new QLabel(QStringLiteral("Dátum: %1").arg(ctx_->todayText()), this);
    today->setObjectName(QStringLiteral("datum"));
    auto* librarian = new QLabel(QStringLiteral("Könyvtáros: %1").arg(ctx_->librarian), this);
    librarian->setObjectName(QStringLiteral("konyvtaros"));
    auto* top = new QHBoxLayout;
    top->addWidget(today);
    top->addSpacing(24);
    top->addWidget(librarian);
    top->addStretch();

    registration_ = new circulation::RegistrationPage(context, *ctx_, *reader_, pages_);
    pages_->addTab(registration_, QStringLiteral("&Beiratkozás"));
    lending_ = new circulation::LendingPage(context, *ctx_, *reader_, pages_);
    pages_->addTab(lending_, QStringLiteral("K&ölcsönzés"));
    for (const QString& caption :
         {QStringLiteral("&Olvasott dok."), QStringLiteral("&Előjegyzés"),
          QStringLiteral("&Internet"), QStringLiteral("&Postakönyv"), QStringLiteral("Lejárt kölcsönzés")}) {
        const int index = pages_->addTab(new circulation::PlaceholderPage(caption, pages_), caption);
        pages_->setTabEnabled(index, false);
    }
    history_ = new circulation::HistoryPage(context, *ctx_, *reader_, pages_);
    putPage(pages_, History, history_);
    internet_ = new circulation::InternetPage(context, *ctx_, *reader_, pages_);
    putPage(pages_, Internet, internet_);
    postal_ = new circulation::PostalPage(context, *ctx_, pages_);
    putPage(pages_, PostalBook, postal_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(pages_);

    guarded(context.dialogs, [&] { registration_->start(); });
    lending_->start();
    connect(pages_, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == Lending) lending_->enter();
    });
    connect(pages_, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == History) history_->enter();
        if (index == Internet) internet_->enter();
        if (index == PostalBook) postal_->enter();
    });
    guardWheel(this);
    setWindowState(Qt::WindowMaximized);
}

Tbeiratk::~Tbeiratk() = default;

} // namespace kodrix
