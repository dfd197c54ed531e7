/*
 * Ties the reservation page's widgets to a ReservationDesk, which holds the page's state and does
 * the work. Each command slot passes one desk call through run as a lambda. take copies every
 * typed field, the chosen order, the filter letters and the grid's current row into a
 * ReservationInput for the desk, and render writes the desk's ReservationView back into the
 * widgets. The rendering_ flag marks the writes render makes itself, so the focus-out and
 * current-row signals they raise start no desk work of their own.
 */
#include "reservation_page.h"

#include "field_text.h"
#include "reservation_desk.h"
#include "shown_reader.h"
#include "ui_reservation_page.h"

#include <QEvent>
#include <QTimer>

namespace kodrix::circulation {

namespace {

// How long save waits before it asks the desk to end the save pause: 6000 ms, six seconds.
constexpr int kSavePauseMs = 6000;

} // namespace

ReservationPage::ReservationPage(AppContext &app, CirculationContext &ctx, ShownReader &reader,
                                 QWidget *parent)
    : CirculationPage(app, ctx, reader, parent), ui(std::make_unique<Ui::ReservationPage>()),
      desk_(std::make_unique<ReservationDesk>(ctx)) {
    // The widgets must exist before the type list is filled and the signals below are connected.
    ui->setupUi(this);
    ui->doktipus->addItems(reservationTypes());
    ui->byDate->setChecked(true);

    model_ = new ReservationModel(reservationColumns(), this);
    ui->reservationGrid->setModel(model_);

    connect(ui->newButton, &QPushButton::clicked, this, &ReservationPage::newReservation);
    connect(ui->saveButton, &QPushButton::clicked, this, &ReservationPage::save);
    connect(ui->deleteButton, &QPushButton::clicked, this, &ReservationPage::remove);
    connect(ui->closeButton, &QPushButton::clicked, this, &ReservationPage::closeWindow);
    connect(ui->findReaderButton, &QPushButton::clicked, this, &ReservationPage::findReader);
    connect(ui->readerBarcode, &QLineEdit::returnPressed, this, &ReservationPage::findReader);
    connect(ui->readerName, &QLineEdit::returnPressed, this, &ReservationPage::findReader);
    connect(ui->findCopyButton, &QPushButton::clicked, this, &ReservationPage::fillFromCopy);
    connect(ui->copyBarcode, &QLineEdit::returnPressed, this, &ReservationPage::fillFromCopy);
    connect(ui->fillTitleButton, &QPushButton::clicked, this, &ReservationPage::fillFromTitle);
    for (QRadioButton *choice :
         {ui->byDate, ui->byAuthor, ui->byTitle, ui->byReader, ui->inLibrary})
        connect(choice, &QRadioButton::clicked, this, &ReservationPage::orderChosen);
    connect(ui->letters, &QLineEdit::textEdited, this, &ReservationPage::orderChosen);
    connect(ui->reservationGrid, &QTableView::clicked, this, &ReservationPage::rowChosen);
    connect(ui->reservationGrid, &QTableView::activated, this, &ReservationPage::rowChosen);
    // The arrow keys choose a row as the mouse does; the row the grid makes current as it
    // takes the focus does not replace what is typed.
    connect(ui->reservationGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &index, const QModelIndex &previous) {
                // The first current row the grid takes on has an invalid previous index, so it is
                // ignored; row changes made while render reloads the grid are ignored as well.
                if (!rendering_ && index.isValid() && previous.isValid()) rowChosen();
            });
    // Leaving the title field checks whether the title is on loan.
    ui->cim->installEventFilter(this);
}

ReservationPage::~ReservationPage() = default;

bool ReservationPage::eventFilter(QObject *watched, QEvent *event) {
    // Only a focus-out of the title field outside render reacts. The base filter's result is
    // returned, so the title field still gets the event.
    if (watched == ui->cim && event->type() == QEvent::FocusOut && !rendering_) titleLeft();
    return QWidget::eventFilter(watched, event);
}

void ReservationPage::take() {
    ReservationInput in;
    in.copyBarcode = ui->copyBarcode->text();
    in.readerBarcode = ui->readerBarcode->text();
    in.readerName = ui->readerName->text();
    in.form.szerzo = ui->szerzo->text();
    in.form.cim = ui->cim->text();
    in.form.alcim = ui->alcim->text();
    in.form.kotet = ui->kotet->text();
    in.form.doktipus = ui->doktipus->currentText();
    in.form.megj = ui->megj->text();
    // Date stands unless one of the other order buttons is checked.
    in.order = ReservationOrder::Date;
    if (ui->byAuthor->isChecked()) in.order = ReservationOrder::Author;
    if (ui->byTitle->isChecked()) in.order = ReservationOrder::Title;
    if (ui->byReader->isChecked()) in.order = ReservationOrder::Reader;
    if (ui->inLibrary->isChecked()) in.order = ReservationOrder::InLibrary;
    in.letters = ui->letters->text();
    // With no current row the index is invalid, and row() then gives -1.
    in.row = ui->reservationGrid->currentIndex().row();
    desk_->take(in);
}

