/*
 * Qt widget for the internet-use page: take() copies the fields, calendar and current grid row
 * into an InternetInput, each slot runs one InternetDesk command through CirculationPage's run(),
 * and render() draws the returned InternetView. The grid shows the desk's ListEditor rows through
 * a ListModel and is reloaded only when the view's row revision changes. The rendering_ flag keeps
 * selection changes made by render from counting as the librarian choosing a line.
 */
#include "internet_page.h"

#include "field_text.h"
#include "internet_desk.h"
#include "list_model.h"
#include "ui_internet_page.h"

namespace kodrix::circulation {

InternetPage::InternetPage(AppContext &app, CirculationContext &ctx, ShownReader &reader,
                           QWidget *parent)
    : CirculationPage(app, ctx, reader, parent), ui(std::make_unique<Ui::InternetPage>()),
      desk_(std::make_unique<InternetDesk>(ctx, reader)) {
    ui->setupUi(this);
    // take() sends the chosen texts, so the stored computer and duration are these strings.
    ui->computer->addItems(InternetLog::computers());
    ui->duration->addItems(InternetLog::durations());
    ui->calendar->setSelectedDate(ctx_.today);
    // The reader and the time of a use stay as recorded; the computer, the duration and the
    // category can be corrected.
    model_ = new ListModel(desk_->rows(), this);
    model_->setEditableColumns(
        {QStringLiteral("olvkat"), QStringLiteral("gepszam"), QStringLiteral("idotartam")});
    ui->internetGrid->setModel(model_);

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
    // A line is chosen by the mouse or by moving the current row with the keyboard.
    connect(ui->internetGrid, &QTableView::clicked, this, &InternetPage::lineChosen);
    // render's selectRow moves the current row too; rendering_ keeps that from running lineChosen
    // inside a render.
    connect(ui->internetGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &index) {
                if (!rendering_ && index.isValid()) lineChosen();
            });
    // Stays disabled until the first command's view says whether saving is allowed.
    ui->saveButton->setEnabled(false);
}

InternetPage::~InternetPage() = default;

void InternetPage::take() {
    InternetInput in;
    in.barcode = ui->barcode->text();
    in.name = ui->name->text();
    in.computer = ui->computer->currentText();
    in.duration = ui->duration->currentText();
    in.day = ui->calendar->selectedDate();
    // -1 when the grid has no current cell.
    in.row = ui->internetGrid->currentIndex().row();
    desk_->take(in);
}

void InternetPage::render() {
    render(desk_->view());
}

void InternetPage::render(const InternetView &v) {
    rendering_ = true;
    if (v.rowsRevision != shownRows_) {
        shownRows_ = v.rowsRevision;
        // Remembered before the reload so the same line can be made current again when the desk
        // asks for none.
        const int current = ui->internetGrid->currentIndex().row();
        model_->reload();
        const int row = v.selectRow >= 0 ? v.selectRow : current;
        // A row no longer in the reloaded list is not selected.
        if (row >= 0 && row < model_->rowCount()) ui->internetGrid->selectRow(row);
    }
    showText(ui->barcode, v.barcode);
    showText(ui->name, v.name);
    ui->birth->setText(v.birth);
    ui->address->setText(v.address);
    // Shows the beginning of a long address.
    ui->address->setCursorPosition(0);
    ui->saveButton->setEnabled(v.commands.save);
    ui->nextButton->setEnabled(v.commands.next);
    // Set only when it differs, so an unchanged message is not shown again.
    if (ui->statusBar->currentMessage() != v.status) {
        if (v.status.isEmpty())
            ui->statusBar->clearMessage();
        else
            ui->statusBar->showMessage(v.status);
    }
    // The cursor is moved only on request, never taken away.
    if (v.focus == InternetDesk::Focus::Barcode) ui->barcode->setFocus();
    rendering_ = false;
}

void InternetPage::enter() {
    run([&] { desk_->enter(); });
}

void InternetPage::findByBarcode() {
    run([&] { desk_->findByBarcode(); });
}

void InternetPage::findByName() {
    run([&] { desk_->findByName(); });
}

void InternetPage::nextReader() {
    run([&] { desk_->nextReader(); });
}

void InternetPage::recordUse() {
    run([&] { desk_->recordUse(); });
}

void InternetPage::newUse() {
    run([&] { desk_->newUse(); });
}

void InternetPage::save() {
    run([&] { desk_->save(); });
}

void InternetPage::dayList() {
    run([&] { desk_->dayList(); });
}

void InternetPage::monthList() {
    run([&] { desk_->monthList(); });
}

void InternetPage::removeLine() {
    run([&] { desk_->removeLine(); });
}

void InternetPage::lineChosen() {
    run([&] { desk_->lineChosen(); });
}

} // namespace kodrix::circulation
