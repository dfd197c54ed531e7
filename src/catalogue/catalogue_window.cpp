/*
 * Base of the cataloguing windows: it owns the copy desk and the record desk built on it, turns
 * user actions into desk commands and turns the desks' views back into widgets. A subclass builds
 * its form, then calls bindDescription() with the description page and afterwards finishSetup()
 * with the tab pages; finishSetup relies on the record form and search field bound first. Every
 * command goes through run(), which guards it and then redraws both pages unless a redraw is
 * already under way. render() copies a CatalogueView into the widgets and rebuilds the form and
 * genre list only when their revision numbers change.
 */
#include "catalogue_window.h"

#include "catalogue_frame.h"
#include "copies_desk.h"
#include "field_text.h"
#include "function_key_filter.h"
#include "function_keys.h"
#include "kat_kv_copies.h"
#include "katced.h"
#include "length_limit.h"
#include "record_form.h"
#include "schema_tables.h"
#include "vocabulary.h"
#include "wheel_guard.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace kodrix {

namespace {
// Looks a widget up by object name. Debug builds stop at a missing name, while release builds
// return null.
template <typename T> T *child(QWidget *page, const char *name) {
    T *found = page->findChild<T *>(QString::fromLatin1(name));
    Q_ASSERT_X(found, "CatalogueWindow", name);
    return found;
}
} // namespace

// copiesDesk_ is declared before desk_, so it is built first and desk_ can take a reference to it.
CatalogueWindow::CatalogueWindow(AppContext &context, const QString &documentType, QWidget *parent)
    : ModuleWindow(parent), ctx_(context), type_(documentType),
      copiesDesk_(
          std::make_unique<CopiesDesk>(ctx_.db, ctx_.clock, ctx_.dialogs, ctx_.session, type_)),
      desk_(std::make_unique<CatalogueDesk>(ctx_.db, ctx_.clock, ctx_.dialogs, ctx_.session, type_,
                                            *copiesDesk_)) {
    const CatalogueVariant variant = catalogueVariant(type_);
    setProperty("tag", variant.tag);
    setProperty("documentType", type_);
    setWindowTitle(variant.caption);
    setWindowState(Qt::WindowMaximized);
    // The copies page's signals are connected later, in finishSetup().
    copiesPage_ = new KatkvCopiesPage(ctx_, *copiesDesk_);
}

CatalogueWindow::~CatalogueWindow() = default;

void CatalogueWindow::bindDescription(QWidget *page, const QStringList &columns,
                                      QComboBox *genres) {
    page_ = page;
    page->setObjectName(QStringLiteral("descriptionPage"));
    recordForm_ = new RecordForm(page, columns, this);
    genres_ = genres;
    search_ = child<QLineEdit>(page, "kereses");
    author_ = child<QLineEdit>(page, "szerzo");
    searchMode_ = child<QComboBox>(page, "searchMode");
    inPerson_ = child<QComboBox>(page, "szemtest");
    created_ = child<QLabel>(page, "stampCreated");
    modified_ = child<QLabel>(page, "stampModified");
    count_ = child<QLabel>(page, "darab");
    copiesFound_ = child<QLabel>(page, "foundCopies");
    copySaved_ = child<QLabel>(page, "copySaved");
    save_ = child<QPushButton>(page, "saveRecordButton");
    auto *language = child<QComboBox>(page, "nyelv");
    language->addItems(vocab::languages());
    language->lineEdit()->setMaxLength(
        db::columnWidth(QStringLiteral("konyv"), QStringLiteral("nyelv")));
    typeInCapitals(child<QLineEdit>(page, "raktj"));

    // Each button runs the named desk method through run(), so every click is guarded and followed
    // by a redraw.
    const std::pair<const char *, void (CatalogueDesk::*)()> commands[] = {
        {"findButton", &CatalogueDesk::find},
        {"previousRecordButton", &CatalogueDesk::previous},
        {"nextRecordButton", &CatalogueDesk::next},
        {"newRecordButton", &CatalogueDesk::newRecord},
        {"saveRecordButton", &CatalogueDesk::saveRecord},
        {"copyRecordButton", &CatalogueDesk::copyRecord},
        {"appendReferenceButton", &CatalogueDesk::appendReference},
        {"shelfMarkButton", &CatalogueDesk::computeShelfMark}};
    for (const auto &[name, command] : commands)
        connect(child<QPushButton>(page, name), &QPushButton::clicked, this,
                [this, command] { run([&] { (desk_.get()->*command)(); }); });
    connect(search_, &QLineEdit::returnPressed, this, [this] { run([&] { desk_->find(); }); });
    connect(child<QPushButton>(page, "printCardButton"), &QPushButton::clicked, this,
            &CatalogueWindow::printCard);
    connect(child<QPushButton>(page, "closeButton"), &QPushButton::clicked, this, &QWidget::close);
    // The author field's focus loss is handled in eventFilter().
    author_->installEventFilter(this);

    // What is typed goes to the desk as it is typed.
    connect(recordForm_, &RecordForm::edited, this, [this](const QString &column) {
        // Each edit passes the field's whole current text, not only the change.
        run([&] { desk_->edit(column, recordForm_->text(column)); });
    });
    connect(inPerson_, &QComboBox::currentIndexChanged, this,
            [this](int index) { run([&] { desk_->setInPerson(index == 1); }); });
    connect(search_, &QLineEdit::textChanged, this,
            [this](const QString &t) { run([&] { desk_->typeSearch(t); }); });
    connect(searchMode_, &QComboBox::currentIndexChanged, this,
            [this](int index) { run([&] { desk_->chooseSearchMode(index); }); });
}

