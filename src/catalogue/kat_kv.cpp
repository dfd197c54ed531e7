#include "kat_kv.h"

#include "authority_lists.h"
#include "card_text.h"
#include "command_guard.h"
#include "dialogs.h"
#include "function_key_filter.h"
#include "function_keys.h"
#include "kat_kv_lists.h"
#include "katced.h"
#include "library_lists.h"
#include "library_settings.h"
#include "list_grid.h"
#include "list_panel.h"
#include "record_form.h"
#include "shelf_mark.h"
#include "ui_kat_kv_copies.h"
#include "ui_kat_kv_description.h"
#include "wheel_guard.h"

#include <QFocusEvent>
#include <QIntValidator>
#include <QScrollBar>

namespace kodrix {

namespace {

const QString kAccessCode = QStringLiteral("Qorbelt");
const QStringList kAuthorColumns = {"szerzo", "tft", "mt", "utalo"};
const QStringList kCopyColumns = {"lbetu",    "lszam",   "lszam2", "vonalkod",  "kotszam",  "lhely",
                                  "statusz",  "beszhely", "beszmod", "gynyt",   "szlaszam", "beszdatum",
                                  "alldatum", "tulaj",   "megj",   "kat",       "filename"};

QStringList recordColumns() {
    QStringList columns = RecordStore::descriptionColumns();
    columns.removeAll(QStringLiteral("szemtest"));  // a choice of two, read by its index
    return columns;
}

QString decimalText(const QVariant& v) {
    if (v.isNull() || v.toString().isEmpty()) return QString();
    QString t = QString::number(v.toDouble(), 'f', 2);
    while (t.endsWith(QLatin1Char('0'))) t.chop(1);
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    return t;
}

QString stamp(const Record& r, const char* who, const char* when) {
    const QString name = r.value(QLatin1String(who)).toString();
    const QString date = db::dateText(r.value(QLatin1String(when)).toDate());
    return (name + QLatin1Char(' ') + date).trimmed();
}

} // namespace

CatalogueVariant catalogueVariant(const QString& type) {
    if (type == QLatin1String("AV")) return {1, QStringLiteral("Katalogizálás: AV (video)")};
    if (type == QStringLiteral("Multimédia")) return {2, QStringLiteral("Katalogizálás: multimédia")};
    if (type == QLatin1String("Szakdolgozat")) return {4, QStringLiteral("Katalogizálás: Szakdolgozat")};
    if (type == QStringLiteral("E-könyv")) return {5, QStringLiteral("Katalogizálás: e-könyv")};
    if (type == QLatin1String("Periodika"))
        return {6, QStringLiteral("Katalogizálás: periodika: bekötött, beleltározott folyóirat")};
    return {0, QStringLiteral("Katalogizálás: könyv")};
}

Tkatkv::Tkatkv(AppContext& context, QWidget* parent)
    : ModuleWindow(parent), ctx_(context), type_(context.session.documentType),
      records_(context.db, context.clock, type_, context.session.librarianName),
      copies_(context.db, context.clock, type_, context.session.librarianName), cursor_(records_),
      copyCursor_(copies_), titleIndex_(records_.titleEntries()), authorIndex_(records_.authorEntries()),
      ui_(std::make_unique<Ui::KatkvDescription>()), copyUi_(std::make_unique<Ui::KatkvCopies>()),
      pages_(new QTabWidget(this)) {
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
    auto* loggedIn = new QLineEdit(ctx_.session.librarianName, this);
    loggedIn->setReadOnly(true);
    loggedIn->setObjectName(QStringLiteral("bejelentkezve"));
    auto* idLabel = new QLabel(QStringLiteral("Sorszám:"), this);
    idLabel->setBuddy(idField_);
    auto* loggedLabel = new QLabel(QStringLiteral("Bejelentkezve:"), this);
    loggedLabel->setBuddy(loggedIn);
    auto* top = new QHBoxLayout;
    top->addWidget(idLabel);
    top->addWidget(idField_);
    top->addSpacing(24);
    top->addWidget(loggedLabel);
    top->addWidget(loggedIn);
    top->addStretch();

    subjectsPage_ = new KatkvSubjectsPage(ctx_, type_);
    genresPage_ = new KatkvGenresPage(ctx_, type_);
    pages_->addTab(buildDescriptionPage(), QStringLiteral("&Leírás"));
    pages_->addTab(buildCopiesPage(), QStringLiteral("&Példányadatok"));
    pages_->addTab(subjectsPage_, QStringLiteral("&Tárgyszó, kiadó"));
    pages_->addTab(new QWidget, QStringLiteral("&Analitikus"));
    pages_->addTab(new QWidget, QStringLiteral("Export, import"));
    pages_->addTab(genresPage_, QStringLiteral("Statisztika"));
    // The analytic entries come with their own module; the export page stays hidden.
    pages_->widget(Analytic)->setEnabled(false);
    pages_->setTabVisible(ExportImport, false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(pages_);

    // The function keys of kodrix.ini; a missing file leaves them empty.
    if (const auto keys = function_keys::read(function_keys::filePath(ctx_.workDir)))
        ctx_.session.functionKeys = *keys;
    FunctionKeyFilter::install(this, ctx_.session.functionKeys);

    guarded(ctx_.dialogs, [&] { loadLists(); });
    applyVariant();
    connect(pages_, &QTabWidget::currentChanged, this, &Tkatkv::pageChanged);
    clearRecord();
    setFocusProxy(ui_->kereses);
    guardWheel(this);
}

Tkatkv::~Tkatkv() = default;

QWidget* Tkatkv::buildDescriptionPage() {
    auto* page = new QWidget;
    ui_->setupUi(page);
    page->setObjectName(QStringLiteral("descriptionPage"));
    recordForm_ = new RecordForm(page, recordColumns(), this);
    ui_->publishers->lineEdit()->setMaxLength(80);
    ui_->nyelv->lineEdit()->setMaxLength(40);
    connect(ui_->raktj, &QLineEdit::textEdited, this, [this](const QString& t) {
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
    connect(ui_->pickSubjectHash, &QPushButton::clicked, this, [this] { pickSubject(QStringLiteral("#")); });
    connect(ui_->pickSubjectDash, &QPushButton::clicked, this, [this] { pickSubject(QStringLiteral(" - ")); });
    connect(ui_->saveSubject, &QPushButton::clicked, this, &Tkatkv::saveSubjectToList);
    connect(ui_->closeWindow, &QPushButton::clicked, this, &QWidget::close);
    ui_->publishers->lineEdit()->installEventFilter(this);
    ui_->szerzo->installEventFilter(this);

    connect(recordForm_, &RecordForm::edited, this, &Tkatkv::recordEdited);
    connect(ui_->szemtest, &QComboBox::currentIndexChanged, this, [this] {
        if (!recordForm_->isLoading()) recordEdited(QStringLiteral("szemtest"));
    });
    return page;
}

QWidget* Tkatkv::buildCopiesPage() {
    auto* page = new QWidget;
    copyUi_->setupUi(page);
    page->setObjectName(QStringLiteral("copiesPage"));
    copyForm_ = new RecordForm(page, kCopyColumns, this);
    copyUi_->lszam->setValidator(new QIntValidator(0, 999999999, copyUi_->lszam));
    copyUi_->lszam2->setValidator(new QIntValidator(0, 999, copyUi_->lszam2));
    for (QWidget* w : {static_cast<QWidget*>(copyUi_->vonalkod), static_cast<QWidget*>(copyUi_->lhely),
                       static_cast<QWidget*>(copyUi_->alldatum)})
        w->installEventFilter(this);

    // The hand-made index entries of the shown record.
    titleGrid_ = new ListGrid(titleIndex_, QStringLiteral("Kereshető címek"), page);
    titleGrid_->setObjectName(QStringLiteral("titleIndexGrid"));
    authorGrid_ = new ListGrid(authorIndex_, QStringLiteral("Kereshető szerzők"), page);
    authorGrid_->setObjectName(QStringLiteral("authorIndexGrid"));
    for (const auto& [grid, layout, name, addCaption] :
         {std::tuple{titleGrid_, copyUi_->titleEntriesLayout, "title", "Új cím"},
          {authorGrid_, copyUi_->authorEntriesLayout, "author", "Új szerző"}}) {
        ListPanelOptions options;
        options.captions = {QString::fromUtf8(addCaption), QStringLiteral("Mentés"), QStringLiteral("Törlés")};
        options.name = QString::fromUtf8(name);
        // Index entries belong to the shown record: none can be added without one.
        options.canAdd = [this] { return !record_.value(QStringLiteral("id")).isNull(); };
        layout->addWidget(new ListPanel(grid, ctx_.dialogs, options));
    }

    connect(copyUi_->copyPrior, &QPushButton::clicked, this, &Tkatkv::previousCopy);
    connect(copyUi_->copyNext, &QPushButton::clicked, this, &Tkatkv::nextCopy);
    connect(copyUi_->copyNew, &QPushButton::clicked, this, &Tkatkv::newCopy);
    connect(copyUi_->copySave, &QPushButton::clicked, this, &Tkatkv::saveCopy);
    connect(copyUi_->copyDelete, &QPushButton::clicked, this, &Tkatkv::deleteCopy);
    connect(copyUi_->copyNextNumber, &QPushButton::clicked, this, &Tkatkv::nextInventoryNumber);
    connect(copyUi_->copyDuplicate, &QPushButton::clicked, this, &Tkatkv::duplicateCopy);
    connect(copyUi_->copyNational, &QPushButton::clicked, this, &Tkatkv::markNational);
    connect(copyUi_->copyClose, &QPushButton::clicked, this, &QWidget::close);
    connect(copyUi_->unlock, &QPushButton::clicked, this, &Tkatkv::unlockRecordDelete);
    connect(copyUi_->hozzaferes, &QLineEdit::returnPressed, this, &Tkatkv::unlockRecordDelete);
    connect(copyUi_->deleteRecord, &QPushButton::clicked, this, &Tkatkv::deleteRecord);
    connect(copyUi_->lhely, &QComboBox::activated, this, &Tkatkv::leaveLocation);

    // The page scrolls inside the window, as the description page does.
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setWidget(page);
    scroll->setFrameShape(QFrame::NoFrame);
    return scroll;
}

void Tkatkv::loadLists() {
    AuthorityLists lists(ctx_.db, type_);
    ui_->publishers->addItem(QString());
    ui_->publishers->addItems(lists.publisherNames());
    copyUi_->tulaj->addItems(ownerCodes(ctx_.db));
    if (const auto settings = LibrarySettings(ctx_.db).load()) {
        libraryCode_ = settings->kvtkod.left(6);
        currency_ = settings->pnem.left(6);
    }
    copyUi_->lhely->addItems(locationNames(ctx_.db));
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
    static const RecordCursor::Mode modes[] = {RecordCursor::Mode::Title, RecordCursor::Mode::Author,
                                               RecordCursor::Mode::InventoryNumber, RecordCursor::Mode::Barcode,
                                               RecordCursor::Mode::Id};
    return modes[std::clamp(ui_->searchMode->currentIndex(), 0, 4)];
}

void Tkatkv::setNewRecord(bool isNew) {
    isNew_ = isNew;
    setProperty("newRecord", isNew);
}

void Tkatkv::setNewCopy(bool isNew) { setProperty("newCopy", isNew); }

void Tkatkv::recordEdited(const QString& column) {
    if (record_.isEmpty()) return;
    ui_->saveRecord->setEnabled(true);
    if (kAuthorColumns.contains(column)) authorsChanged_ = true;
}

void Tkatkv::clearRecord() {
    record_.clear();
    recordForm_->clear();
    idField_->clear();
    ui_->stampCreated->clear();
    ui_->stampModified->clear();
    ui_->saveRecord->setEnabled(false);
    copiesOf_.clear();
}

void Tkatkv::showRecord(const Record& r) {
    record_ = r;
    Record shown = r;
    shown.insert(QStringLiteral("ar"), decimalText(r.value(QStringLiteral("ar"))));
    recordForm_->show(shown);
    {
        const QSignalBlocker block(ui_->szemtest);
        ui_->szemtest->setCurrentIndex(r.value(QStringLiteral("szemtest")).toString() == QLatin1String("t") ? 1 : 0);
    }
    idField_->setText(r.value(QStringLiteral("id")).toString());
    ui_->stampCreated->setText(stamp(r, "kvtaros1", "rdatum"));
    ui_->stampModified->setText(stamp(r, "kvtaros2", "mdatum"));
}

void Tkatkv::showFound() {
    setNewRecord(false);
    copiesOf_.clear();
    ui_->darab->setText(QStringLiteral("%1 db").arg(cursor_.count()));
    const Record* r = cursor_.current();
    if (!r) {
        clearRecord();
        ui_->publishers->setCurrentIndex(0);
        return;
    }
    showRecord(*r);
    if (cursor_.foundRecords() < 2) ui_->kereses->clear();
    ui_->saveRecord->setEnabled(true);
    copyUi_->copySave->setEnabled(true);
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
        bool ok = false;
        const double price = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (!ok) {
            ctx_.dialogs.message(QStringLiteral("Hibás ár: %1").arg(t));
            ui_->ar->setFocus();
            return false;
        }
        record_.insert(QStringLiteral("ar"), price);
    }
    record_.insert(QStringLiteral("szemtest"), ui_->szemtest->currentIndex() == 1 ? QStringLiteral("t") : QStringLiteral("s"));
    return true;
}

void Tkatkv::find() {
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
    guarded(ctx_.dialogs, [&] {
        if (cursor_.previous(searchMode(), record_.value(QStringLiteral("id")))) showFound();
    });
}

void Tkatkv::next() {
    guarded(ctx_.dialogs, [&] {
        if (cursor_.next(searchMode(), record_.value(QStringLiteral("id")))) showFound();
    });
}

void Tkatkv::newRecord() {
    guarded(ctx_.dialogs, [&] {
        ui_->darab->clear();
        ui_->foundCopies->clear();
        ui_->copySaved->hide();
        ui_->kereses->clear();
        ui_->publishers->setCurrentIndex(0);
        ui_->subjects->setCurrentIndex(0);
        ui_->publishers->show();
        cursor_.clear();
        copiesOf_.clear();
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
        if (records_.save(record_, isNew_, authorsChanged_) == RecordStore::SaveResult::MissingTitle) {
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
    if (record_.isEmpty()) return;
    guarded(ctx_.dialogs, [&] {
        bool treatAsNew = false;
        records_.setLibrarian(ctx_.session.librarianName);
        const Record copy = records_.copyRecord(record_, &treatAsNew);
        cursor_.showOnly(copy);
        copiesOf_.clear();
        showRecord(copy);
        setNewRecord(treatAsNew);
        authorsChanged_ = false;
        ui_->saveRecord->setEnabled(true);
        ui_->copySaved->show();
    });
}

void Tkatkv::appendReference() {
    ui_->utalo->setPlainText(ui_->utalo->toPlainText() + QStringLiteral("-->") + ui_->szerzo->text());
    ui_->utalo->moveCursor(QTextCursor::End);
}

void Tkatkv::computeShelfMark() {
    if (record_.isEmpty()) return;
    guarded(ctx_.dialogs, [&] {
        const QString title = ui_->fc->text();
        if (const auto mark = cutterMark(ctx_.db, ui_->szerzo->text(), title)) ui_->raktj->setText(*mark);
        if (title.isEmpty()) ui_->fc->setFocus();
    });
}

void Tkatkv::printCard() {
    if (record_.isEmpty() || !readRecord()) return;
    auto* card = new Tkatced(ctx_);
    card->appendLines(bookCard(record_));
    ctx_.shell.openWindow(QStringLiteral("katced"), card);
}

void Tkatkv::scrollToTop() { ui_->descriptionScroll->verticalScrollBar()->setValue(0); }

void Tkatkv::pageChanged(int index) {
    scrollToTop();
    if (index == SubjectsPublishers) guarded(ctx_.dialogs, [&] { subjectsPage_->load(); });
    if (index == Statistics) guarded(ctx_.dialogs, [&] { genresPage_->load(); });
    if (index == Copies) {
        if (record_.value(QStringLiteral("id")).isNull() || isNew_) return;
        // Coming back to the copies of the same record keeps what was typed there.
        if (copiesOf_.isValid() && copiesOf_ == record_.value(QStringLiteral("id"))) {
            copyUi_->copySave->setEnabled(true);
            return;
        }
        guarded(ctx_.dialogs, [&] { loadCopies(); });
    } else if (index == Description) {
        ui_->kereses->clear();
        ui_->copySaved->hide();
        ui_->kereses->setFocus();
    }
}

QString Tkatkv::defaultOwner() const { return copyUi_->tulaj->count() > 1 ? copyUi_->tulaj->itemText(1) : QString(); }

void Tkatkv::loadCopies() {
    const QVariant id = record_.value(QStringLiteral("id"));
    copyUi_->hdrSzerzo->setText(record_.value(QStringLiteral("szerzo")).toString());
    copyUi_->hdrFc->setText(record_.value(QStringLiteral("fc")).toString());
    copyUi_->hdrSzakj->setText(record_.value(QStringLiteral("szakj")).toString());
    copyUi_->hdrRaktj->setText(record_.value(QStringLiteral("raktj")).toString());
    records_.showEntries(titleIndex_, id);
    records_.showEntries(authorIndex_, id);
    titleGrid_->refresh();
    authorGrid_->refresh();
    const bool fresh = copyCursor_.load(id, defaultOwner());
    copiesOf_ = id;
    copyUi_->copyCount->setText(QStringLiteral("%1 db").arg(copyCursor_.count()));
    copyUi_->copySave->setEnabled(true);
    showCopy();
    if (fresh) copyUi_->vonalkod->setFocus();
}

void Tkatkv::showCopy() {
    const Record& copy = copyCursor_.current();
    copyForm_->show(copy);
    copyUi_->copyStampCreated->setText(stamp(copy, "kvtaros1", "rdatum"));
    copyUi_->copyStampModified->setText(stamp(copy, "kvtaros2", "mdatum"));
    copyUi_->copyPrior->setEnabled(copyCursor_.hasPrevious());
    copyUi_->copyNext->setEnabled(copyCursor_.hasNext());
    setNewCopy(copyCursor_.isNew());
}

void Tkatkv::readCopy() {
    Record& copy = copyCursor_.current();
    const QVariantMap texts = copyForm_->texts();
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        const QString typed = it.value().toString();
        const QString text = typed.trimmed().isEmpty() ? QString() : typed;
        if (it.key() == QLatin1String("lszam") || it.key() == QLatin1String("lszam2"))
            copy.insert(it.key(), text.isEmpty() ? QVariant() : QVariant(text.toLongLong()));
        else
            copy.insert(it.key(), text);
    }
}

void Tkatkv::newCopy() {
    const QVariant id = record_.value(QStringLiteral("id"));
    if (id.isNull()) return;
    copyCursor_.startNew(id, defaultOwner());
    copiesOf_ = id;
    showCopy();
    ui_->saveRecord->setEnabled(true);
    copyUi_->copySave->setEnabled(true);
    copyUi_->vonalkod->setFocus();
}

void Tkatkv::saveCopy() {
    if (copyCursor_.current().isEmpty()) return;
    guarded(ctx_.dialogs, [&] {
        readCopy();
        copies_.setLibrarian(ctx_.session.librarianName);
        const auto result = copies_.save(copyCursor_.current(), copyCursor_.isNew(), record_.value(QStringLiteral("ar")),
                                         libraryCode_, ctx_.dialogs);
        if (result == CopyStore::SaveResult::NeedsPrice) {
            copyUi_->copySave->setEnabled(false);
            return;
        }
        if (result != CopyStore::SaveResult::Saved) return;
        copyCursor_.reloadAt(record_.value(QStringLiteral("id")), copyCursor_.current().value(QStringLiteral("sorszam")));
        showCopy();
        copyUi_->copyCount->setText(QStringLiteral("%1 db").arg(copyCursor_.count()));
        copyUi_->copySave->setEnabled(false);
    });
}

void Tkatkv::deleteCopy() {
    if (copyCursor_.isNew() || copyCursor_.current().value(QStringLiteral("sorszam")).isNull()) return;
    guarded(ctx_.dialogs, [&] {
        if (!copies_.remove(copyCursor_.current(), ctx_.dialogs)) return;
        loadCopies();
    });
}

void Tkatkv::nextInventoryNumber() {
    guarded(ctx_.dialogs, [&] {
        copyUi_->lszam->setText(QString::number(copies_.nextInventoryNumber(copyUi_->lbetu->text(), libraryCode_)));
    });
}

void Tkatkv::duplicateCopy() {
    if (copyCursor_.current().isEmpty() || record_.value(QStringLiteral("id")).isNull()) return;
    guarded(ctx_.dialogs, [&] {
        readCopy();
        copies_.setLibrarian(ctx_.session.librarianName);
        const Record d = copies_.duplicate(copyCursor_.current());
        copyCursor_.reloadAt(record_.value(QStringLiteral("id")), d.value(QStringLiteral("sorszam")));
        showCopy();
        copyUi_->copyCount->setText(QStringLiteral("%1 db").arg(copyCursor_.count()));
        copyUi_->copySave->setEnabled(true);
        copyUi_->vonalkod->setFocus();
    });
}

void Tkatkv::markNational() {
    if (copyCursor_.current().isEmpty()) return;
    copyForm_->setText(QStringLiteral("lbetu"), QStringLiteral("Nemz."));
    copyForm_->setText(QStringLiteral("kat"), QStringLiteral("Nemzetiségi"));
}

void Tkatkv::previousCopy() {
    if (!copyCursor_.previous()) return;
    showCopy();
    copyUi_->copySave->setEnabled(true);
}

void Tkatkv::nextCopy() {
    if (!copyCursor_.next()) return;
    showCopy();
    copyUi_->copySave->setEnabled(true);
}

void Tkatkv::unlockRecordDelete() {
    if (copyUi_->hozzaferes->text() != kAccessCode) return;
    copyUi_->hozzaferes->clear();
    copyUi_->deleteRecord->show();
    copyUi_->deleteRecord->setEnabled(true);
}

void Tkatkv::deleteRecord() {
    const QVariant id = record_.value(QStringLiteral("id"));
    if (!id.isNull() && ctx_.dialogs.confirmDelete()) {
        guarded(ctx_.dialogs, [&] {
            records_.deleteRecord(id);
            copyCursor_.clear();
            cursor_.clear();
            clearRecord();
            ui_->darab->setText(QStringLiteral("0 db"));
            copyUi_->copyCount->setText(QStringLiteral("0 db"));
            titleIndex_.clear();
            authorIndex_.clear();
            titleGrid_->refresh();
            authorGrid_->refresh();
            showCopy();
        });
    }
    copyUi_->deleteRecord->hide();
    copyUi_->deleteRecord->setEnabled(false);
}

void Tkatkv::leaveLocation() {
    copyForm_->setText(QStringLiteral("kat"), CopyStore::categoryForLocation(copyUi_->lhely->currentText(),
                                                                             copyUi_->kat->currentText()));
}

void Tkatkv::leaveBarcode() {
    const QString barcode = copyUi_->vonalkod->text().trimmed();
    if (barcode.isEmpty()) return;
    guarded(ctx_.dialogs, [&] {
        const QVariant own = copyCursor_.isNew() ? QVariant() : copyCursor_.current().value(QStringLiteral("sorszam"));
        if (const auto other = copies_.barcodeUsedElsewhere(barcode, own))
            ctx_.dialogs.message(QStringLiteral("Ilyen vonalkód már van! Leltári szám: ") + *other);
    });
}

void Tkatkv::findPublisher() {
    guarded(ctx_.dialogs, [&] {
        const bool fromPicker = !ui_->publishers->currentText().isEmpty();
        const QString text = fromPicker ? ui_->publishers->currentText() : ui_->kiadas->text();
        const QStringList found = AuthorityLists(ctx_.db, type_).findPublishers(text);
        if (found.isEmpty()) return;
        int chosen = 0;
        if (found.size() > 1) chosen = ctx_.dialogs.choose(QStringLiteral("Kiadók"), QStringLiteral("Válasszon:"), found);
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
            (ui_->publishers->currentText().isEmpty() ? ui_->kiadas->text() : ui_->publishers->currentText()).left(80);
        if (AuthorityLists(ctx_.db, type_).addPublisher(name)) ui_->publishers->addItem(name);
    });
}

void Tkatkv::pickSubject(const QString& separator) {
    ui_->tszo->setText(AuthorityLists::appendSubject(ui_->tszo->text(), ui_->subjects->currentText(), separator));
}

void Tkatkv::saveSubjectToList() {
    guarded(ctx_.dialogs, [&] {
        const QString heading = ui_->subjects->currentText().left(30);
        if (AuthorityLists(ctx_.db, type_).addSubject(heading)) ui_->subjects->addItem(heading);
    });
}

bool Tkatkv::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (watched == copyUi_->vonalkod) leaveBarcode();
            if (watched == copyUi_->lhely) leaveLocation();
            // Leaving the publisher pick-list copies its text into "Kiadás:".
            if (watched == ui_->publishers->lineEdit() && !ui_->publishers->currentText().isEmpty())
                ui_->kiadas->setText(ui_->publishers->currentText());
            // Leaving the author with no shelf mark yet computes one.
            if (watched == ui_->szerzo && ui_->raktj->text().isEmpty() && !ui_->szerzo->text().isEmpty())
                computeShelfMark();
        }
    }
    if (event->type() == QEvent::MouseButtonPress && watched == copyUi_->alldatum) copyUi_->alldatum->clear();
    return ModuleWindow::eventFilter(watched, event);
}

} // namespace kodrix
