#include "kat_kv_copies.h"

#include "command_guard.h"
#include "dialogs.h"
#include "length_limit.h"
#include "list_grid.h"
#include "list_panel.h"
#include "record_form.h"
#include "schema_tables.h"
#include "ui_kat_kv_copies.h"

#include <QFocusEvent>
#include <QIntValidator>

namespace kodrix {

namespace {

const QString kAccessCode = QStringLiteral("Qorbelt");
const QStringList kCopyColumns = {"lbetu",    "lszam",     "lszam2",   "vonalkod", "kotszam",
                                  "lhely",    "statusz",   "beszhely", "beszmod",  "gynyt",
                                  "szlaszam", "beszdatum", "alldatum", "tulaj",    "megj",
                                  "kat",      "filename"};

} // namespace

KatkvCopiesPage::KatkvCopiesPage(AppContext &context, const QString &documentType, QWidget *parent)
    : QWidget(parent), ctx_(context),
      records_(context.db, context.clock, documentType, context.session.librarianName),
      copies_(context.db, context.clock, documentType, context.session.librarianName),
      cursor_(copies_), titleIndex_(records_.titleEntries()),
      authorIndex_(records_.authorEntries()), ui_(std::make_unique<Ui::KatkvCopies>()) {
    ui_->setupUi(this);
    setObjectName(QStringLiteral("copiesPage"));
    form_ = new RecordForm(this, kCopyColumns, this);
    connect(form_, &RecordForm::edited, this,
            [this] { copyDirty_ = !cursor_.current().isEmpty(); });
    for (const QString &column : kCopyColumns)
        limitLength(form_->field(column), db::columnWidth(QStringLiteral("kpld"), column));
    ui_->lszam->setValidator(new QIntValidator(0, 999999999, ui_->lszam));
    ui_->lszam2->setValidator(new QIntValidator(0, 999, ui_->lszam2));
    for (QWidget *w : {static_cast<QWidget *>(ui_->vonalkod), static_cast<QWidget *>(ui_->lhely),
                       static_cast<QWidget *>(ui_->alldatum)})
        w->installEventFilter(this);

    titleGrid_ = new ListGrid(titleIndex_, QStringLiteral("Kereshető címek"), this);
    titleGrid_->setObjectName(QStringLiteral("titleIndexGrid"));
    authorGrid_ = new ListGrid(authorIndex_, QStringLiteral("Kereshető szerzők"), this);
    authorGrid_->setObjectName(QStringLiteral("authorIndexGrid"));
    for (const auto &[grid, layout, name, addCaption] :
         {std::tuple{titleGrid_, ui_->titleEntriesLayout, "title", "Új cím"},
          {authorGrid_, ui_->authorEntriesLayout, "author", "Új szerző"}}) {
        ListPanelOptions options;
        options.captions = {QString::fromUtf8(addCaption), QStringLiteral("Mentés"),
                            QStringLiteral("Törlés")};
        options.name = QString::fromUtf8(name);
        // Index entries belong to the shown record: none can be added without one.
        options.canAdd = [this] { return !recordId().isNull(); };
        layout->addWidget(new ListPanel(grid, ctx_.dialogs, options));
    }

    connect(ui_->copyPrior, &QPushButton::clicked, this, &KatkvCopiesPage::previousCopy);
    connect(ui_->copyNext, &QPushButton::clicked, this, &KatkvCopiesPage::nextCopy);
    connect(ui_->copyNew, &QPushButton::clicked, this, &KatkvCopiesPage::newCopy);
    connect(ui_->copySave, &QPushButton::clicked, this, &KatkvCopiesPage::saveCopy);
    connect(ui_->copyDelete, &QPushButton::clicked, this, &KatkvCopiesPage::deleteCopy);
    connect(ui_->copyNextNumber, &QPushButton::clicked, this,
            &KatkvCopiesPage::nextInventoryNumber);
    connect(ui_->copyDuplicate, &QPushButton::clicked, this, &KatkvCopiesPage::duplicateCopy);
    connect(ui_->copyNational, &QPushButton::clicked, this, &KatkvCopiesPage::markNational);
    connect(ui_->copyClose, &QPushButton::clicked, this, &KatkvCopiesPage::closeRequested);
    connect(ui_->unlock, &QPushButton::clicked, this, &KatkvCopiesPage::unlockRecordDelete);
    connect(ui_->hozzaferes, &QLineEdit::returnPressed, this, &KatkvCopiesPage::unlockRecordDelete);
    connect(ui_->deleteRecord, &QPushButton::clicked, this, &KatkvCopiesPage::deleteRecord);
    connect(ui_->lhely, &QComboBox::activated, this, &KatkvCopiesPage::leaveLocation);
}

KatkvCopiesPage::~KatkvCopiesPage() = default;

void KatkvCopiesPage::setLists(const QStringList &ownerCodes, const QStringList &locations,
                               const QString &libraryCode) {
    ui_->tulaj->addItems(ownerCodes);
    ui_->lhely->addItems(locations);
    libraryCode_ = libraryCode;
}

void KatkvCopiesPage::showRecord(const Record &record) {
    record_ = record;
    ui_->hdrSzerzo->setText(record_.value(QStringLiteral("szerzo")).toString());
    ui_->hdrFc->setText(record_.value(QStringLiteral("fc")).toString());
    ui_->hdrSzakj->setText(record_.value(QStringLiteral("szakj")).toString());
    ui_->hdrRaktj->setText(record_.value(QStringLiteral("raktj")).toString());
    if (copiesOf_.isValid() && copiesOf_ == recordId()) {
        ui_->copySave->setEnabled(true);
        return;
    }
    guarded(ctx_.dialogs, [&] { loadCopies(); });
}

QString KatkvCopiesPage::defaultOwner() const {
    return ui_->tulaj->count() > 1 ? ui_->tulaj->itemText(1) : QString();
}

void KatkvCopiesPage::showCount() {
    ui_->copyCount->setText(QStringLiteral("%1 db").arg(cursor_.count()));
}

void KatkvCopiesPage::loadCopies() {
    const QVariant id = recordId();
    records_.showEntries(titleIndex_, id);
    records_.showEntries(authorIndex_, id);
    titleGrid_->refresh();
    authorGrid_->refresh();
    copies_.setLibrarian(ctx_.session.librarianName);
    const bool fresh = cursor_.load(id, defaultOwner());
    copiesOf_ = id;
    showCount();
    ui_->copySave->setEnabled(true);
    showCopy();
    if (fresh) ui_->vonalkod->setFocus();
}

void KatkvCopiesPage::showCopy() {
    const Record &copy = cursor_.current();
    form_->show(copy);
    copyDirty_ = false;
    ui_->copyStampCreated->setText(stampText(copy, "kvtaros1", "rdatum"));
    ui_->copyStampModified->setText(stampText(copy, "kvtaros2", "mdatum"));
    ui_->copyPrior->setEnabled(cursor_.hasPrevious());
    ui_->copyNext->setEnabled(cursor_.hasNext());
    setProperty("newCopy", cursor_.isNew());
}

void KatkvCopiesPage::readCopy() {
    Record &copy = cursor_.current();
    const QVariantMap texts = form_->texts();
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        const QString typed = it.value().toString();
        const QString text = typed.trimmed().isEmpty() ? QString() : typed;
        if (it.key() == QLatin1String("lszam") || it.key() == QLatin1String("lszam2"))
            copy.insert(it.key(), text.isEmpty() ? QVariant() : QVariant(text.toLongLong()));
        else
            copy.insert(it.key(), text);
    }
}

