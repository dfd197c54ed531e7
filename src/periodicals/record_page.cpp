/*
 * Builds the "Bibliográfia" widgets and passes each command to the RecordDesk it owns. take()
 * copies what is typed into a RecordInput for the desk. render() puts the desk's RecordView back
 * on the widgets: field texts, labels, the count, enabled buttons, scroll position and focus. The
 * constructor fills the choice lists, limits fields to their database column widths, connects the
 * buttons and renders once, so the page opens in the desk's starting state.
 */
#include "record_page.h"

#include "field_text.h"
#include "periodical_store.h"
#include "record_desk.h"
#include "record_form.h"
#include "schema_tables.h"
#include "ui_record_page.h"
#include "vocabulary.h"

#include <QKeyEvent>
#include <QScrollBar>

namespace kodrix::periodicals {

RecordPage::RecordPage(AppContext &app, PeriodicalsContext &ctx, QWidget *parent)
    : PeriodicalsPage(app, ctx, parent), ui(std::make_unique<Ui::RecordPage>()),
      desk_(std::make_unique<RecordDesk>(ctx)) {
    ui->setupUi(this);
    // take() casts the current index straight to PeriodicalStore::SearchBy, so this order has to
    // follow the enum's order.
    ui->searchBy->addItems({QStringLiteral("Cím"), QStringLiteral("Nyilv. szám"),
                            QStringLiteral("Sorszám"), QStringLiteral("Vonalkód")});
    // The empty first item lets a field be left unchosen and lets an empty stored value be shown.
    const auto fill = [](QComboBox *box, const QStringList &items) {
        box->addItem(QString());
        box->addItems(items);
    };
    fill(ui->per, vocab::periodicities());
    fill(ui->beszerzes, vocab::periodicalAcquisitions());
    fill(ui->nyelv, vocab::periodicalLanguages());
    fill(ui->orszag, vocab::periodicalCountries());
    fill(ui->hordozo, vocab::periodicalFormats());
    // Unlike the fixed vocabularies, the supplier names come from the database through the desk.
    guarded(ctx.dialogs, [&] { fill(ui->szallito, desk_->supplierNames()); });
    form_ = new RecordForm(ui->recordFields, recordColumns(), this);
    for (const QString &column : recordColumns()) {
        // A width of 0 or less sets no limit; combo boxes get the limit on their line edit.
        const int width = db::columnWidth(QStringLiteral("periodika"), column);
        if (auto *line = qobject_cast<QLineEdit *>(form_->field(column)); line && width > 0)
            line->setMaxLength(width);
        else if (auto *box = qobject_cast<QComboBox *>(form_->field(column)); box && width > 0)
            box->lineEdit()->setMaxLength(width);
    }
    ui->nyilvszam->setMaxLength(9);

    connect(ui->searchButton, &QPushButton::clicked, this, &RecordPage::search);
    connect(ui->searchText, &QLineEdit::returnPressed, this, &RecordPage::search);
    connect(ui->previousButton, &QPushButton::clicked, this, &RecordPage::previous);
    connect(ui->nextButton, &QPushButton::clicked, this, &RecordPage::next);
    connect(ui->newButton, &QPushButton::clicked, this, &RecordPage::newPeriodical);
    connect(ui->saveButton, &QPushButton::clicked, this, &RecordPage::save);
    connect(ui->closeButton, &QPushButton::clicked, this, &RecordPage::closeWindow);
    // Leaving the invoice number or the parallel subtitle goes on to "Mentés".
    ui->szlaszam->installEventFilter(this);
    ui->pac->installEventFilter(this);
    // Renders once so the buttons and the form already follow the desk's first view before any
    // command.
    render();
    // Focusing the page, for example from the module window, lands in the search text.
    setFocusProxy(ui->searchText);
}

RecordPage::~RecordPage() = default;

bool RecordPage::eventFilter(QObject *watched, QEvent *event) {
    // Only these two fields are watched; other keys and widgets go on to the base class unchanged.
    if ((watched == ui->szlaszam || watched == ui->pac) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Tab || key == Qt::Key_Return || key == Qt::Key_Enter) &&
            ui->saveButton->isEnabled()) {
            ui->saveButton->setFocus(Qt::TabFocusReason);
            // Returning true swallows the key, so the line edit does not also move focus or take
            // Enter itself; while "Mentés" is disabled the key behaves as usual.
            return true;
        }
    }
    return PeriodicalsPage::eventFilter(watched, event);
}

void RecordPage::take() {
    RecordInput in;
    // currentIndex() is -1 when the box has no current item; clamping gives 0, the first search
    // kind, rather than an invalid enum value.
    in.by = PeriodicalStore::SearchBy(std::max(0, ui->searchBy->currentIndex()));
    in.searchText = ui->searchText->text();
    in.fields = form_->texts();
    desk_->take(in);
}

void RecordPage::render() {
    const RecordView v = desk_->view();
    for (const QString &column : recordColumns()) {
        QWidget *field = form_->field(column);
        // A column missing from the view reads as an invalid QVariant, which shows as empty text.
        const QString text = v.fields.value(column).toString();
        if (auto *box = qobject_cast<QComboBox *>(field))
            showPick(box, text);
        else
            showText(field, text);
    }
    showValue(ui->id, v.id);
    showValue(ui->catalogued, v.catalogued);
    showValue(ui->modified, v.modified);
    ui->countLabel->setText(v.count.isEmpty() ? QStringLiteral("0 db") : v.count);
    ui->recordFields->setEnabled(v.formEnabled);
    ui->previousButton->setEnabled(v.commands.previous);
    ui->nextButton->setEnabled(v.commands.next);
    ui->saveButton->setEnabled(v.commands.save);
    // The callback clears the desk's pause, so "Mentés" is enabled again on the next view.
    pauseAfterSave(v.pauses, [this] { desk_->pauseOver(); });
    if (v.scrollToTop) ui->recordScroll->verticalScrollBar()->setValue(0);
    switch (v.focus) {
    case RecordDesk::Focus::None:
        break;
    case RecordDesk::Focus::SearchText:
        // selectAll() makes the next typed text replace the old search rather than add to it.
        ui->searchText->setFocus();
        ui->searchText->selectAll();
        break;
    case RecordDesk::Focus::RegisterCode:
        ui->nyilvkod->setFocus();
        break;
    case RecordDesk::Focus::RegisterNumber:
        ui->nyilvszam->setFocus();
        ui->nyilvszam->selectAll();
        break;
    case RecordDesk::Focus::Price:
        ui->elofizar->setFocus();
        ui->elofizar->selectAll();
        break;
    }
}

void RecordPage::enter() {
    // Suppliers added on "Kiadás elsz." can be chosen at once.
    const QString chosen = ui->szallito->currentText();
    guarded(ctx_.dialogs,
            [&] { showItems(ui->szallito, QStringList{QString()} + desk_->supplierNames()); });
    showPick(ui->szallito, chosen);
    // The desk's enter runs only after the supplier list is refreshed.
    run([&] { desk_->enter(); });
}

void RecordPage::search() {
    run([&] { desk_->search(); });
}

void RecordPage::previous() {
    run([&] { desk_->previous(); });
}

void RecordPage::next() {
    run([&] { desk_->next(); });
}

void RecordPage::newPeriodical() {
    run([&] { desk_->newPeriodical(); });
}

void RecordPage::save() {
    run([&] { desk_->save(); });
}

} // namespace kodrix::periodicals
