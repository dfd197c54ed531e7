#include "leltarkv.h"

#include "ui_leltarkv.h"

#include "command_guard.h"
#include "dates.h"
#include "dialogs.h"
#include "inventory_model.h"
#include "report_preview.h"
#include "wheel_guard.h"

#include <QDir>
#include <QHeaderView>

namespace kodrix {

Tleltkv::Tleltkv(AppContext &context, QWidget *parent)
    : ModuleWindow(parent), ui(std::make_unique<Ui::Tleltkv>()), ctx_(context), book_(context.db),
      accessions_(context.db), model_(new InventoryModel(book_, this)),
      counts_(
          new TextRowModel(textColumns({QStringLiteral("Típus"), QStringLiteral("DB")}), this)) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("Tleltkv"));
    setWindowTitle(kCaption);

    ui->typeCombo->addItems(InventoryBook::documentTypes());
    ui->typeCombo->setInsertPolicy(QComboBox::NoInsert);
    ui->criterionCombo->addItems(InventoryBook::criterionNames());
    ui->orderCombo->addItems(InventoryBook::orderNames());
    ui->locationCombo->addItem(InventoryBook::kWholeLibrary);
    guarded(ctx_.dialogs, [&] {
        ui->locationCombo->clear();
        ui->locationCombo->addItems(book_.locations());
    });

    ui->registerGrid->setModel(model_);
    ui->registerGrid->verticalHeader()->hide();
    const QList<int> widths = {80, 45, 70, 55, 50,  170, 260, 50,  55,
                               70, 70, 60, 40, 150, 90,  80,  150, 90};
    for (int c = 0; c < widths.size(); ++c)
        ui->registerGrid->setColumnWidth(c, widths.at(c));

    counts_->setRows({{}, {}, {}});
    ui->countsGrid->setModel(counts_);
    ui->countsGrid->verticalHeader()->hide();
    ui->countsGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    ui->yearSpin->setValue(ctx_.clock.today().year());

    connect(ui->listButton, &QPushButton::clicked, this, &Tleltkv::listRegister);
    connect(ui->upToEdit, &QLineEdit::returnPressed, this, &Tleltkv::listRegister);
    connect(ui->valueEdit, &QLineEdit::returnPressed, this, &Tleltkv::listRegister);
    connect(ui->printButton, &QPushButton::clicked, this, &Tleltkv::printRegister);
    connect(ui->closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->accessionCloseButton, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->accessionListButton, &QPushButton::clicked, this, &Tleltkv::listAccessions);
    connect(ui->yearSpin, &QSpinBox::editingFinished, this, [this] {
        if (ui->yearSpin->hasFocus()) listAccessions();
    });
    connect(ui->saveButton, &QPushButton::clicked, this, &Tleltkv::saveAccessions);
    connect(ui->countsButton, &QPushButton::clicked, this, &Tleltkv::countAccessions);
    connect(ui->criterionCombo, &QComboBox::currentIndexChanged, this, &Tleltkv::criterionChanged);
    connect(model_, &InventoryModel::loadFailed, this,
            [this](const QString &text) { ctx_.dialogs.error(text); });

    criterionChanged();
    setFocusProxy(ui->typeCombo);
    guardWheel(this);
    // Eighteen columns want the whole work area.
    setWindowState(Qt::WindowMaximized);
}

Tleltkv::~Tleltkv() = default;

void Tleltkv::criterionChanged() {
    ui->upToEdit->setEnabled(InventoryBook::takesUpperBound(
        InventoryBook::Criterion(ui->criterionCombo->currentIndex())));
}

InventoryBook::Query Tleltkv::query() const {
    InventoryBook::Query q;
    q.documentType = ui->typeCombo->currentText();
    q.location = ui->locationCombo->currentText();
    q.criterion = InventoryBook::Criterion(std::max(0, ui->criterionCombo->currentIndex()));
    q.value = ui->valueEdit->text();
    q.upTo = ui->upToEdit->text();
    q.order = InventoryBook::Order(std::max(0, ui->orderCombo->currentIndex()));
    return q;
}

void Tleltkv::listRegister() {
    guarded(ctx_.dialogs, [&] {
        const InventoryBook::Query q = query();
        if (const auto problem = InventoryBook::check(q)) {
            ctx_.dialogs.message(*problem);
            ui->valueEdit->setFocus();
            return;
        }
        InventoryBook::Result result = book_.run(q);
        ui->hitsLabel->setText(InventoryBook::hitText(result.count()));
        ui->valueLabel->setText(InventoryBook::valueText(result.value));
        model_->setKeys(std::move(result.keys));
        ui->registerGrid->scrollToTop();
    });
}

void Tleltkv::printRegister() {
    guarded(ctx_.dialogs, [&] {
        // The printout shows the grid's rows, read again for their printed columns.
        const report::BandReport r = book_.printout(InventoryBook::Result{model_->keys(), 0});
        report::previewReport(r, ctx_.dialogs, ctx_.workDir, this);
    });
}

void Tleltkv::listAccessions() {
    guarded(ctx_.dialogs, [&] {
        const AccessionList::Result r = accessions_.list(ui->yearSpin->value());
        ui->accessionCountLabel->setText(AccessionList::countText(r.count));
        // Each run adds its lines below what the text already holds.
        for (const QString &line : r.lines)
            ui->accessionText->appendPlainText(line);
        ui->accessionValueLabel->setText(AccessionList::valueText(r));
    });
}

void Tleltkv::saveAccessions() {
    guarded(ctx_.dialogs, [&] {
        QString error;
        if (!AccessionList::save(ctx_.workDir, ui->accessionText->toPlainText(), &error))
            ctx_.dialogs.error(
                QStringLiteral("A fájl nem írható: %1\n%2")
                    .arg(QDir(ctx_.workDir).filePath(AccessionList::kFileName), error));
        else
            ctx_.shell.setStatusText(QDir(ctx_.workDir).filePath(AccessionList::kFileName));
    });
}

void Tleltkv::countAccessions() {
    guarded(ctx_.dialogs, [&] {
        const AccessionList::Counts c = accessions_.counts(ui->yearSpin->value());
        counts_->setRows({{QStringLiteral("Szakirodalom"), QString::number(c.nonFiction)},
                          {QStringLiteral("Szépirodalom"), QString::number(c.fiction)},
                          {QStringLiteral("Összesen"), QString::number(c.total)}});
    });
}

} // namespace kodrix
