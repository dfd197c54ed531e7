/*
 * Builds the grid columns of a search result, one per result field or caption, each taking its
 * caption by position and showing that row field through db::dateText.
 */
#include "result_model.h"

#include "value_text.h"

namespace kodrix {

std::vector<ResultModel::Column> resultColumns(const CatalogueSearch::Result &result,
                                               const CatalogueSearch::Columns &columns) {
    // Whichever list is longer sets the count; a missing caption or row field comes out empty
    // through value().
    const int count = std::max<int>(int(result.columns.size()), int(columns.captions.size()));
    std::vector<ResultModel::Column> shown;
    for (int c = 0; c < count; ++c)
        shown.push_back({columns.captions.value(c),
                         [c](const QVariantList &row) { return db::dateText(row.value(c)); }});
    return shown;
}

} // namespace kodrix
