#include "kat_kv.h"

#include "authority_lists.h"
#include "card_text.h"
#include "command_guard.h"
#include "dialogs.h"
#include "function_key_filter.h"
#include "function_keys.h"
#include "kat_kv_copies.h"
#include "kat_kv_lists.h"
#include "katced.h"
#include "length_limit.h"
#include "library_lists.h"
#include "library_settings.h"
#include "money.h"
#include "record_form.h"
#include "schema_tables.h"
#include "shelf_mark.h"
#include "text_cut.h"
#include "ui_kat_kv_description.h"
#include "wheel_guard.h"

#include <QApplication>
#include <QFocusEvent>
#include <QScrollBar>

namespace kodrix {

namespace {

const QStringList kAuthorColumns = {"szerzo", "tft", "mt", "utalo"};

QStringList recordColumns() {
    QStringList columns = RecordStore::descriptionColumns();
    columns.removeAll(QStringLiteral("szemtest")); // a choice of two, read by its index
    return columns;
}

} // namespace

CatalogueVariant catalogueVariant(const QString &type) {
    if (type == QLatin1String("AV")) return {1, QStringLiteral("Katalogizálás: AV (video)")};
    if (type == QStringLiteral("Multimédia"))
        return {2, QStringLiteral("Katalogizálás: multimédia")};
    if (type == QLatin1String("Szakdolgozat"))
        return {4, QStringLiteral("Katalogizálás: Szakdolgozat")};
    if (type == QStringLiteral("E-könyv")) return {5, QStringLiteral("Katalogizálás: e-könyv")};
    if (type == QLatin1String("Periodika"))
        return {6, QStringLiteral("Katalogizálás: periodika: bekötött, beleltározott folyóirat")};
    return {0, QStringLiteral("Katalogizálás: könyv")};
}

Tkatkv::Tkatkv(AppContext &context, QWidget *parent)
    : ModuleWindow(parent), ctx_(context), type_(context.session.documentType),
      records_(context.db, context.clock, type_, context.session.librarianName), cursor_(records_),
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

    copiesPage_ = new KatkvCopiesPage(ctx_, type_);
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

    guarded(ctx_.dialogs, [&] { loadLists(); });
    connect(copiesPage_, &KatkvCopiesPage::copyStarted, this,
            [this] { ui_->saveRecord->setEnabled(true); });
    connect(copiesPage_, &KatkvCopiesPage::closeRequested, this, &QWidget::close);
    connect(copiesPage_, &KatkvCopiesPage::recordDeleted, this, [this] {
        cursor_.clear();
        clearRecord();
        ui_->darab->setText(QStringLiteral("0 db"));
    });
    applyVariant();
    // Closing with a typed record or copy asks first.
    guardClose(
        ctx_.dialogs, [this] { return hasTypedChanges(); }, [this] { return saveTyped(); });
    connect(pages_, &QTabWidget::currentChanged, this, &Tkatkv::pageChanged);
    clearRecord();
    setFocusProxy(ui_->kereses);
    guardWheel(this);
}

Tkatkv::~Tkatkv() = default;

