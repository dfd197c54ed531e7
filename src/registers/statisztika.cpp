/*
 * Statistics window: it owns a StatisticsDesk and three TextRowModels that feed the day, use and
 * traffic grids. Each button, or Return in one of the age and date fields, goes through run().
 * run() reads the widgets into a StatisticsInput, hands it to the desk and runs the command inside
 * guarded(). render() then copies the desk's view back onto the widgets. The grid models are
 * reloaded only when the view's revision changes, while the reader count, the button states and
 * the focus are set again on every render.
 */
#include "statisztika.h"

#include "ui_statisztika.h"

#include "command_guard.h"
#include "dates.h"
#include "report_preview.h"
#include "wheel_guard.h"

namespace kodrix {

namespace {

std::vector<TextRowModel::Column> dayColumns() {
    const QStringList captions = TrafficStatistics::dayCaptions();
    std::vector<TextRowModel::Column> columns = textColumns(captions);
    for (auto &c : columns) {
        // Every day column is right-aligned and 48 pixels wide, because all day-table cells are
        // numbers.
        c.alignment = Qt::AlignRight | Qt::AlignVCenter;
        c.width = 48;
    }
    return columns;
}

std::vector<TextRowModel::Column> lineColumns(const QStringList &captions) {
    // The first column holds the caption text at 300 wide and the second holds the number at 70;
    // at(1) throws when fewer than two captions are given.
    std::vector<TextRowModel::Column> columns = textColumns(captions, {300, 70});
    columns.at(1).alignment = Qt::AlignRight | Qt::AlignVCenter;
    return columns;
}

} // namespace

Tstatisztika::Tstatisztika(AppContext &context, QWidget *parent)
    : ModuleWindow(parent), ui(std::make_unique<Ui::Tstatisztika>()), ctx_(context),
      desk_(context.db, context.dialogs, context.clock, context.workDir),
      days_(new TextRowModel(dayColumns(), this)),
      use_(new TextRowModel(lineColumns(TrafficStatistics::useCaptions()), this)),
      traffic_(new TextRowModel(lineColumns(TrafficStatistics::trafficCaptions()), this)) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("Tstatisztika"));
    setWindowTitle(kCaption);

    // All three year boxes start at the clock's current year.
    const int year = ctx_.clock.today().year();
    for (QSpinBox *box : {ui->dayYear, ui->useYear, ui->trafficYear})
        box->setValue(year);
    ui->monthCombo->addItems(StatisticsDesk::monthNames());
    // Index -1 leaves no month chosen, so listing days gives an empty table until one is picked.
    ui->monthCombo->setCurrentIndex(-1);
    ui->halfCombo->addItems(StatisticsDesk::halfNames());
    ui->legend->setText(TrafficStatistics::legend().join(QLatin1Char('\n')));
    ui->dayGrid->setModel(days_);
    ui->useGrid->setModel(use_);
    ui->trafficGrid->setModel(traffic_);

    connect(ui->listDaysButton, &QPushButton::clicked, this, &Tstatisztika::listDays);
    connect(ui->printDaysButton, &QPushButton::clicked, this, &Tstatisztika::printDays);
    connect(ui->listUseButton, &QPushButton::clicked, this, &Tstatisztika::listUse);
    connect(ui->saveUseButton, &QPushButton::clicked, this, &Tstatisztika::saveUse);
    connect(ui->listTrafficButton, &QPushButton::clicked, this, &Tstatisztika::listTraffic);
    connect(ui->printTrafficButton, &QPushButton::clicked, this, &Tstatisztika::printTraffic);
    connect(ui->countButton, &QPushButton::clicked, this, &Tstatisztika::countReaders);
    for (QLineEdit *field : {ui->youngest, ui->oldest, ui->joinedFrom, ui->joinedTo})
        connect(field, &QLineEdit::returnPressed, this, &Tstatisztika::countReaders);
    for (QPushButton *close : {ui->closeDaysButton, ui->closeYearButton})
        connect(close, &QPushButton::clicked, this, &QWidget::close);

    // The first render shows the desk's empty state, which disables the print and save buttons.
    render(desk_.view());
    setFocusProxy(ui->dayYear);
    guardWheel(this);
    setWindowState(Qt::WindowMaximized);
}

Tstatisztika::~Tstatisztika() = default;

template <typename F> void Tstatisztika::run(F &&command) {
    guarded(ctx_.dialogs, [&] {
        // The widgets are read on every command, so the desk always works on what is currently
        // shown, never on older input.
        desk_.take(typed());
        command();
    });
    // render comes after guarded() returns, so focus and messages set by a refused command still
    // reach the widgets.
    render(desk_.view());
}

StatisticsInput Tstatisztika::typed() const {
    StatisticsInput in;
    in.dayYear = ui->dayYear->value();
    // currentIndex stays -1 when no month is chosen, which the desk treats as no month.
    in.month = ui->monthCombo->currentIndex();
    in.useYear = ui->useYear->value();
    // A half combo with nothing chosen gives -1, which is raised to 0, the whole year.
    in.half = std::max(0, ui->halfCombo->currentIndex());
    in.trafficYear = ui->trafficYear->value();
    in.youngest = ui->youngest->text();
    in.oldest = ui->oldest->text();
    in.joinedFrom = ui->joinedFrom->text();
    in.joinedTo = ui->joinedTo->text();
    return in;
}

void Tstatisztika::render(const StatisticsView &v) {
    // Comparing revisions keeps a reader count or a refused command from reloading the grids.
    if (v.revision != shownRevision_) {
        shownRevision_ = v.revision;
        days_->setRows(v.days);
        use_->setRows(lineRows(v.use));
        traffic_->setRows(lineRows(v.traffic));
    }
    ui->readerCount->setText(v.readerCount);
    ui->printDaysButton->setEnabled(v.printDays);
    ui->saveUseButton->setEnabled(v.saveUse);
    ui->printTrafficButton->setEnabled(v.printTraffic);
    // Focus None leaves keyboard focus where it is; any other value moves it to the field that
    // needs correcting.
    switch (v.focus) {
    case StatisticsDesk::Focus::None:
        break;
    case StatisticsDesk::Focus::Youngest:
        ui->youngest->setFocus();
        break;
    case StatisticsDesk::Focus::Oldest:
        ui->oldest->setFocus();
        break;
    case StatisticsDesk::Focus::JoinedFrom:
        ui->joinedFrom->setFocus();
        break;
    case StatisticsDesk::Focus::JoinedTo:
        ui->joinedTo->setFocus();
        break;
    }
}

void Tstatisztika::listDays() {
    run([&] { desk_.listDays(); });
}

void Tstatisztika::printDays() {
    run([&] { report::previewReport(desk_.dayPrintout(), ctx_.dialogs, ctx_.workDir, this); });
}

void Tstatisztika::listUse() {
    run([&] { desk_.listUse(); });
}

void Tstatisztika::saveUse() {
    run([&] { desk_.saveUse(); });
}

void Tstatisztika::listTraffic() {
    run([&] { desk_.listTraffic(); });
}

void Tstatisztika::printTraffic() {
    run([&] { report::previewReport(desk_.trafficPrintout(), ctx_.dialogs, ctx_.workDir, this); });
}

void Tstatisztika::countReaders() {
    run([&] { desk_.countReaders(); });
}

} // namespace kodrix
