/*
 * Builds the audio cataloguing window on CatalogueWindow: a description page from its designer
 * form, the shared copies page, and a genre and publisher lists page. Tab changes go to the desk's
 * enterPage, and the lists page reloads only when its tab is opened, through a loader kept by
 * buildListsPage. An application-wide focus watch puts the window back on the description page
 * when focus leaves it for another MDI subwindow. The event filter keeps the further-titles field
 * to one line by handing Return to the desk.
 */
#include "hangzo.h"

#include "audiobook_list.h"
#include "catalogue_frame.h"
#include "kat_kv_copies.h"
#include "kat_kv_lists.h"
#include "length_limit.h"
#include "ui_hangzo.h"
#include "vocabulary.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace kodrix {

namespace {

// The description columns the audio form has no field for (they keep what the record holds).
QStringList formColumns() {
    // The six columns are taken out of the shared list, so binding expects no field of this form
    // for them.
    QStringList columns = CatalogueDesk::fieldColumns();
    for (const char *c : {"kiegadat", "pac", "nyomda", "tmt", "kotet", "irmufaj"})
        columns.removeAll(QLatin1String(c));
    return columns;
}

} // namespace

Thangzo::Thangzo(AppContext &context, QWidget *parent)
    : CatalogueWindow(context, vocab::kAudio, parent),
      ui_(std::make_unique<Ui::HangzoDescription>()) {
    setObjectName(QStringLiteral("Thangzo"));
    QHBoxLayout *top = recordHeader(ctx_, this, &idField_);
    auto *description = new QWidget;
    ui_->setupUi(description);
    bindDescription(description, formColumns(), ui_->tszo);
    connect(ui_->audiobookListButton, &QPushButton::clicked, this,
            [this] { run([&] { writeAudiobookList(ctx_.db, ctx_.dialogs, ctx_.workDir); }); });
    connect(ui_->savePublisherButton, &QPushButton::clicked, this,
            [this] { run([&] { desk_->savePublisherToList(); }); });
    connect(ui_->saveGenreButton, &QPushButton::clicked, this,
            [this] { run([&] { desk_->saveGenreToList(); }); });
    // Without this filter eventFilter would never see the Return keys typed in tartmeg.
    ui_->tartmeg->installEventFilter(this);

    auto *pages = new QTabWidget(this);
    pages->addTab(scrolled(description), QStringLiteral("&Bibliográfia"));
    pages->addTab(scrolled(copiesPage_), QStringLiteral("&Példányadatok"));
    pages->addTab(buildListsPage(), QStringLiteral("Mű&faj, kiadó"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(pages);
    finishSetup(pages);
    // "Tart. még:" holds its titles on one line, and no more than 800 characters.
    limitLength(ui_->tartmeg, 800);
    connect(pages_, &QTabWidget::currentChanged, this, &Thangzo::pageChanged);
    // Going over to another window of the program brings the description back for the return.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *before, QWidget *now) {
        // Walks up the parent chain to the first QMdiSubWindow; a widget in no subwindow gives
        // null.
        const auto frameOf = [](QWidget *w) -> QMdiSubWindow * {
            for (; w; w = w->parentWidget())
                if (auto *frame = qobject_cast<QMdiSubWindow *>(w)) return frame;
            return nullptr;
        };
        QMdiSubWindow *mine = frameOf(this);
        QMdiSubWindow *theirs = frameOf(now);
        // Only a move from inside this window to another subwindow counts. Focus moving within
        // this frame, or to a widget in no frame, changes nothing.
        if (before && isAncestorOf(before) && mine && theirs && theirs != mine)
            QTimer::singleShot(0, this, [this] { pages_->setCurrentIndex(Bibliography); });
    });
}

Thangzo::~Thangzo() = default;

QWidget *Thangzo::buildListsPage() {
    auto *page = new AudioListsPage(ctx_, type_);
    // The loader keeps the page pointer, so pageChanged can reload the page without a member for
    // it.
    loadLists_ = [page] { page->load(); };
    return page;
}

void Thangzo::pageChanged(int index) {
    // The lists are reloaded on every opening of their tab, before the desk enters the page.
    if (index == GenresPublishers) loadLists_();
    // Tab 0 maps to Description, tab 1 to Copies, and any other index to SubjectsPublishers.
    const CatalogueDesk::Page page = index == Bibliography ? CatalogueDesk::Description
                                     : index == Copies     ? CatalogueDesk::Copies
                                                           : CatalogueDesk::SubjectsPublishers;
    run([&] { desk_->enterPage(page); });
}

bool Thangzo::eventFilter(QObject *watched, QEvent *event) {
    if (watched == ui_->tartmeg && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // The further titles stay on one line, separated by "#".
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            run([&] { desk_->refuseLineBreak(); });
            // Returning true swallows the key, so the text field never receives the newline.
            return true;
        }
    }
    return CatalogueWindow::eventFilter(watched, event);
}

} // namespace kodrix
