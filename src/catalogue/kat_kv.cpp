#include "kat_kv.h"

#include "catalogue_messages.h"
#include "command_guard.h"
#include "copies_desk.h"
#include "copy_catalogue_dialog.h"
#include "field_text.h"
#include "function_key_filter.h"
#include "function_keys.h"
#include "kat_kv_copies.h"
#include "kat_kv_lists.h"
#include "katced.h"
#include "length_limit.h"
#include "marc_import_command.h"
#include "record_form.h"
#include "schema_tables.h"
#include "ui_kat_kv_description.h"
#include "vocabulary.h"
#include "wheel_guard.h"

#include <QApplication>
#include <QFocusEvent>
#include <QScrollBar>

namespace kodrix {

Tkatkv::Tkatkv(AppContext &context, QWidget *parent)
    : ModuleWindow(parent), ctx_(context), type_(context.session.documentType),
      copiesDesk_(
          std::make_unique<CopiesDesk>(ctx_.db, ctx_.clock, ctx_.dialogs, ctx_.session, type_)),
      desk_(std::make_unique<CatalogueDesk>(ctx_.db, ctx_.clock, ctx_.dialogs, ctx_.session, type_,
                                            *copiesDesk_)),
      ui_(std::make_unique<Ui::KatkvDescription>()), pages_(new QTabWidget(this)) {
    setObjectName(QStringLiteral("Tkatkv"));
    const CatalogueVariant variant = catalogueVariant(type_);
    setProperty("tag", variant.tag);
    setProperty("documentType", type_);
    setWindowTitle(variant.caption);
    setWindowState(Qt::WindowMaximized);

    // Above the pages: the shown record's number and who is logged in.
    idField_ = new QLineEdit(this);
    idField_->setReadOnly(true);
    idField_->setObjectName(QStringLiteral("id"));
    auto *loggedIn = new QLineEdit(ctx_.session.shownLibrarian(), this);
    connect(ctx_.session.events.get(), &SessionEvents::loginChanged, loggedIn,
            [this, loggedIn] { loggedIn->setText(ctx_.session.shownLibrarian()); });
    loggedIn->setReadOnly(true);
    loggedIn->setObjectName(QStringLiteral("bejelentkezve"));
    auto *idLabel = new QLabel(QStringLiteral("Sorszám:"), this);
    idLabel->setBuddy(idField_);
    auto *loggedLabel = new QLabel(QStringLiteral("Bejelentkezve:"), this);
    loggedLabel->setBuddy(loggedIn);
    auto *top = new QHBoxLayout;
    top->addWidget(idLabel);
    top->addWidget(idField_);
    top->addSpacing(24);
    top->addWidget(loggedLabel);
    top->addWidget(loggedIn);
    top->addStretch();

    copiesPage_ = new KatkvCopiesPage(ctx_, *copiesDesk_);
    subjectsPage_ = new KatkvSubjectsPage(ctx_, type_);
    genresPage_ = new KatkvGenresPage(ctx_, type_);
    pages_->addTab(buildDescriptionPage(), QStringLiteral("&Leírás"));
    // The copies page scrolls inside the window when the window is small.
    auto *copiesScroll = new QScrollArea;
    copiesScroll->setWidgetResizable(true);
    copiesScroll->setWidget(copiesPage_);
    copiesScroll->setFrameShape(QFrame::NoFrame);
    pages_->addTab(copiesScroll, QStringLiteral("&Példányadatok"));
    pages_->addTab(subjectsPage_, QStringLiteral("&Tárgyszó, kiadó"));
    pages_->addTab(new QWidget, QStringLiteral("&Analitikus"));
    pages_->addTab(new QWidget, QStringLiteral("Export, import"));
    pages_->addTab(genresPage_, QStringLiteral("Statisztika"));
    // The analytic entries come with their own module; the export page stays hidden.
    pages_->widget(Analytic)->setEnabled(false);
    pages_->setTabVisible(ExportImport, false);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(pages_);

    // The function keys of kodrix.ini; a missing file leaves them empty.
    if (const auto keys = function_keys::read(function_keys::filePath(ctx_.workDir)))
        ctx_.session.functionKeys = *keys;
    FunctionKeyFilter::install(this, ctx_.session.functionKeys);

    // Every entry field takes no more than its column holds; the search box no more than the
    // widest column it searches.
    for (const QString &column : recordForm_->columns())
        limitLength(recordForm_->field(column), db::columnWidth(QStringLiteral("konyv"), column));
    ui_->kereses->setMaxLength(db::columnWidth(QStringLiteral("konyv"), QStringLiteral("fc")));

    applyVariant(variant);
    connect(copiesPage_, &KatkvCopiesPage::copyStarted, this,
            [this] { run([&] { desk_->copyStarted(); }); });
    connect(copiesPage_, &KatkvCopiesPage::closeRequested, this, &QWidget::close);
    connect(copiesPage_, &KatkvCopiesPage::recordDeleted, this,
            [this] { run([&] { desk_->recordDeleted(); }); });
    run([&] { desk_->open(); });
    // Closing with a typed record or copy asks first.
    guardClose(
        ctx_.dialogs, [this] { return desk_->hasTypedChanges(); },
        [this] {
            bool saved = false;
            run([&] { saved = desk_->saveTyped(); });
            return saved;
        });
    connect(pages_, &QTabWidget::currentChanged, this, &Tkatkv::pageChanged);
    setFocusProxy(ui_->kereses);
    guardWheel(this);
}

Tkatkv::~Tkatkv() = default;

QWidget *Tkatkv::buildDescriptionPage() {
    auto *page = new QWidget;
    ui_->setupUi(page);
    page->setObjectName(QStringLiteral("descriptionPage"));
    recordForm_ = new RecordForm(page, CatalogueDesk::fieldColumns(), this);
    ui_->nyelv->addItems(vocab::languages());
    ui_->publishers->lineEdit()->setMaxLength(
        db::columnWidth(QStringLiteral("kiadok"), QStringLiteral("kiado")));
    ui_->nyelv->lineEdit()->setMaxLength(
        db::columnWidth(QStringLiteral("konyv"), QStringLiteral("nyelv")));
    // The shelf mark is typed in capitals.
    connect(ui_->raktj, &QLineEdit::textEdited, this, [this](const QString &t) {
        const int at = ui_->raktj->cursorPosition();
        ui_->raktj->setText(t.toUpper());
        ui_->raktj->setCursorPosition(at);
    });

    connect(ui_->findButton, &QPushButton::clicked, this, &Tkatkv::find);
    connect(ui_->kereses, &QLineEdit::returnPressed, this, &Tkatkv::find);
    connect(ui_->previousRecordButton, &QPushButton::clicked, this, &Tkatkv::previous);
    connect(ui_->nextRecordButton, &QPushButton::clicked, this, &Tkatkv::next);
    connect(ui_->newRecordButton, &QPushButton::clicked, this, &Tkatkv::newRecord);
    connect(ui_->saveRecordButton, &QPushButton::clicked, this, &Tkatkv::saveRecord);
    connect(ui_->copyRecordButton, &QPushButton::clicked, this, &Tkatkv::copyRecord);
    connect(ui_->appendReferenceButton, &QPushButton::clicked, this, &Tkatkv::appendReference);
    connect(ui_->shelfMarkButton, &QPushButton::clicked, this, &Tkatkv::computeShelfMark);
    connect(ui_->importRecordButton, &QPushButton::clicked, this, &Tkatkv::importRecord);
    connect(ui_->copyCatalogueButton, &QPushButton::clicked, this, &Tkatkv::copyFromCatalogue);
    connect(ui_->printCardButton, &QPushButton::clicked, this, &Tkatkv::printCard);
    connect(ui_->findPublisherButton, &QPushButton::clicked, this, &Tkatkv::findPublisher);
    connect(ui_->savePublisherButton, &QPushButton::clicked, this, &Tkatkv::savePublisherToList);
    connect(ui_->kiadas, &QLineEdit::returnPressed, this, &Tkatkv::findPublisher);
    connect(ui_->publishers->lineEdit(), &QLineEdit::returnPressed, this, &Tkatkv::findPublisher);
    connect(ui_->pickSubjectHashButton, &QPushButton::clicked, this,
            [this] { pickSubject(QStringLiteral("#")); });
    connect(ui_->pickSubjectDashButton, &QPushButton::clicked, this,
            [this] { pickSubject(QStringLiteral(" - ")); });
    connect(ui_->saveSubjectButton, &QPushButton::clicked, this, &Tkatkv::saveSubjectToList);
    connect(ui_->closeButton, &QPushButton::clicked, this, &QWidget::close);
    ui_->publishers->lineEdit()->installEventFilter(this);
    ui_->szerzo->installEventFilter(this);

    // What is typed goes to the desk as it is typed.
    connect(recordForm_, &RecordForm::edited, this, [this](const QString &column) {
        run([&] { desk_->edit(column, recordForm_->text(column)); });
    });
    connect(ui_->szemtest, &QComboBox::currentIndexChanged, this,
            [this](int index) { run([&] { desk_->setInPerson(index == 1); }); });
    connect(ui_->kereses, &QLineEdit::textChanged, this,
            [this](const QString &t) { run([&] { desk_->typeSearch(t); }); });
    connect(ui_->searchMode, &QComboBox::currentIndexChanged, this,
            [this](int index) { run([&] { desk_->chooseSearchMode(index); }); });
    connect(ui_->publishers, &QComboBox::currentTextChanged, this,
            [this](const QString &t) { run([&] { desk_->typePublisherPick(t); }); });
    connect(ui_->subjects, &QComboBox::currentTextChanged, this,
            [this](const QString &t) { run([&] { desk_->typeSubjectPick(t); }); });
    // On a small screen the form scrolls: the field that takes the focus is scrolled into view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && ui_->descriptionFields->isAncestorOf(now))
            ui_->descriptionScroll->ensureWidgetVisible(now);
    });
    return page;
}

