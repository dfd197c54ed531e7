#pragma once

#include "label_items.h"

#include <QDialog>

class QComboBox;
class QDoubleSpinBox;
class QSpinBox;
class QWidget;

namespace kodrix {

struct AppContext;
class Dialogs;

// "Címkenyomtatás": the sheet, the kind of label, the first free position of a partly used
// sheet, the margins and the code. Reader cards ask only for the position and the code.
class LabelDialog : public QDialog {
    Q_OBJECT
public:
    LabelDialog(labels::LabelKind kind, const labels::Choices &choices, Dialogs &dialogs,
                QWidget *parent = nullptr);

    // The choices as set, for remembering.
    labels::Choices choices() const;
    // The job the choices make of `items`.
    labels::LabelJob job(std::vector<labels::LabelItem> items, const QString &libraryName) const;

    void accept() override;

private:
    void showSheet(int index);
    labels::Margins typedMargins() const;

    Dialogs &dialogs_;
    labels::LabelKind kind_;
    labels::Choices choices_;
    int shownSheet_ = 0;
    QComboBox *sheet_ = nullptr;
    QComboBox *labelKind_ = nullptr;
    QSpinBox *firstFree_ = nullptr;
    QDoubleSpinBox *top_ = nullptr;
    QDoubleSpinBox *bottom_ = nullptr;
    QDoubleSpinBox *left_ = nullptr;
    QDoubleSpinBox *right_ = nullptr;
    QDoubleSpinBox *columnGap_ = nullptr;
    QDoubleSpinBox *rowGap_ = nullptr;
    QComboBox *code_ = nullptr;
};

// The label command of a window: asks the choices, remembers them, says what cannot be
// printed and shows the labels in the print preview. `kind` is Copy for copies (the dialog
// also offers spine labels) or ReaderCard.
void printLabels(AppContext &context, labels::LabelKind kind, std::vector<labels::LabelItem> items,
                 QWidget *parent);

} // namespace kodrix
