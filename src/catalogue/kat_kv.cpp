/*
 * Builds the general cataloguing window on CatalogueWindow for the document type the session holds
 * when it opens. Its tabs are the description form, the shared copies page, subjects and
 * publishers, analytic entries, a hidden export tab, and statistics with the daily count beside
 * the genre page. An AnalyticDesk of its own serves the analytic page. A tab change loads that
 * page's data and then passes the tab index to the desk as a CatalogueDesk::Page. renderMore keeps
 * the publisher and subject combo boxes in step with the view, and the type's catalogue variant
 * enables, hides or relabels form fields.
 */
#include "kat_kv.h"

#include "analytic_desk.h"
#include "catalogue_frame.h"
#include "catalogue_messages.h"
#include "copies_desk.h"
#include "copy_catalogue_dialog.h"
#include "field_text.h"
#include "kat_kv_analytic.h"
#include "kat_kv_copies.h"
#include "kat_kv_lists.h"
#include "marc_import_command.h"
#include "schema_tables.h"
#include "ui_kat_kv_description.h"

#include <QApplication>
#include <QFocusEvent>
#include <QScrollBar>

namespace kodrix {

Tkatkv::Tkatkv(AppContext &context, QWidget *parent)
    : CatalogueWindow(context, context.session.documentType, parent),
      analyticDesk_(
          std::make_unique<AnalyticDesk>(ctx_.db, ctx_.clock, ctx_.dialogs, ctx_.session, type_)),
      ui_(std::make_unique<Ui::KatkvDescription>()) {
    setObjectName(QStringLiteral("Tkatkv"));
    // Above the pages: the shown record's number and who is logged in.
    QHBoxLayout *top = recordHeader(ctx_, this, &idField_);

    subjectsPage_ = new KatkvSubjectsPage(ctx_, type_);
    genresPage_ = new KatkvGenresPage(ctx_, type_);
    analyticPage_ = new KatkvAnalyticPage(ctx_, *analyticDesk_);
    auto *statistics = new QWidget;
    auto *statisticsLayout = new QHBoxLayout(statistics);
    auto *dailyCount = new DailyCountPanel(ctx_);
    dailyCount->setFixedWidth(360);
    statisticsLayout->addWidget(dailyCount);
    statisticsLayout->addWidget(genresPage_, 1);
    // The tabs must be added in the order of CatalogueDesk::Page, because pageChanged converts a
    // tab index straight into a Page, and ExportImport, Analytic and Statistics are used as tab
    // indexes.
    auto *pages = new QTabWidget(this);
    pages->addTab(buildDescriptionPage(), QStringLiteral("&Leírás"));
    pages->addTab(scrolled(copiesPage_), QStringLiteral("&Példányadatok"));
    pages->addTab(subjectsPage_, QStringLiteral("&Tárgyszó, kiadó"));
    pages->addTab(scrolled(analyticPage_), QStringLiteral("&Analitikus"));
    // The blank widget holds the export position, so the tabs after it keep their indexes.
    pages->addTab(new QWidget, QStringLiteral("Export, import"));
    pages->addTab(statistics, QStringLiteral("Statisztika"));
    // The export page stays hidden.
    pages->setTabVisible(ExportImport, false);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(pages);

    // The search box takes no more than the widest column it searches.
    ui_->kereses->setMaxLength(db::columnWidth(QStringLiteral("konyv"), QStringLiteral("fc")));
    connect(analyticPage_, &KatkvAnalyticPage::closeRequested, this, &QWidget::close);
    finishSetup(pages);
    applyVariant(catalogueVariant(type_));
    connect(pages_, &QTabWidget::currentChanged, this, &Tkatkv::pageChanged);
}

Tkatkv::~Tkatkv() = default;

QWidget *Tkatkv::buildDescriptionPage() {
    auto *page = new QWidget;
    ui_->setupUi(page);
    bindDescription(page, CatalogueDesk::fieldColumns(), ui_->irmufaj);
    ui_->publishers->lineEdit()->setMaxLength(
        db::columnWidth(QStringLiteral("kiadok"), QStringLiteral("kiado")));

    // Wraps each button's action in run; the action is copied into the connection.
    const auto command = [this](QPushButton *button, auto &&action) {
        connect(button, &QPushButton::clicked, this, [this, action] { run(action); });
    };
    command(ui_->importRecordButton, [this] { importHunmarc(*desk_, ctx_.dialogs); });
    connect(ui_->copyCatalogueButton, &QPushButton::clicked, this, &Tkatkv::copyFromCatalogue);
    command(ui_->findPublisherButton, [this] { desk_->findPublisher(); });
    command(ui_->savePublisherButton, [this] { desk_->savePublisherToList(); });
    command(ui_->pickSubjectHashButton, [this] { desk_->pickSubject(QStringLiteral("#")); });
    command(ui_->pickSubjectDashButton, [this] { desk_->pickSubject(QStringLiteral(" - ")); });
    command(ui_->saveSubjectButton, [this] { desk_->saveSubjectToList(); });
    // Return in "Kiadás" or in the publisher field clicks the find-publisher button.
    for (QLineEdit *field : {ui_->kiadas, ui_->publishers->lineEdit()})
        connect(field, &QLineEdit::returnPressed, ui_->findPublisherButton, &QPushButton::click);
    // This is what lets eventFilter see the publisher field losing focus.
    ui_->publishers->lineEdit()->installEventFilter(this);

    connect(ui_->publishers, &QComboBox::currentTextChanged, this,
            [this](const QString &t) { run([&] { desk_->typePublisherPick(t); }); });
    connect(ui_->subjects, &QComboBox::currentTextChanged, this,
            [this](const QString &t) { run([&] { desk_->typeSubjectPick(t); }); });
    // On a small screen the form scrolls: the field that takes the focus is scrolled into view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        // focusChanged fires for the whole application, so only widgets under descriptionFields
        // are scrolled to.
        if (now && ui_->descriptionFields->isAncestorOf(now))
            ui_->descriptionScroll->ensureWidgetVisible(now);
    });
    return page;
}

