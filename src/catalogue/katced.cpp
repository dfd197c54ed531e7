/*
 * Opens a rich-text editor window with a menu bar and a toolbar that share the same slots. File
 * operations, character counting and cutting to width go to a CardDesk that works on the editor's
 * own QTextDocument. Each of these runs through run, which calls the desk and then sets the window
 * title from its view. Character formatting, alignment, lists and indent are applied to the editor
 * directly and do not pass through the desk.
 */
#include "katced.h"

#include <QAction>
#include <QFontDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QSlider>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextList>
#include <QToolBar>
#include <QVBoxLayout>

namespace kodrix {

// desk_ receives the editor's document, so editor_ must already exist when desk_ is built; the
// desk then works on the same text the user sees.
Tkatced::Tkatced(AppContext &context, QWidget *parent)
    : ModuleWindow(parent), ctx_(context), editor_(new QTextEdit(this)), size_(new QSpinBox(this)),
      indent_(new QSlider(Qt::Horizontal, this)),
      desk_(std::make_unique<CardDesk>(context.dialogs, context.workDir, *editor_->document())) {
    setObjectName(QStringLiteral("Tkatced"));
    editor_->setObjectName(QStringLiteral("editor"));
    editor_->setAcceptRichText(true);
    editor_->setAccessibleName(QStringLiteral("Cédula szövege"));
    // The default size of 10 points matches the size spin box's starting value set below.
    QFont font = editor_->font();
    font.setPointSize(10);
    editor_->document()->setDefaultFont(font);

    // Each action is also added to the window itself. With the context set below, its shortcut
    // works only while focus is in this window or its children.
    const auto action = [this](const QString &name, const QString &text, const QKeySequence &key,
                               auto slot) {
        auto *a = new QAction(text, this);
        a->setObjectName(name);
        if (!key.isEmpty()) a->setShortcut(key);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(a, &QAction::triggered, this, slot);
        addAction(a);
        return a;
    };
    auto *menus = new QMenuBar(this);
    // A non-native bar stays inside the window, where the layout installs it as the menu bar.
    menus->setNativeMenuBar(false);
    QMenu *file = menus->addMenu(QStringLiteral("&File"));
    file->addAction(action(QStringLiteral("newAction"), QStringLiteral("&Új dokumentum"),
                           QKeySequence(QStringLiteral("Ctrl+N")), [this] { newDocument(); }));
    file->addAction(action(QStringLiteral("openAction"), QStringLiteral("&Megnyitás..."),
                           QKeySequence(QStringLiteral("Ctrl+O")), [this] { openDocument(); }));
    file->addAction(action(QStringLiteral("saveAction"), QStringLiteral("&Mentés"),
                           QKeySequence(QStringLiteral("Ctrl+S")), [this] { save(); }));
    file->addAction(action(QStringLiteral("saveAsAction"), QStringLiteral("Mentés másként..."), {},
                           [this] { saveAs(); }));
    file->addAction(action(QStringLiteral("printerSetupAction"),
                           QStringLiteral("Nyomtató beállítás"), {}, [this] { printerSetup(); }));
    file->addAction(action(QStringLiteral("printAction"), QStringLiteral("&Nyomtatás"),
                           QKeySequence(QStringLiteral("Ctrl+P")), [this] { print(); }));
    file->addAction(
        action(QStringLiteral("quitAction"), QStringLiteral("Kilépés"), {}, [this] { close(); }));
    QMenu *edit = menus->addMenu(QStringLiteral("&Szerkesztés"));
    edit->addAction(action(QStringLiteral("cutAction"), QStringLiteral("Kivágás"),
                           QKeySequence(QStringLiteral("Ctrl+X")), [this] { editor_->cut(); }));
    edit->addAction(action(QStringLiteral("copyAction"), QStringLiteral("Másolás"),
                           QKeySequence(QStringLiteral("Ctrl+C")), [this] { editor_->copy(); }));
    edit->addAction(action(QStringLiteral("pasteAction"), QStringLiteral("Beillesztés"),
                           QKeySequence(QStringLiteral("Ctrl+V")), [this] { editor_->paste(); }));
    edit->addAction(action(QStringLiteral("countAction"), QStringLiteral("Karakterek száma"), {},
                           [this] { countCharacters(); }));
    edit->addAction(action(QStringLiteral("fontAction"), QStringLiteral("Betűtípus..."), {},
                           [this] { chooseFont(); }));

    auto *tools = new QToolBar(this);
    indent_->setObjectName(QStringLiteral("indent"));
    indent_->setRange(0, 20);
    indent_->setToolTip(QStringLiteral("Bal margó: behúzás"));
    indent_->setAccessibleName(QStringLiteral("Bal margó: behúzás"));
    tools->addWidget(indent_);
    // tool captures the local tools by reference, so it can only be used in this constructor.
    // Checkable tools pass their new checked state to the slot.
    const auto tool = [&](const QString &hint, auto slot, bool checkable = false) {
        QAction *a = tools->addAction(hint, this, slot);
        a->setToolTip(hint);
        a->setCheckable(checkable);
        return a;
    };
    tool(QStringLiteral("Új fájl"), [this] { newDocument(); });
    tool(QStringLiteral("Megnyitás"), [this] { openDocument(); });
    tool(QStringLiteral("Mentés"), [this] { save(); });
    tool(QStringLiteral("Nyomtatás"), [this] { print(); });
    tool(QStringLiteral("Kivágás"), [this] { editor_->cut(); });
    tool(QStringLiteral("Másolás"), [this] { editor_->copy(); });
    tool(QStringLiteral("Beillesztés"), [this] { editor_->paste(); });
    tool(QStringLiteral("Visszavonás"), [this] { editor_->undo(); });
    size_->setObjectName(QStringLiteral("fontSize"));
    size_->setRange(4, 72);
    size_->setValue(10);
    size_->setToolTip(QStringLiteral("Betűméret növelése, csökkentése"));
    auto *sizeLabel = new QLabel(QStringLiteral("Betűméret"), this);
    sizeLabel->setBuddy(size_);
    tools->addWidget(sizeLabel);
    tools->addWidget(size_);
    // Each toggle builds a format with only one property set, so merging it keeps the text's other
    // formatting.
    tool(
        QStringLiteral("Félkövér"),
        [this](bool on) {
            setCharFormat(
                [on](QTextCharFormat &f) { f.setFontWeight(on ? QFont::Bold : QFont::Normal); });
        },
        true);
    tool(
        QStringLiteral("Dőlt"),
        [this](bool on) { setCharFormat([on](QTextCharFormat &f) { f.setFontItalic(on); }); },
        true);
    tool(
        QStringLiteral("Aláhúzás"),
        [this](bool on) { setCharFormat([on](QTextCharFormat &f) { f.setFontUnderline(on); }); },
        true);
    tool(QStringLiteral("Balra igazít"), [this] { editor_->setAlignment(Qt::AlignLeft); });
    tool(QStringLiteral("Középre"), [this] { editor_->setAlignment(Qt::AlignHCenter); });
    tool(QStringLiteral("Jobbra igazít"), [this] { editor_->setAlignment(Qt::AlignRight); });
    // Toggles a disc bullet list. A block already in a list is taken out of it, and any other
    // block starts a new list.
    tool(QStringLiteral("Bekezdés"), [this] {
        QTextCursor c = editor_->textCursor();
        if (QTextList *list = c.currentList())
            list->remove(c.block());
        else
            c.createList(QTextListFormat::ListDisc);
    });
    tool(QStringLiteral("Katalógus cédula méret"), [this] { cutToCardWidth(); });

    // Sizes range from 4 to 72 points, and each change is merged like the toggles above.
    connect(size_, &QSpinBox::valueChanged, this, [this](int pt) {
        setCharFormat([pt](QTextCharFormat &f) { f.setFontPointSize(pt); });
    });
    // The slider's 0..20 steps become a first-line indent of ten times the step, so position 7
    // gives 70. textCursor returns a copy, but setting a block format through that copy still
    // changes the document.
    connect(indent_, &QSlider::valueChanged, this, [this](int position) {
        QTextBlockFormat f = editor_->textCursor().blockFormat();
        f.setTextIndent(10 * position);
        editor_->textCursor().setBlockFormat(f);
    });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(menus);
    layout->addWidget(tools);
    layout->addWidget(editor_);
    setFocusProxy(editor_);
    render(desk_->view());
    resize(620, 480);
}

Tkatced::~Tkatced() = default;

// The command runs without a guard, and the title is redrawn after it.
template <typename F> void Tkatced::run(F &&command) {
    command();
    render(desk_->view());
}

void Tkatced::render(const CardView &view) {
    setWindowTitle(view.caption);
}

bool Tkatced::isModified() const {
    return desk_->isModified();
}

QString Tkatced::fileName() const {
    return desk_->view().fileName;
}

// After the desk appends the lines, the cursor moves to the start of the text.
void Tkatced::appendLines(const QStringList &lines) {
    desk_->appendLines(lines);
    editor_->moveCursor(QTextCursor::Start);
}

// Merges the single-property format into the selection when there is one. Otherwise it merges into
// the format for the next typed characters, so toggling bold with no selection affects only what
// is typed next.
void Tkatced::setCharFormat(const std::function<void(QTextCharFormat &)> &change) {
    QTextCharFormat f;
    change(f);
    QTextCursor c = editor_->textCursor();
    if (c.hasSelection())
        c.mergeCharFormat(f);
    else
        editor_->mergeCurrentCharFormat(f);
}

void Tkatced::newDocument() {
    run([&] { desk_->newDocument(); });
}

void Tkatced::openDocument() {
    run([&] { desk_->openDocument(); });
}

// Returns the desk's result, so callers can tell whether the document was saved. The result is
// false if the command never set it.
bool Tkatced::save() {
    bool saved = false;
    run([&] { saved = desk_->save(); });
    return saved;
}

bool Tkatced::saveAs() {
    bool saved = false;
    run([&] { saved = desk_->saveAs(); });
    return saved;
}

// Prints the editor's document under the desk's document name; a cancelled dialog prints nothing.
void Tkatced::print() {
    QPrinter printer;
    printer.setDocName(desk_->documentName());
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    editor_->document()->print(&printer);
}

void Tkatced::printerSetup() {
    QPrinter printer;
    QPageSetupDialog dialog(&printer, this);
    dialog.exec();
}

void Tkatced::countCharacters() {
    run([&] { desk_->countCharacters(); });
}

void Tkatced::cutToCardWidth() {
    run([&] { desk_->cutToCardWidth(); });
}

// The chosen font replaces the whole font of the selection or of the next typed text; a cancelled
// dialog changes nothing.
void Tkatced::chooseFont() {
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, editor_->currentFont(), this);
    if (ok) setCharFormat([&font](QTextCharFormat &f) { f.setFont(font); });
}

} // namespace kodrix
