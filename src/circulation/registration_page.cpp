/*
 * A Qt widget page that shows RegistrationDesk's view and passes widget events to it. Every event
 * goes through run(): it hands the desk what is typed, runs the command under guarded with the
 * dialogs, and renders the new view. rendering_ is set while render and fillLists write the
 * widgets, so the change signals they fire are not taken as edits or AV clicks. The fields in
 * leaveChecked get an event filter, whose focus-out runs the desk's fieldLeft. The workplace field
 * may be swapped for a line edit, so widgets are looked up through field().
 */
#include "registration_page.h"

#include "katced.h"
#include "label_dialog.h"
#include "shell_messages.h"
#include "shown_reader.h"
#include "ui_registration_page.h"
#include "value_text.h"

#include <QFocusEvent>
#include <QFormLayout>

namespace kodrix::circulation {

namespace {

const QString kNeme = QStringLiteral("neme");

// The form fields whose leaving runs a check or a lookup.
const QStringList &leaveChecked() {
    // Each entry is a column name that field() resolves to a widget. The filter is installed on
    // that widget and the focus-out is matched against it.
    static const QStringList columns = {QStringLiteral("nev"),     QStringLiteral("vonalkod"),
                                        QStringLiteral("email"),   QStringLiteral("allvaros"),
                                        QStringLiteral("allirsz"), QStringLiteral("idvaros"),
                                        QStringLiteral("idirsz"),  QStringLiteral("kat")};
    return columns;
}

} // namespace

RegistrationPage::RegistrationPage(AppContext &app, CirculationContext &ctx, ShownReader &reader,
                                   QWidget *parent)
    : CirculationPage(app, ctx, reader, parent), ui(std::make_unique<Ui::RegistrationPage>()),
      desk_(std::make_unique<RegistrationDesk>(ctx, reader)) {
    ui->setupUi(this);
    // workplace_ starts as the designer's combo box and is replaced only by makeWorkplaceText.
    workplace_ = ui->mhely;
    ui->searchBy->addItems(searchChoices());
    ui->searchBy->setAccessibleName(QStringLiteral("Keresés szempontja"));
    ui->searchText->setAccessibleName(QStringLiteral("Keresendő"));
    ui->megj->setAccessibleName(QStringLiteral("Megjegyzés"));

    connect(ui->searchButton, &QPushButton::clicked, this, &RegistrationPage::searchReader);
    connect(ui->searchText, &QLineEdit::returnPressed, this, &RegistrationPage::searchReader);
    connect(ui->previousButton, &QPushButton::clicked, this, &RegistrationPage::previousReader);
    connect(ui->nextButton, &QPushButton::clicked, this, &RegistrationPage::nextReader);
    connect(ui->newButton, &QPushButton::clicked, this, &RegistrationPage::newReader);
    connect(ui->saveButton, &QPushButton::clicked, this, &RegistrationPage::saveReader);
    connect(ui->printButton, &QPushButton::clicked, this, &RegistrationPage::printReader);
    connect(ui->cardButton, &QPushButton::clicked, this, &RegistrationPage::printReaderCard);
    connect(ui->registerButton, &QPushButton::clicked, this, &RegistrationPage::registerReader);
    connect(ui->deleteButton, &QPushButton::clicked, this, &RegistrationPage::deleteReader);
    connect(ui->avButton, &QPushButton::clicked, this, &RegistrationPage::registerAv);
    connect(ui->emailListButton, &QPushButton::clicked, this, &RegistrationPage::generateEmailList);
    connect(ui->helpButton, &QPushButton::clicked, this, &RegistrationPage::showHelp);
    connect(ui->closeButton, &QPushButton::clicked, this, &RegistrationPage::closeWindow);

    // The e-mail address is always lower case, as it is typed.
    connect(ui->email, &QLineEdit::textEdited, this, [this](const QString &typed) {
        const QString lower = typed.toLower();
        if (lower == typed) return;
        // setText moves the cursor to the end, so its position is restored. setText does not emit
        // textEdited, so this does not run again.
        const int cursor = ui->email->cursorPosition();
        ui->email->setText(lower);
        ui->email->setCursorPosition(cursor);
    });

    // Any change of a reader field makes the reader savable again.
    for (QLineEdit *e : ui->readerForm->findChildren<QLineEdit *>())
        connect(e, &QLineEdit::textEdited, this, &RegistrationPage::formEdited);
    for (QComboBox *c : ui->readerForm->findChildren<QComboBox *>())
        connect(c, &QComboBox::currentTextChanged, this, &RegistrationPage::formEdited);
    for (QAbstractButton *b : ui->readerForm->findChildren<QAbstractButton *>())
        if (b != ui->av) connect(b, &QAbstractButton::toggled, this, &RegistrationPage::formEdited);
    // The boxes act on their state, however it changed: mouse, Space or assistive technology.
    connect(ui->av, &QCheckBox::toggled, this, [this] {
        if (!rendering_) avClicked();
    });
    connect(ui->megj, &QPlainTextEdit::textChanged, this, &RegistrationPage::formEdited);

    for (const QString &column : leaveChecked())
        field(column)->installEventFilter(this);

    // Changes of the shown reader made on any page reach the desk.
    connect(&reader_, &ShownReader::changed, this, &RegistrationPage::readerChanged);
    connect(&reader_, &ShownReader::shown, this, &RegistrationPage::readerShown);
    // The first render shows the default view before start() fills the lists.
    render(desk_->view());
}

RegistrationPage::~RegistrationPage() = default;

void RegistrationPage::start() {
    // The lists are filled before start(), so the following render finds the values among the
    // combo items.
    fillLists(desk_->lists());
    desk_->start();
    render(desk_->view());
}

template <typename F> void RegistrationPage::run(F &&command) {
    guarded(ctx_.dialogs, [&] {
        // What is typed is taken inside the guarded call, just before the command. The render runs
        // after the guarded call finishes.
        desk_->take(typed());
        command();
    });
    render(desk_->view());
}

RegistrationInput RegistrationPage::typed() const {
    RegistrationInput in;
    // An empty choice list gives index -1, which is clamped to 0, the first choice.
    in.searchBy = static_cast<SearchBy>(std::max(0, ui->searchBy->currentIndex()));
    in.searchText = ui->searchText->text();
    for (const QString &column : formColumns())
        in.form.insert(column, text(column));
    return in;
}

void RegistrationPage::render(const RegistrationView &v) {
    rendering_ = true;
    // The search text is written only when it differs, so the cursor in it is not disturbed.
    if (ui->searchText->text() != v.searchText) ui->searchText->setText(v.searchText);
    for (auto it = v.form.begin(); it != v.form.end(); ++it)
        setText(it.key(), it.value());
    ui->id->setText(v.id);
    ui->regdatum->setText(v.regdatum);
    ui->beirdatum->setText(v.beirdatum);
    ui->kvtaros->setText(v.kvtaros);
    ui->dij->setText(v.fee);
    ui->count->setText(v.count);
    ui->readerForm->setEnabled(v.formEnabled);

    const RegistrationDesk::Commands &can = v.commands;
    ui->previousButton->setEnabled(can.previous);
    ui->nextButton->setEnabled(can.next);
    ui->newButton->setEnabled(can.newReader);
    ui->saveButton->setEnabled(can.save);
    ui->printButton->setEnabled(can.print);
    ui->cardButton->setEnabled(can.print);
    ui->registerButton->setEnabled(can.registerYear);
    ui->deleteButton->setEnabled(can.remove);
    ui->avButton->setEnabled(can.registerAv);
    // rendering_ is cleared before the cursor moves, so a focus-out caused by setFocus does run
    // the leave check.
    rendering_ = false;

    // Moving the cursor leaves a field: its check runs as when the librarian leaves it.
    switch (v.focus) {
    case RegistrationDesk::Focus::None:
        break;
    case RegistrationDesk::Focus::SearchChoice:
        ui->searchBy->setFocus();
        break;
    case RegistrationDesk::Focus::SearchText:
        ui->searchText->setFocus();
        break;
    case RegistrationDesk::Focus::Field:
        if (QWidget *w = field(v.focusColumn)) w->setFocus();
        break;
    }
}

void RegistrationPage::fillLists(const RegistrationDesk::Lists &lists) {
    rendering_ = true;
    ui->kat->clear();
    // The leading empty item lets the category be blank, and categoryLeft treats a blank category
    // as none.
    ui->kat->addItem(QString());
    ui->kat->addItems(lists.categories);
    ui->fogl->clear();
    ui->fogl->addItems(lists.occupations);
    // With no workplaces, the combo is replaced by a line edit. Otherwise the workplaces are added
    // to the combo.
    if (lists.workplaces.isEmpty())
        makeWorkplaceText();
    else if (auto *c = qobject_cast<QComboBox *>(workplace_))
        c->addItems(lists.workplaces);
    rendering_ = false;
}

void RegistrationPage::makeWorkplaceText() {
    // With no workplaces listed the field is a plain text field.
    auto *edit = new QLineEdit(ui->readerForm);
    edit->setObjectName(QStringLiteral("mhely"));
    // The layout swaps the widget in place, the label is pointed at the new field, and the combo
    // is deleted. After this, workplace_ is the only handle to the field.
    ui->membershipForm->replaceWidget(ui->mhely, edit);
    ui->lbl_mhely->setBuddy(edit);
    delete ui->mhely;
    ui->mhely = nullptr;
    workplace_ = edit;
    connect(edit, &QLineEdit::textEdited, this, &RegistrationPage::formEdited);
    // The tab order keeps the new field between the occupation and oszt1.
    setTabOrder(ui->fogl, edit);
    setTabOrder(edit, ui->oszt1);
}

QWidget *RegistrationPage::field(const QString &name) const {
    if (name == QLatin1String("mhely")) return workplace_;
    // The sex maps to its f button, so focus and the leave filter go to that button.
    if (name == kNeme) return ui->nemeF;
    return findChild<QWidget *>(name);
}

QString RegistrationPage::text(const QString &column) const {
    if (column == kNeme) {
        // Gives "f", "n", or an empty text when neither button is checked.
        if (ui->nemeF->isChecked()) return QStringLiteral("f");
        if (ui->nemeN->isChecked()) return QStringLiteral("n");
        return QString();
    }
    QWidget *w = field(column);
    if (auto *e = qobject_cast<QLineEdit *>(w)) return e->text();
    if (auto *c = qobject_cast<QComboBox *>(w)) return c->currentText();
    if (auto *p = qobject_cast<QPlainTextEdit *>(w)) return p->toPlainText();
    if (auto *b = qobject_cast<QCheckBox *>(w)) return db::flagText(b->isChecked());
    return QString();
}

// Shows a value in the field of its column, unless the field holds it already.
void RegistrationPage::setText(const QString &column, const QString &value) {
    // Skipping equal values avoids needless change signals and cursor jumps.
    if (text(column) == value) return;
    if (column == kNeme) {
        // Neither button is checked for a reader whose sex is not given.
        ui->nemeF->setAutoExclusive(false);
        ui->nemeN->setAutoExclusive(false);
        ui->nemeF->setChecked(value == QLatin1String("f"));
        ui->nemeN->setChecked(value == QLatin1String("n"));
        ui->nemeF->setAutoExclusive(true);
        ui->nemeN->setAutoExclusive(true);
        return;
    }
    QWidget *w = field(column);
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        e->setText(value);
        // The cursor goes to the start, so a long value shows from its beginning.
        e->setCursorPosition(0);
    } else if (auto *c = qobject_cast<QComboBox *>(w)) {
        if (c->isEditable()) {
            c->setCurrentText(value);
        } else {
            // A category no longer listed is still shown.
            if (c->findText(value) < 0) c->addItem(value);
            // A non-editable combo gets the value added when it is missing, and then selects it.
            c->setCurrentIndex(c->findText(value));
        }
    } else if (auto *p = qobject_cast<QPlainTextEdit *>(w)) {
        p->setPlainText(value);
    } else if (auto *b = qobject_cast<QCheckBox *>(w)) {
        // The box is ticked only for "i".
        b->setChecked(value == QLatin1String("i"));
    }
}

