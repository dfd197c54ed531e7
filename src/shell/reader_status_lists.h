#pragma once

#include "database.h"
#include "list_editor.h"

#include <memory>
#include <vector>

namespace kodrix {

// The reference lists of the reader status window: reader categories, occupations,
// workplaces and postal codes, each an editable list of its own table whose new rows are keyed
// by the next-id rule of that table.
class ReaderStatusLists {
public:
    enum List { Categories, Occupations, Workplaces, PostalCodes, ListCount };

    explicit ReaderStatusLists(db::Database &db);

    db::ListEditor &list(int which) { return *lists_.at(which); }
    void loadAll();

private:
    std::vector<std::unique_ptr<db::ListEditor>> lists_;
};

} // namespace kodrix
