#pragma once

#include "circulation_context.h"
#include "shown_reader.h"

namespace kodrix::circulation {

// Showing a reader, as every page does after a search or a step: the reader becomes the
// shown one, then the warnings about his barcode and registration run, an expired AV
// registration is withdrawn, and the category gives the fee and the loan limit. Last the
// pages are told, so that they can add their own part (the loans of the lending page).
class ReaderDisplay {
public:
    ReaderDisplay(CirculationContext &ctx, ShownReader &reader) : ctx_(ctx), reader_(reader) {}

    void show(const Record &row);

private:
    CirculationContext &ctx_;
    ShownReader &reader_;
};

} // namespace kodrix::circulation
