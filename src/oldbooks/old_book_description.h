#pragma once

#include "old_book_store.h"
#include "record_display.h"

namespace kodrix {

// The publication area of an old book's description from its place, publisher, printing
// house and printer. A value beginning with "#" puts its one or two entries ("#<digit><text>",
// "#<digit><text>#<digit><text>") at the numbered positions 1 to 9; any other value takes its
// field's fixed position.
QString publicationArea(const QString &place, const QString &publisher,
                        const QString &printingHouse, const QString &printer);

// "Régi könyvek bibliográfiai leírása": the book's description line by line, its copies at the
// end.
DisplayLines describeOldBook(const OldBook &book, const std::vector<OldCopy> &copies);

} // namespace kodrix