bool RegistrationPage::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusOut && !rendering_) {
        // A box or a list popping up is not leaving the field.
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // Any other reason counts as leaving, and fieldLeft runs for the column of the watched
        // widget.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            for (const QString &column : leaveChecked())
                if (field(column) == watched) run([&] { desk_->fieldLeft(column); });
        }
    }
    // The event is always passed on, never consumed.
    return QWidget::eventFilter(watched, event);
}

bool RegistrationPage::saveForClose() {
    saveReader();
    // If save refused after an edit, the edited mark remains and closing is held back. When
    // nothing was edited, a refused save still lets the window close.
    return !desk_->hasUnsavedEdits();
}

void RegistrationPage::openCard(const QStringList &lines) {
    // No card window opens when there are no lines.
    if (lines.isEmpty()) return;
    auto *card = new Tkatced(app_);
    card->appendLines(lines);
    app_.shell.openWindow(QStringLiteral("katced"), card);
}

void RegistrationPage::readerChanged() {
    run([&] { desk_->readerChanged(); });
}

void RegistrationPage::readerShown() {
    run([&] { desk_->readerShown(); });
}

void RegistrationPage::formEdited() {
    if (!rendering_) run([&] { desk_->edited(); });
}

void RegistrationPage::avClicked() {
    run([&] { desk_->avClicked(); });
}

