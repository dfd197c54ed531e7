#include "selejtj.h"

#include "ui_selejtj.h"

#include "command_guard.h"
#include "dates.h"
#include "dialogs.h"
#include "list_model.h"
#include "report_preview.h"
#include "value_text.h"
#include "wheel_guard.h"

#include <QHeaderView>
#include <QShortcut>

namespace kodrix {

Tselejtjegyzek::Tselejtjegyzek(AppContext &context, QWidget *parent)
    : ModuleWindow(parent), ui(std::make_unique<Ui::Tselejtjegyzek>()), ctx_(context),
      list_(context.db, context.dialogs), model_(new ListModel(list_.editor(), this)) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("Tselejtjegyzek"));
    setWindowTitle(kCaption);

    ui->orderCombo->addItems(DiscardList::orderNames());
    ui->typeCombo->addItems(DiscardList::documentTypes());
    ui->reasonCombo->addItems(DiscardList::reasons());
    ui->kat->addItems({QString(), QStringLiteral("i"), QStringLiteral("n"), QStringLiteral("h")});
    ui->kat->lineEdit()->setMaxLength(30);
    ui->criterionCombo->addItems(DiscardList::criterionNames());
    ui->criterionCombo->setCurrentIndex(int(DiscardList::Criterion::InventoryNumber));
    ui->darab->setText(QStringLiteral("1"));

    ui->itemsGrid->setModel(model_);
    ui->itemsGrid->verticalHeader()->setDefaultSectionSize(ui->itemsGrid->fontMetrics().height() +
                                                           6);
    ui->itemsGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ui->itemsGrid->verticalHeader()->hide();
    ui->itemsGrid->horizontalHeader()->setStretchLastSection(true);
    ui->itemsGrid->setTabKeyNavigation(false);
    const QList<int> widths = {55, 60, 70, 55, 160, 230, 35, 70, 45, 65, 65, 55, 105, 35, 90, 80};
    for (int c = 0; c < widths.size(); ++c)
        ui->itemsGrid->setColumnWidth(c, widths.at(c));

    connect(ui->listButton, &QPushButton::clicked, this, &Tselejtjegyzek::listItems);
    connect(ui->numberEdit, &QLineEdit::returnPressed, this, &Tselejtjegyzek::listItems);
    connect(ui->numberEdit, &QLineEdit::textEdited, this, &Tselejtjegyzek::updateCommands);
    connect(ui->printButton, &QPushButton::clicked, this, &Tselejtjegyzek::printList);
    connect(ui->helpButton, &QPushButton::clicked, this, &Tselejtjegyzek::showHelp);
    auto *help = new QShortcut(QKeySequence::HelpContents, this);
    help->setContext(Qt::WidgetWithChildrenShortcut);
    connect(help, &QShortcut::activated, this, &Tselejtjegyzek::showHelp);
    connect(ui->closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->findButton, &QPushButton::clicked, this, &Tselejtjegyzek::findCopy);
    connect(ui->lszam, &QLineEdit::returnPressed, this, [this] {
        if (ui->findButton->isEnabled()) findCopy();
    });
    connect(ui->vonalkod, &QLineEdit::returnPressed, this, [this] {
        if (ui->findButton->isEnabled()) findCopy();
    });
    connect(ui->nextButton, &QPushButton::clicked, this, &Tselejtjegyzek::nextCopy);
    connect(ui->reasonCombo, &QComboBox::activated, this, [this] {
        if (ui->reasonCombo->currentText() == QStringLiteral("Fölös példány"))
            ui->doboz->setFocus();
    });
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

    guarded(ctx_.dialogs, [&] { ui->lastNumber->setText(list_.lastListNumber()); });
    updateCommands();
    setFocusProxy(ui->numberEdit);
    guardWheel(this);
    // Seventeen columns and three groups of fields want the whole work area.
    setWindowState(Qt::WindowMaximized);
}

Tselejtjegyzek::~Tselejtjegyzek() = default;

void Tselejtjegyzek::setStatus(const QString &text) {
    ui->statusLine->setText(text);
}

void Tselejtjegyzek::refreshGrid() {
    model_->reload();
    if (model_->rowCount() > 0) ui->itemsGrid->setCurrentIndex(model_->index(0, 0));
}

