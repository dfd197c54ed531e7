/*
 * Keeps the function-key texts in step with the file and the session. start reads the file, take
 * stores the typed texts, save hands them to the session and writes the file, and view reports
 * them with the done flag.
 */
#include "function_keys_desk.h"

#include "dialogs.h"
#include "function_keys.h"
#include "platform_messages.h"
#include "session.h"

namespace kodrix {

void FunctionKeysDesk::start() {
    // Starts with kCount empty texts, so a missing or unreadable file still gives one text per
    // key.
    texts_ = QStringList(function_keys::kCount, QString());
    if (const auto texts = function_keys::read(function_keys::filePath(workDir_))) {
        session_.functionKeys = *texts;
        texts_ = *texts;
    }
}

void FunctionKeysDesk::take(const QStringList &typed) {
    texts_ = typed;
}

FunctionKeysView FunctionKeysDesk::view() const {
    return {texts_, done_};
}

void FunctionKeysDesk::save() {
    // The session gets the texts before the write, so the keys use them even when the file cannot
    // be written.
    session_.functionKeys = texts_;
    const QString path = function_keys::filePath(workDir_);
    QString error;
    if (!function_keys::write(path, texts_, &error)) {
        dialogs_.error(msg::kFileNotWritable.arg(path, error));
        return;
    }
    done_ = true;
}

} // namespace kodrix
