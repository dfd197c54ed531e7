#pragma once

#include <QStringList>

namespace kodrix {

class Dialogs;
struct Session;

struct FunctionKeysView;

// The function-key window's state: the texts of F2 to F12 as the file kodrix.ini in the
// working folder holds them, shared with the session so that the keys type them at once.
class FunctionKeysDesk {
public:
    FunctionKeysDesk(Session &session, Dialogs &dialogs, QString workDir)
        : session_(session), dialogs_(dialogs), workDir_(std::move(workDir)) {}

    // As the window opens: the file's texts, when it can be read.
    void start();
    // The texts typed now, F2 first.
    void take(const QStringList &typed);
    FunctionKeysView view() const;

    // "Mentés": the keys type the texts from now on, and the file is written; the window
    // closes when it was.
    void save();

private:
    Session &session_;
    Dialogs &dialogs_;
    QString workDir_;
    QStringList texts_;
    bool done_ = false;
};

// What the function-key window shows.
struct FunctionKeysView {
    QStringList texts;  // F2 to F12
    bool close = false; // the work is done: the window closes
};

} // namespace kodrix
