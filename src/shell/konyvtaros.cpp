/*
 * Wires the librarian accounts form to LibrarianDesk. Each button, the search field, edits to the
 * login ID, focus leaving the login ID and the all-rights box call a slot, and each slot goes
 * through run. run gives the desk a snapshot of every field from typed, runs the desk command
 * inside guarded, then redraws the whole form from the desk's view with render. The form keeps no
 * account state of its own; rights_ ties the right check boxes to the desk's rights array by
 * index.
 */
#include "konyvtaros.h"
#include "ui_konyvtaros.h"

#include "command_guard.h"
#include "field_text.h"
#include "schema_tables.h"

#include <QFocusEvent>
#include <QStyle>

namespace kodrix {

Tkonyvtaros::Tkonyvtaros(AppContext &context, QWidget *parent)
    : ModuleWindow(parent), ui(std::make_unique<Ui::Tkonyvtaros>()), ctx_(context),
      desk_(std::make_unique<LibrarianDesk>(context)) {
    ui->setupUi(this);
    // Index i of this array is read and set as rights[i] in typed and render, so this order is the
    // order of the desk's rights.
    rights_ = {ui->katalogizalas, ui->folyoirat, ui->olvasoszolgalat, ui->leltarkonyv,
               ui->karbantartas};
    ui->previousButton->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    ui->nextButton->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    ui->nev->setMinimumWidth(fontMetrics().averageCharWidth() * 30);
    // The filter lets eventFilter see the login ID field lose focus, which is when the
    // duplicate-ID check runs.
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
    connect(ui->osszes, &QCheckBox::toggled, this, &Tkonyvtaros::allRightsToggled);
    setFocusProxy(ui->nev);

    // render is called outside the guarded start, so the form shows the desk's view after the
    // guarded part, whatever start did.
    guarded(ctx_.dialogs, [&] { desk_->start(); });
    render(desk_->view());
}

Tkonyvtaros::~Tkonyvtaros() = default;

bool Tkonyvtaros::eventFilter(QObject *watched, QEvent *event) {
    if (watched == ui->kod && event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // A message box or a menu taking the focus is not the librarian leaving the field.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) checkLoginId();
    }
    // The event still goes on to the base filter in every case, so the field gets its normal
    // focus-out handling.
    return ModuleWindow::eventFilter(watched, event);
}

template <typename F> void Tkonyvtaros::run(F &&command) {
    // The desk gets a fresh snapshot before each command, so every command works on the fields as
    // they are now. The redraw sits outside the guard, so the form follows the desk's state after
    // the guarded part.
    guarded(ctx_.dialogs, [&] {
        desk_->take(typed());
        command();
    });
    render(desk_->view());
}

LibrarianInput Tkonyvtaros::typed() const {
    LibrarianInput in;
    in.form.name = ui->nev->text();
    in.form.loginId = ui->kod->text();
    in.form.password = ui->jelszo->text();
    in.form.repeated = ui->jelszo2->text();
    for (int i = 0; i < LibrarianAccounts::kRightsCount; ++i)
        in.form.rights[i] = rights_[i]->isChecked();
    in.allRights = ui->osszes->isChecked();
    in.search = ui->kereses->text();
    return in;
}

void Tkonyvtaros::render(const LibrarianView &v) {
    showText(ui->nev, v.name);
    showText(ui->kod, v.loginId);
    showText(ui->jelszo, v.password);
    showText(ui->jelszo2, v.repeated);
    for (int i = 0; i < LibrarianAccounts::kRightsCount; ++i)
        rights_[i]->setChecked(v.rights[i]);
    {
        // Blocked so that showing the desk's value does not emit toggled and call
        // allRightsToggled, which would run another desk command from inside render.
        const QSignalBlocker quiet(ui->osszes);
        ui->osszes->setChecked(v.allRights);
    }
    ui->previousButton->setEnabled(v.commands.previous);
    ui->nextButton->setEnabled(v.commands.next);
    ui->saveButton->setEnabled(v.commands.save);
    // Focus None leaves the focus wherever it already is.
    switch (v.focus) {
    case LibrarianDesk::Focus::None:
        break;
    case LibrarianDesk::Focus::Name:
        ui->nev->setFocus();
        break;
    case LibrarianDesk::Focus::LoginId:
        ui->kod->setFocus();
        break;
    case LibrarianDesk::Focus::Password:
        ui->jelszo->setFocus();
        break;
    }
}

void Tkonyvtaros::newRow() {
    run([&] { desk_->newRow(); });
}

void Tkonyvtaros::saveRow() {
    run([&] { desk_->saveRow(); });
}

void Tkonyvtaros::deleteRow() {
    run([&] { desk_->deleteRow(); });
}

void Tkonyvtaros::searchRows() {
    run([&] { desk_->searchRows(); });
}

void Tkonyvtaros::previousRow() {
    run([&] { desk_->previousRow(); });
}

void Tkonyvtaros::nextRow() {
    run([&] { desk_->nextRow(); });
}

void Tkonyvtaros::checkLoginId() {
    run([&] { desk_->checkLoginId(); });
}

void Tkonyvtaros::loginIdEdited() {
    run([&] { desk_->loginIdEdited(); });
}

void Tkonyvtaros::allRightsToggled() {
    run([&] { desk_->allRightsToggled(); });
}

} // namespace kodrix
