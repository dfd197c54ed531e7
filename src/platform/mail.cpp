/*
 * Sends one plain-text mail over SMTP with libcurl. compose builds the header lines and a
 * quoted-printable body as bytes. send checks the settings and the recipient, then feeds those
 * bytes to curl through a read callback. On failure it turns curl's code and the server's last
 * refusing reply into the librarian's message. SendJob runs send on a thread of its own and hands
 * the Outcome back through its finished signal.
 */
#include "mail.h"

#include "platform_messages.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QStringList>
#include <QThread>

#include <curl/curl.h>

#include <cstring>
#include <memory>
#include <mutex>

namespace kodrix::mail {

namespace {

// The connect phase gets at most 15 seconds, and less when the whole time-out is shorter.
constexpr int kConnectTimeoutSeconds = 15;
// Raw bytes per encoded word: 45 bytes are 60 base64 characters, which with the frame
// "=?UTF-8?B?...?=" keeps each word within the 75 characters a word may have.
constexpr int kWordBytes = 45;
// The longest encoded body line. A soft break adds a trailing '=', so pieces are fitted into 75
// characters below.
constexpr int kLineLength = 76;

// Only printable ASCII, from space to tilde, passes. A control character or anything beyond ASCII
// means the text must be encoded.
bool isPlainAscii(const QString &text) {
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e) return false;
    return true;
}

// curl_global_init must not run alongside other curl calls. call_once makes it run a single time,
// whichever thread calls first.
void initCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The bytes handed to curl as the mail body, read in pieces.
struct Upload {
    QByteArray data;
    qsizetype offset = 0;
};

// curl offers room for size*count bytes. The rest of the body from offset is copied and the offset
// advanced, and 0 tells curl the body is over. A 100-byte body read into 64-byte buffers goes as
// 64, then 36, then 0.
size_t readUpload(char *buffer, size_t size, size_t count, void *user) {
    auto *upload = static_cast<Upload *>(user);
    const qsizetype room = qsizetype(size * count);
    const qsizetype n = std::min(room, upload->data.size() - upload->offset);
    if (n <= 0) return 0;
    std::memcpy(buffer, upload->data.constData() + upload->offset, size_t(n));
    upload->offset += n;
    return size_t(n);
}

// The server's replies, kept to tell the librarian what a refusing server said.
int keepReplies(CURL *, curl_infotype type, char *data, size_t size, void *user) {
    // Only incoming header data, which is the server's reply lines, is kept. Returning 0 lets curl
    // carry on.
    if (type == CURLINFO_HEADER_IN)
        static_cast<QStringList *>(user)->append(
            QString::fromUtf8(data, qsizetype(size)).trimmed());
    return 0;
}

// The last reply that refused something (4xx or 5xx), with its continuation lines.
QString refusal(const QStringList &replies) {
    // Scanning from the end finds the latest refusal. A line counts when it starts with 4 or 5
    // followed by two digits, as in "550 mailbox unavailable".
    for (qsizetype i = replies.size() - 1; i >= 0; --i) {
        const QString &r = replies.at(i);
        if (r.size() >= 3 && (r.at(0) == QLatin1Char('4') || r.at(0) == QLatin1Char('5')) &&
            r.at(1).isDigit() && r.at(2).isDigit())
            return r;
    }
    return QString();
}

QString failureText(CURLcode code, const db::MailSettings &s) {
    const QString server = QStringLiteral("%1:%2").arg(s.host).arg(s.port);
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return msg::kMailHostUnknown.arg(s.host);
    case CURLE_COULDNT_CONNECT:
        return msg::kMailServerUnreachable.arg(server);
    case CURLE_OPERATION_TIMEDOUT:
        return msg::kMailServerTimedOut.arg(server);
    case CURLE_USE_SSL_FAILED:
        return msg::kMailNoEncryption.arg(server);
    case CURLE_LOGIN_DENIED:
        return msg::kMailLoginDenied;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
        return msg::kMailEncryptionFailed.arg(server);
    default:
        // Every other code gets the general refusal text, which names the server.
        return msg::kMailRefused.arg(server);
    }
}

struct CurlList {
    // The list is freed when send returns, on every path.
    curl_slist *list = nullptr;
    ~CurlList() { curl_slist_free_all(list); }
};

} // namespace

bool isWellFormedAddress(const QString &address) {
    // Exactly one '@' is required. Whitespace, control characters and the listed specials are
    // refused anywhere in the address.
    if (address.count(QLatin1Char('@')) != 1) return false;
    for (const QChar c : address)
        if (c.isSpace() || c.unicode() < 0x20 || QStringLiteral(",;<>()[]\\\"").contains(c))
            return false;
    const QString local = address.section(QLatin1Char('@'), 0, 0);
    const QString domain = address.section(QLatin1Char('@'), 1);
    if (local.isEmpty() || local.startsWith(QLatin1Char('.')) || local.endsWith(QLatin1Char('.')))
        return false;
    const QStringList labels = domain.split(QLatin1Char('.'));
    if (labels.size() < 2) return false;
    for (const QString &label : labels)
        if (label.isEmpty() || label.startsWith(QLatin1Char('-')) ||
            label.endsWith(QLatin1Char('-')))
            return false;
    return true;
}