void KatkvCopiesPage::newCopy() {
    if (recordId().isNull()) return;
    copies_.setLibrarian(ctx_.session.librarianName);
    cursor_.startNew(recordId(), defaultOwner());
    copiesOf_ = recordId();
    showCopy();
    Q_EMIT copyStarted();
    ui_->copySave->setEnabled(true);
    ui_->vonalkod->setFocus();
}

void KatkvCopiesPage::saveCopy() {
    if (cursor_.current().isEmpty()) return;
    guarded(ctx_.dialogs, [&] {
        readCopy();
        // The stamps name the librarian logged in at the moment of the save.
        copies_.setLibrarian(ctx_.session.librarianName);
        const auto result =
            copies_.save(cursor_.current(), cursor_.isNew(), record_.value(QStringLiteral("ar")),
                         libraryCode_, ctx_.dialogs);
        if (result == CopyStore::SaveResult::NeedsPrice) {
            ui_->copySave->setEnabled(false);
            return;
        }
        if (result != CopyStore::SaveResult::Saved) return;
        cursor_.reloadAt(recordId(), cursor_.current().value(QStringLiteral("sorszam")));
        showCopy();
        showCount();
        ui_->copySave->setEnabled(false);
    });
}

bool KatkvCopiesPage::saveTypedCopy() {
    saveCopy();
    return !copyDirty_;
}

