/*
 * The window owns the context its pages share and the single shown reader, and holds a tab widget
 * with one page for each Page value. The accessors hand out the tabs, the registration and lending
 * pages, the reader and the context.
 */
#pragma once

#include "app_context.h"
#include "module_window.h"

#include <memory>

class QLabel;
class QTabWidget;

namespace kodrix {

namespace circulation {
struct CirculationContext;
class ShownReader;
class RegistrationPage;
class LendingPage;
class ReservationPage;
class HistoryPage;
class InternetPage;
class PostalPage;
class OverduePage;
} // namespace circulation

// The circulation window: registration, lending, reading history, reservations, internet
// use, the postal book and overdue loans, one page each, all showing the same reader.
class Tbeiratk : public ModuleWindow {
    Q_OBJECT
public:
    static inline const QString kCaption =
        QStringLiteral("Beiratkozás, Kölcsönzés, Hosszabbítás, Visszahozatal");
    // The values index msg::kCirculationPages for the tab captions and follow the order in which
    // the constructor adds the tabs, so a new page needs a caption at the same position.
    enum Page { Registration, Lending, History, Reservations, Internet, PostalBook, Overdue };

    explicit Tbeiratk(AppContext &context, QWidget *parent = nullptr);
    ~Tbeiratk() override;

    QTabWidget *pages() const { return pages_; }
    circulation::RegistrationPage *registrationPage() const { return registration_; }
    circulation::LendingPage *lendingPage() const { return lending_; }
    circulation::ShownReader &shownReader() const { return *reader_; }
    circulation::CirculationContext &circulationContext() const { return *ctx_; }

private:
    // Every page keeps a reference to this context.
    std::unique_ptr<circulation::CirculationContext> ctx_;
    // Both are built with the window as parent, so Qt deletes them with it.
    circulation::ShownReader *reader_;
    QTabWidget *pages_;
    // Each page pointer is set once in the constructor as its tab is added.
    circulation::RegistrationPage *registration_ = nullptr;
    circulation::LendingPage *lending_ = nullptr;
    circulation::ReservationPage *reservations_ = nullptr;
    circulation::HistoryPage *history_ = nullptr;
    circulation::InternetPage *internet_ = nullptr;
    circulation::PostalPage *postal_ = nullptr;
    circulation::OverduePage *overdue_ = nullptr;
};

} // namespace kodrix
