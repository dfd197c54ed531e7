#pragma once

#include "platform_messages.h"

#include <QString>
#include <QStringList>

namespace kodrix {

// Every message box, question and file chooser of the program goes through this interface,
// so that tests can record the exact texts and script the answers.
class Dialogs {
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~Dialogs() = default;

    // A notice with an OK button.
    virtual void message(const QString &text) = 0;
    // An error notice (a database error, a file that cannot be written...).
    virtual void error(const QString &text) = 0;
    // The deletion confirmation with exactly the buttons "Igen" and "Nem"; true for "Igen".
    virtual bool confirmDelete(const QString &question = msg::kDeleteQuestion) = 0;
    // A question with Yes and No (and Cancel when asked for).
    virtual Answer ask(const QString &text, bool withCancel = false) = 0;
    // A warning with two buttons of the given captions, the second one the default; true for
    // the first. Without its own box it is a Yes/No question.
    virtual bool confirmWith(const QString &text, const QString &accept, const QString &reject) {
        (void)accept;
        (void)reject;
        return ask(text) == Answer::Yes;
    }
    // A choice from a list, the first item selected; the chosen index, or -1 for "Mégsem".
    virtual int choose(const QString &caption, const QString &prompt, const QStringList &items) = 0;
    // File choosers; an empty text when the user cancels.
    virtual QString openFileName(const QString &caption, const QString &dir,
                                 const QString &filter) = 0;
    virtual QString saveFileName(const QString &caption, const QString &dir,
                                 const QString &filter) = 0;
};

} // namespace kodrix
