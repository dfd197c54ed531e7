#pragma once

#include "app_context.h"
#include "module_window.h"
#include "record_cursor.h"
#include "record_store.h"

#include <memory>

class QLineEdit;
class QTabWidget;

namespace Ui {
class KatkvDescription;
} // namespace Ui

namespace kodrix {

class KatkvCopiesPage;
class KatkvGenresPage;
class KatkvSubjectsPage;
class RecordForm;

// The caption and tag the cataloguing window takes for a document type.
struct CatalogueVariant {
    int tag;
    QString caption;
};
CatalogueVariant catalogueVariant(const QString &documentType);

// The cataloguing window of all modern document types but audio: records, copies and their
// index entries. It serves the document type that was current when it was opened.
class Tkatkv : public ModuleWindow {
    Q_OBJECT
public:
    // Searching, paging or a new record while the shown record or copy holds typed changes.
    static inline const QString kLeaveQuestion = QStringLiteral(
        "Az adatlapon mentetlen módosítások vannak.\nMenti őket, mielőtt másik dokumentumra lép?");

    explicit Tkatkv(AppContext &context, QWidget *parent = nullptr);
    ~Tkatkv() override;

    enum Page { Description, Copies, SubjectsPublishers, Analytic, ExportImport, Statistics };

public Q_SLOTS:
    void find();
    void previous();
    void next();
    void newRecord();
    void saveRecord();
    void copyRecord();
    void appendReference();
    void computeShelfMark();
    void printCard();
    void findPublisher();
    void savePublisherToList();
    void pickSubject(const QString &separator);
    void saveSubjectToList();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildDescriptionPage();
    void loadLists();
    void applyVariant();
    RecordCursor::Mode searchMode() const;
    void showFound();
    void showRecord(const Record &record);
    void clearRecord();
    bool readRecord();
    void pageChanged(int index);
    void recordEdited(const QString &column);
    void setNewRecord(bool isNew);
    void scrollToTop();
    bool hasTypedChanges() const;
    // Saves the typed record and copy; false when a check refused and said why.
    bool saveTyped();
    // Whether the shown record may be replaced: typed changes are saved ("Igen"), left ("Nem"),
    // or kept on screen with nothing done ("Mégsem").
    bool leaveRecord();

    AppContext &ctx_;
    QString type_;
    QString currency_;
    RecordStore records_;
    RecordCursor cursor_;

    std::unique_ptr<Ui::KatkvDescription> ui_;
    QTabWidget *pages_;
    QLineEdit *idField_ = nullptr;
    RecordForm *recordForm_ = nullptr;
    KatkvCopiesPage *copiesPage_ = nullptr;
    KatkvSubjectsPage *subjectsPage_ = nullptr;
    KatkvGenresPage *genresPage_ = nullptr;

    Record record_;
    bool isNew_ = false;
    bool authorsChanged_ = false;
    // The shown record was edited since it was shown or saved.
    bool recordDirty_ = false;
};

} // namespace kodrix
