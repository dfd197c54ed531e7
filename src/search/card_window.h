#pragma once

#include "app_context.h"
#include "record_display.h"

namespace kodrix {

class Tkatced;

// Opens a new card editor holding the lines, the bold ones in bold, as an unmodified card;
// with a caption and a font family of its own when they are given.
Tkatced *openCardWindow(AppContext &context, const DisplayLines &lines, const QString &caption,
                        const QString &fontFamily = {});

} // namespace kodrix
