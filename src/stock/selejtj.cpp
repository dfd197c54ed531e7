/*
 * Implements the discard-list window. The constructor fills the combos and the grid and wires each
 * button, return key and the help key to a slot. Every command slot goes through run(), which
 * commits a grid cell still being edited, hands DiscardDesk the typed fields, runs its command
 * inside the dialog guard and renders the desk's view. render() copies the view into the widgets,
 * reloads the grid only when the items revision moved, enables the buttons the view allows and
 * places the focus.
 */
#include "selejtj.h"

#include "ui_selejtj.h"

#include "command_guard.h"
#include "field_text.h"
#include "list_model.h"
#include "report_preview.h"
#include "wheel_guard.h"

#include <QApplication>
#include <QShortcut>

namespace kodrix {

// Members are built in declaration order, so desk_ already exists when model_ takes its items.
Tselejtjegyzek::Tselejtjegyzek(AppContext &context, QWidget *parent)
    : ModuleWindow(parent), ui(std::make_unique<Ui::Tselejtjegyzek>()), ctx_(context),
      desk_(std::make_unique<DiscardDesk>(context.db, context.dialogs, context.clock,
                                          context.workDir)),
      model_(new ListModel(desk_->items(), this)) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("Tselejtjegyzek"));
    setWindowTitle(kCaption);

    ui->orderCombo->addItems(DiscardList::orderNames());
    ui->typeCombo->addItems(DiscardList::documentTypes());
    ui->reasonCombo->addItems(DiscardList::reasons());
    // An empty entry comes first, so no category can be chosen; the combo is editable and its text
    // is capped at 30 characters.
    ui->kat->addItems({QString(), QStringLiteral("i"), QStringLiteral("n"), QStringLiteral("h")});
    ui->kat->lineEdit()->setMaxLength(30);
    ui->criterionCombo->addItems(DiscardList::criterionNames());
    // The search starts on the inventory number.
    ui->criterionCombo->setCurrentIndex(int(DiscardList::Criterion::InventoryNumber));

    model_->setAmountColumns({QStringLiteral("ar")});
    ui->itemsGrid->setModel(model_);
    // Sixteen widths for the first sixteen columns in order; any column past them keeps the grid's
    // default width.
    const QList<int> widths = {55, 60, 70, 55, 160, 230, 35, 70, 45, 65, 65, 55, 105, 35, 90, 80};
    for (int c = 0; c < widths.size(); ++c)
        ui->itemsGrid->setColumnWidth(c, widths.at(c));

    // textEdited fires only on the user's typing, not on setText, so render() filling the field
    // does not call back into the desk.
    connect(ui->numberEdit, &QLineEdit::textEdited, this, &Tselejtjegyzek::listNumberEdited);
    connect(ui->listButton, &QPushButton::clicked, this, &Tselejtjegyzek::listItems);
    connect(ui->numberEdit, &QLineEdit::returnPressed, this, &Tselejtjegyzek::listItems);
    connect(ui->printButton, &QPushButton::clicked, this, &Tselejtjegyzek::printList);
    connect(ui->helpButton, &QPushButton::clicked, this, &Tselejtjegyzek::showHelp);
    // The help key is scoped to this window and its children, so it answers only while the focus
    // is inside this window.
    auto *help = new QShortcut(QKeySequence::HelpContents, this);
    help->setContext(Qt::WidgetWithChildrenShortcut);
    connect(help, &QShortcut::activated, this, &Tselejtjegyzek::showHelp);
    connect(ui->closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->findButton, &QPushButton::clicked, this, &Tselejtjegyzek::findCopy);
    connect(ui->lszam, &QLineEdit::returnPressed, this, &Tselejtjegyzek::findCopy);
    connect(ui->vonalkod, &QLineEdit::returnPressed, this, &Tselejtjegyzek::findCopy);
    connect(ui->nextButton, &QPushButton::clicked, this, &Tselejtjegyzek::nextCopy);
    // activated fires only on a choice by the user, not when the current index is set from code.
    connect(ui->reasonCombo, &QComboBox::activated, this, &Tselejtjegyzek::chooseReason);
    connect(ui->addButton, &QPushButton::clicked, this, &Tselejtjegyzek::addItem);
    connect(ui->discardButton, &QPushButton::clicked, this, &Tselejtjegyzek::discardCopies);
    connect(ui->closeListButton, &QPushButton::clicked, this, &Tselejtjegyzek::closeList);
    connect(ui->searchButton, &QPushButton::clicked, this, &Tselejtjegyzek::searchDiscarded);
    connect(ui->valueEdit, &QLineEdit::returnPressed, this, &Tselejtjegyzek::searchDiscarded);
    connect(ui->deleteItemButton, &QPushButton::clicked, this, &Tselejtjegyzek::deleteItem);
    connect(ui->deleteListButton, &QPushButton::clicked, this, &Tselejtjegyzek::deleteList);
    connect(ui->saveCorrectionsButton, &QPushButton::clicked, this,
            &Tselejtjegyzek::saveCorrections);
    connect(ui->saveFileButton, &QPushButton::clicked, this, &Tselejtjegyzek::saveToFile);

    // The desk starts under the same guard as the commands; its first view is rendered after it.
    guarded(ctx_.dialogs, [&] { desk_->start(); });
    render(desk_->view());
    setFocusProxy(ui->numberEdit);
    guardWheel(this);
    // Seventeen columns and three groups of fields want the whole work area.
    setWindowState(Qt::WindowMaximized);
}

