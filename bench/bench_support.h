#pragma once

// What every benchmark shares: the library it measures (opened or generated once into a
// folder), timing a piece of work over several runs, and dialogs that show nothing while
// measuring.
#include "dialogs.h"
#include "main_database.h"
#include "sample_library.h"
#include "sample_readers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <sys/resource.h>
#include <vector>

namespace kodrix::bench {

// Runs the work once to warm up, then `runs` times; prints one table line with the count the
// work returns, the median and the worst time in milliseconds.
template <typename Work> void measure(const char *name, int runs, Work work) {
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

// The processor time the process has used so far, in seconds. The embedded engine runs inside
// the process, so its work counts too; on a shared machine this says more than the clock.
inline double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The medians of a measurement with the processor time: elapsed and processor milliseconds.
struct Timing {
    size_t hits = 0;
    double wallMs = 0;
    double cpuMs = 0;
    double worstMs = 0;
};

// As measure(), with the processor time: prints the count, the median elapsed and processor
// milliseconds and the worst elapsed time; gives the medians.
template <typename Work> Timing measureCpu(const char *name, int runs, Work work) {
    work();
    std::vector<double> wall;
    std::vector<double> cpu;
    Timing out;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        const double before = cpuSeconds();
        t.start();
        out.hits = size_t(work());
        wall.push_back(t.nsecsElapsed() / 1e6);
        cpu.push_back((cpuSeconds() - before) * 1000);
    }
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    out.wallMs = wall[wall.size() / 2];
    out.cpuMs = cpu[cpu.size() / 2];
    out.worstMs = wall.back();
    std::printf("| %-52s | %7zu | %9.1f | %9.1f | %9.1f |\n", name, out.hits, out.wallMs, out.cpuMs,
                out.worstMs);
    std::fflush(stdout);
    return out;
}

// The benchmark's data folder: the first argument, or `name` in the temporary folder.
inline QString benchFolder(int argc, char **argv, const char *name) {
    return argc > 1 ? QString::fromLocal8Bit(argv[1])
                    : QDir::tempPath() + QLatin1Char('/') + QLatin1String(name);
}

// Opens the library in `dir`, making the folder and the database when they are missing. A new
// database is filled once by `generate`, and the time that took goes to the standard error.
inline void openBenchLibrary(db::Database &db, const QString &dir,
                             const std::function<void()> &generate) {
    QDir().mkpath(dir);
    db::prepareEmbeddedEngine(dir);
    db::ConnectionSpec connection;
    connection.database = db::mainDatabasePath(dir);
    const bool fresh = !QFileInfo::exists(connection.database);
    db::openMainDatabase(db, connection, true);
    if (!fresh) return;
    QElapsedTimer t;
    t.start();
    generate();
    std::fprintf(stderr, "\rgenerated in %.1f s\n", t.elapsed() / 1000.0);
}

// Writes `records` sample catalogue records with their copies, counting them on the standard error.
inline void fillSampleLibrary(db::Database &db, int records) {
    SampleLibrary library;
    library.records = records;
    library.progress = [](int n) { std::fprintf(stderr, "\r%d records", n); };
    library.fill(db);
}

// Writes `readers` sample readers registered up to `today`, counting them on the standard error.
inline void fillSampleReaders(db::Database &db, int readers, const QDate &today) {
    circulation::SampleReaders sample;
    sample.readers = readers;
    sample.today = today;
    sample.progress = [](int n) { std::fprintf(stderr, "\r%d readers", n); };
    sample.fill(db);
}

// Messages are not shown while measuring (unless `echoMessages`); errors go to the standard
// error. Questions are answered no, or yes (deletions confirmed, the first choice taken) when
// `agree`.
class SilentDialogs : public Dialogs {
public:
    explicit SilentDialogs(bool agree = false, bool echoMessages = false)
        : agree_(agree), echoMessages_(echoMessages) {}
    void message(const QString &text) override {
        if (echoMessages_) std::fprintf(stderr, "message: %s\n", qPrintable(text));
    }
    void error(const QString &text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    bool confirmDelete(const QString &) override { return agree_; }
    Answer ask(const QString &, bool) override { return agree_ ? Answer::Yes : Answer::No; }
    int choose(const QString &, const QString &, const QStringList &) override {
        return agree_ ? 0 : -1;
    }
    QString openFileName(const QString &, const QString &, const QString &) override { return {}; }
    QString saveFileName(const QString &, const QString &, const QString &) override { return {}; }

private:
    bool agree_;
    bool echoMessages_;
};

} // namespace kodrix::bench
