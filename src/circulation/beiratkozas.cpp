#include "beiratkozas.h"

#include "circulation_context.h"
#include "circulation_messages.h"
#include "command_guard.h"
#include "dates.h"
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

Tbeiratk::Tbeiratk(AppContext &context, QWidget *parent)
    : ModuleWindow(parent),
      ctx_(std::make_unique<circulation::CirculationContext>(circulation::CirculationContext{
          context.db, context.dialogs, context.clock.today(), context.session.librarianName,
          context.workDir, QString(), 0})),
      reader_(new circulation::ShownReader(this)), pages_(new QTabWidget(this)) {
    setWindowTitle(kCaption);
    setObjectName(QStringLiteral("Tbeiratk"));
    pages_->setObjectName(QStringLiteral("pages"));

    // Today's date stays as it was when the window opened; the librarian follows each login,
    // so what the window stores names the one logged in at that moment.
    auto *today = new QLabel(msg::kCirculationDate.arg(ctx_->todayText()), this);
    today->setObjectName(QStringLiteral("datum"));
    auto *librarian = new QLabel(msg::kCirculationLibrarian.arg(ctx_->librarian), this);
    librarian->setObjectName(QStringLiteral("konyvtaros"));
    connect(context.session.events.get(), &SessionEvents::loginChanged, librarian,
            [this, librarian, &context] {
                ctx_->librarian = context.session.librarianName;
                librarian->setText(
                    msg::kCirculationLibrarian.arg(context.session.shownLibrarian()));
            });
    auto *top = new QHBoxLayout;
    top->addWidget(today);
    top->addSpacing(24);
    top->addWidget(librarian);
    top->addStretch();

    // Every page is built on the same context and shown reader, in the order of the tabs.
    const auto add = [&]<typename Page>(Page *&page, Tbeiratk::Page at) {
        page = new Page(context, *ctx_, *reader_, pages_);
        pages_->addTab(page, msg::kCirculationPages.at(at));
    };
    add(registration_, Registration);
    add(lending_, Lending);
    add(history_, History);
    add(reservations_, Reservations);
    add(internet_, Internet);
    add(postal_, PostalBook);
    add(overdue_, Overdue);
    // A reminder counted on the reader shown: his row takes the new count, so a save of the
    // registration form does not put back the old one.
    connect(&overdue_->sender(), &circulation::OverdueSender::counted, reader_,
            &circulation::ShownReader::takeCounted);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(pages_);

    guarded(context.dialogs, [&] { registration_->start(); });
    lending_->start();
    connect(pages_, &QTabWidget::currentChanged, this, [this](int index) {
        if (auto *page = qobject_cast<circulation::CirculationPage *>(pages_->widget(index)))
            page->enter();
    });
    guardClose(
        context.dialogs, [this] { return registration_->hasUnsavedEdits(); },
        [this] { return registration_->saveForClose(); });
    guardWheel(this);
    setWindowState(Qt::WindowMaximized);
}

Tbeiratk::~Tbeiratk() = default;

} // namespace kodrix
