#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

namespace kodrix {

// Tells the open windows that a librarian logged in or out.
class SessionEvents : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void loginChanged();
};

// What the windows of one run share: owned by the main window, never stored by it.
struct Session {
    static constexpr int kFunctionKeyCount = 11; // F2 to F12

    // The librarian who logged in last; a logout keeps these, the next login replaces them.
    QString librarianName; // at most 40 characters
    QString librarianId;   // at most 12 characters
    bool loggedIn = false;
    std::shared_ptr<SessionEvents> events = std::make_shared<SessionEvents>();
    // The name the windows show as logged in: nobody after a logout.
    QString shownLibrarian() const { return loggedIn ? librarianName : QString(); }

    // Set by the cataloguing commands just before they open their window.
    QString documentType;

    QStringList functionKeys = QStringList(kFunctionKeyCount, QString());

    // The instance opened last of each kind of window.
    QHash<QString, QPointer<QObject>> windows;
};

} // namespace kodrix
