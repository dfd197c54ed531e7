/*
 * Builds the "Előfiz. adatok" widgets around a SubscriptionDesk: two RowModel grids, one for
 * subscriptions and one for searchable titles, plus the subscription's field boxes. take() reads
 * the boxes, the grids' current rows and the typed title. render() refills the grids only when the
 * desk's list revision changes, then selects the desk's current row and shows its fields, buttons
 * and focus. Grid signals are blocked while render changes the selection, so refilling does not
 * call back into chooseRow or chooseTitle. subscriptionColumns builds the subscription grid
 * columns with a caller-given caption for the day column.
 */
#include "subscription_page.h"

#include "field_text.h"
#include "subscription_desk.h"
#include "ui_subscription_page.h"
#include "vocabulary.h"

namespace kodrix::periodicals {

std::vector<RowModel<Subscription>::Column> subscriptionColumns(const QString &dayCaption) {
    // Each column gives a caption, a getter on Subscription and, for the first three, a width; the
    // day column has no width.
    return {{QStringLiteral("Lelőhely"), [](const Subscription &s) { return s.lhely; }, {}, 160},
            {QStringLiteral("Kölcsönzési státusz"),
             [](const Subscription &s) { return s.statusz; },
             {},
             140},
            {QStringLiteral("Megőrzés"), [](const Subscription &s) { return s.megorzes; }, {}, 120},
            {dayCaption, [](const Subscription &s) { return s.orzdatum; }}};
}

SubscriptionPage::SubscriptionPage(AppContext &app, PeriodicalsContext &ctx, QWidget *parent)
    : PeriodicalsPage(app, ctx, parent), ui(std::make_unique<Ui::SubscriptionPage>()),
      desk_(std::make_unique<SubscriptionDesk>(ctx)),
      rows_(
          new RowModel<Subscription>(subscriptionColumns(QStringLiteral("Megőrzés dátuma")), this)),
      titles_(new RowModel<IndexedTitle>(
          {{QStringLiteral("Cím"), [](const IndexedTitle &t) { return t.cim; }}}, this)) {
    ui->setupUi(this);
    // The locations come from the database; the empty first item lets the field stay unchosen.
    guarded(ctx.dialogs, [&] { ui->lhely->addItems(QStringList{QString()} + desk_->locations()); });
    ui->statusz->addItems(QStringList{QString()} + vocab::subscriptionStatuses());
    ui->megorzes->addItems(QStringList{QString()} + vocab::keepingModes());
    ui->subscriptionsGrid->setModel(rows_);
    ui->titlesGrid->setModel(titles_);
    for (QComboBox *box : {ui->lhely, ui->statusz, ui->megorzes})
        box->lineEdit()->setMaxLength(30);
    ui->orzdatum->setMaxLength(20);

    // Moving in a grid drives the desk's chooseRow and chooseTitle; render blocks these signals
    // when it sets the current row itself.
    connect(ui->subscriptionsGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &SubscriptionPage::chooseRow);
    connect(ui->titlesGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &SubscriptionPage::chooseTitle);
    connect(ui->newButton, &QPushButton::clicked, this, &SubscriptionPage::newSubscription);
    connect(ui->saveButton, &QPushButton::clicked, this, &SubscriptionPage::save);
    connect(ui->deleteButton, &QPushButton::clicked, this, &SubscriptionPage::remove);
    connect(ui->storeTitleButton, &QPushButton::clicked, this, &SubscriptionPage::storeTitle);
    connect(ui->titleText, &QLineEdit::returnPressed, this, &SubscriptionPage::storeTitle);
    connect(ui->deleteTitleButton, &QPushButton::clicked, this, &SubscriptionPage::removeTitle);
    // Renders once so the buttons start disabled until a periodical is shown and the page is
    // entered.
    render();
}

SubscriptionPage::~SubscriptionPage() = default;

void SubscriptionPage::take() {
    SubscriptionInput in;
    in.fields.lhely = ui->lhely->currentText();
    in.fields.statusz = ui->statusz->currentText();
    in.fields.megorzes = ui->megorzes->currentText();
    in.fields.orzdatum = ui->orzdatum->text();
    const QModelIndex row = ui->subscriptionsGrid->currentIndex();
    // An invalid index, no current row, becomes -1, which the desk ignores.
    in.row = row.isValid() ? row.row() : -1;
    // No widget holds the id, so it is copied from the desk's own view; otherwise each take()
    // would reset the edited subscription's id to its default.
    in.fields.id = desk_->view().fields.id;
    const QModelIndex title = ui->titlesGrid->currentIndex();
    in.titleRow = title.isValid() ? title.row() : -1;
    in.title = ui->titleText->text();
    desk_->take(in);
}

void SubscriptionPage::render() {
    const SubscriptionView v = desk_->view();
    showValue(ui->subTitle, v.title);
    showValue(ui->subRegister, v.registerNo);
    // shownRevision_ starts at -1 and the desk's revision at 0, so the first render always fills
    // the grids.
    if (v.listRevision != shownRevision_) {
        shownRevision_ = v.listRevision;
        // Resetting a model can move the current row and emit currentRowChanged, which would run
        // chooseRow in the middle of render and replace the fields shown.
        const QSignalBlocker quiet(ui->subscriptionsGrid->selectionModel());
        const QSignalBlocker quietTitles(ui->titlesGrid->selectionModel());
        rows_->setRows(v.rows);
        titles_->setRows(v.titles);
    }
    // The current index is set only when it differs, so a render that follows a click on a row
    // leaves the user's selection alone.
    if (v.currentRow >= 0 && v.currentRow < rows_->rowCount() &&
        ui->subscriptionsGrid->currentIndex().row() != v.currentRow) {
        const QSignalBlocker quiet(ui->subscriptionsGrid->selectionModel());
        ui->subscriptionsGrid->setCurrentIndex(rows_->index(v.currentRow, 0));
    }
    showPick(ui->lhely, v.fields.lhely);
    showPick(ui->statusz, v.fields.statusz);
    showPick(ui->megorzes, v.fields.megorzes);
    showText(ui->orzdatum, v.fields.orzdatum);
    showText(ui->titleText, v.titleText);
    ui->saveButton->setEnabled(v.commands.save);
    ui->deleteButton->setEnabled(v.commands.remove);
    // "Új" follows the title commands' flag: it needs a shown periodical.
    ui->newButton->setEnabled(v.commands.titleCommands);
    ui->storeTitleButton->setEnabled(v.commands.titleCommands);
    ui->deleteTitleButton->setEnabled(v.commands.titleCommands);
    // The callback ends the desk's pause so "Mentés" can be enabled again.
    pauseAfterSave(v.pauses, [this] { desk_->pauseOver(); });
    switch (v.focus) {
    case SubscriptionDesk::Focus::None:
        break;
    case SubscriptionDesk::Focus::Location:
        ui->lhely->setFocus();
        break;
    case SubscriptionDesk::Focus::Subscriptions:
        ui->subscriptionsGrid->setFocus();
        break;
    case SubscriptionDesk::Focus::NewSubscription:
        ui->newButton->setFocus();
        break;
    case SubscriptionDesk::Focus::Titles:
        ui->titlesGrid->setFocus();
        break;
    }
}

void SubscriptionPage::enter() {
    // Each tab change reloads the lists for the periodical the other pages may have changed.
    run([&] { desk_->enter(); });
}

void SubscriptionPage::chooseRow() {
    run([&] { desk_->chooseRow(); });
}

void SubscriptionPage::newSubscription() {
    run([&] { desk_->newSubscription(); });
}

void SubscriptionPage::save() {
    run([&] { desk_->save(); });
}

void SubscriptionPage::remove() {
    run([&] { desk_->remove(); });
}

void SubscriptionPage::chooseTitle() {
    run([&] { desk_->chooseTitle(); });
}

void SubscriptionPage::storeTitle() {
    run([&] { desk_->storeTitle(); });
}

void SubscriptionPage::removeTitle() {
    run([&] { desk_->removeTitle(); });
}

} // namespace kodrix::periodicals