void ReservationPage::showForm(const ReservationForm &f) {
    showValue(ui->szerzo, f.szerzo);
    showValue(ui->cim, f.cim);
    showValue(ui->alcim, f.alcim);
    showValue(ui->kotet, f.kotet);
    // findText gives -1 for a type the combo lacks. An empty stored type then leaves the current
    // choice as it was.
    const int type = ui->doktipus->findText(f.doktipus);
    if (type >= 0)
        ui->doktipus->setCurrentIndex(type);
    else if (!f.doktipus.isEmpty()) {
        // A type no longer offered is still shown as stored.
        ui->doktipus->addItem(f.doktipus);
        ui->doktipus->setCurrentIndex(ui->doktipus->count() - 1);
    }
    showValue(ui->megj, f.megj);
}

void ReservationPage::render() {
    render(desk_->view());
}

void ReservationPage::render(const ReservationView &v) {
    // Set for the whole render, so filling texts, reloading rows and moving focus do not fire
    // titleLeft or rowChosen.
    rendering_ = true;
    showText(ui->copyBarcode, v.typed.copyBarcode);
    showText(ui->readerBarcode, v.typed.readerBarcode);
    showText(ui->readerName, v.typed.readerName);
    showForm(v.typed.form);
    showValue(ui->nev, v.reader.nev);
    showValue(ui->lakcim, v.reader.lakcim);
    showValue(ui->readerNote, v.reader.megj);
    showValue(ui->email, v.reader.email);
    showValue(ui->readerId, v.readerId);
    ui->statusText->setText(v.status);
    // Rows are reloaded only when the desk's revision differs from the last one shown. shownRows_
    // starts at -1, so any other first revision loads; later renders with the same revision keep
    // the grid's rows and its current row.
    if (v.rowsRevision != shownRows_) {
        shownRows_ = v.rowsRevision;
        model_->setRows(v.rows);
    }
    if (v.clearSelection) ui->reservationGrid->clearSelection();
    ui->saveButton->setEnabled(v.commands.save);
    // Focus moves last, while rendering_ is still set, so a focus-out of the title field that it
    // causes does not start titleLeft.
    switch (v.focus) {
    case ReservationDesk::Focus::None:
        break;
    case ReservationDesk::Focus::Author:
        ui->szerzo->setFocus();
        break;
    case ReservationDesk::Focus::NewButton:
        ui->newButton->setFocus();
        break;
    case ReservationDesk::Focus::Letters:
        ui->letters->setFocus();
        break;
    }
    rendering_ = false;
}

void ReservationPage::enter() {
    run([&] { desk_->enter(reader_.barcode()); });
}

void ReservationPage::newReservation() {
    run([&] { desk_->newReservation(); });
}

void ReservationPage::findReader() {
    run([&] { desk_->findReader(); });
}

void ReservationPage::fillFromCopy() {
    run([&] { desk_->fillFromCopy(); });
}

void ReservationPage::fillFromTitle() {
    run([&] { desk_->fillFromTitle(); });
}

void ReservationPage::titleLeft() {
    run([&] { desk_->titleLeft(); });
}

void ReservationPage::save() {
    run([&] { desk_->save(); });
    // If the save left the button enabled, no pause is started.
    if (ui->saveButton->isEnabled()) return;
    // Each pause gets a new number, and a timer ends the pause only if no later save has started
    // another. For example, saves at 0 s and 4 s number their pauses 1 and 2; the 6 s timer sees 1
    // ≠ 2 and does nothing, and the 10 s timer ends the pause.
    const int pause = ++savePause_;
    // The page is the timer's context object, so Qt drops the callback if the page is destroyed
    // first.
    QTimer::singleShot(kSavePauseMs, this, [this, pause] {
        if (pause == savePause_) run([&] { desk_->endSavePause(); });
    });
}

void ReservationPage::remove() {
    run([&] { desk_->deleteChosen(); });
}

void ReservationPage::orderChosen() {
    run([&] { desk_->orderChosen(); });
}

void ReservationPage::rowChosen() {
    run([&] { desk_->rowChosen(); });
}

} // namespace kodrix::circulation
