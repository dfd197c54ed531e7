/*
 * Connects the "Lejárt kölcsönzés" page's widgets to OverdueDesk and OverdueSender. Each button
 * and each sender signal is passed to run() with a call on the desk, and render() copies an
 * OverdueView into the widgets. While a run is on, the page filters the module window's close
 * event: it asks first, stops the run, and closes the window from runFinished().
 */
#include "overdue_page.h"

#include "circulation_messages.h"
#include "dialogs.h"
#include "module_window.h"
#include "overdue_desk.h"
#include "report_preview.h"
#include "ui_overdue_page.h"

#include <QAccessible>
#include <QEvent>
#include <QTimer>

namespace kodrix::circulation {

OverduePage::OverduePage(AppContext &app, CirculationContext &ctx, ShownReader &reader,
                         QWidget *parent)
    : CirculationPage(app, ctx, reader, parent), ui(std::make_unique<Ui::OverduePage>()),
      sender_(new OverdueSender(ctx.db, ctx.today, this)),
      desk_(std::make_unique<OverdueDesk>(ctx, *sender_)) {
    ui->setupUi(this);
    ui->progress->hide();
    // The progress bar is made at least three times as wide as "000 / 000".
    ui->progress->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("000 / 000")) * 3);
    connect(ui->prepareButton, &QPushButton::clicked, this, &OverduePage::prepare);
    connect(ui->sendButton, &QPushButton::clicked, this, &OverduePage::send);
    connect(ui->stopButton, &QPushButton::clicked, this, &OverduePage::stop);
    connect(ui->saveButton, &QPushButton::clicked, this, &OverduePage::saveToFile);
    connect(ui->printButton, &QPushButton::clicked, this, &OverduePage::print);
    connect(ui->printLettersButton, &QPushButton::clicked, this, &OverduePage::printLetters);
    connect(sender_, &OverdueSender::sending, this,
            [this](int number, int total, const QString &address) {
                run([&] { desk_->sending(number, total, address); });
            });
    connect(sender_, &OverdueSender::finished, this, &OverduePage::runFinished);
}

OverduePage::~OverduePage() = default;

void OverduePage::render() {
    render(desk_->view());
}

void OverduePage::render(const OverdueView &v) {
    // The text is replaced only when it changed, so the progress steps of a run do not reset the
    // text view.
    if (ui->overdueText->toPlainText() != v.text) ui->overdueText->setPlainText(v.text);
    ui->prepareButton->setEnabled(v.commands.prepare);
    ui->sendButton->setEnabled(v.commands.send);
    ui->stopButton->setEnabled(v.commands.stop);
    ui->progress->setVisible(v.running);
    if (v.running) {
        ui->progress->setRange(0, v.progressTotal);
        ui->progress->setValue(v.progress);
    }
    // The filter is installed or removed only when the running state changes, not on every render.
    if (v.running != shownRunning_) {
        shownRunning_ = v.running;
        // While a run is on, closing the window asks first.
        if (QWidget *window = moduleWindow()) {
            if (v.running)
                window->installEventFilter(this);
            else
                window->removeEventFilter(this);
        }
    }
    // Assistive technology is told about the status only when it actually changed.
    if (ui->statusLabel->text() != v.status) {
        ui->statusLabel->setText(v.status);
        QAccessibleEvent event(ui->statusLabel, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    switch (v.focus) {
    case OverdueDesk::Focus::None:
        break;
    case OverdueDesk::Focus::Prepare:
        ui->prepareButton->setFocus();
        break;
    case OverdueDesk::Focus::Send:
        ui->sendButton->setFocus();
        break;
    case OverdueDesk::Focus::Stop:
        ui->stopButton->setFocus();
        break;
    }
}

void OverduePage::enter() {
    run([&] { desk_->enter(); });
}

void OverduePage::prepare() {
    run([&] { desk_->prepare(); });
}

void OverduePage::send() {
    // A close request left over from an earlier run must not close the window after this one.
    closeAfterRun_ = false;
    run([&] { desk_->send(); });
}

void OverduePage::stop() {
    run([&] { desk_->stop(); });
}

void OverduePage::saveToFile() {
    run([&] { desk_->saveToFile(); });
}

void OverduePage::print() {
    run([&] { report::previewReport(desk_->printout(), ctx_.dialogs, ctx_.workDir, this); });
}

void OverduePage::printLetters() {
    run([&] {
        if (const auto letters = desk_->letters())
            report::previewReport(*letters, ctx_.dialogs, ctx_.workDir, this);
    });
}

// The window is closed from the event loop, after this handler and the desk's update have
// returned.
void OverduePage::runFinished(const OverdueRunSummary &summary) {
    run([&] { desk_->finished(summary); });
    if (closeAfterRun_) {
        closeAfterRun_ = false;
        QTimer::singleShot(0, this, &OverduePage::closeWindow);
    }
}

// While a run is on, every close is ignored. The librarian is asked once; after a yes, the run is
// stopped and closeAfterRun_ makes runFinished() close the window.
bool OverduePage::eventFilter(QObject *watched, QEvent *event) {
    // The window waits for the message on its way; the rest stays queued.
    if (event->type() == QEvent::Close && sender_->isRunning()) {
        event->ignore();
        // A close attempted again while waiting for the run to end, or a no to the question, keeps
        // the window open.
        if (closeAfterRun_ || ctx_.dialogs.ask(msg::kSendingCloseQuestion) != Dialogs::Answer::Yes)
            return true;
        // The run may have ended while the question was open.
        if (!sender_->isRunning()) {
            QTimer::singleShot(0, this, &OverduePage::closeWindow);
            return true;
        }
        closeAfterRun_ = true;
        if (ModuleWindow *module = moduleWindow()) module->setClosingAfterWork(true);
        stop();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace kodrix::circulation
