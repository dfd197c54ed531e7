/*
 * Runs the copy-cataloguing search window and the thread that does each search. search() checks
 * the chosen server and text, starts a self-deleting CopySearchJob and locks the inputs; the job's
 * found signal comes back queued to showResult, which fills the hit grid and the status line.
 * cancel() cuts the dialog off from a running job and unlocks it while the thread finishes on its
 * own; the QPointer job_ tells the current answer from an abandoned one. takeOver() copies the
 * current hit's record into chosen_ and accepts, reached from the button, a double-click or Enter
 * in the grid.
 */
#include "copy_catalogue_dialog.h"

#include "catalogue_messages.h"
#include "dialogs.h"
#include "grid.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kodrix {

// Counts jobs constructed and not yet through run(); it rises in the constructor and falls after
// the result is emitted, so abandoned searches count until they end.
std::atomic<int> CopySearchJob::running_{0};

CopySearchJob::CopySearchJob(CatalogueServer server, CopySearchBy by, QString text,
                             int timeoutSeconds)
    : server_(std::move(server)), by_(by), text_(std::move(text)), timeout_(timeoutSeconds) {
    ++running_;
    // The thread object deletes itself after run() returns, and the dialog's QPointer then reads
    // null.
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}

void CopySearchJob::run() {
    // Runs on the worker thread; the result reaches the dialog through the queued connection made
    // in search().
    const CopySearchResult result = searchCatalogue(server_, by_, text_, timeout_);
    Q_EMIT found(result);
    --running_;
}

CopyCatalogueDialog::CopyCatalogueDialog(QList<ListedServer> servers, Dialogs &dialogs,
                                         QWidget *parent)
    : QDialog(parent), servers_(std::move(servers)), dialogs_(dialogs),
      model_({{QStringLiteral("Cím"), [](const CopyHit &h) { return h.title; }, {}, 320},
              {QStringLiteral("Szerző"), [](const CopyHit &h) { return h.author; }, {}, 160},
              {QStringLiteral("Év"), [](const CopyHit &h) { return h.year; }, {}, 60},
              {QStringLiteral("Kiadó"), [](const CopyHit &h) { return h.publisher; }}}) {
    // Registration lets the result travel as an argument of a queued cross-thread signal.
    qRegisterMetaType<kodrix::CopySearchResult>();
    setWindowTitle(QStringLiteral("Letöltés katalógusból"));
    setObjectName(QStringLiteral("CopyCatalogueDialog"));
    server_ = new QComboBox(this);
    server_->setObjectName(QStringLiteral("server"));
    for (const ListedServer &s : servers_)
        server_->addItem(s.label);
    criterion_ = new QComboBox(this);
    criterion_->setObjectName(QStringLiteral("criterion"));
    criterion_->addItems({QStringLiteral("ISBN"), QStringLiteral("Cím"), QStringLiteral("Szerző")});
    text_ = new QLineEdit(this);
    text_->setObjectName(QStringLiteral("text"));
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Kata&lógus:"), server_);
    form->addRow(QStringLiteral("&Mi szerint:"), criterion_);
    form->addRow(QStringLiteral("&Szöveg:"), text_);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("status"));
    hits_ = new Grid(this);
    hits_->setObjectName(QStringLiteral("hits"));
    hits_->setAccessibleName(QStringLiteral("Találatok"));
    hits_->setModel(&model_);
    hits_->setSelectionBehavior(QAbstractItemView::SelectRows);
    hits_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The filter turns Enter in the grid into a take-over.
    hits_->installEventFilter(this);
    connect(hits_, &QAbstractItemView::doubleClicked, this, &CopyCatalogueDialog::takeOver);

    searchButton_ = new QPushButton(QStringLiteral("&Keresés"), this);
    searchButton_->setObjectName(QStringLiteral("searchButton"));
    // Search is the default button, so Enter in the text field searches; the other two do not
    // become default when focused.
    searchButton_->setDefault(true);
    takeButton_ = new QPushButton(QStringLiteral("Á&tvétel"), this);
    takeButton_->setObjectName(QStringLiteral("takeButton"));
    takeButton_->setAutoDefault(false);
    cancelButton_ = new QPushButton(QStringLiteral("Mégsem"), this);
    cancelButton_->setObjectName(QStringLiteral("cancelButton"));
    cancelButton_->setAutoDefault(false);
    connect(searchButton_, &QPushButton::clicked, this, &CopyCatalogueDialog::search);
    connect(takeButton_, &QPushButton::clicked, this, &CopyCatalogueDialog::takeOver);
    connect(cancelButton_, &QPushButton::clicked, this, &CopyCatalogueDialog::cancel);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(searchButton_);
    buttons->addWidget(takeButton_);
    buttons->addStretch();
    buttons->addWidget(cancelButton_);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(hits_);
    layout->addWidget(status_);
    layout->addLayout(buttons);
    resize(760, 420);
    takeButton_->setEnabled(false);
    text_->setFocus();
}

