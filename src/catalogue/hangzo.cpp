#include "hangzo.h"

#include "audiobook_list.h"
#include "catalogue_frame.h"
#include "command_guard.h"
#include "copies_desk.h"
#include "field_text.h"
#include "function_key_filter.h"
#include "function_keys.h"
#include "kat_kv_copies.h"
#include "kat_kv_lists.h"
#include "katced.h"
#include "length_limit.h"
#include "record_form.h"
#include "schema_tables.h"
#include "ui_hangzo.h"
#include "vocabulary.h"
#include "wheel_guard.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kodrix {

namespace {

// The description columns the audio form has no field for (they keep what the record holds).
const QStringList kNotOnForm = {"kiegadat", "pac", "nyomda", "tmt", "kotet", "irmufaj"};

QStringList formColumns() {
    QStringList columns = CatalogueDesk::fieldColumns();
    for (const QString &c : kNotOnForm)
        columns.removeAll(c);
    return columns;
}

} // namespace

Thangzo::Thangzo(AppContext &context, QWidget *parent)
    : ModuleWindow(parent), ctx_(context), type_(vocab::kAudio),
      copiesDesk_(
          std::make_unique<CopiesDesk>(ctx_.db, ctx_.clock, ctx_.dialogs, ctx_.session, type_)),
      desk_(std::make_unique<CatalogueDesk>(ctx_.db, ctx_.clock, ctx_.dialogs, ctx_.session, type_,
                                            *copiesDesk_)),
      ui_(std::make_unique<Ui::HangzoDescription>()), pages_(new QTabWidget(this)) {
    setObjectName(QStringLiteral("Thangzo"));
    const CatalogueVariant variant = catalogueVariant(type_);
    setProperty("tag", variant.tag);
    setProperty("documentType", type_);
    setWindowTitle(variant.caption);
    setWindowState(Qt::WindowMaximized);

    QHBoxLayout *top = recordHeader(ctx_, this, &idField_);
    copiesPage_ = new KatkvCopiesPage(ctx_, *copiesDesk_);
    pages_->addTab(scrolled(buildDescriptionPage()), QStringLiteral("Bibliográfia"));
    pages_->addTab(scrolled(copiesPage_), QStringLiteral("Példányadatok"));
    pages_->addTab(buildListsPage(), QStringLiteral("Műfaj, kiadó"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(pages_);

    if (const auto keys = function_keys::read(function_keys::filePath(ctx_.workDir)))
        ctx_.session.functionKeys = *keys;
    FunctionKeyFilter::install(this, ctx_.session.functionKeys);
    for (const QString &column : recordForm_->columns())
        limitLength(recordForm_->field(column), db::columnWidth(QStringLiteral("konyv"), column));
    limitLength(ui_->tartmeg, 800);

    connect(copiesPage_, &KatkvCopiesPage::copyStarted, this,
            [this] { run([&] { desk_->copyStarted(); }); });
    connect(copiesPage_, &KatkvCopiesPage::closeRequested, this, &QWidget::close);
    connect(copiesPage_, &KatkvCopiesPage::recordDeleted, this,
            [this] { run([&] { desk_->recordDeleted(); }); });
    run([&] { desk_->open(); });
    guardClose(
        ctx_.dialogs, [this] { return desk_->hasTypedChanges(); },
        [this] {
            bool saved = false;
            run([&] { saved = desk_->saveTyped(); });
            return saved;
        });
    connect(pages_, &QTabWidget::currentChanged, this, &Thangzo::pageChanged);
    setFocusProxy(ui_->kereses);
    guardWheel(this);
}

Thangzo::~Thangzo() = default;

QWidget *Thangzo::buildDescriptionPage() {
    auto *page = new QWidget;
    ui_->setupUi(page);
    page->setObjectName(QStringLiteral("descriptionPage"));
    recordForm_ = new RecordForm(page, formColumns(), this);
    ui_->nyelv->addItems(vocab::languages());
    typeInCapitals(ui_->raktj);

    const auto command = [this](QPushButton *button, void (CatalogueDesk::*slot)()) {
        connect(button, &QPushButton::clicked, this,
                [this, slot] { run([&] { (*desk_.*slot)(); }); });
    };
    command(ui_->findButton, &CatalogueDesk::find);
    command(ui_->previousRecordButton, &CatalogueDesk::previous);
    command(ui_->nextRecordButton, &CatalogueDesk::next);
    command(ui_->newRecordButton, &CatalogueDesk::newRecord);
    command(ui_->saveRecordButton, &CatalogueDesk::saveRecord);
    command(ui_->copyRecordButton, &CatalogueDesk::copyRecord);
    command(ui_->appendReferenceButton, &CatalogueDesk::appendReference);
    command(ui_->shelfMarkButton, &CatalogueDesk::computeShelfMark);
    connect(ui_->kereses, &QLineEdit::returnPressed, ui_->findButton, &QPushButton::click);
    connect(ui_->printCardButton, &QPushButton::clicked, this, [this] {
        std::optional<QStringList> card;
        run([&] { card = desk_->card(); });
        if (!card) return;
        auto *editor = new Tkatced(ctx_);
        editor->appendLines(*card);
        ctx_.shell.openWindow(QStringLiteral("katced"), editor);
    });
    connect(ui_->audiobookListButton, &QPushButton::clicked, this,
            [this] { run([&] { writeAudiobookList(ctx_.db, ctx_.dialogs, ctx_.workDir); }); });
    connect(ui_->closeButton, &QPushButton::clicked, this, &QWidget::close);
    ui_->szerzo->installEventFilter(this);
    ui_->tartmeg->installEventFilter(this);

    connect(recordForm_, &RecordForm::edited, this, [this](const QString &column) {
        run([&] { desk_->edit(column, recordForm_->text(column)); });
    });
    connect(ui_->szemtest, &QComboBox::currentIndexChanged, this,
            [this](int index) { run([&] { desk_->setInPerson(index == 1); }); });
    connect(ui_->kereses, &QLineEdit::textChanged, this,
            [this](const QString &t) { run([&] { desk_->typeSearch(t); }); });
    connect(ui_->searchMode, &QComboBox::currentIndexChanged, this,
            [this](int index) { run([&] { desk_->chooseSearchMode(index); }); });
    return page;
}

QWidget *Thangzo::buildListsPage() {
    auto *page = new QWidget;
    auto *genres = new KatkvGenresPage(ctx_, type_, page);
    auto *publishers = new KatkvSubjectsPage(ctx_, type_, page);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(genres);
    layout->addWidget(publishers);
    loadLists_ = {[genres] { genres->load(); }, [publishers] { publishers->load(); }};
    return page;
}

template <typename F> void Thangzo::run(F &&command) {
    guarded(ctx_.dialogs, std::forward<F>(command));
    if (rendering_) return;
    render(desk_->view());
    copiesPage_->render(copiesDesk_->view());
}

void Thangzo::render(const CatalogueView &v) {
    rendering_ = true;
    if (v.listsRevision != shownLists_) {
        shownLists_ = v.listsRevision;
        showItems(ui_->tszo, v.genres);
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
    showText(ui_->kereses, v.search);
    ui_->searchMode->setCurrentIndex(v.searchMode);
    ui_->darab->setText(v.count);
    ui_->foundCopies->setText(v.copiesFound);
    ui_->copySaved->setVisible(v.copySaved);
    ui_->saveRecordButton->setEnabled(v.commands.save);
    if (v.focus == CatalogueDesk::Focus::Search) ui_->kereses->setFocus();
    if (v.focus == CatalogueDesk::Focus::ClassMark) ui_->szakj->setFocus();
    if (v.focus == CatalogueDesk::Focus::Title) ui_->fc->setFocus();
    if (v.focus == CatalogueDesk::Focus::Price) ui_->ar->setFocus();
    rendering_ = false;
}

void Thangzo::pageChanged(int index) {
    if (index == GenresPublishers)
        for (const auto &load : loadLists_)
            guarded(ctx_.dialogs, load);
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
            return true;
        }
    }
    if (watched == ui_->szerzo && event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            run([&] { desk_->leaveAuthor(); });
    }
    return ModuleWindow::eventFilter(watched, event);
}

} // namespace kodrix
