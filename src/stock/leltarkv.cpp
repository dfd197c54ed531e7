/*
 * Builds the inventory book window and connects its controls to InventoryDesk. Each command slot
 * goes through run(), which hands the desk what is typed, runs the command inside guarded() with
 * the dialogs, and then renders the desk's view. render() reloads the register grid only when the
 * desk's keys revision has moved. The grid reads its rows through InventoryModel, which shares the
 * desk's InventoryBook.
 */
#include "leltarkv.h"

#include "ui_leltarkv.h"

#include "command_guard.h"
#include "dates.h"
#include "dialogs.h"
#include "field_text.h"
#include "inventory_model.h"
#include "label_dialog.h"
#include "report_preview.h"
#include "wheel_guard.h"

#include <QHeaderView>

namespace kodrix {

Tleltkv::Tleltkv(AppContext &context, QWidget *parent)
    : ModuleWindow(parent), ui(std::make_unique<Ui::Tleltkv>()), ctx_(context),
      desk_(std::make_unique<InventoryDesk>(context.db, context.dialogs, context.workDir)),
      model_(new InventoryModel(desk_->book(), this)),
      counts_(
          new TextRowModel(textColumns({QStringLiteral("Típus"), QStringLiteral("DB")}), this)) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("Tleltkv"));
    setWindowTitle(kCaption);

    ui->typeCombo->addItems(InventoryBook::documentTypes());
    ui->typeCombo->setInsertPolicy(QComboBox::NoInsert);
    ui->criterionCombo->addItems(InventoryBook::criterionNames());
    ui->orderCombo->addItems(InventoryBook::orderNames());

    ui->registerGrid->setModel(model_);
    ui->registerGrid->verticalHeader()->hide();
    // Widths for the first eighteen grid columns, by index; any further column keeps its default
    // width.
    const QList<int> widths = {80, 45, 70, 55, 50,  170, 260, 50,  55,
                               70, 70, 60, 40, 150, 90,  80,  150, 90};
    for (int c = 0; c < widths.size(); ++c)
        ui->registerGrid->setColumnWidth(c, widths.at(c));

    ui->countsGrid->setModel(counts_);
    ui->countsGrid->verticalHeader()->hide();
    ui->countsGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    ui->yearSpin->setValue(ctx_.clock.today().year());

    connect(ui->listButton, &QPushButton::clicked, this, &Tleltkv::listRegister);
    connect(ui->upToEdit, &QLineEdit::returnPressed, this, &Tleltkv::listRegister);
    connect(ui->valueEdit, &QLineEdit::returnPressed, this, &Tleltkv::listRegister);
    connect(ui->printButton, &QPushButton::clicked, this, &Tleltkv::printRegister);
    connect(ui->labelsButton, &QPushButton::clicked, this, &Tleltkv::printLabels);
    connect(ui->closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->accessionCloseButton, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->accessionListButton, &QPushButton::clicked, this, &Tleltkv::listAccessions);
    // editingFinished fires on Return and on losing focus. The focus check lets only Return list,
    // so tabbing away does not append another list to the text.
    connect(ui->yearSpin, &QSpinBox::editingFinished, this, [this] {
        if (ui->yearSpin->hasFocus()) listAccessions();
    });
    connect(ui->saveButton, &QPushButton::clicked, this, &Tleltkv::saveAccessions);
    connect(ui->countsButton, &QPushButton::clicked, this, &Tleltkv::countAccessions);
    // The bound follows the criterion as it is chosen.
    connect(ui->criterionCombo, &QComboBox::currentIndexChanged, this, [this] { run([] {}); });
    connect(model_, &InventoryModel::loadFailed, this,
            [this](const QString &text) { ctx_.dialogs.error(text); });

    // start() reads the locations, and the render in run() puts them into the location combo.
    run([&] { desk_->start(); });
    setFocusProxy(ui->typeCombo);
    guardWheel(this);
    // Eighteen columns want the whole work area.
    setWindowState(Qt::WindowMaximized);
}

Tleltkv::~Tleltkv() = default;

template <typename F> void Tleltkv::run(F &&command) {
    guarded(ctx_.dialogs, [&] {
        // take() comes first, so every command works on what is on screen now, including edits
        // made by hand to the accession text.
        desk_->take(typed());
        command();
    });
    // Rendering comes after the guarded block, so one render follows every command.
    render(desk_->view());
}

InventoryInput Tleltkv::typed() const {
    InventoryInput in;
    InventoryBook::Query &q = in.query;
    q.documentType = ui->typeCombo->currentText();
    q.location = ui->locationCombo->currentText();
    // A combo with no current item gives -1; clamping to 0 falls back to the first entry, here
    // AccessionNumber, and below InventoryNumber.
    q.criterion = InventoryBook::Criterion(std::max(0, ui->criterionCombo->currentIndex()));
    q.value = ui->valueEdit->text();
    q.upTo = ui->upToEdit->text();
    q.order = InventoryBook::Order(std::max(0, ui->orderCombo->currentIndex()));
    in.year = ui->yearSpin->value();
    in.accessionText = ui->accessionText->toPlainText();
    return in;
}

void Tleltkv::render(const InventoryView &v) {
    showItems(ui->locationCombo, v.locations);
    ui->upToEdit->setEnabled(v.commands.upTo);
    ui->hitsLabel->setText(v.hits);
    ui->valueLabel->setText(v.value);
    // Resetting the model drops its cached batches and the grid scrolls to the top, so this
    // happens only for a new listing, not on every command.
    if (v.keysRevision != shownKeys_) {
        shownKeys_ = v.keysRevision;
        model_->setKeys(v.keys);
        ui->registerGrid->scrollToTop();
    }
    showText(ui->accessionText, v.accessionText);
    ui->accessionCountLabel->setText(v.accessionCount);
    ui->accessionValueLabel->setText(v.accessionValue);
    // Comparing first avoids resetting the counts grid when nothing changed.
    if (counts_->rows() != v.counts) counts_->setRows(v.counts);
    // savedPath is set only by a save that wrote its file and is cleared by take(), so the status
    // bar changes only then.
    if (!v.savedPath.isEmpty()) ctx_.shell.setStatusText(v.savedPath);
    // The focus request is set only when a query is refused, and take() clears it before the next
    // command.
    if (v.focus == InventoryDesk::Focus::Value) ui->valueEdit->setFocus();
}

void Tleltkv::listRegister() {
    run([&] { desk_->listRegister(); });
}

void Tleltkv::printRegister() {
    // The desk prints the keys it listed last, read again for their printed columns.
    run([&] { report::previewReport(desk_->printout(), ctx_.dialogs, ctx_.workDir, this); });
}

void Tleltkv::printLabels() {
    run([&] {
        // The labels follow the model's keys, in the grid's order.
        const std::vector<qint64> &listed = model_->keys();
        const std::vector<QVariant> keys(listed.begin(), listed.end());
        kodrix::printLabels(ctx_, labels::LabelKind::Copy, labels::copyItems(ctx_.db, keys), this);
    });
}

void Tleltkv::listAccessions() {
    run([&] { desk_->listAccessions(); });
}

void Tleltkv::saveAccessions() {
    run([&] { desk_->saveAccessions(); });
}

void Tleltkv::countAccessions() {
    run([&] { desk_->countAccessions(); });
}

} // namespace kodrix
