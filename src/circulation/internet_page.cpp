#include "internet_page.h"

#include "circulation_messages.h"
#include "dates.h"
#include "internet_log.h"
#include "list_model.h"
#include "shown_reader.h"
#include "ui_internet_page.h"

#include <QHeaderView>
#include <QTime>

namespace kodrix::circulation {

InternetPage::InternetPage(AppContext &app, CirculationContext &ctx, ShownReader &reader,
                           QWidget *parent)
    : CirculationPage(app, ctx, reader, parent), ui(std::make_unique<Ui::InternetPage>()),
      logic_(
          std::make_unique<InternetLog>(ctx.db, ctx.dialogs, [] { return QTime::currentTime(); })) {
    ui->setupUi(this);
    ui->computer->addItems(InternetLog::computers());
    ui->duration->addItems(InternetLog::durations());
    ui->calendar->setSelectedDate(ctx_.today);
    // The reader and the time of a use stay as recorded; the computer, the duration and the
    // category can be corrected.
    model_ = new ListModel(logic_->list(), this);
    model_->setEditableColumns(
        {QStringLiteral("olvkat"), QStringLiteral("gepszam"), QStringLiteral("idotartam")});
    ui->internetGrid->setModel(model_);
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(false);

    connect(ui->barcodeSearchButton, &QPushButton::clicked, this, &InternetPage::findByBarcode);
    connect(ui->barcode, &QLineEdit::returnPressed, this, &InternetPage::recordUse);
    connect(ui->nameSearchButton, &QPushButton::clicked, this, &InternetPage::findByName);
    connect(ui->name, &QLineEdit::returnPressed, this, &InternetPage::findByName);
    connect(ui->nextButton, &QPushButton::clicked, this, &InternetPage::nextReader);
    connect(ui->newButton, &QPushButton::clicked, this, &InternetPage::newUse);
    connect(ui->saveButton, &QPushButton::clicked, this, &InternetPage::save);
    connect(ui->dayListButton, &QPushButton::clicked, this, &InternetPage::dayList);
    connect(ui->monthListButton, &QPushButton::clicked, this, &InternetPage::monthList);
    connect(ui->deleteButton, &QPushButton::clicked, this, &InternetPage::removeLine);
    // A line chosen may be corrected in the grid and stored.
    connect(ui->internetGrid, &QTableView::clicked, this, [this] {
        logic_->lineChosen();
        ui->saveButton->setEnabled(true);
    });
    ui->saveButton->setEnabled(false);
}

InternetPage::~InternetPage() = default;

void InternetPage::render() {
    const int current = ui->internetGrid->currentIndex().row();
    model_->reload();
    if (current >= 0 && current < model_->rowCount()) ui->internetGrid->selectRow(current);
    ui->birth->setText(logic_->readerBirth());
    ui->address->setText(logic_->readerAddress());
    ui->address->setCursorPosition(0);
    ui->saveButton->setEnabled(logic_->canSave());
    ui->nextButton->setEnabled(logic_->reader().has_value());
}

void InternetPage::enter() {
    if (reader_.isLoaded()) reader_.clear();
    ui->statusBar->clearMessage();
    run([&] { logic_->enter(ui->calendar->selectedDate()); });
    ui->barcode->clear();
    ui->name->clear();
    ui->barcode->setFocus();
}

void InternetPage::findByBarcode() {
    run([&] { logic_->findByBarcode(ui->barcode->text()); });
}

void InternetPage::findByName() {
    run([&] {
        logic_->findByName(ui->name->text());
        ui->barcode->setText(logic_->readerBarcode());
    });
    // The reader found is recorded by Enter in "Vonalkód:".
    if (logic_->reader()) ui->barcode->setFocus();
}

void InternetPage::nextReader() {
    run([&] {
        if (logic_->nextByName()) ui->barcode->setText(logic_->readerBarcode());
    });
    if (logic_->reader()) ui->barcode->setFocus();
}

void InternetPage::store(StoreUse command) {
    run([&] {
        if (!((*logic_).*command)(ui->barcode->text(), ui->computer->currentText(),
                                  ui->duration->currentText(), ui->calendar->selectedDate()))
            return;
        ui->statusBar->showMessage(msg::kInternetUseSaved);
        ui->barcode->clear();
        ui->name->clear();
    });
}

void InternetPage::recordUse() {
    store(&InternetLog::record);
    ui->barcode->setFocus();
}

void InternetPage::newUse() {
    int row = -1;
    run([&] {
        row = logic_->newUse(ui->calendar->selectedDate());
        ui->statusBar->clearMessage();
    });
    if (row >= 0) ui->internetGrid->selectRow(row);
    ui->barcode->setFocus();
}

void InternetPage::save() {
    store(&InternetLog::save);
}

void InternetPage::dayList() {
    run([&] { logic_->dayList(ui->calendar->selectedDate()); });
}

void InternetPage::monthList() {
    run([&] { logic_->monthList(ui->calendar->selectedDate()); });
}

void InternetPage::removeLine() {
    run([&] { logic_->remove(ui->internetGrid->currentIndex().row()); });
}

} // namespace kodrix::circulation
