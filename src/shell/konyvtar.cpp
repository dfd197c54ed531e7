#include "konyvtar.h"
#include "shell_messages.h"
#include "ui_konyvtar.h"

#include "backup_page.h"
#include "command_guard.h"
#include "dates.h"
#include "dialogs.h"
#include "library_lists.h"
#include "library_settings.h"
#include "list_grid.h"
#include "list_panel.h"
#include "money.h"
#include "reader_lists.h"
#include "schema_tables.h"
#include "wheel_guard.h"
#include "year_end.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

namespace kodrix {

Tkonyvtar::Tkonyvtar(AppContext &context, QWidget *parent)
    : ModuleWindow(parent), ui(std::make_unique<Ui::Tkonyvtar>()), ctx_(context),
      codes_(ownerCodeList(context.db)), locations_(locationList(context.db)) {
    ui->setupUi(this);
    // The text fields take no more than their columns hold.
    for (QLineEdit *text : {ui->kvtnev, ui->kvtkod, ui->email, ui->pnem, ui->alell})
        if (const int width = db::columnWidth(QStringLiteral("konyvtar"), text->objectName());
            width > 0)
            text->setMaxLength(width);
    // Each field as wide as what it holds, in characters.
    const int letter = fontMetrics().averageCharWidth();
    const struct {
        QLineEdit *field;
        int letters;
    } widths[] = {{ui->kvtnev, 60}, {ui->kvtkod, 14}, {ui->email, 40}, {ui->kolcsdatum, 12},
                  {ui->kesdij, 12}, {ui->pnem, 10},   {ui->alell, 8}};
    for (const auto &w : widths)
        w.field->setMaximumWidth(letter * w.letters + 12);

    ListPanel *codes = addGrid(*codes_, QStringLiteral("kvtarkodok"),
                               QStringLiteral("Könyvtárkódok"), ui->codesHolderLayout, true);
    ListPanel *locations = addGrid(*locations_, QStringLiteral("lelohelyek"),
                                   QStringLiteral("Lelőhelyek"), ui->locationsHolderLayout, false);
    codesGrid_ = codes->grid();
    locationsGrid_ = locations->grid();
    // On their page the grids and their commands come first, then the year-end work.
    QWidget *previous = ui->saveEmailsButton;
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
    for (QPushButton *b : {ui->saveEmailsButton, ui->raiseClassesButton, ui->writeYearListButton,
                           ui->writeLapsedListButton, ui->startNewYearButton})
        b->setEnabled(true);
    // The backup page: the backup with its progress, and the restore.
    ui->backupLayout->insertWidget(0, new BackupPage(ctx_, ui->backupPage));
    connect(ui->closeButton, &QPushButton::clicked, this, &QWidget::close);

    guarded(ctx_.dialogs, [&] {
        codes_->load();
        locations_->load();
        codesGrid_->refresh();
        locationsGrid_->refresh();
        loadSettings();
    });
    ui->ev->setValue(ctx_.clock.today().year());
    guardWheel(this);
    // Closing with typed settings or grid rows asks first.
    for (QLineEdit *field :
         {ui->kvtnev, ui->kvtkod, ui->email, ui->kolcsdatum, ui->kesdij, ui->pnem, ui->alell})
        connect(field, &QLineEdit::textEdited, this, [this] { settingsEdited_ = true; });
    for (QRadioButton *mode : {ui->kesNap, ui->kesFelszolito})
        connect(mode, &QRadioButton::clicked, this, [this] { settingsEdited_ = true; });
    guardClose(
        ctx_.dialogs, [this] { return settingsEdited_; },
        [this] {
            if (settingsEdited_) saveSettings();
            return !settingsEdited_;
        });
}

Tkonyvtar::~Tkonyvtar() = default;

ListPanel *Tkonyvtar::addGrid(db::ListEditor &list, const QString &name, const QString &caption,
                              QLayout *holder, bool confirmDelete) {
    auto *grid = new ListGrid(list, caption);
    grid->setObjectName(name);
    // Keys are typed into the grid's ID column; a new row starts with the next free one.
    ListPanelOptions options;
    options.typedKeys = true;
    options.confirmDelete = confirmDelete;
    auto *panel = new ListPanel(grid, ctx_.dialogs, options);
    holder->addWidget(panel);
    return panel;
}

void Tkonyvtar::loadSettings() {
    const auto s = LibrarySettings(ctx_.db).load();
    if (!s) return;
    ui->kvtnev->setText(s->kvtnev);
    ui->kvtkod->setText(s->kvtkod);
    ui->email->setText(s->email);
    ui->kolcsdatum->setText(db::dateText(s->kolcsdatum));
    (s->kes == QLatin1String("f") ? ui->kesFelszolito : ui->kesNap)->setChecked(true);
    ui->kesdij->setText(db::amountText(s->kesdij));
    ui->pnem->setText(s->pnem);
    ui->alell->setText(s->alell);
}

void Tkonyvtar::saveSettings() {
    LibrarySettingsValues v;
    v.kvtnev = ui->kvtnev->text();
    v.kvtkod = ui->kvtkod->text();
    v.email = ui->email->text();
    const QString date = ui->kolcsdatum->text().trimmed();
    v.kolcsdatum = db::parseDateText(date);
    if (!date.isEmpty() && !v.kolcsdatum.isValid()) {
        ctx_.dialogs.message(msg::kBadDate.arg(date));
        ui->kolcsdatum->setFocus();
        return;
    }
    v.kes = ui->kesFelszolito->isChecked() ? QStringLiteral("f") : QStringLiteral("n");
    const QString fee = ui->kesdij->text().trimmed();
    if (!fee.isEmpty()) {
        const auto amount = db::parseAmount(fee);
        if (!amount) {
            ctx_.dialogs.message(msg::kBadAmount.arg(fee));
            ui->kesdij->setFocus();
            return;
        }
        v.kesdij = *amount;
    }
    v.pnem = ui->pnem->text();
    v.alell = ui->alell->text();
    if (!guarded(ctx_.dialogs, [&] { LibrarySettings(ctx_.db).save(v); })) return;
    settingsEdited_ = false;
    // A second click within three seconds must not save again.
    ui->saveSettingsButton->setEnabled(false);
    QTimer::singleShot(kSaveLockMs, ui->saveSettingsButton,
                       [button = ui->saveSettingsButton] { button->setEnabled(true); });
}

void Tkonyvtar::saveAdultEmails() {
    guarded(ctx_.dialogs, [&] {
        ReaderLists lists(ctx_.db, ctx_.dialogs, ctx_.workDir, ctx_.clock.today());
        const QStringList emails = lists.adultEmails();
        ui->emailDarab->setText(QStringLiteral("%1 db").arg(emails.size()));
        lists.writeEmailFile(emails);
    });
}

void Tkonyvtar::raiseClasses() {
    guarded(ctx_.dialogs, [&] { YearEnd(ctx_.db, ctx_.dialogs).raiseClasses(); });
}

void Tkonyvtar::writeYearList() {
    guarded(ctx_.dialogs, [&] {
        ReaderLists(ctx_.db, ctx_.dialogs, ctx_.workDir, ctx_.clock.today())
            .writeYearList(ui->ev->value());
    });
}

void Tkonyvtar::writeLapsedList() {
    guarded(ctx_.dialogs, [&] {
        ReaderLists(ctx_.db, ctx_.dialogs, ctx_.workDir, ctx_.clock.today()).writeLapsedList();
    });
}

void Tkonyvtar::startNewYear() {
    guarded(ctx_.dialogs, [&] { YearEnd(ctx_.db, ctx_.dialogs).startNewYear(); });
}

} // namespace kodrix
