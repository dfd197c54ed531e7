/*
 * Shows the copies page of the old-book cataloguing: the fields of one copy in a RecordForm, the
 * searchable titles in a list panel and a two-column statistics grid. Every button hands its
 * command to the shared OldCopiesDesk through run(), which redraws unless render() is already
 * running. render() compares the desk's revision counters with the last ones drawn, so the form,
 * the title grid and the statistics are rebuilt only when the desk's data changed; buttons, counts
 * and focus are set on every call.
 */
#include "regikv_copies.h"

#include "ui_regikv_copies.h"

#include "command_guard.h"
#include "field_text.h"
#include "length_limit.h"
#include "list_panel.h"
#include "old_book_lists.h"
#include "old_copies_desk.h"
#include "record_form.h"
#include "schema_tables.h"
#include "vocabulary.h"

#include <QIntValidator>
#include <QVBoxLayout>

namespace kodrix {

namespace {

using Count = OldBookLists::Count;

// Two columns: the value, headed "Kiad év" for year statistics and "Megnevezés" otherwise, 220
// wide, and the count right-aligned, 60 wide. The constructor uses the year heading; render()
// rebuilds the columns from v.yearStatistics on each new statistics revision.
std::vector<RowModel<Count>::Column> statisticsColumns(bool year) {
    return {{year ? QStringLiteral("Kiad év") : QStringLiteral("Megnevezés"),
             [](const Count &c) { return c.value; },
             {},
             220},
            {QStringLiteral("db"), [](const Count &c) { return QString::number(c.count); },
             Qt::AlignRight, 60}};
}

} // namespace

RegikvCopiesPage::RegikvCopiesPage(AppContext &context, OldCopiesDesk &desk, QWidget *parent)
    : QWidget(parent), ctx_(context), desk_(desk), ui_(std::make_unique<Ui::RegikvCopies>()),
      statistics_(new RowModel<Count>(statisticsColumns(true), this)) {
    ui_->setupUi(this);
    setObjectName(QStringLiteral("copiesPage"));
    // An empty first item lets a copy have no status.
    ui_->statusz->addItems(QStringList{QString()} + vocab::oldCopyStatuses());
    form_ = new RecordForm(this, OldCopyStore::typedColumns(), this);
    for (const QString &column : form_->columns())
        limitLength(form_->field(column), db::columnWidth(QStringLiteral("rkvpld"), column));
    ui_->lszam->setValidator(new QIntValidator(0, 999999999, ui_->lszam));
    ui_->lszam2->setValidator(new QIntValidator(0, 999999999, ui_->lszam2));
    ui_->statisticsChoice->addItems(OldBookLists::statisticNames());
    // No statistic is chosen at first, so the button passes -1 until the librarian picks one.
    ui_->statisticsChoice->setCurrentIndex(-1);
    ui_->statisticsGrid->setModel(statistics_);

    titleGrid_ = new ListGrid(desk_.titles(), QStringLiteral("Kereshető címek"), this);
    titleGrid_->setObjectName(QStringLiteral("titleGrid"));
    ListPanelOptions options;
    options.name = QStringLiteral("title");
    // Asked each time the panel needs it, so adding titles follows the desk's current add
    // permission.
    options.canAdd = [this] { return desk_.view().commands.add; };
    auto *holder = new QVBoxLayout(ui_->titlesHolder);
    holder->setContentsMargins(0, 0, 0, 0);
    holder->addWidget(new ListPanel(titleGrid_, ctx_.dialogs, options));
    ui_->titlesLabel->setBuddy(titleGrid_);

    connect(ui_->previousCopyButton, &QPushButton::clicked, this,
            [this] { run([&] { desk_.previous(); }); });
    connect(ui_->nextCopyButton, &QPushButton::clicked, this,
            [this] { run([&] { desk_.next(); }); });
    connect(ui_->addCopyButton, &QPushButton::clicked, this, [this] { run([&] { desk_.add(); }); });
    connect(ui_->saveCopyButton, &QPushButton::clicked, this, [this] {
        run([&] { desk_.save(); });
        // Only a save that disabled "Mentés" emits saved, and the window answers with the pause
        // before waking the desk.
        if (!ui_->saveCopyButton->isEnabled()) Q_EMIT saved();
    });
    connect(ui_->deleteCopyButton, &QPushButton::clicked, this,
            [this] { run([&] { desk_.remove(); }); });
    connect(ui_->closeButton, &QPushButton::clicked, this, &RegikvCopiesPage::closeRequested);
    connect(ui_->statisticsButton, &QPushButton::clicked, this,
            [this] { run([&] { desk_.listStatistics(ui_->statisticsChoice->currentIndex()); }); });
    connect(form_, &RecordForm::edited, this, [this](const QString &column) {
        run([&] { desk_.edit(column, form_->text(column)); });
    });
}

RegikvCopiesPage::~RegikvCopiesPage() = default;

// Runs the command under guarded, then redraws; a command reached from a field set inside render()
// does not redraw again.
template <typename F> void RegikvCopiesPage::run(F &&command) {
    guarded(ctx_.dialogs, std::forward<F>(command));
    if (!rendering_) render();
}

void RegikvCopiesPage::render() {
    rendering_ = true;
    const OldCopiesView v = desk_.view();
    showItems(ui_->lhely, v.locations);
    showItems(ui_->tulaj, v.owners);
    showValue(ui_->bookSzerzo, v.szerzo);
    showValue(ui_->bookCim, v.cim);
    showValue(ui_->bookJelzet, v.jelzet);
    showValue(ui_->bookNyilvszam, v.nyilvszam);
    ui_->notice->setText(v.notice);
    // The notice line takes no room when the desk has nothing to say.
    ui_->notice->setVisible(!v.notice.isEmpty());
    if (v.revision != shownRevision_) {
        shownRevision_ = v.revision;
        form_->show(v.fields);
    } else {
        for (const QString &column : form_->columns())
            showText(form_->field(column), v.fields.value(column).toString());
    }
    if (v.titlesRevision != shownTitles_) {
        shownTitles_ = v.titlesRevision;
        titleGrid_->refresh();
    }
    // shownStatistics_ starts at 0, so the empty model from the constructor stays until the desk's
    // statistics revision differs from 0; only then are v.statistics read.
    if (v.statisticsRevision != shownStatistics_) {
        shownStatistics_ = v.statisticsRevision;
        statistics_->setRows(statisticsColumns(v.yearStatistics), *v.statistics);
        ui_->statisticsGrid->setModel(statistics_);
    }
    ui_->copyCount->setText(v.count);
    ui_->copyBox->setEnabled(v.commands.edit);
    ui_->addCopyButton->setEnabled(v.commands.add);
    ui_->saveCopyButton->setEnabled(v.commands.save);
    ui_->deleteCopyButton->setEnabled(v.commands.remove);
    ui_->previousCopyButton->setEnabled(v.commands.previous);
    ui_->nextCopyButton->setEnabled(v.commands.next);
    // Titles can be edited only while the desk allows adding.
    titleGrid_->setEnabled(v.commands.add);
    switch (v.focus) {
    case OldCopiesDesk::Focus::None:
        break;
    case OldCopiesDesk::Focus::Letter:
        // The letter field takes the focus only on a visible page whose copy can be edited; the
        // number field takes it in every case.
        if (isVisible() && v.commands.edit) ui_->lbetu->setFocus();
        break;
    case OldCopiesDesk::Focus::Number:
        ui_->lszam->setFocus();
        break;
    }
    rendering_ = false;
}

} // namespace kodrix