Tselejtjegyzek::~Tselejtjegyzek() = default;

// The open cell editor is committed first so its value reaches the model before the desk looks at
// the items; take() runs just before the command.
template <typename F> void Tselejtjegyzek::run(F &&command) {
    commitGridEdit();
    guarded(ctx_.dialogs, [&] {
        desk_->take(typed());
        command();
    });
    render(desk_->view());
}

DiscardInput Tselejtjegyzek::typed() const {
    DiscardInput in;
    in.listNumber = ui->numberEdit->text();
    // A combo with no current item gives -1; clamping makes that the first order, as it does for
    // the criterion below.
    in.order = DiscardList::Order(std::max(0, ui->orderCombo->currentIndex()));
    in.documentType = ui->typeCombo->currentText();
    in.inventoryNumber = ui->lszam->text();
    in.barcode = ui->vonalkod->text();
    in.item.reason = ui->reasonCombo->currentText();
    in.item.box = ui->doboz->text();
    in.item.pieces = ui->darab->text();
    in.item.category = ui->kat->currentText();
    in.criterion = DiscardList::Criterion(std::max(0, ui->criterionCombo->currentIndex()));
    in.searchValue = ui->valueEdit->text();
    const QModelIndex current = ui->itemsGrid->currentIndex();
    in.row = current.isValid() ? current.row() : -1;
    return in;
}

void Tselejtjegyzek::render(const DiscardView &v) {
    showText(ui->numberEdit, v.listNumber);
    showText(ui->lszam, v.inventoryNumber);
    showText(ui->darab, v.pieces);
    if (ui->kat->currentText() != v.category) ui->kat->setCurrentText(v.category);
    showValue(ui->lbetu, v.copy.lbetu);
    showValue(ui->lszam2, v.copy.lszam2);
    showValue(ui->szerzo, v.copy.szerzo);
    showValue(ui->fc, v.copy.fc);
    showValue(ui->szakj, v.copy.szakj);
    showValue(ui->raktj, v.copy.raktj);
    showValue(ui->ar, v.copy.ar);
    showValue(ui->pnem, v.copy.pnem);
    showValue(ui->lhely, v.copy.lhely);
    showValue(ui->kotszam, v.copy.kotszam);
    showValue(ui->kpld, v.copy.kpld);
    showValue(ui->lastNumber, v.lastNumber);
    ui->piecesTotal->setText(v.piecesTotal);
    ui->valueTotal->setText(v.valueTotal);
    ui->statusLine->setText(v.status);

    // The grid is reloaded only when the desk's items revision differs from the one shown;
    // shownItems_ starts at 0, so a first view with revision 0 reloads nothing.
    if (v.itemsRevision != shownItems_) {
        shownItems_ = v.itemsRevision;
        model_->reload();
        // The current row is placed only after a reload, and only when there are rows and the desk
        // names one.
        if (model_->rowCount() > 0 && v.currentRow >= 0)
            ui->itemsGrid->setCurrentIndex(model_->index(v.currentRow, 0));
    }

    const DiscardDesk::Commands &can = v.commands;
    ui->findButton->setEnabled(can.find);
    ui->nextButton->setEnabled(can.next);
    ui->addButton->setEnabled(can.add);
    ui->discardButton->setEnabled(can.discard);
    ui->closeListButton->setEnabled(can.closeList);
    ui->deleteItemButton->setEnabled(can.deleteItem);
    ui->saveCorrectionsButton->setEnabled(can.saveCorrections);
    ui->deleteListButton->setEnabled(can.deleteList);
    ui->printButton->setEnabled(can.print);
    ui->saveFileButton->setEnabled(can.saveFile);
    // Without editItems the grid takes no edits; with it a double click, the edit key or any typed
    // key opens the cell.
    ui->itemsGrid->setEditTriggers(can.editItems ? QAbstractItemView::DoubleClicked |
                                                       QAbstractItemView::EditKeyPressed |
                                                       QAbstractItemView::AnyKeyPressed
                                                 : QAbstractItemView::NoEditTriggers);

    switch (v.focus) {
    case DiscardDesk::Focus::None:
        break;
    case DiscardDesk::Focus::ListNumber:
        ui->numberEdit->setFocus();
        break;
    case DiscardDesk::Focus::InventoryNumber:
        ui->lszam->setFocus();
        ui->lszam->selectAll();
        break;
    case DiscardDesk::Focus::AddButton:
        ui->addButton->setFocus();
        break;
    case DiscardDesk::Focus::Pieces:
        ui->darab->setFocus();
        break;
    case DiscardDesk::Focus::Box:
        ui->doboz->setFocus();
        break;
    }
}

