#pragma once

#include "catalogue_search.h"
#include "row_model.h"

namespace kodrix {

// The rows of a search result as the grid shows them: each column under its caption, its
// dates as date texts.
using ResultModel = RowModel<QVariantList>;
std::vector<ResultModel::Column> resultColumns(const CatalogueSearch::Result &result,
                                               const CatalogueSearch::Columns &columns);

} // namespace kodrix
