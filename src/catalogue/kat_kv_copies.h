#pragma once

#include "app_context.h"
#include "copies_desk.h"

#include <QWidget>
#include <memory>

namespace Ui {
class KatkvCopies;
} // namespace Ui

namespace kodrix {

class ListGrid;
class RecordForm;

// The copies page of the cataloguing window: the shown record's copies one by one, its
// hand-made index entries, and the guarded deletion of the whole record. CopiesDesk does its
// work; the page shows what the desk says.
class KatkvCopiesPage : public QWidget {
    Q_OBJECT
public:
    KatkvCopiesPage(AppContext &context, CopiesDesk &desk, QWidget *parent = nullptr);
    ~KatkvCopiesPage() override;

    void render(const CopiesView &view);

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
    // "Címke", "Mind címke": labels of the shown copy or of all the record's copies.
    void printLabels(bool allOfRecord);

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
    // Runs a command of the desk inside the command guard, then shows what the desk says.
    template <typename F> void run(F &&command);

    AppContext &ctx_;
    CopiesDesk &desk_;
    std::unique_ptr<Ui::KatkvCopies> ui_;
    RecordForm *form_;
    ListGrid *titleGrid_;
    ListGrid *authorGrid_;
    int shownRevision_ = -1;
    int shownLists_ = -1;
    int shownEntries_ = 0;
    bool rendering_ = false;
};

} // namespace kodrix