void Tselejtjegyzek::commitGridEdit() {
    // A cell still being typed into is taken over before the command.
    QWidget *typing = QApplication::focusWidget();
    // Cell editors are children of the viewport; with the focus elsewhere no cell is being typed
    // into and nothing changes.
    if (!typing || !ui->itemsGrid->viewport()->isAncestorOf(typing)) return;
    const QModelIndex current = ui->itemsGrid->currentIndex();
    // Moving the current index away and back makes the view commit and close an open cell editor,
    // as Qt does when the current index changes.
    ui->itemsGrid->setCurrentIndex(QModelIndex());
    ui->itemsGrid->setCurrentIndex(current);
}

void Tselejtjegyzek::showProgress(int items) {
    ui->statusLine->setText(QString::number(items));
    // repaint() paints at once, so the count shows while the printout is still being built instead
    // of after it returns.
    ui->statusLine->repaint();
}

// No printout, nothing to show; otherwise the window is brought up to date before the preview
// opens.
void Tselejtjegyzek::preview(const std::optional<report::BandReport> &printout) {
    if (!printout) return;
    render(desk_->view());
    report::previewReport(*printout, ctx_.dialogs, ctx_.workDir, this);
}

// The commands follow the list number as it is typed.
void Tselejtjegyzek::listNumberEdited() {
    // Unlike the command slots this neither commits a grid edit nor uses the guard: only take()
    // and a fresh render.
    desk_->take(typed());
    render(desk_->view());
}

void Tselejtjegyzek::listItems() {
    run([&] { desk_->listItems(); });
}

void Tselejtjegyzek::printList() {
    // The desk reports progress by item count, which showProgress writes into the status line.
    run([&] { preview(desk_->printout([this](int items) { showProgress(items); })); });
}

void Tselejtjegyzek::showHelp() {
    run([&] { desk_->showHelp(); });
}

void Tselejtjegyzek::findCopy() {
    run([&] { desk_->findCopy(); });
}

void Tselejtjegyzek::nextCopy() {
    run([&] { desk_->nextCopy(); });
}

void Tselejtjegyzek::chooseReason() {
    run([&] { desk_->reasonChosen(); });
}

void Tselejtjegyzek::addItem() {
    run([&] { desk_->addItem(); });
}

void Tselejtjegyzek::discardCopies() {
    run([&] { desk_->discardCopies(); });
}

void Tselejtjegyzek::closeList() {
    run([&] { desk_->closeList(); });
}

void Tselejtjegyzek::searchDiscarded() {
    run([&] { desk_->searchDiscarded(); });
}

void Tselejtjegyzek::deleteItem() {
    run([&] { desk_->deleteItem(); });
}

void Tselejtjegyzek::deleteList() {
    run([&] { desk_->deleteList(); });
}

void Tselejtjegyzek::saveCorrections() {
    run([&] { desk_->saveCorrections(); });
}

void Tselejtjegyzek::saveToFile() {
    run([&] { desk_->saveToFile(); });
}

} // namespace kodrix