void KatkvCopiesPage::deleteCopy() {
    if (cursor_.isNew() || cursor_.current().value(QStringLiteral("sorszam")).isNull()) return;
    guarded(ctx_.dialogs, [&] {
        if (copies_.remove(cursor_.current(), ctx_.dialogs)) loadCopies();
    });
}

void KatkvCopiesPage::nextInventoryNumber() {
    guarded(ctx_.dialogs, [&] {
        ui_->lszam->setText(
            QString::number(copies_.nextInventoryNumber(ui_->lbetu->text(), libraryCode_)));
    });
}

void KatkvCopiesPage::duplicateCopy() {
    if (cursor_.current().isEmpty() || recordId().isNull()) return;
    guarded(ctx_.dialogs, [&] {
        readCopy();
        copies_.setLibrarian(ctx_.session.librarianName);
        const Record d = copies_.duplicate(cursor_.current());
        cursor_.reloadAt(recordId(), d.value(QStringLiteral("sorszam")));
        showCopy();
        showCount();
        ui_->copySave->setEnabled(true);
        ui_->vonalkod->setFocus();
    });
}

void KatkvCopiesPage::markNational() {
    if (cursor_.current().isEmpty()) return;
    form_->setText(QStringLiteral("lbetu"), QStringLiteral("Nemz."));
    form_->setText(QStringLiteral("kat"), QStringLiteral("Nemzetiségi"));
}

void KatkvCopiesPage::previousCopy() {
    if (!cursor_.previous()) return;
    showCopy();
    ui_->copySave->setEnabled(true);
}

void KatkvCopiesPage::nextCopy() {
    if (!cursor_.next()) return;
    showCopy();
    ui_->copySave->setEnabled(true);
}

void KatkvCopiesPage::unlockRecordDelete() {
    if (ui_->hozzaferes->text() != kAccessCode) return;
    ui_->hozzaferes->clear();
    ui_->deleteRecord->show();
    ui_->deleteRecord->setEnabled(true);
}

void KatkvCopiesPage::deleteRecord() {
    const QVariant id = recordId();
    if (!id.isNull() && ctx_.dialogs.confirmDelete()) {
        guarded(ctx_.dialogs, [&] {
            records_.deleteRecord(id);
            cursor_.clear();
            record_.clear();
            copiesOf_.clear();
            ui_->copyCount->setText(QStringLiteral("0 db"));
            titleIndex_.clear();
            authorIndex_.clear();
            titleGrid_->refresh();
            authorGrid_->refresh();
            showCopy();
            Q_EMIT recordDeleted();
        });
    }
    ui_->deleteRecord->hide();
    ui_->deleteRecord->setEnabled(false);
}

void KatkvCopiesPage::leaveLocation() {
    form_->setText(QStringLiteral("kat"), CopyStore::categoryForLocation(ui_->lhely->currentText(),
                                                                         ui_->kat->currentText()));
}

void KatkvCopiesPage::leaveBarcode() {
    const QString barcode = ui_->vonalkod->text().trimmed();
    if (barcode.isEmpty()) return;
    guarded(ctx_.dialogs, [&] {
        const QVariant own =
            cursor_.isNew() ? QVariant() : cursor_.current().value(QStringLiteral("sorszam"));
        if (const auto other = copies_.barcodeUsedElsewhere(barcode, own))
            ctx_.dialogs.message(QStringLiteral("Ilyen vonalkód már van! Leltári szám: ") + *other);
    });
}

bool KatkvCopiesPage::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (watched == ui_->vonalkod) leaveBarcode();
            if (watched == ui_->lhely) leaveLocation();
        }
    }
    if (event->type() == QEvent::MouseButtonPress && watched == ui_->alldatum)
        ui_->alldatum->clear();
    return QWidget::eventFilter(watched, event);
}

} // namespace kodrix
