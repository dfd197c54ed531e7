/*
 * Library data window: a LibraryDataDesk holds the settings and carries out the commands, while
 * this widget copies typed values into it and redraws from its view. Each command goes through
 * run(), which hands the desk the current field values, calls the command and renders the
 * resulting view, so the desk always works on what is on screen. Three list editors are shown as
 * editable grids, with a backup page and the wish-list switch beside them. A test mail is sent by
 * a job whose answer comes back through the same run path.
 */
#include "konyvtar.h"
#include "ui_konyvtar.h"

#include "backup_page.h"
#include "command_guard.h"
#include "commands.h"
#include "field_text.h"
#include "library_lists.h"
#include "library_settings.h"
#include "list_grid.h"
#include "list_panel.h"
#include "schema_tables.h"
#include "shell_messages.h"
#include "wheel_guard.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kodrix {

Tkonyvtar::Tkonyvtar(AppContext &context, QWidget *parent)
    : ModuleWindow(parent), ui(std::make_unique<Ui::Tkonyvtar>()), ctx_(context),
      desk_(std::make_unique<LibraryDataDesk>(context.db, context.dialogs, context.clock,
                                              context.workDir)),
      codes_(ownerCodeList(context.db)), locations_(locationList(context.db)),
      servers_(catalogueServerList(context.db)) {
    ui->setupUi(this);
    // The text fields take no more than their columns hold.
    for (QLineEdit *text : {ui->kvtnev, ui->kvtkod, ui->email, ui->pnem, ui->alell, ui->smtphost,
                            ui->felhaszn, ui->jelszo})
        if (const int width = db::columnWidth(QStringLiteral("konyvtar"), text->objectName());
            width > 0)
            text->setMaxLength(width);
    // Each field as wide as what it holds, in characters.
    const int letter = fontMetrics().averageCharWidth();
    const struct {
        QLineEdit *field;
        int letters;
    } widths[] = {{ui->kvtnev, 60}, {ui->kvtkod, 14}, {ui->email, 40}, {ui->kolcsdatum, 12},
                  {ui->kesdij, 12}, {ui->pnem, 10},   {ui->alell, 8},  {ui->smtpport, 7}};
    for (const auto &w : widths)
        w.field->setMaximumWidth(letter * w.letters + 12);
    // The library's name and address stay readable beside the mail settings.
    ui->kvtnev->setMinimumWidth(letter * 36);
    ui->email->setMinimumWidth(letter * 28);

    // Codes and catalogues ask before a row is deleted; locations do not.
    ListPanel *codes = addGrid(*codes_, QStringLiteral("kvtarkodok"),
                               QStringLiteral("Könyvtárkódok"), ui->codesHolderLayout, true);
    ListPanel *locations = addGrid(*locations_, QStringLiteral("lelohelyek"),
                                   QStringLiteral("Lelőhelyek"), ui->locationsHolderLayout, false);
    codesGrid_ = codes->grid();
    locationsGrid_ = locations->grid();
    // The catalogues copy cataloguing searches, on a page of their own before the backup.
    auto *serversPage = new QWidget(ui->pages);
    serversPage->setObjectName(QStringLiteral("serversPage"));
    auto *serversLayout = new QVBoxLayout(serversPage);
    serversGrid_ = addGrid(*servers_, QStringLiteral("katszerverek"), QStringLiteral("Katalógusok"),
                           serversLayout, true)
                       ->grid();
    auto *serversNote = new QLabel(msg::kCatalogueServersNote, serversPage);
    serversNote->setWordWrap(true);
    serversLayout->addWidget(serversNote);
    // Inserting at the backup page's index places the new tab just before it.
    ui->pages->insertTab(ui->pages->indexOf(ui->backupPage), serversPage,
                         QStringLiteral("Katalógusok"));
    // On their page the grids and their commands come first, then the year-end work.
    QWidget *previous = ui->saveEmailsButton;
    // Chains the tab order from the save-emails button through both grids and their buttons to the
    // year field.
    for (QWidget *next :
         {static_cast<QWidget *>(codes->grid()), static_cast<QWidget *>(codes->addButton()),
          static_cast<QWidget *>(codes->saveButton()),
          static_cast<QWidget *>(codes->deleteButton()), static_cast<QWidget *>(locations->grid()),
          static_cast<QWidget *>(locations->addButton()),
          static_cast<QWidget *>(locations->saveButton()),
          static_cast<QWidget *>(locations->deleteButton()), static_cast<QWidget *>(ui->ev)}) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    }

    connect(ui->saveSettingsButton, &QPushButton::clicked, this, &Tkonyvtar::saveSettings);
    connect(ui->saveEmailsButton, &QPushButton::clicked, this, &Tkonyvtar::saveAdultEmails);
    connect(ui->raiseClassesButton, &QPushButton::clicked, this, &Tkonyvtar::raiseClasses);
    connect(ui->writeYearListButton, &QPushButton::clicked, this, &Tkonyvtar::writeYearList);
    connect(ui->writeLapsedListButton, &QPushButton::clicked, this, &Tkonyvtar::writeLapsedList);
    connect(ui->startNewYearButton, &QPushButton::clicked, this, &Tkonyvtar::startNewYear);
    // Filled before the first render, which selects the item by the encryption value's index.
    ui->titkositas->addItems(LibraryDataDesk::encryptionNames());
    connect(ui->testMailButton, &QPushButton::clicked, this, &Tkonyvtar::sendTestMail);
    for (QPushButton *b : {ui->saveEmailsButton, ui->raiseClassesButton, ui->writeYearListButton,
                           ui->writeLapsedListButton, ui->startNewYearButton})
        b->setEnabled(true);
    // The backup page: the backup with its progress, and the restore.
    ui->backupLayout->insertWidget(0, new BackupPage(ctx_, ui->backupPage));
    connect(ui->closeButton, &QPushButton::clicked, this, &QWidget::close);
    // When the desk reports a save lock, render starts this one-shot timer; on timeout unlockSave
    // asks the desk to release the lock and redraws.
    saveLock_.setSingleShot(true);
    saveLock_.setInterval(kSaveLockMs);
    connect(&saveLock_, &QTimer::timeout, this, &Tkonyvtar::unlockSave);

    // Lists load before their grids refresh; the render below runs even if this block stops early,
    // so the fields always show what the desk holds.
    guarded(ctx_.dialogs, [&] {
        codes_->load();
        locations_->load();
        servers_->load();
        codesGrid_->refresh();
        locationsGrid_->refresh();
        serversGrid_->refresh();
        desk_->start();
    });
    render(desk_->view());
    // The wish list is kept only where the library chooses it: the setting takes effect at once.
    guarded(ctx_.dialogs,
            [&] { ui->desidhaszn->setChecked(LibrarySettings(ctx_.db).desiderataEnabled()); });
    connect(ui->desidhaszn, &QCheckBox::toggled, this, [this](bool on) {
        guarded(ctx_.dialogs, [&] {
            LibrarySettings(ctx_.db).setDesiderataEnabled(on);
            // The wish-list command's menu state follows the setting at once, through the shell.
            ctx_.shell.setCommandEnabled(cmd::Desiderata, on);
        });
    });
    guardWheel(this);
    // Closing with typed settings or grid rows asks first.
    for (QLineEdit *field :
         {ui->kvtnev, ui->kvtkod, ui->email, ui->kolcsdatum, ui->kesdij, ui->pnem, ui->alell})
        connect(field, &QLineEdit::textEdited, this, &Tkonyvtar::settingsEdited);
    for (QRadioButton *mode : {ui->kesNap, ui->kesFelszolito})
        connect(mode, &QRadioButton::clicked, this, &Tkonyvtar::settingsEdited);
    for (QLineEdit *field : {ui->smtphost, ui->smtpport, ui->felhaszn, ui->jelszo})
        connect(field, &QLineEdit::textEdited, this, &Tkonyvtar::mailEdited);
    connect(ui->titkositas, &QComboBox::activated, this, &Tkonyvtar::mailEdited);
    // Asks only while the desk reports unsaved settings; the save choice allows closing only if
    // nothing is left unsaved afterwards, so a failed save keeps the window open.
    guardClose(
        ctx_.dialogs, [this] { return desk_->hasUnsavedSettings(); },
        [this] {
            if (desk_->hasUnsavedSettings()) saveSettings();
            return !desk_->hasUnsavedSettings();
        });
}