QWidget *Tkatkv::buildDescriptionPage() {
    auto *page = new QWidget;
    ui_->setupUi(page);
    page->setObjectName(QStringLiteral("descriptionPage"));
    recordForm_ = new RecordForm(page, recordColumns(), this);
    ui_->publishers->lineEdit()->setMaxLength(80);
    ui_->nyelv->lineEdit()->setMaxLength(40);
    connect(ui_->raktj, &QLineEdit::textEdited, this, [this](const QString &t) {
        const int at = ui_->raktj->cursorPosition();
        ui_->raktj->setText(t.toUpper());
        ui_->raktj->setCursorPosition(at);
    });

    connect(ui_->find, &QPushButton::clicked, this, &Tkatkv::find);
    connect(ui_->kereses, &QLineEdit::returnPressed, this, &Tkatkv::find);
    connect(ui_->previousRecord, &QPushButton::clicked, this, &Tkatkv::previous);
    connect(ui_->nextRecord, &QPushButton::clicked, this, &Tkatkv::next);
    connect(ui_->newRecord, &QPushButton::clicked, this, &Tkatkv::newRecord);
    connect(ui_->saveRecord, &QPushButton::clicked, this, &Tkatkv::saveRecord);
    connect(ui_->copyRecord, &QPushButton::clicked, this, &Tkatkv::copyRecord);
    connect(ui_->appendReference, &QPushButton::clicked, this, &Tkatkv::appendReference);
    connect(ui_->cutter, &QPushButton::clicked, this, &Tkatkv::computeShelfMark);
    connect(ui_->printCard, &QPushButton::clicked, this, &Tkatkv::printCard);
    connect(ui_->findPublisher, &QPushButton::clicked, this, &Tkatkv::findPublisher);
    connect(ui_->savePublisher, &QPushButton::clicked, this, &Tkatkv::savePublisherToList);
    connect(ui_->kiadas, &QLineEdit::returnPressed, this, &Tkatkv::findPublisher);
    connect(ui_->publishers->lineEdit(), &QLineEdit::returnPressed, this, &Tkatkv::findPublisher);
    connect(ui_->pickSubjectHash, &QPushButton::clicked, this,
            [this] { pickSubject(QStringLiteral("#")); });
    connect(ui_->pickSubjectDash, &QPushButton::clicked, this,
            [this] { pickSubject(QStringLiteral(" - ")); });
    connect(ui_->saveSubject, &QPushButton::clicked, this, &Tkatkv::saveSubjectToList);
    connect(ui_->closeWindow, &QPushButton::clicked, this, &QWidget::close);
    ui_->publishers->lineEdit()->installEventFilter(this);
    ui_->szerzo->installEventFilter(this);

    connect(recordForm_, &RecordForm::edited, this, &Tkatkv::recordEdited);
    // On a small screen the form scrolls: the field that takes the focus is scrolled into view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && ui_->descriptionFields->isAncestorOf(now))
            ui_->descriptionScroll->ensureWidgetVisible(now);
    });
    connect(ui_->szemtest, &QComboBox::currentIndexChanged, this, [this] {
        if (!recordForm_->isLoading()) recordEdited(QStringLiteral("szemtest"));
    });
    return page;
}

void Tkatkv::loadLists() {
    AuthorityLists lists(ctx_.db, type_);
    ui_->publishers->addItem(QString());
    ui_->publishers->addItems(lists.publisherNames());
    QString libraryCode;
    if (const auto settings = LibrarySettings(ctx_.db).load()) {
        libraryCode = db::cutText(settings->kvtkod, 6);
        currency_ = db::cutText(settings->pnem, 6);
    }
    copiesPage_->setLists(ownerCodes(ctx_.db), locationNames(ctx_.db), libraryCode);
    ui_->irmufaj->addItem(QString());
    ui_->irmufaj->addItems(lists.genreNames());
    ui_->subjects->addItem(QString());
    ui_->subjects->addItems(lists.subjectHeadings());
}

void Tkatkv::applyVariant() {
    if (type_ == QLatin1String("AV") || type_ == QStringLiteral("Multimédia")) {
        ui_->kiegadat->setEnabled(false);
        ui_->nyomda->setEnabled(false);
        ui_->isbnLabel->setText(type_ == QLatin1String("AV") ? QStringLiteral("Azonosító szám:")
                                                             : QStringLiteral("Azonosító jel:"));
        pages_->setTabVisible(Analytic, false);
    } else if (type_ == QLatin1String("Szakdolgozat")) {
        ui_->irmufajLabel->setText(QStringLiteral("Típus:"));
        ui_->irmufaj->clear();
        ui_->irmufaj->setEditable(false);
        ui_->irmufaj->addItems({QStringLiteral("Szakdolgozat"), QStringLiteral("Disszertáció")});
        ui_->arLabel->setText(QStringLiteral("Érdemjegy:"));
        ui_->pnem->hide();
        ui_->tftLabel->setText(QStringLiteral("Konzulens tanár:"));
    }
}

