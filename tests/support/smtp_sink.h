#pragma once

// A real SMTP server on loopback for the mail tests: Debian's aiosmtpd, started on a free
// port and stopped by the test. It stores what it receives in a Maildir and refuses every
// recipient whose address starts with "nincs", as a server refuses an unknown mailbox.

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kodrix::test {

class SmtpSink {
public:
    static inline const QString kRefusal =
        QStringLiteral("550 5.1.1 Recipient address rejected: User unknown");

    // `stepDelay`: seconds the server waits before it answers a recipient and a message's
    // data, as a slow server does.
    explicit SmtpSink(double stepDelay = 0) {
        port_ = freePort();
        QFile handler(dir_.filePath(QStringLiteral("kodrix_sink.py")));
        if (handler.open(QIODevice::WriteOnly))
            handler.write("import asyncio\nfrom aiosmtpd.handlers import Mailbox\n\n\n"
                          "class Sink(Mailbox):\n"
                          "    async def handle_RCPT(self, server, session, envelope, address,"
                          " rcpt_options):\n"
                          "        await asyncio.sleep(" +
                          QByteArray::number(stepDelay) +
                          ")\n"
                          "        if address.startswith('nincs'):\n"
                          "            return '" +
                          kRefusal.toUtf8() +
                          "'\n"
                          "        envelope.rcpt_tos.append(address)\n"
                          "        return '250 OK'\n\n"
                          "    async def handle_DATA(self, server, session, envelope):\n"
                          "        await asyncio.sleep(" +
                          QByteArray::number(stepDelay) +
                          ")\n"
                          "        return await super().handle_DATA(server, session, envelope)\n");
        handler.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PYTHONPATH"), dir_.path());
        server_.setProcessEnvironment(env);
        server_.setProcessChannelMode(QProcess::MergedChannels);
        server_.setStandardOutputFile(dir_.filePath(QStringLiteral("server.log")));
        server_.start(QStringLiteral("/usr/bin/python3"),
                      {QStringLiteral("-m"), QStringLiteral("aiosmtpd"), QStringLiteral("-n"),
                       QStringLiteral("-l"), QStringLiteral("127.0.0.1:%1").arg(port_),
                       QStringLiteral("-c"), QStringLiteral("kodrix_sink.Sink"), mailDir()});
        server_.waitForStarted(5000);
        for (int i = 0; i < 100 && !accepts(port_); ++i)
            QThread::msleep(50);
    }
    ~SmtpSink() { stop(); }

    bool isRunning() const { return server_.state() == QProcess::Running && accepts(port_); }
    int port() const { return port_; }
    void stop() {
        if (server_.state() == QProcess::NotRunning) return;
        server_.terminate();
        if (!server_.waitForFinished(3000)) server_.kill();
        server_.waitForFinished(1000);
    }

    // How many messages arrived so far.
    int count() const {
        return int(QDir(mailDir() + QStringLiteral("/new")).entryList(QDir::Files).size());
    }

    // The messages received so far, each as Python's e-mail reader reads it: the envelope
    // recipient, the headers decoded, and the body decoded from its transfer encoding.
    QList<QJsonObject> messages() const {
        QList<QJsonObject> out;
        const QDir box(mailDir() + QStringLiteral("/new"));
        for (const QString &name : box.entryList(QDir::Files, QDir::Time | QDir::Reversed)) {
            QProcess reader;
            reader.start(
                QStringLiteral("/usr/bin/python3"),
                {QStringLiteral("-c"), QString::fromLatin1(kReadMessage), box.filePath(name)});
            reader.waitForFinished(5000);
            out.append(QJsonDocument::fromJson(reader.readAllStandardOutput()).object());
        }
        return out;
    }

    // A port nobody listens on.
    static int freePort() {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(s, reinterpret_cast<sockaddr *>(&a), sizeof a);
        socklen_t len = sizeof a;
        ::getsockname(s, reinterpret_cast<sockaddr *>(&a), &len);
        ::close(s);
        return ntohs(a.sin_port);
    }

private:
    static constexpr const char *kReadMessage =
        "import email, email.policy, json, sys\n"
        "m = email.message_from_binary_file(open(sys.argv[1], 'rb'), policy=email.policy.default)\n"
        "print(json.dumps({'rcpt': m['X-RcptTo'], 'mailfrom': m['X-MailFrom'], 'to': "
        "str(m['To']),\n"
        "  'from': str(m['From']), 'subject': str(m['Subject']),\n"
        "  'charset': m.get_content_charset(), 'body': m.get_content()}))\n";

    static bool accepts(int port) {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(uint16_t(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool ok = ::connect(s, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0;
        ::close(s);
        return ok;
    }
    QString mailDir() const { return dir_.filePath(QStringLiteral("box")); }

    QTemporaryDir dir_;
    QProcess server_;
    int port_ = 0;
};

} // namespace kodrix::test