void Tkatkv::copyFromCatalogue() {
    // servers and open are filled inside run. If the block stops early or nothing is found, open
    // stays false and no dialog opens.
    QList<ListedServer> servers;
    bool open = false;
    run([&] {
        if (!canImportInto(*desk_, ctx_.dialogs)) return;
        servers = catalogueServers(ctx_.db);
        if (servers.isEmpty())
            ctx_.dialogs.message(msg::kNoCatalogueServer);
        else
            open = true;
    });
    if (!open) return;
    // Window-modal and not waited for: the search runs while the event loop goes on.
    auto *dialog = new CopyCatalogueDialog(servers, ctx_.dialogs, this);
    // The dialog deletes itself when closed, so nothing else has to free it.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        // The chosen record is copied out before run hands it to takeOverRecord.
        const marc::ReadRecord record = dialog->chosen();
        run([&] { takeOverRecord(*desk_, ctx_.dialogs, record); });
    });
    dialog->open();
}

void Tkatkv::applyVariant(const CatalogueVariant &variant) {
    ui_->kiegadat->setEnabled(variant.printDetails);
    ui_->nyomda->setEnabled(variant.printDetails);
    pages_->setTabVisible(Analytic, variant.analytic);
    ui_->pnem->setVisible(variant.currency);
    // A fixed genre list makes irmufaj a pick-only box; an empty list lets the user type.
    ui_->irmufaj->setEditable(variant.fixedGenres.isEmpty());
    // An empty text leaves the form's own label in place.
    for (const auto &[label, text] : {std::pair{ui_->isbnLabel, variant.isbnLabel},
                                      {ui_->irmufajLabel, variant.genreLabel},
                                      {ui_->arLabel, variant.priceLabel},
                                      {ui_->tftLabel, variant.contributorLabel}})
        if (!text.isEmpty()) label->setText(text);
}

void Tkatkv::renderMore(const CatalogueView &v) {
    // Combo items are replaced only when listsRevision differs from the last one shown; the first
    // view always differs from the starting -1. Other renders set only the picks.
    if (v.listsRevision != shownLists_) {
        shownLists_ = v.listsRevision;
        showItems(ui_->publishers, v.publishers);
        showItems(ui_->subjects, v.subjects);
    }
    showPick(ui_->publishers, v.publisherPick);
    ui_->publishers->setVisible(v.publisherPickShown);
    showPick(ui_->subjects, v.subjectPick);
    // toTop scrolls the description form back to its top.
    if (v.toTop) ui_->descriptionScroll->verticalScrollBar()->setValue(0);
}

void Tkatkv::pageChanged(int index) {
    // Each page's own data is loaded through guarded before the desk enters the page.
    if (index == SubjectsPublishers) guarded(ctx_.dialogs, [&] { subjectsPage_->load(); });
    if (index == Statistics) guarded(ctx_.dialogs, [&] { genresPage_->load(); });
    if (index == Analytic) {
        // The analytic desk takes the desk's shown record as its host, and the page is drawn from
        // the analytic desk's view.
        guarded(ctx_.dialogs, [&] { analyticDesk_->showHost(desk_->shownRecord()); });
        analyticPage_->render(analyticDesk_->view());
    }
    run([&] { desk_->enterPage(Page(index)); });
}

bool Tkatkv::eventFilter(QObject *watched, QEvent *event) {
    if (watched == ui_->publishers->lineEdit() && event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // Leaving the publisher pick-list copies its text into "Kiadás:".
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            run([&] { desk_->leavePublisherPick(); });
    }
    return CatalogueWindow::eventFilter(watched, event);
}

} // namespace kodrix
