#pragma once

#include "mail_settings.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>

namespace kodrix::mail {

// One plain-text message to one reader.
struct Message {
    QString to;     // the address
    QString toName; // shown beside the address; may be empty
    QString subject;
    QString body; // lines separated by "\n"
};

struct Outcome {
    bool sent = false;
    // The server could not be reached, spoken to securely or logged in to: any other message
    // would fail the same way.
    bool serverUnavailable = false;
    // Why it was not sent: a missing setting, curl's own account of the failure, and the
    // server's refusal in its own words when it gave one.
    QString error;
};

// An e-mail address as a whole: one "@" with something before it, a domain of at least two
// non-empty dotted labels after it, and no space, comma, semicolon or angle bracket.
bool isWellFormedAddress(const QString &address);

// A header text as RFC 2047 encoded words (UTF-8, base64) when it holds anything but
// printable ASCII; as it is otherwise.
QByteArray encodedWords(const QString &text);
// An address with its display name for a From or To header.
QByteArray addressHeader(const QString &name, const QString &address);
// The body in quoted-printable, lines ending in CR LF.
QByteArray quotedPrintable(const QString &body);
// The whole message as it goes to the server: headers, an empty line, the body.
QByteArray compose(const db::MailSettings &settings, const Message &message, const QDateTime &now);

// Sends one message through the server of the settings and waits for the answer. It reads
// nothing but its arguments, so it may run on any thread. A missing setting is reported
// before anything is tried.
Outcome send(const db::MailSettings &settings, const Message &message);

// Sends one message on a worker thread so the window keeps working while the server
// answers; finished() arrives on the thread that called start(). The job deletes itself
// after finished().
class SendJob : public QObject {
    Q_OBJECT
public:
    SendJob(db::MailSettings settings, Message message, QObject *parent = nullptr);
    void start();

Q_SIGNALS:
    void finished(const kodrix::mail::Outcome &outcome);

private:
    db::MailSettings settings_;
    Message message_;
};

} // namespace kodrix::mail
