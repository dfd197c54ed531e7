/*
 * Password-change dialog: guidance lines above three fields for the old, new and repeated
 * password, all submitted together through LibrarianLogin::changePassword. The dialog closes only
 * when the change succeeds; otherwise it stays open with what was typed.
 */
#include "jelszo2.h"

#include "command_guard.h"
#include "librarian_login.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace kodrix {

Tjelszo2::Tjelszo2(AppContext &context, QWidget *parent)
    : LoginWindow(context, parent), old_(new QLineEdit(this)), new_(new QLineEdit(this)),
      repeat_(new QLineEdit(this)) {
    setWindowTitle(QStringLiteral("Jelszó megváltoztatása"));
    setObjectName(QStringLiteral("Tjelszo2"));

    // The guidance lines are collected in one layout and handed to layOut as a whole.
    auto *guidance = new QVBoxLayout;
    for (const QString &line :
         {QStringLiteral("A jelszóra vonatkozó követelmények, ajánlások:"),
          QStringLiteral("- legalább 5, legfeljebb 10 karakter hosszú lehet;"),
          QStringLiteral("- tartalmazzon kis- és nagybetűket, számo(ka)t;"),
          QStringLiteral("- ne legyen értelmes szó!"),
          QStringLiteral("- ne írja fel a képernyőre, cetlire, sehová!"),
          QStringLiteral("- ne egyezzen meg a felhasználónevével!"),
          QStringLiteral(
              "Jelszót képezhet pl. a nevéből, lakcíméből, családtagjai nevéből, születési "
              "idejéből, PIN kódjából,"),
          QStringLiteral("kedvenc versének kezdőbetűiből, stb.")})
        guidance->addWidget(new QLabel(line, this));

    layOut({{old_, "regi", QStringLiteral("&Régi jelszó: "), true},
            {new_, "uj", QStringLiteral("Ú&j jelszó: "), true},
            {repeat_, "ismetelten", QStringLiteral("&Ismételten: "), true}},
           guidance, QStringLiteral("OK"), QStringLiteral("Mégsem"));
    // Enter in any of the three fields submits, not only in the last one.
    for (QLineEdit *f : {old_, new_, repeat_})
        connect(f, &QLineEdit::returnPressed, this, &Tjelszo2::accept);

    // Clears any status text left by an earlier window.
    ctx_.shell.setStatusText(QString());
}

void Tjelszo2::accept() {
    guarded(ctx_.dialogs, [&] {
        // A false result leaves the dialog open so the fields can be corrected.
        if (LibrarianLogin(ctx_).changePassword(old_->text(), new_->text(), repeat_->text()))
            close();
    });
}

} // namespace kodrix
