/*
 * Puts one copy of the shown record on screen at a time, together with its title and author index
 * entries and the deletion of the whole record, over a CopiesDesk that holds all the state. Every
 * button, typed change and field exit goes through run, which calls the desk under guarded and
 * redraws the page from desk_.view(). An event filter turns leaving the barcode or location field,
 * and a click into alldatum, into desk commands. newCopy and deleteRecord also emit signals when
 * the desk reports success.
 */
#include "kat_kv_copies.h"

#include "command_guard.h"
#include "dialogs.h"
#include "field_text.h"
#include "length_limit.h"
#include "list_grid.h"
#include "list_panel.h"
#include "record_form.h"
#include "schema_tables.h"
#include "ui_kat_kv_copies.h"
#include "vocabulary.h"

#include <QFocusEvent>
#include <QIntValidator>

namespace kodrix {

KatkvCopiesPage::KatkvCopiesPage(AppContext &context, CopiesDesk &desk, QWidget *parent)
    : QWidget(parent), ctx_(context), desk_(desk), ui_(std::make_unique<Ui::KatkvCopies>()) {
    ui_->setupUi(this);
    setObjectName(QStringLiteral("copiesPage"));
    // Each list starts with an empty choice: a copy need not have the value.
    const bool audio = desk_.rules().audioForm;
    // The audio form's rules pick a different status vocabulary and show ui_->telepules and
    // ui_->rendszam with their labels; every other form hides them.
    ui_->statusz->addItems(QStringList{QString()} +
                           (audio ? vocab::audioCopyStatuses() : vocab::copyStatuses()));
    ui_->beszmod->addItems(QStringList{QString()} + vocab::acquisitionModes());
    ui_->kat->addItems(QStringList{QString()} + vocab::copyCategories());
    for (QWidget *w : std::initializer_list<QWidget *>{ui_->telepules, ui_->telepulesLabel,
                                                       ui_->rendszam, ui_->rendszamLabel})
        w->setVisible(audio);
    const QStringList &columns = desk_.columns();
    form_ = new RecordForm(this, columns, this);
    // Each field is capped at the width the schema gives its column in the kpld table.
    for (const QString &column : columns)
        limitLength(form_->field(column), db::columnWidth(QStringLiteral("kpld"), column));
    if (audio) {
        ui_->vonalkod->setMaxLength(15);
        ui_->newCopyButton->setText(QStringLiteral(" Ú&j"));
        ui_->saveCopyButton->setText(QStringLiteral(" &Mentés"));
        ui_->deleteCopyButton->setText(QStringLiteral(" Törlés"));
        ui_->nextNumberButton->setText(QStringLiteral("&Következő"));
    }
    ui_->lszam->setValidator(new QIntValidator(0, 999999999, ui_->lszam));
    ui_->lszam2->setValidator(new QIntValidator(0, 999, ui_->lszam2));
    // eventFilter below sees focus-out and mouse events only for widgets registered here.
    for (QWidget *w : {static_cast<QWidget *>(ui_->vonalkod), static_cast<QWidget *>(ui_->lhely),
                       static_cast<QWidget *>(ui_->alldatum)})
        w->installEventFilter(this);

    titleGrid_ = new ListGrid(desk_.titleEntries(), QStringLiteral("Kereshető címek"), this);
    titleGrid_->setObjectName(QStringLiteral("titleIndexGrid"));
    authorGrid_ = new ListGrid(desk_.authorEntries(), QStringLiteral("Kereshető szerzők"), this);
    authorGrid_->setObjectName(QStringLiteral("authorIndexGrid"));
    // Both index grids get the same kind of panel. The names and captions are char literals
    // converted with fromUtf8 because the captions hold accented letters. canAdd asks the desk's
    // view each time it is called, so adding follows the desk's current command flags rather than
    // a value fixed here.
    for (const auto &[grid, layout, name, addCaption] :
         {std::tuple{titleGrid_, ui_->titleEntriesLayout, "title", "Új cím"},
          {authorGrid_, ui_->authorEntriesLayout, "author", "Új szerző"}}) {
        ListPanelOptions options;
        options.captions = {QString::fromUtf8(addCaption), QStringLiteral("Mentés"),
                            QStringLiteral("Törlés")};
        options.name = QString::fromUtf8(name);
        options.canAdd = [this] { return desk_.view().commands.addEntries; };
        layout->addWidget(new ListPanel(grid, ctx_.dialogs, options));
    }

    connect(ui_->previousCopyButton, &QPushButton::clicked, this, &KatkvCopiesPage::previousCopy);
    connect(ui_->nextCopyButton, &QPushButton::clicked, this, &KatkvCopiesPage::nextCopy);
    connect(ui_->newCopyButton, &QPushButton::clicked, this, &KatkvCopiesPage::newCopy);
    connect(ui_->saveCopyButton, &QPushButton::clicked, this, &KatkvCopiesPage::saveCopy);
    connect(ui_->deleteCopyButton, &QPushButton::clicked, this, &KatkvCopiesPage::deleteCopy);
    connect(ui_->nextNumberButton, &QPushButton::clicked, this,
            &KatkvCopiesPage::nextInventoryNumber);
    connect(ui_->duplicateCopyButton, &QPushButton::clicked, this, &KatkvCopiesPage::duplicateCopy);
    connect(ui_->markNationalButton, &QPushButton::clicked, this, &KatkvCopiesPage::markNational);
    connect(ui_->closeCopiesButton, &QPushButton::clicked, this, &KatkvCopiesPage::closeRequested);
    connect(ui_->unlockButton, &QPushButton::clicked, this, &KatkvCopiesPage::unlockRecordDelete);
    connect(ui_->hozzaferes, &QLineEdit::returnPressed, this, &KatkvCopiesPage::unlockRecordDelete);
    connect(ui_->deleteRecordButton, &QPushButton::clicked, this, &KatkvCopiesPage::deleteRecord);
    connect(ui_->lhely, &QComboBox::activated, this, &KatkvCopiesPage::leaveLocation);

    // What is typed goes to the desk as it is typed.
    connect(form_, &RecordForm::edited, this, [this](const QString &column) {
        run([&] { desk_.edit(column, form_->text(column)); });
    });
    // The access code is kept in the desk as it is typed; Enter or the unlock button then tries
    // it.
    connect(ui_->hozzaferes, &QLineEdit::textChanged, this,
            [this](const QString &t) { run([&] { desk_.typeAccessCode(t); }); });
}

KatkvCopiesPage::~KatkvCopiesPage() = default;

template <typename F> void KatkvCopiesPage::run(F &&command) {
    guarded(ctx_.dialogs, std::forward<F>(command));
    // What a field says while the page is being shown is the desk's own text coming back.
    if (!rendering_) render(desk_.view());
}

void KatkvCopiesPage::render(const CopiesView &v) {
    rendering_ = true;
    // Owner and location lists are reloaded only when the desk's list revision changes.
    if (v.listsRevision != shownLists_) {
        shownLists_ = v.listsRevision;
        showItems(ui_->tulaj, v.owners);
        showItems(ui_->lhely, v.locations);
    }
    showText(ui_->hdrSzerzo, v.author);
    showText(ui_->hdrFc, v.title);
    showText(ui_->hdrSzakj, v.classMark);
    showText(ui_->hdrRaktj, v.shelfMark);
    // A new revision reloads the whole form. Within one revision each field is set to the desk's
    // text for its column, so a value the desk altered after an edit shows up. A column missing
    // from v.fields gets an empty string, since a missing key yields an empty QVariant.
    if (v.revision != shownRevision_) {
        shownRevision_ = v.revision;
        form_->show(v.fields);
    } else {
        for (const QString &column : form_->columns())
            showText(form_->field(column), v.fields.value(column).toString());
    }
    ui_->copyStampCreated->setText(v.created);
    ui_->copyStampModified->setText(v.modified);
    ui_->copyCount->setText(v.count);
    setProperty("newCopy", v.newCopy);
    showText(ui_->hozzaferes, v.accessCode);
    ui_->previousCopyButton->setEnabled(v.commands.previous);
    ui_->nextCopyButton->setEnabled(v.commands.next);
    ui_->saveCopyButton->setEnabled(v.commands.save);
    // The record delete button is both hidden and disabled unless the desk allows deletion.
    ui_->deleteRecordButton->setVisible(v.commands.deleteRecord);
    ui_->deleteRecordButton->setEnabled(v.commands.deleteRecord);
    // shownEntries_ starts at 0, not -1, so the index grids refresh on the first render only if
    // the desk's entries revision is already nonzero.
    if (v.entriesRevision != shownEntries_) {
        shownEntries_ = v.entriesRevision;
        titleGrid_->refresh();
        authorGrid_->refresh();
    }
    if (v.focus == CopiesDesk::Focus::Barcode) ui_->vonalkod->setFocus();
    rendering_ = false;
}

// started is set only when desk_.newCopy returns, so copyStarted goes out only on a true result.
// deleteRecord follows the same pattern.
void KatkvCopiesPage::newCopy() {
    bool started = false;
    run([&] { started = desk_.newCopy(); });
    if (started) Q_EMIT copyStarted();
}

void KatkvCopiesPage::saveCopy() {
    run([&] { desk_.saveCopy(); });
}

void KatkvCopiesPage::deleteCopy() {
    run([&] { desk_.deleteCopy(); });
}

void KatkvCopiesPage::nextInventoryNumber() {
    run([&] { desk_.nextInventoryNumber(); });
}

void KatkvCopiesPage::duplicateCopy() {
    run([&] { desk_.duplicateCopy(); });
}

void KatkvCopiesPage::markNational() {
    run([&] { desk_.markNational(); });
}

void KatkvCopiesPage::previousCopy() {
    run([&] { desk_.previousCopy(); });
}

void KatkvCopiesPage::nextCopy() {
    run([&] { desk_.nextCopy(); });
}

void KatkvCopiesPage::unlockRecordDelete() {
    run([&] { desk_.unlockRecordDelete(); });
}

void KatkvCopiesPage::deleteRecord() {
    bool deleted = false;
    run([&] { deleted = desk_.deleteRecord(); });
    if (deleted) Q_EMIT recordDeleted();
}

void KatkvCopiesPage::leaveLocation() {
    run([&] { desk_.leaveLocation(); });
}

void KatkvCopiesPage::leaveBarcode() {
    run([&] { desk_.leaveBarcode(); });
}

bool KatkvCopiesPage::eventFilter(QObject *watched, QEvent *event) {
    // Leaving a field counts only when focus moves within the window. Losing focus to another
    // window, or to a popup such as a combo box's own list, does not call the leave commands.
    // lhely is also handled through activated, so picking an item and then moving on can run
    // leaveLocation twice.
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (watched == ui_->vonalkod) leaveBarcode();
            if (watched == ui_->lhely) leaveLocation();
        }
    }
    // A click into the last stock audit's date clears it.
    if (event->type() == QEvent::MouseButtonPress && watched == ui_->alldatum)
        run([&] { desk_.edit(QStringLiteral("alldatum"), QString()); });
    // The base filter does not consume the event, so each watched widget still gets its own focus
    // and mouse handling.
    return QWidget::eventFilter(watched, event);
}

} // namespace kodrix
