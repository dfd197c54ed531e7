#pragma once

#include "circulation_context.h"

namespace kodrix::circulation {

// "Új email címlista generálás": the e-mail addresses of the readers registered since the
// previous list (or in the last 30 days), saved to a file the librarian names. The date of the
// list is stored only once the file is written, so that a cancelled or failed save leaves the
// next list starting where this one did.
class EmailList {
public:
    explicit EmailList(CirculationContext &ctx) : ctx_(ctx) {}

    // The day after which registrations count.
    QDate startDate();
    QStringList addresses();
    // Asks for the file, writes it and stores today as the date of the list. False when the
    // librarian cancels or the file cannot be written (after the message).
    bool generate();

private:
    CirculationContext &ctx_;
};

} // namespace kodrix::circulation