void Tselejtjegyzek::showTotals() {
    const DiscardList::Totals t = list_.totals();
    ui->piecesTotal->setText(DiscardList::piecesText(t.pieces));
    ui->valueTotal->setText(DiscardList::valueText(t.value));
}

void Tselejtjegyzek::updateCommands() {
    const bool listed = list_.hasList();
    // A list number typed after "Lista" names another list: nothing changes the listed one
    // until that one is listed.
    const bool sameNumber = !listed || ui->numberEdit->text().trimmed() == list_.listNumber();
    const bool open = listed && !list_.isClosed() && sameNumber;
    const bool hits = list_.showsHits();
    const bool changeable = (!listed || open) && sameNumber;
    ui->findButton->setEnabled(changeable);
    ui->nextButton->setEnabled(list_.hasNextCopy() && sameNumber);
    ui->addButton->setEnabled(list_.canAdd() && sameNumber);
    ui->discardButton->setEnabled(open && !discarded_);
    ui->deleteListButton->setEnabled(open);
    ui->closeListButton->setEnabled(changeable);
    ui->deleteItemButton->setEnabled(changeable && !hits);
    ui->saveCorrectionsButton->setEnabled(changeable && !hits);
    ui->printButton->setEnabled(listed && !hits && model_->rowCount() > 0);
    ui->saveFileButton->setEnabled(!hits);
    ui->itemsGrid->setEditTriggers(open && !hits ? QAbstractItemView::DoubleClicked |
                                                       QAbstractItemView::EditKeyPressed |
                                                       QAbstractItemView::AnyKeyPressed
                                                 : QAbstractItemView::NoEditTriggers);
}

void Tselejtjegyzek::commitGridEdit() {
    // A cell still being typed into is taken over before its row is stored or printed.
    const QModelIndex current = ui->itemsGrid->currentIndex();
    ui->itemsGrid->setCurrentIndex(QModelIndex());
    ui->itemsGrid->setCurrentIndex(current);
}

void Tselejtjegyzek::showCopy() {
    const DiscardCopy *c = list_.shownCopy();
    if (!c) {
        for (QLineEdit *f : {ui->lbetu, ui->lszam2, ui->szerzo, ui->fc, ui->szakj, ui->raktj,
                             ui->ar, ui->pnem, ui->lhely, ui->kotszam, ui->kpld})
            f->clear();
        ui->kat->setCurrentText(QString());
        return;
    }
    if (ui->lszam->text().trimmed().isEmpty() && c->lszam)
        ui->lszam->setText(QString::number(*c->lszam));
    ui->ar->setText(c->ar > 0 ? db::amountText(c->ar) : QString());
    ui->pnem->setText(c->pnem);
    ui->szerzo->setText(c->szerzo);
    ui->fc->setText(c->fc);
    ui->szakj->setText(c->szakj);
    ui->raktj->setText(c->raktj);
    ui->lbetu->setText(c->lbetu);
    ui->lszam2->setText(c->lszam2 > 0 ? QString::number(c->lszam2) : QString());
    ui->lhely->setText(c->lhely);
    ui->kotszam->setText(c->kotszam);
    ui->kpld->setText(QString::number(c->copyKey));
    ui->darab->setText(QStringLiteral("1"));
    ui->kat->setCurrentText(c->kat);
    // Long texts show their beginning.
    for (QLineEdit *f : {ui->szerzo, ui->fc, ui->szakj, ui->raktj, ui->lhely, ui->kotszam})
        f->setCursorPosition(0);
}

void Tselejtjegyzek::listItems() {
    guarded(ctx_.dialogs, [&] {
        if (!list_.list(ui->numberEdit->text(),
                        DiscardList::Order(std::max(0, ui->orderCombo->currentIndex())))) {
            ui->numberEdit->setFocus();
            return;
        }
        discarded_ = false;
        showTotals();
        ui->lszam->setFocus();
        ui->lszam->selectAll();
    });
    refreshGrid();
    updateCommands();
}

