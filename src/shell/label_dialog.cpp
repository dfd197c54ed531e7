/*
 * Builds and runs the label print dialog and the printLabels command that uses it. The constructor
 * lays out the form from the remembered Choices. For sheet labels it keeps one margin set per
 * sheet kind in choices_ and swaps the shown values in and out as the sheet box changes; for
 * reader cards it shows only the first free position and the code. choices() turns the widgets
 * back into Choices for saving, job() turns them into a LabelJob, and accept refuses margins that
 * checkGrid rejects. printLabels runs the dialog, saves the choices, then filters the job through
 * checkedJob before the preview.
 */
#include "label_dialog.h"

#include "app_context.h"
#include "dialog_buttons.h"
#include "dialogs.h"
#include "library_settings.h"
#include "report_preview.h"
#include "shell_messages.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QSpinBox>
#include <QVBoxLayout>
#include <iterator>

namespace kodrix {

using namespace labels;

namespace {

// Every margin box takes 0 to 100 mm in 0.5 mm steps with two decimals; the object name identifies
// the box.
QDoubleSpinBox *millimetres(QWidget *parent, const char *name) {
    auto *box = new QDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(0, 100);
    box->setDecimals(2);
    box->setSingleStep(0.5);
    box->setSuffix(QStringLiteral(" mm"));
    return box;
}

} // namespace

LabelDialog::LabelDialog(LabelKind kind, const Choices &choices, Dialogs &dialogs, QWidget *parent)
    : QDialog(parent), dialogs_(dialogs), kind_(kind), choices_(choices) {
    setObjectName(QStringLiteral("LabelDialog"));
    setWindowTitle(kind == LabelKind::ReaderCard ? QStringLiteral("Olvasójegy nyomtatása")
                                                 : QStringLiteral("Címkenyomtatás"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    layout->addLayout(form);
    // Reader cards get no sheet, label kind or margin widgets, so those pointers stay null in that
    // mode; each later use of them sits behind a kind check.
    const bool cards = kind == LabelKind::ReaderCard;

    if (!cards) {
        labelKind_ = new QComboBox(this);
        labelKind_->setObjectName(QStringLiteral("labelKind"));
        labelKind_->addItems({QStringLiteral("Vonalkódos címke"), QStringLiteral("Gerinccímke")});
        // The spine label is item 1; choices() and job() read it back by the same index.
        labelKind_->setCurrentIndex(choices.spine ? 1 : 0);
        form->addRow(QStringLiteral("&Címke:"), labelKind_);

        sheet_ = new QComboBox(this);
        sheet_->setObjectName(QStringLiteral("sheet"));
        // The items follow kSheetKinds order, so a combo index is also a kSheetKinds index.
        for (SheetKind s : kSheetKinds)
            sheet_->addItem(sheetName(s));
        form->addRow(QStringLiteral("Címke&ív:"), sheet_);
    }

    firstFree_ = new QSpinBox(this);
    firstFree_->setObjectName(QStringLiteral("firstFree"));
    form->addRow(QStringLiteral("&Első szabad hely:"), firstFree_);

    code_ = new QComboBox(this);
    code_->setObjectName(QStringLiteral("code"));
    code_->addItems({QStringLiteral("Code 128"), QStringLiteral("Code 39")});
    code_->setCurrentIndex(choices.symbology == report::Symbology::Code39 ? 1 : 0);
    form->addRow(QStringLiteral("&Vonalkód:"), code_);

    if (!cards) {
        auto *group = new QGroupBox(QStringLiteral("Margók"), this);
        auto *margins = new QFormLayout(group);
        top_ = millimetres(group, "topMargin");
        bottom_ = millimetres(group, "bottomMargin");
        left_ = millimetres(group, "leftMargin");
        right_ = millimetres(group, "rightMargin");
        columnGap_ = millimetres(group, "columnGap");
        rowGap_ = millimetres(group, "rowGap");
        margins->addRow(QStringLiteral("&Felső:"), top_);
        margins->addRow(QStringLiteral("&Alsó:"), bottom_);
        margins->addRow(QStringLiteral("&Bal:"), left_);
        margins->addRow(QStringLiteral("&Jobb:"), right_);
        margins->addRow(QStringLiteral("&Oszlopköz:"), columnGap_);
        margins->addRow(QStringLiteral("&Sorköz:"), rowGap_);
        layout->addWidget(group);
        // Finds the remembered sheet's position; a sheet not in kSheetKinds leaves index 0, the
        // first entry.
        int index = 0;
        for (size_t i = 0; i < std::size(kSheetKinds); ++i)
            if (kSheetKinds[i] == choices.sheet) index = int(i);
        sheet_->setCurrentIndex(index);
        showSheet(index);
        // Before the new sheet is shown, the typed margins are stored under the sheet that was
        // shown, so switching away and back keeps what was typed. The bounds check skips storing
        // when choices_ has no entry for that sheet.
        connect(sheet_, &QComboBox::currentIndexChanged, this, [this](int i) {
            if (shownSheet_ >= 0 && size_t(shownSheet_) < choices_.margins.size())
                choices_.margins[size_t(shownSheet_)] = typedMargins();
            showSheet(i);
        });
        // Set after showSheet has set the range for this sheet, so the remembered position is
        // limited to that sheet's label count.
        firstFree_->setValue(choices.firstFree);
    } else {
        // Cards print on a fixed grid, so the range is that grid's labels per page.
        firstFree_->setRange(1, cardGrid().perPage());
        firstFree_->setValue(choices.firstFreeCard);
    }

    const DialogButtons buttons =
        dialogButtons(this, QStringLiteral("&Nyomtatási kép"), QStringLiteral("Mégsem"));
    layout->addLayout(buttons.row);
    connect(buttons.accept, &QPushButton::clicked, this, &QDialog::accept);
    connect(buttons.reject, &QPushButton::clicked, this, &QDialog::reject);
}

void LabelDialog::showSheet(int index) {
    // An index past the remembered margins shows the sheet kind's default margins. The first free
    // position's upper bound follows the grid these margins give.
    shownSheet_ = index;
    const SheetKind kind = kSheetKinds[size_t(index)];
    const Margins m = size_t(index) < choices_.margins.size() ? choices_.margins[size_t(index)]
                                                              : defaultMargins(kind);
    top_->setValue(m.top);
    bottom_->setValue(m.bottom);
    left_->setValue(m.left);
    right_->setValue(m.right);
    columnGap_->setValue(m.columnGap);
    rowGap_->setValue(m.rowGap);
    firstFree_->setRange(1, sheetGrid(kind, m).perPage());
}

Margins LabelDialog::typedMargins() const {
    return {top_->value(),   bottom_->value(),    left_->value(),
            right_->value(), columnGap_->value(), rowGap_->value()};
}

Choices LabelDialog::choices() const {
    // Starts from choices_, so margins stored for the sheets not shown now are kept as the
    // constructor and the sheet switches left them.
    Choices c = choices_;
    c.symbology =
        code_->currentIndex() == 1 ? report::Symbology::Code39 : report::Symbology::Code128;
    if (kind_ == LabelKind::ReaderCard) {
        c.firstFreeCard = firstFree_->value();
        return c;
    }
    c.sheet = kSheetKinds[size_t(sheet_->currentIndex())];
    c.spine = labelKind_->currentIndex() == 1;
    c.firstFree = firstFree_->value();
    // When the remembered list is short, defaults for every sheet kind are appended, so an entry
    // exists at the current sheet's index before the typed margins are stored there.
    if (c.margins.size() < std::size(kSheetKinds))
        for (SheetKind s : kSheetKinds)
            c.margins.push_back(defaultMargins(s));
    c.margins[size_t(sheet_->currentIndex())] = typedMargins();
    return c;
}

LabelJob LabelDialog::job(std::vector<LabelItem> items, const QString &libraryName) const {
    const Choices c = choices();
    LabelJob job;
    // The kind comes from the dialog mode and, for sheet labels, from the label kind box, which
    // picks Copy or Spine.
    job.kind = kind_ == LabelKind::ReaderCard ? LabelKind::ReaderCard
               : c.spine                      ? LabelKind::Spine
                                              : LabelKind::Copy;
    job.symbology = c.symbology;
    job.libraryName = libraryName;
    job.items = std::move(items);
    if (job.kind == LabelKind::ReaderCard) {
        job.firstFree = c.firstFreeCard;
    } else {
        job.sheet = c.sheet;
        // These are the margins typed now, not a stored set, so the job matches the grid that
        // accept checked.
        job.margins = typedMargins();
        job.firstFree = c.firstFree;
    }
    return job;
}

void LabelDialog::accept() {
    // Only sheet labels are checked, since the card grid is fixed. A fault keeps the dialog open
    // and puts the focus on the top margin.
    if (kind_ != LabelKind::ReaderCard) {
        const QString fault =
            checkGrid(sheetGrid(kSheetKinds[size_t(sheet_->currentIndex())], typedMargins()));
        if (!fault.isEmpty()) {
            dialogs_.message(fault);
            top_->setFocus();
            return;
        }
    }
    QDialog::accept();
}

void printLabels(AppContext &context, LabelKind kind, std::vector<LabelItem> items,
                 QWidget *parent) {
    // An empty list gets its message before the dialog opens, so nothing is asked and nothing is
    // saved.
    if (items.empty()) {
        context.dialogs.message(kind == LabelKind::ReaderCard ? msg::kNoLabelToPrint
                                                              : msg::kNoCopyForLabels);
        return;
    }
    LabelDialog dialog(kind, loadChoices(context.dataDir), context.dialogs, parent);
    if (dialog.exec() != QDialog::Accepted) return;
    // Choices are saved as soon as the dialog is accepted, even when checkedJob later finds
    // nothing printable.
    saveChoices(context.dataDir, dialog.choices());
    // The library name printed on the labels is the trimmed kvtnev of the settings address.
    const QString library = LibrarySettings(context.db).address().kvtnev.trimmed();
    const auto job = checkedJob(dialog.job(std::move(items), library), context.dialogs);
    if (!job) return;
    report::previewReport(labelReport(*job), context.dialogs, context.workDir, parent);
}

} // namespace kodrix
