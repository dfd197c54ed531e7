#include "beiratkozas.h"

#include "circulation_context.h"
#include "command_guard.h"
#include "dates.h"
#include "dialogs.h"
#include "history_page.h"
#include "internet_page.h"
#include "lending_page.h"
#include "overdue_notices.h"
#include "overdue_page.h"
#include "postal_page.h"
#include "registration_page.h"
#include "reservation_page.h"
#include "shown_reader.h"
#include "wheel_guard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>

namespace kodrix {

Tbeiratk::Tbeiratk(AppContext& context, QWidget* parent)
    : ModuleWindow(parent),
      ctx_(std::make_unique<circulation::CirculationContext>(
          circulation::CirculationContext{context.db, context.dialogs, context.clock.today(),
                                          context.session.librarianName, context.workDir, QString(), 0})),
      reader_(new circulation::ShownReader(this)), pages_(new QTabWidget(this)) {
    setWindowTitle(kCaption);
    setObjectName(QStringLiteral("Tbeiratk"));

    // Today's date stays as it was when the window opened; the librarian follows each login,
    // so what the window stores names the one logged in at that moment.
    auto* today = new QLabel(QStringLiteral("Dátum: %1").arg(ctx_->todayText()), this);
    today->setObjectName(QStringLiteral("datum"));
    auto* librarian = new QLabel(QStringLiteral("Könyvtáros: %1").arg(ctx_->librarian), this);
    librarian->setObjectName(QStringLiteral("konyvtaros"));
    connect(context.session.events.get(), &SessionEvents::loginChanged, librarian, [this, librarian, &context] {
        ctx_->librarian = context.session.librarianName;
        librarian->setText(QStringLiteral("Könyvtáros: %1").arg(context.session.shownLibrarian()));
    });
    auto* top = new QHBoxLayout;
    top->addWidget(today);
    top->addSpacing(24);
    top->addWidget(librarian);
    top->addStretch();

    registration_ = new circulation::RegistrationPage(context, *ctx_, *reader_, pages_);
    pages_->addTab(registration_, QStringLiteral("&Beiratkozás"));
    lending_ = new circulation::LendingPage(context, *ctx_, *reader_, pages_);
    pages_->addTab(lending_, QStringLiteral("K&ölcsönzés"));
    history_ = new circulation::HistoryPage(context, *ctx_, *reader_, pages_);
    pages_->addTab(history_, QStringLiteral("&Olvasott dok."));
    reservations_ = new circulation::ReservationPage(context, *ctx_, *reader_, pages_);
    pages_->addTab(reservations_, QStringLiteral("&Előjegyzés"));
    internet_ = new circulation::InternetPage(context, *ctx_, *reader_, pages_);
    pages_->addTab(internet_, QStringLiteral("&Internet"));
    postal_ = new circulation::PostalPage(context, *ctx_, *reader_, pages_);
    pages_->addTab(postal_, QStringLiteral("&Postakönyv"));
    overdue_ = new circulation::OverduePage(context, *ctx_, *reader_, pages_);
    pages_->addTab(overdue_, QStringLiteral("Lej&árt kölcsönzés"));
    // A reminder counted on the reader shown: his row takes the new count, so a save of the
    // registration form does not put back the old one.
    connect(&overdue_->sender(), &circulation::OverdueSender::counted, this,
            [this](qint64 id, const QVariantMap& stored) {
                if (reader_->isStored() && reader_->id() == id) reader_->takeStored(stored);
            });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(pages_);

    guarded(context.dialogs, [&] { registration_->start(); });
    lending_->start();
    connect(pages_, &QTabWidget::currentChanged, this, [this](int index) {
        if (auto* page = qobject_cast<circulation::CirculationPage*>(pages_->widget(index))) page->enter();
    });
    guardWheel(this);
    setWindowState(Qt::WindowMaximized);
}

Tbeiratk::~Tbeiratk() = default;

} // namespace kodrix
