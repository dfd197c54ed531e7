/*
 * Shows the "Cardexlap" page and lends issues from it. It joins a CardexDesk, which holds the
 * issues and commands, to an IssueLendingDesk for finding readers and lending. take gathers the
 * year, the chosen rows and the access code into a CardexInput for the desk. render draws the
 * desk's CardexView: texts, enabled buttons and focus. It reloads the grids only when the view's
 * revision has changed. Buttons and grid events reach the desk through the base page's run.
 */
#include "cardex_page.h"

#include "cardex_desk.h"
#include "field_text.h"
#include "issue_lending_desk.h"
#include "list_model.h"
#include "subscription_page.h"
#include "ui_cardex_page.h"

#include <QApplication>
#include <QKeyEvent>

namespace kodrix::periodicals {

CardexPage::CardexPage(AppContext &app, PeriodicalsContext &ctx, QWidget *parent)
    : PeriodicalsPage(app, ctx, parent), ui(std::make_unique<Ui::CardexPage>()),
      desk_(std::make_unique<CardexDesk>(ctx)),
      lending_(std::make_unique<circulation::IssueLendingDesk>(ctx.db, ctx.dialogs, ctx.today)),
      subscriptions_(
          new RowModel<Subscription>(subscriptionColumns(QStringLiteral("Megőrzés dátum")), this)),
      issues_(new ListModel(desk_->issues(), this)) {
    ui->setupUi(this);
    ui->year->setValue(ctx.today.year());
    ui->subscriptionsGrid->setModel(subscriptions_);
    // The price column is shown as an amount. Only these columns can be typed into; the librarian,
    // date and key columns are set by the desk.
    issues_->setAmountColumns({QStringLiteral("ar")});
    issues_->setEditableColumns({"ev", "evfolyam", "szam1", "szam", "ar", "vonalkod", "megj",
                                 "elldatum", "lbetu", "lszam1"});
    ui->issuesGrid->setModel(issues_);
    // Column widths follow the issue columns in their order.
    const QList<int> widths = {50, 70, 50, 110, 70, 110, 160, 80, 80, 90, 110};
    for (int c = 0; c < widths.size(); ++c)
        ui->issuesGrid->setColumnWidth(c, widths.at(c));
    ui->issuesGrid->installEventFilter(this);
    // Printing, discarding a volume and taking issues into the stock are not done here.
    for (QPushButton *inert : {ui->printButton, ui->discardButton, ui->inventoryButton})
        inert->setEnabled(false);

    connect(ui->subscriptionsGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &CardexPage::chooseSubscription);
    connect(ui->listButton, &QPushButton::clicked, this, &CardexPage::list);
    connect(ui->newIssueButton, &QPushButton::clicked, this, &CardexPage::newIssue);
    connect(ui->saveButton, &QPushButton::clicked, this, &CardexPage::save);
    connect(ui->deleteButton, &QPushButton::clicked, this, &CardexPage::remove);
    connect(ui->deleteAllButton, &QPushButton::clicked, this, &CardexPage::removeAll);
    connect(ui->helpButton, &QPushButton::clicked, this, &CardexPage::help);
    connect(ui->deletePeriodicalButton, &QPushButton::clicked, this, &CardexPage::removePeriodical);
    // An empty command lets the newly typed access code reach the desk. Its view enables
    // "Periodika törlése" only when the code matches.
    connect(ui->deleteCode, &QLineEdit::textChanged, this, [this] { run([] {}); });
    ui->readerBy->addItems(circulation::searchChoices().mid(0, 4));
    connect(ui->readerText, &QLineEdit::returnPressed, this, &CardexPage::findReader);
    connect(ui->lendButton, &QPushButton::clicked, this, &CardexPage::lend);
    connect(issues_, &QAbstractItemModel::dataChanged, this,
            [this] { run([this] { desk_->edited(); }); });
    // Choosing an issue, by the mouse or the arrow keys, makes it ready for saving.
    connect(ui->issuesGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] {
                // commitGridEdit moves the current row away and back. committing_ keeps that move
                // from counting as an edit.
                if (!committing_) run([this] { desk_->edited(); });
            });
    connect(ui->issuesGrid, &QAbstractItemView::clicked, this,
            [this] { run([this] { desk_->edited(); }); });
    render();
}

CardexPage::~CardexPage() = default;

