#include "konyvtaros.h"
#include "shell_messages.h"
#include "ui_konyvtaros.h"

#include "command_guard.h"
#include "schema_tables.h"

#include <QFocusEvent>
#include <QStyle>

namespace kodrix {

Tkonyvtaros::Tkonyvtaros(AppContext &context, QWidget *parent)
    : ModuleWindow(parent), ui(std::make_unique<Ui::Tkonyvtaros>()), ctx_(context),
      accounts_(context) {
    ui->setupUi(this);
    rights_ = {ui->katalogizalas, ui->folyoirat, ui->olvasoszolgalat, ui->leltarkonyv,
               ui->karbantartas};
    ui->previousButton->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    ui->nextButton->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    ui->nev->setMinimumWidth(fontMetrics().averageCharWidth() * 30);
    ui->kod->installEventFilter(this);
    // Name and login ID take no more than their columns hold.
    ui->nev->setMaxLength(db::columnWidth(QStringLiteral("kvtaros"), QStringLiteral("nev")));
    ui->kod->setMaxLength(db::columnWidth(QStringLiteral("kvtaros"), QStringLiteral("kod")));

    connect(ui->previousButton, &QPushButton::clicked, this, &Tkonyvtaros::previousRow);
    connect(ui->nextButton, &QPushButton::clicked, this, &Tkonyvtaros::nextRow);
    connect(ui->newButton, &QPushButton::clicked, this, &Tkonyvtaros::newRow);
    connect(ui->saveButton, &QPushButton::clicked, this, &Tkonyvtaros::saveRow);
    connect(ui->deleteButton, &QPushButton::clicked, this, &Tkonyvtaros::deleteRow);
    connect(ui->closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->searchButton, &QPushButton::clicked, this, &Tkonyvtaros::searchRows);
    connect(ui->kereses, &QLineEdit::returnPressed, this, &Tkonyvtaros::searchRows);
    connect(ui->kod, &QLineEdit::textEdited, this, &Tkonyvtaros::loginIdEdited);
    connect(ui->osszes, &QCheckBox::clicked, this, [this](bool checked) {
        if (checked)
            for (QCheckBox *b : rights_)
                b->setChecked(true);
    });
    setFocusProxy(ui->nev);

    guarded(ctx_.dialogs, [&] {
        accounts_.load();
        showRow();
    });
}

Tkonyvtaros::~Tkonyvtaros() = default;

bool Tkonyvtaros::eventFilter(QObject *watched, QEvent *event) {
    if (watched == ui->kod && event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // A message box or a menu taking the focus is not the librarian leaving the field.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) checkLoginId();
    }
    return ModuleWindow::eventFilter(watched, event);
}

void Tkonyvtaros::blockSave(bool blocked) {
    duplicateId_ = blocked;
    ui->saveButton->setEnabled(!blocked);
}

void Tkonyvtaros::showRow() {
    const QVariantMap row = accounts_.current();
    ui->nev->setText(row.value(QStringLiteral("nev")).toString());
    ui->kod->setText(row.value(QStringLiteral("kod")).toString());
    if (const auto rights = accounts_.currentRights())
        for (int i = 0; i < LibrarianAccounts::kRightsCount; ++i)
            rights_[i]->setChecked((*rights)[i]);
    // The password entries belong to the row they were typed for.
    ui->jelszo->clear();
    ui->jelszo2->clear();
    ui->previousButton->setEnabled(!accounts_.atStart());
    ui->nextButton->setEnabled(!accounts_.atEnd());
    blockSave(false);
}

LibrarianAccounts::Form Tkonyvtaros::form() const {
    LibrarianAccounts::Form f;
    f.name = ui->nev->text();
    f.loginId = ui->kod->text();
    f.password = ui->jelszo->text();
    f.repeated = ui->jelszo2->text();
    for (int i = 0; i < LibrarianAccounts::kRightsCount; ++i)
        f.rights[i] = rights_[i]->isChecked();
    return f;
}

void Tkonyvtaros::newRow() {
    accounts_.startNew();
    ui->nev->clear();
    ui->kod->clear();
    ui->jelszo->clear();
    ui->jelszo2->clear();
    for (QCheckBox *b : rights_)
        b->setChecked(false);
    ui->osszes->setChecked(false);
    ui->previousButton->setEnabled(false);
    ui->nextButton->setEnabled(false);
    blockSave(false);
    ui->nev->setFocus();
}

void Tkonyvtaros::saveRow() {
    guarded(ctx_.dialogs, [&] {
        switch (accounts_.save(form())) {
        case LibrarianAccounts::SaveResult::Saved:
            showRow();
            ui->saveButton->setEnabled(false);
            break;
        case LibrarianAccounts::SaveResult::DuplicateId:
            blockSave(true);
            ui->kod->setFocus();
            break;
        case LibrarianAccounts::SaveResult::PasswordRequired:
        case LibrarianAccounts::SaveResult::PasswordsDiffer:
        case LibrarianAccounts::SaveResult::PasswordCharacters:
            ui->jelszo->setFocus();
            break;
        case LibrarianAccounts::SaveResult::MissingField:
            (ui->nev->text().trimmed().isEmpty() ? ui->nev : ui->kod)->setFocus();
            break;
        }
    });
}

void Tkonyvtaros::deleteRow() {
    guarded(ctx_.dialogs, [&] {
        if (!accounts_.remove()) return;
        if (accounts_.isNew())
            newRow();
        else
            showRow();
    });
}

void Tkonyvtaros::searchRows() {
    guarded(ctx_.dialogs, [&] {
        if (accounts_.search(ui->kereses->text())) showRow();
    });
}

void Tkonyvtaros::previousRow() {
    accounts_.move(-1);
    showRow();
}

void Tkonyvtaros::nextRow() {
    accounts_.move(1);
    showRow();
}

void Tkonyvtaros::checkLoginId() {
    guarded(ctx_.dialogs, [&] {
        if (accounts_.isDuplicateId(ui->kod->text())) {
            ctx_.dialogs.message(msg::kDuplicateLibrarianId);
            blockSave(true);
            ui->kod->setFocus();
        } else {
            blockSave(false);
        }
    });
}

// After the duplicate-ID warning the save comes back as soon as the field holds a free ID,
// without waiting for the field to be left: the warning's message box may have taken the
// window's focus, and then leaving the field tells the window nothing.
void Tkonyvtaros::loginIdEdited() {
    if (!duplicateId_) return;
    guarded(ctx_.dialogs, [&] {
        if (!accounts_.isDuplicateId(ui->kod->text())) blockSave(false);
    });
}

} // namespace kodrix
