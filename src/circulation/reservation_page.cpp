#include "reservation_page.h"

#include "circulation_messages.h"
#include "dialogs.h"
#include "field_text.h"
#include "reservation_desk.h"
#include "reservation_model.h"
#include "shown_reader.h"
#include "ui_reservation_page.h"

#include <QEvent>
#include <QHeaderView>
#include <QTimer>

namespace kodrix::circulation {

namespace {

constexpr int kSavePauseMs = 6000;

} // namespace

ReservationPage::ReservationPage(AppContext &app, CirculationContext &ctx, ShownReader &reader,
                                 QWidget *parent)
    : CirculationPage(app, ctx, reader, parent), ui(std::make_unique<Ui::ReservationPage>()),
      desk_(std::make_unique<ReservationDesk>(ctx)) {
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
    connect(ui->letters, &QLineEdit::textEdited, this, &ReservationPage::lettersTyped);
    connect(ui->reservationGrid, &QTableView::clicked, this, &ReservationPage::rowChosen);
    connect(ui->reservationGrid, &QTableView::activated, this, &ReservationPage::rowChosen);
    // Leaving the title field checks whether the title is on loan.
    ui->cim->installEventFilter(this);
}

ReservationPage::~ReservationPage() = default;

bool ReservationPage::eventFilter(QObject *watched, QEvent *event) {
    if (watched == ui->cim && event->type() == QEvent::FocusOut) titleLeft();
    return QWidget::eventFilter(watched, event);
}

ReservationForm ReservationPage::form() const {
    ReservationForm f;
    f.szerzo = ui->szerzo->text();
    f.cim = ui->cim->text();
    f.alcim = ui->alcim->text();
    f.kotet = ui->kotet->text();
    f.doktipus = ui->doktipus->currentText();
    f.megj = ui->megj->text();
    return f;
}

void ReservationPage::showForm(const ReservationForm &f) {
    showValue(ui->szerzo, f.szerzo);
    showValue(ui->cim, f.cim);
    showValue(ui->alcim, f.alcim);
    showValue(ui->kotet, f.kotet);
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

void ReservationPage::showReader(const ReservationReader *r) {
    showValue(ui->nev, r ? r->nev : QString());
    showValue(ui->lakcim, r ? r->lakcim : QString());
    showValue(ui->readerNote, r ? r->megj : QString());
    showValue(ui->email, r ? r->email : QString());
    showValue(ui->readerId, r ? QString::number(r->id) : QString());
}

void ReservationPage::showList() {
    model_->setRows(desk_->rows());
}

void ReservationPage::enter() {
    guarded(ctx_.dialogs, [&] {
        desk_->list(desk_->order() == ReservationOrder::Newest ? ReservationOrder::Date
                                                               : desk_->order(),
                    ui->letters->text());
        showList();
        ui->doktipus->setCurrentIndex(0);
        const QString barcode = reader_.barcode();
        if (barcode > QLatin1String("0")) {
            ui->readerBarcode->setText(barcode);
            ui->readerName->clear();
            const auto found = desk_->findReader(barcode, QString());
            showReader(found ? &*found : nullptr);
        }
    });
}

void ReservationPage::newReservation() {
    guarded(ctx_.dialogs, [&] {
        ui->copyBarcode->clear();
        ui->readerBarcode->clear();
        ui->readerName->clear();
        ui->statusText->clear();
        showForm(desk_->startNew());
        ui->reservationGrid->clearSelection();
        ui->szerzo->setFocus();
    });
}

void ReservationPage::findReader() {
    guarded(ctx_.dialogs, [&] {
        const QString barcode = ui->readerBarcode->text().trimmed();
        const auto found = desk_->findReader(barcode, ui->readerName->text());
        showReader(found ? &*found : nullptr);
        if (!found) return;
        if (barcode.isEmpty())
            ui->readerBarcode->setText(found->vonalkod);
        else
            ui->readerName->clear();
    });
}

void ReservationPage::fillFromCopy() {
    guarded(ctx_.dialogs, [&] {
        ReservationForm f = form();
        if (!desk_->fillFromCopy(ui->copyBarcode->text(), f)) return;
        showForm(f);
        titleLeft();
    });
}

void ReservationPage::fillFromTitle() {
    guarded(ctx_.dialogs, [&] {
        ReservationForm f = form();
        if (desk_->fillFromTitle(f)) showForm(f);
    });
}

void ReservationPage::titleLeft() {
    if (ui->cim->text().trimmed().isEmpty()) return;
    guarded(ctx_.dialogs, [&] {
        const QString mark = desk_->titleEntered(ui->cim->text());
        ui->statusText->setText(mark == QLatin1String("0") ? msg::kDocumentLent
                                                           : msg::kDocumentNotLent);
    });
}

void ReservationPage::save() {
    bool saved = false;
    guarded(ctx_.dialogs, [&] { saved = desk_->save(form(), ui->readerBarcode->text()); });
    if (!saved) return;
    showList();
    showReader(desk_->reader() ? &*desk_->reader() : nullptr);
    ui->readerBarcode->clear();
    ui->statusText->setText(msg::kReservationSaved);
    // A second press within the pause would not store it twice, but it stays off a while
    // as on the other pages. The focus goes to "Új", not on to "Törlés", which deletes at once.
    ui->newButton->setFocus();
    ui->saveButton->setEnabled(false);
    const int pause = ++savePause_;
    QTimer::singleShot(kSavePauseMs, this, [this, pause] {
        if (pause == savePause_) ui->saveButton->setEnabled(true);
    });
}

void ReservationPage::remove() {
    guarded(ctx_.dialogs, [&] {
        if (!desk_->remove()) return;
        showList();
        showForm(ReservationForm{});
        ui->statusText->clear();
    });
}

void ReservationPage::orderChosen() {
    guarded(ctx_.dialogs, [&] {
        ReservationOrder order = ReservationOrder::Date;
        if (ui->byAuthor->isChecked()) order = ReservationOrder::Author;
        if (ui->byTitle->isChecked()) order = ReservationOrder::Title;
        if (ui->byReader->isChecked()) order = ReservationOrder::Reader;
        if (ui->inLibrary->isChecked()) order = ReservationOrder::InLibrary;
        desk_->list(order, ui->letters->text());
        showList();
    });
    ui->letters->setFocus();
}

void ReservationPage::lettersTyped() {
    orderChosen();
}

void ReservationPage::rowChosen(const QModelIndex &index) {
    if (!index.isValid()) return;
    guarded(ctx_.dialogs, [&] {
        const auto loaded = desk_->select(index.row());
        if (!loaded) return;
        showForm(loaded->form);
        ui->readerBarcode->setText(loaded->readerBarcode);
        ui->readerName->clear();
        showReader(desk_->reader() ? &*desk_->reader() : nullptr);
        ui->statusText->clear();
    });
}

} // namespace kodrix::circulation