RecordCursor::Mode Tkatkv::searchMode() const {
    static const RecordCursor::Mode modes[] = {
        RecordCursor::Mode::Title, RecordCursor::Mode::Author, RecordCursor::Mode::InventoryNumber,
        RecordCursor::Mode::Barcode, RecordCursor::Mode::Id};
    return modes[std::clamp(ui_->searchMode->currentIndex(), 0, 4)];
}

void Tkatkv::setNewRecord(bool isNew) {
    isNew_ = isNew;
    setProperty("newRecord", isNew);
}

void Tkatkv::recordEdited(const QString &column) {
    if (record_.isEmpty()) return;
    recordDirty_ = true;
    ui_->saveRecord->setEnabled(true);
    if (kAuthorColumns.contains(column)) authorsChanged_ = true;
}

void Tkatkv::clearRecord() {
    record_.clear();
    recordDirty_ = false;
    recordForm_->clear();
    idField_->clear();
    ui_->stampCreated->clear();
    ui_->stampModified->clear();
    ui_->saveRecord->setEnabled(false);
    copiesPage_->forget();
}

void Tkatkv::showRecord(const Record &r) {
    record_ = r;
    recordDirty_ = false;
    Record shown = r;
    shown.insert(QStringLiteral("ar"), db::amountText(r.value(QStringLiteral("ar"))));
    recordForm_->show(shown);
    {
        const QSignalBlocker block(ui_->szemtest);
        ui_->szemtest->setCurrentIndex(
            r.value(QStringLiteral("szemtest")).toString() == QLatin1String("t") ? 1 : 0);
    }
    idField_->setText(r.value(QStringLiteral("id")).toString());
    ui_->stampCreated->setText(stampText(r, "kvtaros1", "rdatum"));
    ui_->stampModified->setText(stampText(r, "kvtaros2", "mdatum"));
}

void Tkatkv::showFound() {
    setNewRecord(false);
    copiesPage_->forget();
    ui_->darab->setText(QStringLiteral("%1 db").arg(cursor_.count()));
    const Record *r = cursor_.current();
    if (!r) {
        clearRecord();
        ui_->publishers->setCurrentIndex(0);
        return;
    }
    showRecord(*r);
    if (cursor_.foundRecords() < 2) ui_->kereses->clear();
    ui_->saveRecord->setEnabled(true);
    ui_->subjects->setCurrentIndex(0);
    ui_->publishers->setVisible(record_.value(QStringLiteral("kiadas")).toString().isEmpty());
}

bool Tkatkv::readRecord() {
    const QVariantMap texts = recordForm_->texts();
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        if (it.key() != QLatin1String("ar")) {
            record_.insert(it.key(), it.value());
            continue;
        }
        const QString t = it.value().toString().trimmed();
        if (t.isEmpty()) {
            record_.insert(QStringLiteral("ar"), QVariant());
            continue;
        }
        const auto price = db::parseAmount(t);
        if (!price) {
            ctx_.dialogs.message(QStringLiteral("Hibás összeg: %1").arg(t));
            ui_->ar->setFocus();
            return false;
        }
        record_.insert(QStringLiteral("ar"), *price);
    }
    record_.insert(QStringLiteral("szemtest"),
                   ui_->szemtest->currentIndex() == 1 ? QStringLiteral("t") : QStringLiteral("s"));
    return true;
}

bool Tkatkv::hasTypedChanges() const {
    return recordDirty_ || copiesPage_->hasUnsavedCopy();
}

