#pragma once

#include "grid.h"
#include "list_model.h"

#include <functional>

namespace kodrix {

class Dialogs;

// The editable grid of a list of table rows: a view over the list's model, which reads the
// rows where the ListEditor keeps them.
class ListGrid : public Grid {
    Q_OBJECT
public:
    ListGrid(db::ListEditor &editor, const QString &accessibleName, QWidget *parent = nullptr);

    // Shows the editor's rows anew, keeping the current line where possible.
    void refresh();
    // Appends a row (with a proposed key when given), shows it and starts editing its first
    // editable cell.
    void appendRow(const QVariant &key = QVariant());
    // Stores a row each time the current line moves off it, as typing into a grid expects;
    // what goes wrong is said, and the row stays in the grid as typed.
    void storeRowsOnLeaving(Dialogs &dialogs, std::function<void(int row)> store);
    int currentEditorRow() const { return currentIndex().isValid() ? currentIndex().row() : -1; }
    db::ListEditor &editor() { return model_->editor(); }
    ListModel *listModel() const { return model_; }

private:
    ListModel *model_;
};

} // namespace kodrix