Tkonyvtar::~Tkonyvtar() = default;

ListPanel *Tkonyvtar::addGrid(db::ListEditor &list, const QString &name, const QString &caption,
                              QLayout *holder, bool confirmDelete) {
    auto *grid = new ListGrid(list, caption);
    grid->setObjectName(name);
    // Keys are typed into the grid's ID column; a new row starts with the next free one.
    ListPanelOptions options;
    // Rows take their keys as typed in the grid's ID column.
    options.typedKeys = true;
    options.confirmDelete = confirmDelete;
    auto *panel = new ListPanel(grid, ctx_.dialogs, options);
    holder->addWidget(panel);
    return panel;
}

// take() gives the desk the fields as typed before the command runs, and the view is rendered
// after the guard, so it is redrawn even when the command stops early.
template <typename F> void Tkonyvtar::run(F &&command) {
    guarded(ctx_.dialogs, [&] {
        desk_->take(typed());
        command();
    });
    render(desk_->view());
}

LibraryDataInput Tkonyvtar::typed() const {
    LibraryDataInput in;
    in.kvtnev = ui->kvtnev->text();
    in.kvtkod = ui->kvtkod->text();
    in.email = ui->email->text();
    in.kolcsdatum = ui->kolcsdatum->text();
    in.feePerNotice = ui->kesFelszolito->isChecked();
    in.kesdij = ui->kesdij->text();
    in.pnem = ui->pnem->text();
    in.alell = ui->alell->text();
    in.year = ui->ev->value();
    in.smtphost = ui->smtphost->text();
    in.smtpport = ui->smtpport->text();
    in.felhaszn = ui->felhaszn->text();
    in.jelszo = ui->jelszo->text();
    // A combo box with no selection reports -1, which is clamped to the first encryption.
    in.encryption = MailEncryption(std::max(0, ui->titkositas->currentIndex()));
    return in;
}