void Tkatkv::applyVariant(const CatalogueVariant &variant) {
    ui_->kiegadat->setEnabled(variant.printDetails);
    ui_->nyomda->setEnabled(variant.printDetails);
    pages_->setTabVisible(Analytic, variant.analytic);
    ui_->pnem->setVisible(variant.currency);
    ui_->irmufaj->setEditable(variant.fixedGenres.isEmpty());
    for (const auto &[label, text] : {std::pair{ui_->isbnLabel, variant.isbnLabel},
                                      {ui_->irmufajLabel, variant.genreLabel},
                                      {ui_->arLabel, variant.priceLabel},
                                      {ui_->tftLabel, variant.contributorLabel}})
        if (!text.isEmpty()) label->setText(text);
}

template <typename F> void Tkatkv::run(F &&command) {
    guarded(ctx_.dialogs, std::forward<F>(command));
    // What a field says while the page is being shown is the desk's own text coming back.
    if (rendering_) return;
    render(desk_->view());
    copiesPage_->render(copiesDesk_->view());
}

void Tkatkv::render(const CatalogueView &v) {
    rendering_ = true;
    if (v.listsRevision != shownLists_) {
        shownLists_ = v.listsRevision;
        showItems(ui_->publishers, v.publishers);
        showItems(ui_->irmufaj, v.genres);
        showItems(ui_->subjects, v.subjects);
    }
    if (v.revision != shownRevision_) {
        shownRevision_ = v.revision;
        recordForm_->show(v.fields);
    } else {
        for (const QString &column : recordForm_->columns())
            showText(recordForm_->field(column), v.fields.value(column).toString());
    }
    ui_->szemtest->setCurrentIndex(v.inPerson ? 1 : 0);
    idField_->setText(v.id);
    ui_->stampCreated->setText(v.created);
    ui_->stampModified->setText(v.modified);
    setProperty("newRecord", v.newRecord);
    showText(ui_->kereses, v.search);
    ui_->searchMode->setCurrentIndex(v.searchMode);
    ui_->darab->setText(v.count);
    ui_->foundCopies->setText(v.copiesFound);
    ui_->copySaved->setVisible(v.copySaved);
    showPick(ui_->publishers, v.publisherPick);
    ui_->publishers->setVisible(v.publisherPickShown);
    showPick(ui_->subjects, v.subjectPick);
    ui_->saveRecordButton->setEnabled(v.commands.save);
    switch (v.focus) {
    case CatalogueDesk::Focus::None:
        break;
    case CatalogueDesk::Focus::Search:
        ui_->kereses->setFocus();
        break;
    case CatalogueDesk::Focus::ClassMark:
        ui_->szakj->setFocus();
        break;
    case CatalogueDesk::Focus::Title:
        ui_->fc->setFocus();
        break;
    case CatalogueDesk::Focus::Price:
        ui_->ar->setFocus();
        break;
    }
    if (v.toTop) ui_->descriptionScroll->verticalScrollBar()->setValue(0);
    rendering_ = false;
}

