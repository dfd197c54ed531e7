#include "overdue_page.h"

#include "circulation_context.h"
#include "circulation_messages.h"
#include "command_guard.h"
#include "module_window.h"
#include "overdue_notices.h"
#include "platform_messages.h"
#include "reader_lists.h"
#include "report_preview.h"
#include "shell_messages.h"
#include "text_file.h"
#include "text_print.h"
#include "ui_overdue_page.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QDir>
#include <QTimer>

namespace kodrix::circulation {

OverduePage::OverduePage(AppContext &app, CirculationContext &ctx, ShownReader &reader,
                         QWidget *parent)
    : CirculationPage(app, ctx, reader, parent), ui(std::make_unique<Ui::OverduePage>()),
      notices_(std::make_unique<OverdueNotices>(ctx.db, ctx.today)),
      sender_(new OverdueSender(ctx.db, ctx.today, this)) {
    ui->setupUi(this);
    ui->progress->hide();
    ui->progress->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("000 / 000")) * 3);
    connect(ui->prepareButton, &QPushButton::clicked, this, &OverduePage::prepare);
    connect(ui->sendButton, &QPushButton::clicked, this, &OverduePage::send);
    connect(ui->stopButton, &QPushButton::clicked, this, &OverduePage::stop);
    connect(ui->saveButton, &QPushButton::clicked, this, &OverduePage::saveToFile);
    connect(ui->printButton, &QPushButton::clicked, this, &OverduePage::print);
    connect(sender_, &OverdueSender::sending, this,
            [this](int number, int total, const QString &address) {
                ui->progress->setRange(0, total);
                ui->progress->setValue(number);
                setStatus(OverdueSender::progressText(number, address));
            });
    connect(sender_, &OverdueSender::finished, this, &OverduePage::runFinished);
}

OverduePage::~OverduePage() = default;

void OverduePage::enter() {
    if (sender_->isRunning()) return;
    guarded(ctx_.dialogs, [&] {
        const OverdueNotices::Queue queue = notices_->queue();
        showLines(queue.lines);
        setStatus(OverdueNotices::queuedText(queue.waiting));
    });
    ui->prepareButton->setFocus();
}

void OverduePage::prepare() {
    if (sender_->isRunning()) return;
    if (OverdueSender::anyRunning()) {
        ctx_.dialogs.message(msg::kAnotherRun);
        return;
    }
    guarded(ctx_.dialogs, [&] {
        const OverdueNotices::Prepared prepared = notices_->prepare();
        showLines(prepared.lines);
        if (prepared.overdueLoans == 0) {
            setStatus(OverdueNotices::queuedText(0));
            ctx_.dialogs.message(msg::kNoOverdue);
            return;
        }
        setStatus(OverdueNotices::overdueText(prepared.overdueLoans) + QStringLiteral(" – ") +
                  OverdueNotices::queuedText(prepared.queued));
        ctx_.dialogs.message(msg::kDone);
    });
}

void OverduePage::send() {
    if (sender_->isRunning()) return;
    guarded(ctx_.dialogs, [&] {
        if (sender_->start())
            setRunning(true);
        else
            ctx_.dialogs.message(msg::kAnotherRun);
    });
}

void OverduePage::stop() {
    guarded(ctx_.dialogs, [&] {
        sender_->stop();
        if (!sender_->isStopping()) return;
        // The message on its way is waited for.
        ui->stopButton->setEnabled(false);
        setStatus(msg::kStopping);
    });
}

void OverduePage::runFinished(const OverdueRunSummary &summary) {
    setRunning(false);
    setStatus(msg::kSentAndLeft.arg(summary.sent).arg(summary.left()));
    if (summary.error())
        ctx_.dialogs.error(summary.text());
    else
        ctx_.dialogs.message(summary.text());
    if (closeAfterRun_) {
        closeAfterRun_ = false;
        QTimer::singleShot(0, this, &OverduePage::closeWindow);
    }
}

void OverduePage::saveToFile() {
    guarded(ctx_.dialogs, [&] { writeFile(); });
}

void OverduePage::writeFile() {
    const QString chosen = ctx_.dialogs.saveFileName(QStringLiteral("Mentés fájlba"), ctx_.workDir,
                                                     QStringLiteral("RTF dokumentum (*.rtf)"));
    if (chosen.isEmpty()) return;
    QString path = chosen;
    if (!path.endsWith(QStringLiteral(".rtf"), Qt::CaseInsensitive)) path += QStringLiteral(".rtf");
    QString error;
    if (!writeWholeFile(path, listRtf(lines_), &error)) {
        ctx_.dialogs.error(msg::kFileNotWritable.arg(QDir::toNativeSeparators(path), error));
        return;
    }
    setStatus(msg::kSavedTo.arg(QDir::toNativeSeparators(path)));
}

void OverduePage::print() {
    guarded(ctx_.dialogs, [&] {
        report::TextPrint text;
        text.title = QStringLiteral("Felszólítók");
        text.lines = lines_;
        report::previewReport(report::textReport(text), ctx_.dialogs, ctx_.workDir, this);
    });
}

void OverduePage::showLines(const QStringList &lines) {
    lines_ = lines;
    ui->overdueText->setPlainText(lines.join(QLatin1Char('\n')));
}

void OverduePage::setStatus(const QString &text) {
    ui->statusLabel->setText(text);
    QAccessibleEvent event(ui->statusLabel, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void OverduePage::setRunning(bool running) {
    ui->prepareButton->setEnabled(!running);
    ui->sendButton->setEnabled(!running);
    ui->stopButton->setEnabled(running);
    ui->progress->setVisible(running);
    if (running) {
        closeAfterRun_ = false;
        ui->progress->setRange(0, 0);
        if (QWidget *window = moduleWindow()) window->installEventFilter(this);
        ui->stopButton->setFocus();
    } else {
        if (QWidget *window = moduleWindow()) window->removeEventFilter(this);
        ui->sendButton->setFocus();
    }
}

bool OverduePage::eventFilter(QObject *watched, QEvent *event) {
    // The window waits for the message on its way; the rest stays queued.
    if (event->type() == QEvent::Close && sender_->isRunning()) {
        event->ignore();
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
