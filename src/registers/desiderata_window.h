/*
 * Declares the desiderata window: a ModuleWindow whose tabs in pages_ are built by buildEntry,
 * buildList, buildArchive and buildPlaces. It owns a store, a desk and a places list editor, and
 * holds raw pointers to its entry, search, order and count widgets and to two grids with
 * Desideratum row models.
 */
#pragma once

#include "app_context.h"
#include "desiderata_desk.h"
#include "module_window.h"
#include "row_model.h"

#include <memory>

// Forward declarations are enough because the header only names these widget types through
// pointers.
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace kodrix {

class Grid;
namespace db {
class ListEditor;
}

// The desiderata window "Desiderata katalógus, megrendelő jegyzék, megrendelés".
class Tdesid : public ModuleWindow {
    Q_OBJECT
public:
    explicit Tdesid(AppContext &context, QWidget *parent = nullptr);
    ~Tdesid() override;

private:
    QWidget *buildEntry();
    QWidget *buildList();
    QWidget *buildArchive();
    QWidget *buildPlaces();
    void run(const std::function<void()> &command);
    void render(const DesiderataView &view);
    DesiderataInput typed() const;
    void fillChoices();

    AppContext &ctx_;
    // store_ is declared before desk_, so it is built first and destroyed after desk_.
    std::unique_ptr<DesiderataStore> store_;
    std::unique_ptr<DesiderataDesk> desk_;
    std::unique_ptr<db::ListEditor> places_;
    QTabWidget *pages_;
    QComboBox *doktipus_;
    QLineEdit *szerzo_;
    QLineEdit *cim_;
    QLineEdit *kiado_;
    QLineEdit *kiadev_;
    QComboBox *beszhely_;
    QLineEdit *megj_;
    QLineEdit *datum_;
    QComboBox *lhely_;
    QComboBox *statusz_;
    QComboBox *db_;
    QLineEdit *ar_;
    QLineEdit *kvtaros_;
    QPlainTextEdit *result_;
    QLineEdit *searchText_;
    QComboBox *searchField_;
    QLabel *count_;
    QPushButton *saveButton_;
    // entryFields_ collects entry widgets as plain QWidget pointers, so they can be handled
    // together.
    QList<QWidget *> entryFields_;
    QComboBox *order_;
    QLabel *status_;
    Grid *listGrid_;
    RowModel<Desideratum> *listRows_;
    QComboBox *archiveField_;
    QLineEdit *archiveText_;
    QComboBox *archiveOrder_;
    Grid *archiveGrid_;
    RowModel<Desideratum> *archiveRows_;
    // rendering_ starts false for every new window.
    bool rendering_ = false;
};

} // namespace kodrix