bool Tkatkv::saveTyped() {
    if (recordDirty_) saveRecord();
    if (recordDirty_) return false;
    return !copiesPage_->hasUnsavedCopy() || copiesPage_->saveTypedCopy();
}

bool Tkatkv::leaveRecord() {
    if (!hasTypedChanges()) return true;
    switch (ctx_.dialogs.ask(kLeaveQuestion, true)) {
    case Dialogs::Answer::Yes:
        return saveTyped();
    case Dialogs::Answer::No:
        copiesPage_->discardTypedCopy();
        return true;
    case Dialogs::Answer::Cancel:
        break;
    }
    return false;
}

void Tkatkv::find() {
    if (!RecordCursor::searches(searchMode(), ui_->kereses->text()) || !leaveRecord()) return;
    guarded(ctx_.dialogs, [&] {
        ui_->copySaved->hide();
        ui_->foundCopies->clear();
        QString message;
        if (!cursor_.find(searchMode(), ui_->kereses->text(), &message)) return;
        ui_->foundCopies->setText(cursor_.copiesText());
        if (!message.isEmpty()) ctx_.dialogs.message(message);
        showFound();
    });
}

void Tkatkv::previous() {
    if (!cursor_.canStep(searchMode(), record_.value(QStringLiteral("id")), false) ||
        !leaveRecord())
        return;
    guarded(ctx_.dialogs, [&] {
        if (cursor_.previous(searchMode(), record_.value(QStringLiteral("id")))) showFound();
    });
}

void Tkatkv::next() {
    if (!cursor_.canStep(searchMode(), record_.value(QStringLiteral("id")), true) || !leaveRecord())
        return;
    guarded(ctx_.dialogs, [&] {
        if (cursor_.next(searchMode(), record_.value(QStringLiteral("id")))) showFound();
    });
}

void Tkatkv::newRecord() {
    if (!leaveRecord()) return;
    guarded(ctx_.dialogs, [&] {
        ui_->darab->clear();
        ui_->foundCopies->clear();
        ui_->copySaved->hide();
        ui_->kereses->clear();
        ui_->publishers->setCurrentIndex(0);
        ui_->subjects->setCurrentIndex(0);
        ui_->publishers->show();
        cursor_.clear();
        copiesPage_->forget();
        records_.setLibrarian(ctx_.session.librarianName);
        showRecord(records_.newRecord(currency_));
        setNewRecord(true);
        authorsChanged_ = false;
        ui_->saveRecord->setEnabled(true);
        ui_->szakj->setFocus();
        scrollToTop();
    });
}

void Tkatkv::saveRecord() {
    if (record_.isEmpty()) return;
    guarded(ctx_.dialogs, [&] {
        if (!readRecord()) return;
        // The stamps name the librarian logged in at the moment of the save.
        records_.setLibrarian(ctx_.session.librarianName);
        if (records_.save(record_, isNew_, authorsChanged_) ==
            RecordStore::SaveResult::MissingTitle) {
            ctx_.dialogs.message(QStringLiteral("Főcím megadása kötelező!"));
            ui_->fc->setFocus();
            return;
        }
        showRecord(record_);
        cursor_.replaceCurrent(record_);
        ui_->saveRecord->setEnabled(false);
        setNewRecord(false);
        authorsChanged_ = false;
        ui_->copySaved->hide();
        scrollToTop();
    });
}

void Tkatkv::copyRecord() {
    // The copy is made of the stored record: typed changes are saved or left first.
    if (record_.isEmpty() || !leaveRecord()) return;
    guarded(ctx_.dialogs, [&] {
        bool treatAsNew = false;
        records_.setLibrarian(ctx_.session.librarianName);
        const Record copy = records_.copyRecord(record_, &treatAsNew);
        cursor_.showOnly(copy);
        copiesPage_->forget();
        showRecord(copy);
        setNewRecord(treatAsNew);
        authorsChanged_ = false;
        ui_->saveRecord->setEnabled(true);
        ui_->copySaved->show();
    });
}

