#pragma once

#include "db_error_text.h"
#include "dialogs.h"
#include "platform_messages.h"

#include <exception>
#include <utility>

namespace kodrix {

// Runs one command of a window. A failure (a database error, a file that cannot be read)
// stops the command and its text is shown in a message box, the engine's common failures
// explained in Hungarian first; what was saved before stays saved. Exceptions never reach
// Qt's event loop. Returns false when the command failed.
template <typename F> bool guarded(Dialogs &dialogs, F &&command) {
    try {
        std::forward<F>(command)();
        return true;
    } catch (const std::exception &e) {
        dialogs.error(errorBoxText(QString::fromUtf8(e.what())));
    } catch (...) {
        dialogs.error(msg::kUnknownError);
    }
    return false;
}

} // namespace kodrix
