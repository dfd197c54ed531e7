#include "termination.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <atomic>
#include <csignal>
#include <pthread.h>
#include <thread>

namespace kodrix {

namespace {

std::atomic<bool> requested{false};

sigset_t terminationSet() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGHUP);
    return set;
}

} // namespace

void blockTerminationSignals() {
    const sigset_t set = terminationSet();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void quitOnTerminationSignals() {
    static bool started = false;
    if (started) return;
    started = true;
    std::thread([] {
        const sigset_t set = terminationSet();
        int sig = 0;
        while (sigwait(&set, &sig) == 0) {
            requested = true;
            // exit(), not quit(): quit() only ends the application's own loop once it runs, so a
            // message box shown before it (a start-up error) would keep the program alive.
            // exit() ends every running loop and keeps later ones from starting, until the
            // application's own loop starts; main() checks terminationRequested() before that.
            if (QCoreApplication *app = QCoreApplication::instance())
                QMetaObject::invokeMethod(
                    app, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        }
    }).detach();
}

bool terminationRequested() {
    return requested;
}

} // namespace kodrix
