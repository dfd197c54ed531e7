#pragma once

// What every benchmark shares: timing a piece of work over several runs, and dialogs that
// show nothing while measuring.
#include "dialogs.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace kodrix::bench {

// Runs the work once to warm up, then `runs` times; prints one table line with the count the
// work returns, the median and the worst time in milliseconds.
template <typename Work>
void measure(const char* name, int runs, Work work) {
    work();
    std::vector<double> ms;
    size_t hits = 0;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        hits = size_t(work());
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("| %-52s | %7zu | %8.2f | %8.2f |\n", name, hits, ms[ms.size() / 2], ms.back());
    std::fflush(stdout);
}

// Messages are not shown while measuring; errors go to the standard error.
class SilentDialogs : public Dialogs {
public:
    void message(const QString&) override {}
    void error(const QString& text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    bool confirmDelete(const QString&) override { return false; }
    Answer ask(const QString&, bool) override { return Answer::No; }
    int choose(const QString&, const QString&, const QStringList&) override { return -1; }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
};

} // namespace kodrix::bench