bool CardexPage::eventFilter(QObject *watched, QEvent *event) {
    // The grid's insert key adds an empty issue.
    if (watched == ui->issuesGrid && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Insert) {
        insertRow();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void CardexPage::commitGridEdit() {
    // A cell still being typed into is taken over before the command.
    QWidget *typing = QApplication::focusWidget();
    // Nothing is done unless the keyboard focus is inside the issue grid's viewport, that is, in
    // an open cell editor.
    if (!typing || !ui->issuesGrid->viewport()->isAncestorOf(typing)) return;
    const QModelIndex current = ui->issuesGrid->currentIndex();
    committing_ = true;
    // Moving the current index away and back makes the grid close its editor, so the typed text
    // reaches the model before the desk reads it.
    ui->issuesGrid->setCurrentIndex(QModelIndex());
    ui->issuesGrid->setCurrentIndex(current);
    committing_ = false;
}

void CardexPage::take() {
    commitGridEdit();
    CardexInput in;
    in.year = ui->year->value();
    const QModelIndex sub = ui->subscriptionsGrid->currentIndex();
    in.subscriptionRow = sub.isValid() ? sub.row() : -1;
    const QModelIndex row = ui->issuesGrid->currentIndex();
    in.row = row.isValid() ? row.row() : -1;
    in.deleteCode = ui->deleteCode->text();
    desk_->take(in);
}

void CardexPage::render() {
    const CardexView v = desk_->view();
    showValue(ui->cardexTitle, v.title);
    showValue(ui->cardexRegister, v.registerNo);
    ui->statusLine->setText(v.status);
    // The models are reset only when the desk's rows changed as a whole. Other renders therefore
    // leave the selection and scrolling alone.
    if (v.issuesRevision != shownRevision_) {
        shownRevision_ = v.issuesRevision;
        // With the signals blocked, setting the current rows here does not call chooseSubscription
        // or mark the grid edited.
        const QSignalBlocker quiet(ui->subscriptionsGrid->selectionModel());
        const QSignalBlocker quietIssues(ui->issuesGrid->selectionModel());
        subscriptions_->setRows(v.subscriptions);
        if (v.subscriptionRow >= 0)
            ui->subscriptionsGrid->setCurrentIndex(subscriptions_->index(v.subscriptionRow, 0));
        issues_->reload();
        if (v.currentRow >= 0 && v.currentRow < issues_->rowCount())
            ui->issuesGrid->setCurrentIndex(issues_->index(v.currentRow, 0));
    }
    ui->listButton->setEnabled(v.commands.list);
    ui->newIssueButton->setEnabled(v.commands.newIssue);
    ui->saveButton->setEnabled(v.commands.save);
    ui->deleteButton->setEnabled(v.commands.remove);
    ui->deleteAllButton->setEnabled(v.commands.removeAll);
    ui->deletePeriodicalButton->setEnabled(v.commands.removePeriodical);
    // The desk's pause is ended through pauseOver, which re-enables "Mentés".
    pauseAfterSave(v.pauses, [this] { desk_->pauseOver(); });
    switch (v.focus) {
    case CardexDesk::Focus::None:
        break;
    case CardexDesk::Focus::Subscriptions:
        ui->subscriptionsGrid->setFocus();
        break;
    case CardexDesk::Focus::NewIssue:
        ui->newIssueButton->setFocus();
        break;
    case CardexDesk::Focus::Issues:
        ui->issuesGrid->setFocus();
        break;
    }
}

bool CardexPage::hasUnsavedIssues() const {
    return desk_->hasUnsavedIssues();
}

bool CardexPage::saveIssues() {
    run([&] { desk_->save(); });
    // Gives false when any typed row is still pending, whether a row was refused or the save did
    // not run.
    return !desk_->hasUnsavedIssues();
}

void CardexPage::enter() {
    // The access code is cleared on each entry, so deleting a periodical needs it typed again.
    ui->deleteCode->clear();
    run([&] { desk_->enter(); });
}

void CardexPage::chooseSubscription() {
    run([&] { desk_->chooseSubscription(); });
}

void CardexPage::list() {
    run([&] { desk_->list(); });
}

void CardexPage::newIssue() {
    run([&] { desk_->newIssue(); });
}

void CardexPage::insertRow() {
    run([&] { desk_->insertRow(); });
}

void CardexPage::save() {
    run([&] { desk_->save(); });
}

void CardexPage::remove() {
    run([&] { desk_->remove(); });
}

void CardexPage::removeAll() {
    run([&] { desk_->removeAll(); });
}

void CardexPage::help() {
    run([&] { desk_->help(); });
}

void CardexPage::findReader() {
    // currentIndex is -1 when nothing is chosen, so the first search choice is used then.
    const auto by = circulation::SearchBy(std::max(0, ui->readerBy->currentIndex()));
    const QString text = ui->readerText->text();
    guarded(ctx_.dialogs, [&] { lending_->findReader(by, text); });
    renderReader();
}

void CardexPage::lend() {
    const auto by = circulation::SearchBy(std::max(0, ui->readerBy->currentIndex()));
    const QString text = ui->readerText->text();
    bool asked = false;
    bool lent = false;
    // The issue is found or stored first. The reader side is redrawn only when a lending was
    // actually tried.
    run([&] {
        const auto issue = desk_->issueToLend();
        if (!issue) return;
        // The librarian is set before every lending, so the current one is recorded.
        lending_->setLibrarian(ctx_.librarian);
        asked = true;
        if (!lending_->lend(by, text, *issue)) return;
        lent = true;
        // The desk rereads the list, keeping the lent issue chosen.
        desk_->issueLent(*issue);
    });
    if (asked) renderReader();
    // Lent: the next issue can be chosen.
    if (lent) ui->issuesGrid->setFocus();
}

void CardexPage::renderReader() {
    const circulation::IssueReaderView v = lending_->view();
    showValue(ui->readerName, v.name);
    showValue(ui->readerCategory, v.category);
    showValue(ui->readerRegistered, v.registered);
    showValue(ui->readerAddress, v.address);
    showValue(ui->readerDepartment, v.department);
    showValue(ui->readerBorn, v.born);
    showValue(ui->readerNote, v.note);
    // After a lending, the lending desk can ask for the reader field to be emptied for the next
    // reader.
    if (v.clearField) ui->readerText->clear();
    switch (v.focus) {
    case circulation::IssueReaderView::Focus::None:
        break;
    case circulation::IssueReaderView::Focus::ReaderField:
        ui->readerText->setFocus();
        ui->readerText->selectAll();
        break;
    case circulation::IssueReaderView::Focus::LendButton:
        ui->lendButton->setFocus();
        break;
    }
}

void CardexPage::removePeriodical() {
    run([&] {
        desk_->removePeriodical();
        // The code field is emptied even when the deletion was refused or cancelled.
        ui->deleteCode->clear();
    });
}

} // namespace kodrix::periodicals