void Tkatkv::appendReference() {
    ui_->utalo->setPlainText(ui_->utalo->toPlainText() + QStringLiteral("-->") +
                             ui_->szerzo->text());
    ui_->utalo->moveCursor(QTextCursor::End);
}

void Tkatkv::computeShelfMark() {
    if (record_.isEmpty()) return;
    guarded(ctx_.dialogs, [&] {
        const QString title = ui_->fc->text();
        if (const auto mark = cutterMark(ctx_.db, ui_->szerzo->text(), title))
            ui_->raktj->setText(*mark);
        if (title.isEmpty()) ui_->fc->setFocus();
    });
}

void Tkatkv::printCard() {
    if (record_.isEmpty() || !readRecord()) return;
    auto *card = new Tkatced(ctx_);
    card->appendLines(bookCard(record_));
    ctx_.shell.openWindow(QStringLiteral("katced"), card);
}

void Tkatkv::scrollToTop() {
    ui_->descriptionScroll->verticalScrollBar()->setValue(0);
}

void Tkatkv::pageChanged(int index) {
    scrollToTop();
    if (index == SubjectsPublishers) guarded(ctx_.dialogs, [&] { subjectsPage_->load(); });
    if (index == Statistics) guarded(ctx_.dialogs, [&] { genresPage_->load(); });
    if (index == Copies) {
        if (record_.value(QStringLiteral("id")).isNull() || isNew_) return;
        copiesPage_->showRecord(record_);
    } else if (index == Description) {
        ui_->kereses->clear();
        ui_->copySaved->hide();
        ui_->kereses->setFocus();
    }
}

void Tkatkv::findPublisher() {
    guarded(ctx_.dialogs, [&] {
        const bool fromPicker = !ui_->publishers->currentText().isEmpty();
        const QString text = fromPicker ? ui_->publishers->currentText() : ui_->kiadas->text();
        const QStringList found = AuthorityLists(ctx_.db, type_).findPublishers(text);
        if (found.isEmpty()) return;
        int chosen = 0;
        if (found.size() > 1)
            chosen =
                ctx_.dialogs.choose(QStringLiteral("Kiadók"), QStringLiteral("Válasszon:"), found);
        if (chosen < 0) return;
        if (fromPicker)
            ui_->publishers->setEditText(found.at(chosen));
        else
            ui_->kiadas->setText(found.at(chosen));
    });
}

void Tkatkv::savePublisherToList() {
    guarded(ctx_.dialogs, [&] {
        const QString name =
            db::cutText(ui_->publishers->currentText().isEmpty() ? ui_->kiadas->text()
                                                                 : ui_->publishers->currentText(),
                        80);
        if (AuthorityLists(ctx_.db, type_).addPublisher(name)) ui_->publishers->addItem(name);
    });
}

void Tkatkv::pickSubject(const QString &separator) {
    ui_->tszo->setText(
        AuthorityLists::appendSubject(ui_->tszo->text(), ui_->subjects->currentText(), separator));
}

void Tkatkv::saveSubjectToList() {
    guarded(ctx_.dialogs, [&] {
        const QString heading = db::cutText(ui_->subjects->currentText(), 30);
        if (AuthorityLists(ctx_.db, type_).addSubject(heading)) ui_->subjects->addItem(heading);
    });
}

bool Tkatkv::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            // Leaving the publisher pick-list copies its text into "Kiadás:".
            if (watched == ui_->publishers->lineEdit() && !ui_->publishers->currentText().isEmpty())
                ui_->kiadas->setText(ui_->publishers->currentText());
            // Leaving the author with no shelf mark yet computes one.
            if (watched == ui_->szerzo && ui_->raktj->text().isEmpty() &&
                !ui_->szerzo->text().isEmpty())
                computeShelfMark();
        }
    }
    return ModuleWindow::eventFilter(watched, event);
}

} // namespace kodrix
