#pragma once

#include "app_context.h"
#include "copy_cursor.h"
#include "copy_store.h"
#include "list_editor.h"
#include "record_store.h"

#include <QWidget>
#include <memory>

namespace Ui {
class KatkvCopies;
} // namespace Ui

namespace kodrix {

class ListGrid;
class RecordForm;

// The copies page of the cataloguing window: the shown record's copies one by one, its
// hand-made index entries, and the guarded deletion of the whole record.
class KatkvCopiesPage : public QWidget {
    Q_OBJECT
public:
    KatkvCopiesPage(AppContext &context, const QString &documentType, QWidget *parent = nullptr);
    ~KatkvCopiesPage() override;

    void setLists(const QStringList &ownerCodes, const QStringList &locations,
                  const QString &libraryCode);
    // Entering the page with a record: its copies are read, unless they are those of the same
    // record, whose typing is kept.
    void showRecord(const Record &record);
    // The shown record changed: the next entry reads the copies anew.
    void forget() { copiesOf_.clear(); }
    // The typed copy is left unsaved: nothing of it is saved later under another record.
    void discardTypedCopy() { copyDirty_ = false; }
    // A copy was typed and not saved; saving it gives false when a check stopped the save.
    bool hasUnsavedCopy() const { return copyDirty_; }
    bool saveTypedCopy();

public Q_SLOTS:
    void newCopy();
    void saveCopy();
    void deleteCopy();
    void nextInventoryNumber();
    void duplicateCopy();
    void markNational();
    void previousCopy();
    void nextCopy();
    void unlockRecordDelete();
    void deleteRecord();
    void leaveLocation();
    void leaveBarcode();

Q_SIGNALS:
    // A new copy is being typed (the record can be saved again).
    void copyStarted();
    // The whole record with its copies and index entries was deleted.
    void recordDeleted();
    // "Bezár": the window is to close.
    void closeRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadCopies();
    void showCopy();
    void readCopy();
    void showCount();
    QString defaultOwner() const;
    QVariant recordId() const { return record_.value(QStringLiteral("id")); }

    AppContext &ctx_;
    RecordStore records_;
    CopyStore copies_;
    CopyCursor cursor_;
    db::ListEditor titleIndex_;
    db::ListEditor authorIndex_;
    std::unique_ptr<Ui::KatkvCopies> ui_;
    RecordForm *form_;
    ListGrid *titleGrid_;
    ListGrid *authorGrid_;
    QString libraryCode_;
    Record record_;
    QVariant copiesOf_;
    bool copyDirty_ = false;
};

} // namespace kodrix