QByteArray encodedWords(const QString &text) {
    // Plain ASCII text goes out as it is.
    if (isPlainAscii(text)) return text.toUtf8();
    // Words are cut between characters, never inside one character's bytes.
    QByteArray out;
    QByteArray word;
    const auto flush = [&] {
        if (word.isEmpty()) return;
        // Every word after the first goes on a folded continuation line, a CRLF followed by a
        // space.
        if (!out.isEmpty()) out += "\r\n ";
        out += "=?UTF-8?B?" + word.toBase64() + "?=";
        word.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        qsizetype len = 1;
        // A high surrogate is taken with the unit after it, so a character beyond U+FFFF is
        // converted to UTF-8 whole.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size()) len = 2;
        const QByteArray bytes = text.mid(i, len).toUtf8();
        // A character that would push the word past 45 bytes starts a new word. For 23 two-byte
        // letters, the first 22 fill 44 bytes, and the 23rd begins a second word.
        if (word.size() + bytes.size() > kWordBytes) flush();
        word += bytes;
        i += len - 1;
    }
    flush();
    return out;
}

QByteArray addressHeader(const QString &name, const QString &address) {
    const QByteArray angle = "<" + address.trimmed().toUtf8() + ">";
    const QString n = name.trimmed();
    // Without a name, the header is the bare address in angle brackets.
    if (n.isEmpty()) return angle;
    // An ASCII name is quoted with its backslashes and quotes escaped: Library "Main" becomes
    // "Library \"Main\"" followed by the address.
    if (isPlainAscii(n)) {
        QString quoted = n;
        quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
            .replace(QLatin1Char('"'), QStringLiteral("\\\""));
        return "\"" + quoted.toUtf8() + "\" " + angle;
    }
    return encodedWords(n) + " " + angle;
}

QByteArray quotedPrintable(const QString &body) {
    QString text = body;
    // All line ends become LF first. Each line is then encoded on its own, and the lines are
    // joined with CRLF.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QByteArray out;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype l = 0; l < lines.size(); ++l) {
        const QByteArray bytes = lines.at(l).toUtf8();
        QByteArray line;
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const auto c = static_cast<unsigned char>(bytes.at(i));
            const bool last = i == bytes.size() - 1;
            QByteArray piece;
            // Spaces at the end of a line and a dot that starts one are encoded too, so that
            // no server strips or doubles them.
            const bool plain = (c >= 33 && c <= 126 && c != '=' && !(c == '.' && line.isEmpty())) ||
                               ((c == ' ' || c == '\t') && !last);
            if (plain)
                piece = QByteArray(1, char(c));
            else
                piece = "=" + QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
            // A piece that would pass 75 characters ends the line with a soft break, which the
            // reader removes, so the text stays joined. Pieces are never split, so an =XX stays
            // whole.
            if (line.size() + piece.size() > kLineLength - 1) {
                out += line + "=\r\n";
                line.clear();
            }
            line += piece;
        }
        out += line;
        if (l + 1 < lines.size()) out += "\r\n";
    }
    // The body always ends with CRLF, even when it is empty.
    return out + "\r\n";
}

