#pragma once

// YAZ's test server yaz-ztest on a loopback port, for the copy cataloguing tests.
#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kodrix::test {

// A TCP socket on a loopback port the system chose; listening when asked. The system
// completes connections to a listening one, but nobody ever answers them.
class LoopbackSocket {
public:
    explicit LoopbackSocket(bool listening) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof a;
        if (::bind(fd_, reinterpret_cast<sockaddr *>(&a), size) == 0 &&
            ::getsockname(fd_, reinterpret_cast<sockaddr *>(&a), &size) == 0)
            port_ = ntohs(a.sin_port);
        if (listening) ::listen(fd_, 8);
    }
    ~LoopbackSocket() { ::close(fd_); }
    LoopbackSocket(const LoopbackSocket &) = delete;
    LoopbackSocket &operator=(const LoopbackSocket &) = delete;
    quint16 port() const { return port_; }

private:
    int fd_ = -1;
    quint16 port_ = 0;
};

// A port nobody listens on right now.
inline quint16 freePort() {
    return LoopbackSocket(false).port();
}

// Whether something accepts connections on the loopback port.
inline bool accepts(quint16 port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(port);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0;
    ::close(fd);
    return ok;
}

// yaz-ztest on a loopback port for the whole suite. Its hit count is the number a term
// starts with (other terms get some count of their own; "x" none); its database is "Default".
class ZtestServer {
public:
    ZtestServer() {
        port_ = freePort();
        process_.setProgram(QStringLiteral("yaz-ztest"));
        process_.setArguments({QStringLiteral("-l"), dir_.filePath(QStringLiteral("ztest.log")),
                               QStringLiteral("tcp:127.0.0.1:%1").arg(port_)});
        process_.start();
        process_.waitForStarted();
        for (int i = 0; i < 200 && !accepts(port_); ++i)
            QThread::msleep(50);
    }
    ~ZtestServer() {
        process_.kill();
        process_.waitForFinished();
    }
    quint16 port() const { return port_; }

private:
    QTemporaryDir dir_;
    QProcess process_;
    quint16 port_ = 0;
};

// Started on first use; stopped when the application object goes.
inline ZtestServer *&ztestInstance() {
    static ZtestServer *server = nullptr;
    return server;
}

inline ZtestServer &ztest() {
    if (!ztestInstance()) {
        ztestInstance() = new ZtestServer;
        qAddPostRoutine([] {
            delete ztestInstance();
            ztestInstance() = nullptr;
        });
    }
    return *ztestInstance();
}

} // namespace kodrix::test