void Tselejtjegyzek::printList() {
    guarded(ctx_.dialogs, [&] {
        commitGridEdit();
        const report::BandReport r = list_.printout(ctx_.clock.today(), [this](int n) {
            setStatus(QString::number(n));
            ui->statusLine->repaint();
        });
        setStatus(QString());
        report::previewReport(r, ctx_.dialogs, ctx_.workDir, this);
    });
}

void Tselejtjegyzek::showHelp() {
    ctx_.dialogs.message(DiscardList::helpText());
}

void Tselejtjegyzek::findCopy() {
    guarded(ctx_.dialogs, [&] {
        setStatus(QString());
        const int hits =
            list_.find(ui->typeCombo->currentText(), ui->lszam->text(), ui->vonalkod->text());
        if (hits < 0) {
            ui->numberEdit->setFocus();
            return;
        }
        showCopy();
        if (hits == 0) {
            ui->lszam->setFocus();
            ui->lszam->selectAll();
        } else {
            ui->addButton->setEnabled(list_.canAdd());
            ui->addButton->setFocus();
        }
    });
    updateCommands();
}

void Tselejtjegyzek::nextCopy() {
    if (list_.nextCopy()) showCopy();
    updateCommands();
}

void Tselejtjegyzek::addItem() {
    bool added = false;
    guarded(ctx_.dialogs, [&] {
        DiscardItemInput input;
        input.pieces = ui->darab->text();
        input.reason = ui->reasonCombo->currentText();
        input.box = ui->doboz->text();
        input.category = ui->kat->currentText();
        added = list_.add(input);
        if (!added) {
            if (list_.shownCopy()) ui->darab->setFocus();
            return;
        }
        showTotals();
        ui->lastNumber->setText(list_.lastListNumber());
        ui->lszam->setFocus();
        ui->lszam->selectAll();
    });
    if (added) refreshGrid();
    updateCommands();
}

void Tselejtjegyzek::discardCopies() {
    guarded(ctx_.dialogs, [&] {
        setStatus(QString());
        if (!list_.hasList() || list_.isClosed()) {
            list_.discard();
            return;
        }
        const DiscardRun::Result result = list_.discard();
        discarded_ = true;
        setStatus(QStringLiteral("Selejtezett példányok: %1 db").arg(result.marked));
    });
    updateCommands();
}

void Tselejtjegyzek::closeList() {
    guarded(ctx_.dialogs, [&] { list_.close(); });
    refreshGrid();
    updateCommands();
}

void Tselejtjegyzek::searchDiscarded() {
    guarded(ctx_.dialogs, [&] {
        commitGridEdit();
        const auto number = list_.searchDiscarded(
            DiscardList::Criterion(std::max(0, ui->criterionCombo->currentIndex())),
            ui->valueEdit->text());
        if (number) ui->numberEdit->setText(*number);
    });
    refreshGrid();
    updateCommands();
}

void Tselejtjegyzek::deleteItem() {
    guarded(ctx_.dialogs, [&] {
        const int row =
            ui->itemsGrid->currentIndex().isValid() ? ui->itemsGrid->currentIndex().row() : -1;
        if (!list_.removeItem(row)) return;
        model_->reload();
        if (model_->rowCount() > 0)
            ui->itemsGrid->setCurrentIndex(model_->index(std::min(row, model_->rowCount() - 1), 0));
        showTotals();
    });
    updateCommands();
}

void Tselejtjegyzek::deleteList() {
    guarded(ctx_.dialogs, [&] {
        if (!list_.removeList()) return;
        showTotals();
        ui->lbetu->clear();
        ui->darab->clear();
        ui->numberEdit->setFocus();
    });
    refreshGrid();
    updateCommands();
}

void Tselejtjegyzek::saveCorrections() {
    commitGridEdit();
    if (guarded(ctx_.dialogs, [&] { list_.saveCorrections(); }))
        guarded(ctx_.dialogs, [&] { showTotals(); });
    // After a refused value the typed cells stay; after a failed store the stored rows show.
    refreshGrid();
    updateCommands();
}

void Tselejtjegyzek::saveToFile() {
    guarded(ctx_.dialogs, [&] {
        commitGridEdit();
        list_.writeTextFile(ctx_.workDir, ui->typeCombo->currentText());
    });
}

} // namespace kodrix