void RegistrationPage::searchReader() {
    run([&] { desk_->find(); });
}

void RegistrationPage::previousReader() {
    run([&] { desk_->previous(); });
}

void RegistrationPage::nextReader() {
    run([&] { desk_->next(); });
}

void RegistrationPage::newReader() {
    run([&] { desk_->newReader(); });
}

void RegistrationPage::saveReader() {
    run([&] { desk_->save(); });
}

void RegistrationPage::registerReader() {
    run([&] { desk_->registerForYear(); });
}

void RegistrationPage::registerAv() {
    run([&] { desk_->registerForAv(); });
}

void RegistrationPage::deleteReader() {
    run([&] { desk_->remove(); });
}

void RegistrationPage::printReader() {
    run([&] { openCard(desk_->cardLines()); });
}

void RegistrationPage::printReaderCard() {
    run([&] {
        // A reader card is printed only for stored readers.
        if (!reader_.isStored()) return;
        if (reader_.barcode().isEmpty()) {
            // Without a barcode, the message names the barcode a registered member would get now;
            // nothing is stored.
            ctx_.dialogs.message(msg::kReaderCardNoBarcode.arg(desk_->nextMemberBarcode()));
            return;
        }
        printLabels(app_, labels::LabelKind::ReaderCard, labels::readerItems(ctx_.db, reader_.id()),
                    this);
    });
}

void RegistrationPage::generateEmailList() {
    run([&] { desk_->generateEmailList(); });
}

void RegistrationPage::showHelp() {
    run([&] { desk_->showHelp(); });
}

} // namespace kodrix::circulation