void Tkatkv::find() {
    run([&] { desk_->find(); });
}

void Tkatkv::previous() {
    run([&] { desk_->previous(); });
}

void Tkatkv::next() {
    run([&] { desk_->next(); });
}

void Tkatkv::newRecord() {
    run([&] { desk_->newRecord(); });
}

void Tkatkv::saveRecord() {
    run([&] { desk_->saveRecord(); });
}

void Tkatkv::copyRecord() {
    run([&] { desk_->copyRecord(); });
}

void Tkatkv::appendReference() {
    run([&] { desk_->appendReference(); });
}

void Tkatkv::computeShelfMark() {
    run([&] { desk_->computeShelfMark(); });
}

void Tkatkv::importRecord() {
    run([&] { importHunmarc(*desk_, ctx_.dialogs); });
}

void Tkatkv::copyFromCatalogue() {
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
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        const marc::ReadRecord record = dialog->chosen();
        run([&] { takeOverRecord(*desk_, ctx_.dialogs, record); });
    });
    dialog->open();
}

void Tkatkv::printCard() {
    std::optional<QStringList> card;
    run([&] { card = desk_->card(); });
    if (!card) return;
    auto *editor = new Tkatced(ctx_);
    editor->appendLines(*card);
    ctx_.shell.openWindow(QStringLiteral("katced"), editor);
}

void Tkatkv::findPublisher() {
    run([&] { desk_->findPublisher(); });
}

void Tkatkv::savePublisherToList() {
    run([&] { desk_->savePublisherToList(); });
}

void Tkatkv::pickSubject(const QString &separator) {
    run([&] { desk_->pickSubject(separator); });
}

void Tkatkv::saveSubjectToList() {
    run([&] { desk_->saveSubjectToList(); });
}

void Tkatkv::pageChanged(int index) {
    if (index == SubjectsPublishers) guarded(ctx_.dialogs, [&] { subjectsPage_->load(); });
    if (index == Statistics) guarded(ctx_.dialogs, [&] { genresPage_->load(); });
    run([&] { desk_->enterPage(Page(index)); });
}

bool Tkatkv::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (watched == ui_->publishers->lineEdit()) run([&] { desk_->leavePublisherPick(); });
            if (watched == ui_->szerzo) run([&] { desk_->leaveAuthor(); });
        }
    }
    return ModuleWindow::eventFilter(watched, event);
}

} // namespace kodrix