void Tkonyvtar::render(const LibraryDataView &v) {
    showText(ui->kvtnev, v.fields.kvtnev);
    showText(ui->kvtkod, v.fields.kvtkod);
    showText(ui->email, v.fields.email);
    showText(ui->kolcsdatum, v.fields.kolcsdatum);
    (v.fields.feePerNotice ? ui->kesFelszolito : ui->kesNap)->setChecked(true);
    showText(ui->kesdij, v.fields.kesdij);
    showText(ui->pnem, v.fields.pnem);
    showText(ui->alell, v.fields.alell);
    // Set only when it differs, so an unchanged year emits no valueChanged.
    if (ui->ev->value() != v.fields.year) ui->ev->setValue(v.fields.year);
    showText(ui->smtphost, v.fields.smtphost);
    showText(ui->smtpport, v.fields.smtpport);
    showText(ui->felhaszn, v.fields.felhaszn);
    showText(ui->jelszo, v.fields.jelszo);
    ui->titkositas->setCurrentIndex(int(v.fields.encryption));
    ui->mailStatus->setText(v.mailStatus);
    ui->testMailButton->setEnabled(v.commands.testMail);
    ui->emailDarab->setText(v.emailCount);
    ui->saveSettingsButton->setEnabled(v.commands.saveSettings);
    // Started once per lock; renders while it runs leave the timer as it is.
    if (v.saveLocked && !saveLock_.isActive()) saveLock_.start();
    // The desk names the field that should take the focus, or none.
    switch (v.focus) {
    case LibraryDataDesk::Focus::None:
        break;
    case LibraryDataDesk::Focus::Kolcsdatum:
        ui->kolcsdatum->setFocus();
        break;
    case LibraryDataDesk::Focus::Kesdij:
        ui->kesdij->setFocus();
        break;
    case LibraryDataDesk::Focus::Smtpport:
        ui->smtpport->setFocus();
        break;
    }
}

// Edits only tell the desk that something changed; the typed text reaches it at the next run.
void Tkonyvtar::settingsEdited() {
    desk_->settingsEdited();
}

void Tkonyvtar::mailEdited() {
    desk_->mailEdited();
}

void Tkonyvtar::unlockSave() {
    run([&] { desk_->unlockSave(); });
}

void Tkonyvtar::saveSettings() {
    run([&] { desk_->saveSettings(); });
}

void Tkonyvtar::saveAdultEmails() {
    run([&] { desk_->saveAdultEmails(); });
}

void Tkonyvtar::raiseClasses() {
    run([&] { desk_->raiseClasses(); });
}

void Tkonyvtar::writeYearList() {
    run([&] { desk_->writeYearList(); });
}

void Tkonyvtar::writeLapsedList() {
    run([&] { desk_->writeLapsedList(); });
}

void Tkonyvtar::startNewYear() {
    run([&] { desk_->startNewYear(); });
}

void Tkonyvtar::sendTestMail() {
    run([&] { send(desk_->testMail()); });
}

void Tkonyvtar::send(const std::optional<TestMail> &mail) {
    // No mail means the desk did not hand one out; run renders the view anyway.
    if (!mail) return;
    // The server is spoken to on a worker thread: the window keeps working meanwhile.
    auto *job = new mail::SendJob(mail->settings, mail->message, this);
    // The job is parented to this window and deleted with it; its outcome goes back through run,
    // so the desk takes the fields as they stand then before recording the answer, and the view is
    // redrawn.
    connect(job, &mail::SendJob::finished, this, [this](const mail::Outcome &outcome) {
        run([&] { desk_->testMailAnswered(outcome); });
    });
    job->start();
}

} // namespace kodrix
