/*
 * Login dialog with an identifier and a password field: Enter in the first moves to the second,
 * and Enter there or OK submits both through LibrarianLogin. The dialog closes after any attempt
 * except when there are no accounts.
 */
#include "jelszo1.h"

#include "command_guard.h"
#include "librarian_login.h"

#include <QLineEdit>

namespace kodrix {

Tjelszo1::Tjelszo1(AppContext &context, QWidget *parent)
    : LoginWindow(context, parent), id_(new QLineEdit(this)), password_(new QLineEdit(this)) {
    setWindowTitle(QStringLiteral("Bejelentkezés"));
    setObjectName(QStringLiteral("Tjelszo1"));
    // openWindow reads this property and gives the frame no close box, so the dialog is left only
    // through its own buttons.
    setProperty("kodrixNoCloseBox", true);

    layOut({{id_, "azonosito", QStringLiteral("&Azonosító:"), false},
            {password_, "jelszo", QStringLiteral("&Jelszó:"), true}},
           nullptr, QStringLiteral(" OK"), QStringLiteral(" Mégsem"));
    connect(id_, &QLineEdit::returnPressed, password_, qOverload<>(&QWidget::setFocus));
    connect(password_, &QLineEdit::returnPressed, this, &Tjelszo1::accept);
}

void Tjelszo1::accept() {
    guarded(ctx_.dialogs, [&] {
        const auto result = LibrarianLogin(ctx_).login(id_->text(), password_->text());
        // On NoAccounts the dialog stays open.
        if (result != LibrarianLogin::LoginResult::NoAccounts) close();
    });
}

} // namespace kodrix