// bindDescription() must have run first, because this reads recordForm_ and search_.
void CatalogueWindow::finishSetup(QTabWidget *pages) {
    pages_ = pages;
    // The function keys of kodrix.ini; a missing file leaves them empty.
    if (const auto keys = function_keys::read(function_keys::filePath(ctx_.workDir)))
        ctx_.session.functionKeys = *keys;
    FunctionKeyFilter::install(this, ctx_.session.functionKeys);
    // Every entry field takes no more than its column holds.
    for (const QString &column : recordForm_->columns())
        limitLength(recordForm_->field(column), db::columnWidth(QStringLiteral("konyv"), column));

    connect(copiesPage_, &KatkvCopiesPage::copyStarted, this,
            [this] { run([&] { desk_->copyStarted(); }); });
    connect(copiesPage_, &KatkvCopiesPage::closeRequested, this, &QWidget::close);
    connect(copiesPage_, &KatkvCopiesPage::recordDeleted, this,
            [this] { run([&] { desk_->recordDeleted(); }); });
    // run() draws both pages after the desk opens, so the window shows its first state.
    run([&] { desk_->open(); });
    // Closing with a typed record or copy asks first.
    guardClose(
        ctx_.dialogs, [this] { return desk_->hasTypedChanges(); },
        [this] {
            // saved stays false unless saveTyped() completes and returns true; only then does the
            // close go ahead.
            bool saved = false;
            run([&] { saved = desk_->saveTyped(); });
            return saved;
        });
    // Focus given to the window goes on to the search field.
    setFocusProxy(search_);
    guardWheel(this);
}

void CatalogueWindow::renderAll() {
    render(desk_->view());
    copiesPage_->render(copiesDesk_->view());
}

void CatalogueWindow::render(const CatalogueView &v) {
    // While this is set, the signals that filling the widgets emits still reach the desk, but they
    // trigger no nested renderAll().
    rendering_ = true;
    // The genre list is rebuilt only when the lists revision changes, so ordinary redraws leave it
    // untouched.
    if (v.listsRevision != shownLists_) {
        shownLists_ = v.listsRevision;
        showItems(genres_, v.genres);
    }
    // A new revision reloads the whole form. Otherwise each field's text is only updated through
    // showText().
    if (v.revision != shownRevision_) {
        shownRevision_ = v.revision;
        recordForm_->show(v.fields);
    } else {
        for (const QString &column : recordForm_->columns())
            showText(recordForm_->field(column), v.fields.value(column).toString());
    }
    inPerson_->setCurrentIndex(v.inPerson ? 1 : 0);
    idField_->setText(v.id);
    created_->setText(v.created);
    modified_->setText(v.modified);
    setProperty("newRecord", v.newRecord);
    showText(search_, v.search);
    searchMode_->setCurrentIndex(v.searchMode);
    count_->setText(v.count);
    copiesFound_->setText(v.copiesFound);
    copySaved_->setVisible(v.copySaved);
    save_->setEnabled(v.commands.save);
    // Subclasses draw their own fields here, while rendering_ is still set.
    renderMore(v);
    const std::pair<CatalogueDesk::Focus, const char *> targets[] = {
        {CatalogueDesk::Focus::Search, "kereses"},
        {CatalogueDesk::Focus::ClassMark, "szakj"},
        {CatalogueDesk::Focus::Title, "fc"},
        {CatalogueDesk::Focus::Price, "ar"}};
    // Only the four listed focus values move the cursor; any other value leaves focus where it is.
    for (const auto &[focus, name] : targets)
        if (v.focus == focus) child<QWidget>(page_, name)->setFocus();
    rendering_ = false;
}

void CatalogueWindow::printCard() {
    std::optional<QStringList> card;
    run([&] { card = desk_->card(); });
    // When the desk gives no card, no editor opens.
    if (!card) return;
    auto *editor = new Tkatced(ctx_);
    editor->appendLines(*card);
    ctx_.shell.openWindow(QStringLiteral("katced"), editor);
}

bool CatalogueWindow::eventFilter(QObject *watched, QEvent *event) {
    if (watched == author_ && event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // Leaving the author with no shelf mark yet computes one.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            run([&] { desk_->leaveAuthor(); });
    }
    return ModuleWindow::eventFilter(watched, event);
}

} // namespace kodrix
