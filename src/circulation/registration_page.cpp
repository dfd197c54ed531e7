#include "registration_page.h"

#include "dialogs.h"
#include "email_list.h"
#include "katced.h"
#include "registration.h"
#include "shown_reader.h"
#include "ui_registration_page.h"

#include <QFocusEvent>
#include <QFormLayout>

namespace kodrix::circulation {

namespace {

const QString kNeme = QStringLiteral("neme");

// The form fields whose leaving runs a check or a lookup.
const QStringList &leaveChecked() {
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
      logic_(std::make_unique<Registration>(ctx, reader)) {
    ui->setupUi(this);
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
    connect(ui->registerButton, &QPushButton::clicked, this, &RegistrationPage::registerReader);
    connect(ui->deleteButton, &QPushButton::clicked, this, &RegistrationPage::deleteReader);
    connect(ui->avButton, &QPushButton::clicked, this, &RegistrationPage::registerAv);
    connect(ui->emailListButton, &QPushButton::clicked, this, &RegistrationPage::generateEmailList);
    connect(ui->helpButton, &QPushButton::clicked, this, &RegistrationPage::showHelp);
    connect(ui->closeButton, &QPushButton::clicked, this, &RegistrationPage::closeWindow);
    connect(ui->av, &QCheckBox::clicked, this, &RegistrationPage::avClicked);

    // The e-mail address is always lower case, as it is typed.
    connect(ui->email, &QLineEdit::textEdited, this, [this](const QString &typed) {
        const QString lower = typed.toLower();
        if (lower == typed) return;
        const int cursor = ui->email->cursorPosition();
        ui->email->setText(lower);
        ui->email->setCursorPosition(cursor);
    });

    // Any change of a reader field makes the reader savable again.
    for (QLineEdit *e : ui->readerForm->findChildren<QLineEdit *>())
        connect(e, &QLineEdit::textEdited, this, &RegistrationPage::markChanged);
    for (QComboBox *c : ui->readerForm->findChildren<QComboBox *>())
        connect(c, &QComboBox::currentTextChanged, this, &RegistrationPage::markChanged);
    for (QAbstractButton *b : ui->readerForm->findChildren<QAbstractButton *>())
        connect(b, &QAbstractButton::clicked, this, &RegistrationPage::markChanged);
    connect(ui->megj, &QPlainTextEdit::textChanged, this, &RegistrationPage::markChanged);

    for (const QString &column : leaveChecked())
        field(column)->installEventFilter(this);

    connect(&reader_, &ShownReader::changed, this, &RegistrationPage::readerChanged);
    connect(&reader_, &ShownReader::shown, this, &RegistrationPage::readerShown);
    for (QPushButton *b : {ui->saveButton, ui->deleteButton, ui->registerButton, ui->printButton,
                           ui->avButton, ui->previousButton, ui->nextButton})
        b->setEnabled(false);
    readerChanged();
}

RegistrationPage::~RegistrationPage() = default;

void RegistrationPage::start() {
    filling_ = true;
    ui->kat->clear();
    ui->kat->addItem(QString());
    ui->kat->addItems(logic_->categories());
    ui->fogl->clear();
    ui->fogl->addItems(logic_->occupations());
    const QStringList workplaces = logic_->workplaces();
    if (workplaces.isEmpty())
        makeWorkplaceText();
    else if (auto *c = qobject_cast<QComboBox *>(workplace_))
        c->addItems(workplaces);
    filling_ = false;
    ctx_.readSettings();
    ui->searchText->clear();
    refreshCount();
    readerChanged();
}

void RegistrationPage::makeWorkplaceText() {
    // With no workplaces listed the field is a plain text field.
    auto *edit = new QLineEdit(ui->readerForm);
    edit->setObjectName(QStringLiteral("mhely"));
    ui->membershipForm->replaceWidget(ui->mhely, edit);
    ui->lbl_mhely->setBuddy(edit);
    delete ui->mhely;
    ui->mhely = nullptr;
    workplace_ = edit;
    connect(edit, &QLineEdit::textEdited, this, &RegistrationPage::markChanged);
    setTabOrder(ui->fogl, edit);
    setTabOrder(edit, ui->oszt1);
}

QWidget *RegistrationPage::field(const QString &name) const {
    if (name == QLatin1String("mhely")) return workplace_;
    if (name == kNeme) return ui->nemeF;
    return findChild<QWidget *>(name);
}

QComboBox *RegistrationPage::searchChoice() const {
    return ui->searchBy;
}
QLineEdit *RegistrationPage::searchField() const {
    return ui->searchText;
}

QString RegistrationPage::text(const QString &column) const {
    if (column == kNeme) {
        if (ui->nemeF->isChecked()) return QStringLiteral("f");
        if (ui->nemeN->isChecked()) return QStringLiteral("n");
        return QString();
    }
    QWidget *w = field(column);
    if (auto *e = qobject_cast<QLineEdit *>(w)) return e->text();
    if (auto *c = qobject_cast<QComboBox *>(w)) return c->currentText();
    if (auto *p = qobject_cast<QPlainTextEdit *>(w)) return p->toPlainText();
    if (auto *b = qobject_cast<QCheckBox *>(w))
        return b->isChecked() ? QStringLiteral("i") : QStringLiteral("n");
    return QString();
}

void RegistrationPage::setText(const QString &column, const QString &value) {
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
        e->setCursorPosition(0);
    } else if (auto *c = qobject_cast<QComboBox *>(w)) {
        if (c->isEditable()) {
            c->setCurrentText(value);
        } else {
            // A category no longer listed is still shown.
            if (c->findText(value) < 0) c->addItem(value);
            c->setCurrentIndex(c->findText(value));
        }
    } else if (auto *p = qobject_cast<QPlainTextEdit *>(w)) {
        p->setPlainText(value);
    } else if (auto *b = qobject_cast<QCheckBox *>(w)) {
        b->setChecked(value == QLatin1String("i"));
    }
}

ReaderForm RegistrationPage::typedForm() const {
    ReaderForm form;
    for (const QString &column : formColumns())
        form.insert(column, text(column));
    return form;
}

void RegistrationPage::showForm(const ReaderForm &form) {
    for (auto it = form.begin(); it != form.end(); ++it)
        setText(it.key(), it.value());
}

void RegistrationPage::readerChanged() {
    edited_ = false;
    filling_ = true;
    const bool loaded = reader_.isLoaded();
    const Record &row = reader_.row();
    showForm(formOf(row));
    const auto date = [&](const char *column) {
        const QVariant v = row.value(QString::fromLatin1(column));
        return v.typeId() == QMetaType::QDate ? v.toDate().toString(QStringLiteral("yyyy.MM.dd"))
                                              : v.toString();
    };
    ui->id->setText(row.value(QStringLiteral("id")).toString());
    ui->regdatum->setText(date("regdatum"));
    ui->beirdatum->setText(date("beirdatum"));
    ui->kvtaros->setText(row.value(QStringLiteral("kvtaros")).toString());
    ui->dij->setText(reader_.feeText);
    ui->readerForm->setEnabled(loaded);
    ui->printButton->setEnabled(loaded);
    ui->avButton->setEnabled(loaded);
    if (!loaded) {
        ui->saveButton->setEnabled(false);
        ui->deleteButton->setEnabled(false);
        ui->registerButton->setEnabled(false);
    }
    filling_ = false;
}

void RegistrationPage::readerShown() {
    ui->saveButton->setEnabled(true);
    ui->deleteButton->setEnabled(true);
    ui->registerButton->setEnabled(true);
    ui->dij->setText(reader_.feeText);
}

void RegistrationPage::markChanged() {
    if (filling_ || !reader_.isLoaded()) return;
    edited_ = true;
    ui->saveButton->setEnabled(true);
}

bool RegistrationPage::saveForClose() {
    saveReader();
    return !edited_;
}

void RegistrationPage::refreshCount() {
    ui->count->setText(QString::number(logic_->registeredCount()));
}

void RegistrationPage::focusField(const QString &column) {
    if (QWidget *w = field(column)) w->setFocus();
}

bool RegistrationPage::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusOut && !filling_) {
        // A box or a list popping up is not leaving the field.
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            for (const QString &column : leaveChecked())
                if (field(column) == watched) fieldLeft(column);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void RegistrationPage::fieldLeft(const QString &column) {
    if (!reader_.isLoaded()) return;
    guarded(ctx_.dialogs, [&] {
        if (column == QLatin1String("nev")) {
            logic_->warnSameName(text(column));
        } else if (column == QLatin1String("vonalkod")) {
            logic_->warnSameBarcode(text(column));
        } else if (column == QLatin1String("email")) {
            if (!logic_->checkEmail(text(column))) ui->email->clear();
        } else if (column == QLatin1String("allvaros") || column == QLatin1String("idvaros")) {
            const bool first = column == QLatin1String("allvaros");
            const QString codeColumn = first ? QStringLiteral("allirsz") : QStringLiteral("idirsz");
            if (const auto code = logic_->settlementLeft(first ? 1 : 2, text(column));
                code && *code != text(codeColumn)) {
                setText(codeColumn, *code);
                markChanged();
            }
        } else if (column == QLatin1String("allirsz") || column == QLatin1String("idirsz")) {
            const bool first = column == QLatin1String("allirsz");
            logic_->postalCodeLeft(
                first ? 1 : 2, text(first ? QStringLiteral("allvaros") : QStringLiteral("idvaros")),
                text(column));
        } else if (column == QLatin1String("kat")) {
            const auto result =
                logic_->categoryLeft(text(column), text(QStringLiteral("vonalkod")));
            if (result.fee) ui->dij->setText(*result.fee);
            if (!result.barcode.isEmpty()) {
                ui->vonalkod->setText(result.barcode);
                markChanged();
            }
            if (ui->av->isChecked()) {
                ui->av->setChecked(false);
                markChanged();
            }
        }
    });
}

void RegistrationPage::avClicked() {
    guarded(ctx_.dialogs, [&] {
        if (!logic_->avAllowed(text(QStringLiteral("kat")))) ui->av->setChecked(false);
    });
}

void RegistrationPage::searchReader() {
    guarded(ctx_.dialogs, [&] {
        const int choice = std::max(0, ui->searchBy->currentIndex());
        const bool found = logic_->find(static_cast<SearchBy>(choice), ui->searchText->text());
        ui->newButton->setEnabled(true);
        if (found) {
            ui->previousButton->setEnabled(true);
            ui->nextButton->setEnabled(true);
        }
    });
}

void RegistrationPage::previousReader() {
    guarded(ctx_.dialogs, [&] { logic_->step(false); });
}

void RegistrationPage::nextReader() {
    guarded(ctx_.dialogs, [&] { logic_->step(true); });
}

void RegistrationPage::newReader() {
    guarded(ctx_.dialogs, [&] {
        logic_->newReader();
        ui->newButton->setEnabled(false);
        ui->deleteButton->setEnabled(true);
        ui->saveButton->setEnabled(true);
        ui->registerButton->setEnabled(false);
        ui->dij->clear();
        ui->nev->setFocus();
    });
}

void RegistrationPage::saveReader() {
    guarded(ctx_.dialogs, [&] {
        QString focus;
        if (!logic_->save(typedForm(), &focus)) {
            focusField(focus);
            return;
        }
        edited_ = false;
        // The pressed button is disabled: the focus goes to the search, not on to "Törlés".
        ui->searchText->setFocus();
        ui->saveButton->setEnabled(false);
        ui->searchText->clear();
        ui->newButton->setEnabled(true);
        refreshCount();
    });
}

void RegistrationPage::registerReader() {
    guarded(ctx_.dialogs, [&] {
        QString focus;
        if (logic_->registerForYear(typedForm(), &focus)) {
            ui->searchText->setFocus();
            ui->registerButton->setEnabled(false);
            refreshCount();
        } else {
            focusField(focus);
        }
    });
}

void RegistrationPage::registerAv() {
    guarded(ctx_.dialogs, [&] {
        ReaderForm form = typedForm();
        QString focus;
        if (logic_->registerForAv(form, &focus)) {
            ui->searchText->setFocus();
            ui->saveButton->setEnabled(false);
            ui->searchText->clear();
            ui->newButton->setEnabled(true);
            refreshCount();
            return;
        }
        // What the command set stays on the form for the next save.
        setText(QStringLiteral("avbeir"), form.value(QStringLiteral("avbeir")));
        setText(QStringLiteral("av"), form.value(QStringLiteral("av")));
        focusField(focus);
    });
}

void RegistrationPage::deleteReader() {
    guarded(ctx_.dialogs, [&] {
        if (logic_->removeReader()) {
            ui->dij->clear();
            ui->newButton->setEnabled(true);
            refreshCount();
        }
    });
    ui->searchText->setFocus();
}

void RegistrationPage::printReader() {
    if (!reader_.isLoaded()) return;
    guarded(ctx_.dialogs, [&] {
        auto *card = new Tkatced(app_);
        card->appendLines(logic_->printLines());
        app_.shell.openWindow(QStringLiteral("katced"), card);
    });
}

void RegistrationPage::generateEmailList() {
    guarded(ctx_.dialogs, [&] { EmailList(ctx_).generate(); });
}

void RegistrationPage::showHelp() {
    ctx_.dialogs.message(Registration::helpText());
}

} // namespace kodrix::circulation