CopyCatalogueDialog::~CopyCatalogueDialog() = default;

void CopyCatalogueDialog::setSearching(bool on) {
    for (QWidget *w : std::initializer_list<QWidget *>{server_, criterion_, text_, searchButton_})
        w->setEnabled(!on);
    // Take-over is offered only when idle and with hits listed.
    takeButton_->setEnabled(!on && !rows_.empty());
    // Leaving the search state keeps the current status text, so callers set their final text
    // after this call.
    status_->setText(on ? msg::kCopySearching : status_->text());
    // The other inputs are disabled now, so focus goes to the cancel button.
    if (on) cancelButton_->setFocus();
}

void CopyCatalogueDialog::search() {
    if (searching()) return;
    if (servers_.isEmpty()) {
        dialogs_.message(msg::kNoCatalogueServer);
        return;
    }
    // An unselected combo reports -1, which is read as the first listed server.
    const ListedServer &listed = servers_.at(std::max(0, server_->currentIndex()));
    // A listed server carrying a problem text is reported instead of searched.
    if (!listed.problem.isEmpty()) {
        dialogs_.message(listed.problem);
        return;
    }
    if (text_->text().trimmed().isEmpty()) {
        dialogs_.message(msg::kCopyNoText);
        text_->setFocus();
        return;
    }
    const CopySearchBy by = criterion_->currentIndex() == 0   ? CopySearchBy::Isbn
                            : criterion_->currentIndex() == 1 ? CopySearchBy::Title
                                                              : CopySearchBy::Author;
    // Old hits go before the job starts, so a failed search leaves an empty grid.
    rows_.clear();
    model_.setRows({});
    // The job has no parent and frees itself; job_ only watches it.
    job_ = new CopySearchJob(listed.server, by, text_->text(), timeout_);
    connect(job_, &CopySearchJob::found, this, &CopyCatalogueDialog::showResult,
            Qt::QueuedConnection);
    setSearching(true);
    job_->start();
}

// Esc ends here too; while a search runs it only abandons it and the dialog stays open.
void CopyCatalogueDialog::reject() {
    if (searching())
        cancel();
    else
        QDialog::reject();
}

void CopyCatalogueDialog::cancel() {
    if (!searching()) {
        QDialog::reject();
        return;
    }
    // The abandoned search ends on its own (at the latest at its time-out); its answer is
    // not wanted.
    disconnect(job_, nullptr, this, nullptr);
    job_ = nullptr;
    setSearching(false);
    status_->setText(msg::kCopyCancelled);
    text_->setFocus();
    Q_EMIT searchEnded();
}

void CopyCatalogueDialog::showResult(const CopySearchResult &result) {
    // After a cancel job_ is null or names a newer job, so an answer from any other sender is
    // dropped.
    if (sender() != job_.data()) return; // an abandoned search's late answer
    job_ = nullptr;
    // rows_ holds the hits in grid order, as takeOver indexes them by row.
    rows_ = std::vector<CopyHit>(result.hits.cbegin(), result.hits.cend());
    model_.setRows(rows_);
    setSearching(false);
    // An error goes both to the status line and to a message box, and focus returns to the text
    // for another try.
    if (!result.error.isEmpty()) {
        status_->setText(result.error);
        dialogs_.message(result.error);
        text_->setFocus();
    } else {
        // The status gives the server's total and the listed count, such as 120 and 50, followed
        // by the notice on unreadable records if there is one.
        QString text = msg::kCopyFound.arg(result.total).arg(rows_.size());
        if (!result.notice.isEmpty()) text += QLatin1Char(' ') + result.notice;
        status_->setText(text);
        // The first hit is made current so Enter takes it over at once.
        hits_->setCurrentIndex(model_.index(0, 0));
        hits_->setFocus();
    }
    // searchEnded is emitted on every outcome; cancel emits it as well.
    Q_EMIT searchEnded();
}

void CopyCatalogueDialog::takeOver() {
    const int row = hits_->currentIndex().row();
    // Nothing is taken while searching or without a valid current row.
    if (searching() || row < 0 || row >= int(rows_.size())) return;
    chosen_ = rows_.at(size_t(row)).record;
    accept();
}

bool CopyCatalogueDialog::eventFilter(QObject *watched, QEvent *event) {
    // Return or Enter on the grid is consumed here; every other event goes on to the base filter.
    if (watched == hits_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            takeOver();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace kodrix
