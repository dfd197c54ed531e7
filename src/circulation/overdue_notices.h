#pragma once

#include "band_report.h"
#include "mail.h"

#include <QDate>
#include <QObject>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <memory>
#include <vector>

namespace kodrix::db {
class Database;
}

namespace kodrix::circulation {

// Overdue reminders: the send queue `felszolito`, one ready message per reader whose loan is
// more than a week past its due date.
class OverdueNotices {
public:
    // A loan is reminded of from this many days after its due date.
    static constexpr int kGraceDays = 7;
    // A reader whose earliest overdue loan is less late than this starts a new reminder cycle.
    static constexpr int kCycleDays = 30;

    struct Prepared {
        int overdueLoans = 0;
        int queued = 0;
        QStringList lines; // "address; documents", one per queued reader
    };

    OverdueNotices(db::Database &db, QDate today) : db_(db), today_(today) {}

    // Empties the queue and fills it again from today's overdue loans, all in one
    // transaction: a failure leaves the queue as it was.
    Prepared prepare();

    // What the queue holds now: its lines, and how many of them wait to be sent.
    struct Queue {
        QStringList lines;
        int waiting = 0;
    };
    Queue queue();

    // A printed reminder to a reader without an e-mail address: the library, the reader, the
    // text of his reminder level and his overdue documents with their due dates.
    struct Letter {
        QStringList library; // name, then address
        QStringList reader;  // name, then address
        QString text;
        QStringList documents;
    };
    // One letter per reader who is reminded of overdue loans and has no e-mail address, in
    // the order of their names.
    std::vector<Letter> letters();
    // "Felszólítók nyomtatása": the letters, each on a page of its own.
    static report::BandReport lettersReport(const std::vector<Letter> &letters);

    // The documents of a queued reminder still overdue now, in the order of the queue: a
    // document returned since the queue was prepared is left out. `queued` is the documents
    // text of the queued row.
    QStringList stillOverdue(qint64 reader, const QString &queued);

    // One document of the list: "author: title (type)", each part when present.
    static QString documentText(const QString &author, const QString &title, const QString &type);
    static QString overdueText(int loans);
    static QString queuedText(int rows);

private:
    db::Database &db_;
    QDate today_;
};

// How a sending run ended.
struct OverdueRunSummary {
    int waiting = 0; // queued rows not yet sent when the run started
    int sent = 0;
    int failed = 0;
    int returned = 0;          // not sent: every document of the reminder came back meanwhile
    bool limitReached = false; // the run sent its limit with rows left
    bool stopped = false;      // the librarian stopped it before its end
    bool serverDown = false;   // it gave up after failures in a row
    int failuresInARow = 0;
    QString missingSetting; // nothing was tried: the mail settings are incomplete
    QString lastError;

    // What the librarian is told at the end; `error` says whether it is said as an error.
    QString text() const;
    bool error() const { return failed > 0 || !missingSetting.isEmpty(); }
    // Still queued when the run ended.
    int left() const { return waiting - sent - returned; }
};

// Sends the queued reminders, one message at a time on a worker thread with a pause between
// them, at most kRunLimit in a run. A row is marked sent and its reader counted only once the
// server has accepted the message; a failed row stays queued, behind the others, for the next
// run. Only one run goes on in the program at a time.
class OverdueSender : public QObject {
    Q_OBJECT
public:
    static constexpr int kRunLimit = 150;
    // The run ends after this many failures in a row to reach the server, or after
    // kFailuresInARow messages refused one after the other.
    static constexpr int kUnreachableInARow = 3;
    static constexpr int kFailuresInARow = 10;
    static inline const QString kSubject = QStringLiteral("Könyvtári felszólító");

    OverdueSender(db::Database &db, QDate today, QObject *parent = nullptr);
    // A message still on its way is waited for (at most its time-out) and, when the server
    // took it, marked sent, so that the reader does not get it twice.
    ~OverdueSender() override;

    // The pause between two messages; the server takes at most about 500 an hour.
    void setPause(int milliseconds) { pauseMs_ = milliseconds; }

    // Starts a run; false when a run is going on anywhere in the program. finished() always
    // follows a true.
    bool start();
    // Ends the run: at once during a pause, after its answer while a message is out.
    void stop();
    bool isRunning() const { return running_; }
    bool isStopping() const { return running_ && stopRequested_; }
    // Whether any sender of the program is running.
    static bool anyRunning() { return runs_ > 0; }

    static QString progressText(int handled, const QString &address);

Q_SIGNALS:
    // Before each message: its number in this run, the run's size, the address.
    void sending(int number, int total, const QString &address);
    // A reader's reminder count and date as they are stored now.
    void counted(qint64 reader, const QVariantMap &stored);
    void finished(const kodrix::circulation::OverdueRunSummary &summary);

private:
    struct Row {
        qint64 id = 0;
        qint64 reader = 0; // 0: rows queued without their reader
        QString address;
        QString level;     // the reminder text of the reader's level
        QString documents; // the documents as queued
    };

    void sendNext();
    void answered();
    void record(const Row &row, const mail::Outcome &outcome);
    // Marks the row sent and counts its reader; what the reader's row holds afterwards.
    QVariantMap markSent(const Row &row);
    void markFailed(const Row &row);
    // The message of the row as the loans stand now; empty when every document came back.
    QString bodyNow(const Row &row);
    void markReturned(const Row &row);
    void finish();

    static inline int runs_ = 0;

    db::Database &db_;
    QDate today_;
    int pauseMs_ = 7000;
    bool running_ = false;
    bool stopRequested_ = false;
    int unreachableInARow_ = 0;
    db::MailSettings settings_;
    std::vector<Row> batch_;
    std::size_t next_ = 0;
    OverdueRunSummary summary_;
    QTimer pauseTimer_;
    // The message on its way: the worker sending it, and its answer once it is back.
    QThread *worker_ = nullptr;
    std::shared_ptr<mail::Outcome> answer_;
};

} // namespace kodrix::circulation