QByteArray compose(const db::MailSettings &settings, const Message &message, const QDateTime &now) {
    const QString domain = settings.sender.section(QLatin1Char('@'), 1).trimmed();
    // The id joins the seconds since the epoch, a random 64-bit number in base 36 and the sender's
    // domain. "kodrix" stands in for the domain when the sender has none.
    const QByteArray id = QByteArray::number(now.toSecsSinceEpoch()) + "." +
                          QByteArray::number(QRandomGenerator::global()->generate64(), 36) + "@" +
                          (domain.isEmpty() ? QByteArray("kodrix") : domain.toUtf8());
    QByteArray m;
    // The UTC offset in minutes becomes ±hhmm: +7200 seconds gives 120, written +0200; -90 minutes
    // gives -0130.
    const int offset = now.offsetFromUtc() / 60;
    const QByteArray zone = (offset < 0 ? "-" : "+") +
                            QByteArray::number(std::abs(offset) / 60).rightJustified(2, '0') +
                            QByteArray::number(std::abs(offset) % 60).rightJustified(2, '0');
    // The C locale keeps the day and month names in English whatever the user's locale is.
    m += "Date: " +
         QLocale::c().toString(now, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss ")).toLatin1() +
         zone + "\r\n";
    m += "From: " + addressHeader(settings.senderName, settings.sender) + "\r\n";
    m += "To: " + addressHeader(message.toName, message.to) + "\r\n";
    m += "Subject: " + encodedWords(message.subject) + "\r\n";
    m += "Message-ID: <" + id + ">\r\n";
    m += "MIME-Version: 1.0\r\n";
    m += "Content-Type: text/plain; charset=UTF-8\r\n";
    m += "Content-Transfer-Encoding: quoted-printable\r\n";
    m += "\r\n";
    m += quotedPrintable(message.body);
    return m;
}

Outcome send(const db::MailSettings &settings, const Message &message) {
    Outcome outcome;
    // settings.missing names what is unset. Any such text ends the send before curl is touched.
    if (const QString missing = settings.missing(); !missing.isEmpty()) {
        outcome.error = missing;
        return outcome;
    }
    // The trimmed recipient is checked, while the message quotes it as it was typed.
    if (!isWellFormedAddress(message.to.trimmed())) {
        outcome.error = msg::kMailBadRecipient.arg(message.to);
        return outcome;
    }
    initCurl();
    // The handle is freed by curl_easy_cleanup on every return.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        outcome.error = msg::kMailNotStarted;
        return outcome;
    }
    CURL *c = curl.get();
    // Port 465 speaks TLS from the first byte; the others start plain and turn to TLS with
    // STARTTLS when the server offers it (always, when the settings require it).
    const QByteArray scheme = settings.port == 465 || settings.implicitTls ? "smtps://" : "smtp://";
    const QByteArray url =
        scheme + settings.host.toUtf8() + ":" + QByteArray::number(settings.port);
    const QByteArray from = "<" + settings.sender.toUtf8() + ">";
    const QByteArray to = "<" + message.to.trimmed().toUtf8() + ">";
    const QByteArray user = settings.user.toUtf8();
    const QByteArray password = settings.password.toUtf8();
    // The recipient list, the upload and replies must outlive curl_easy_perform, because curl
    // reaches them through the pointers it was given.
    CurlList recipients;
    recipients.list = curl_slist_append(nullptr, to.constData());
    // The date is taken now, so the Date header is the time of sending.
    Upload upload{compose(settings, message, QDateTime::currentDateTime()), 0};
    QStringList replies;

    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    // CURLUSESSL_ALL fails the send when TLS cannot be set up; CURLUSESSL_TRY goes on without TLS.
    curl_easy_setopt(c, CURLOPT_USE_SSL,
                     long(settings.requireTls ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    // Without a user name, no login is attempted.
    if (!user.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
    }
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, recipients.list);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, readUpload);
    curl_easy_setopt(c, CURLOPT_READDATA, &upload);
    // Upload mode makes curl pull the mail through readUpload, and its size is given beforehand.
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(upload.data.size()));
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT,
                     long(std::min(kConnectTimeoutSeconds, settings.timeoutSeconds)));
    // The time-out is the whole exchange, not the silence of one step.
    curl_easy_setopt(c, CURLOPT_TIMEOUT, long(settings.timeoutSeconds));
    // NOSIGNAL keeps curl from using signals, which a call on a worker thread needs.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // Verbose mode is what feeds the debug callback. keepReplies collects the lines instead of
    // curl printing them.
    curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, keepReplies);
    curl_easy_setopt(c, CURLOPT_DEBUGDATA, &replies);

    const CURLcode code = curl_easy_perform(c);
    if (code == CURLE_OK) {
        outcome.sent = true;
        return outcome;
    }
    outcome.error = failureText(code, settings);
    // These codes mean the server could not be reached, secured or logged into. serverUnavailable
    // lets the caller tell them from a mail the server refused.
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_USE_SSL_FAILED:
    case CURLE_LOGIN_DENIED:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
        outcome.serverUnavailable = true;
        break;
    default:
        break;
    }
    // The server's own line below the Hungarian sentence; curl's English account is not for
    // the librarian.
    const QString refused = refusal(replies);
    // The server's refusal, when one was seen, is added on a new line below the message.
    if (!refused.isEmpty())
        outcome.error += QStringLiteral("\nA levelezőszerver válasza: ") + refused;
    return outcome;
}

SendJob::SendJob(db::MailSettings settings, Message message, QObject *parent)
    : QObject(parent), settings_(std::move(settings)), message_(std::move(message)) {}

// initCurl runs on the calling thread before the worker starts, so the global setup is done before
// any send.
void SendJob::start() {
    initCurl();
    // The outcome is shared by the worker and the handler. The worker captures copies of the
    // settings and the message, so it never reads the job's members.
    auto result = std::make_shared<Outcome>();
    QThread *thread = QThread::create(
        [settings = settings_, message = message_, result] { *result = send(settings, message); });
    // The thread object goes once its work is over, even when the job's window closed first.
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // The handler is tied to this job, so it does not run when the job is gone. Otherwise it runs
    // on the job's thread, emits the outcome and then deletes the job.
    connect(thread, &QThread::finished, this, [this, result] {
        Q_EMIT finished(*result);
        deleteLater();
    });
    thread->start();
}

} // namespace kodrix::mail
