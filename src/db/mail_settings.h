#pragma once

#include <QString>

namespace kodrix::db {

// How the program sends e-mail: the outgoing server of the settings row, its port, the
// account, and the library's own address as the sender. LibrarySettings reads them.
struct MailSettings {
    QString host;             // smtphost
    int port = 0;             // smtpport
    QString user;             // felhaszn; empty: the server takes mail without logging in
    QString password;         // jelszo
    QString sender;           // email: the library's address
    QString senderName;       // kvtnev: the library's name beside its address
    bool requireTls = false;  // smtptls: never send without an encrypted connection
    bool implicitTls = false; // smtpssl: encrypted from the first byte, as port 465 always is
    int timeoutSeconds = 30;

    // What is missing before anything can be sent, said to the librarian; empty when
    // nothing is.
    QString missing() const;
};

} // namespace kodrix::db
