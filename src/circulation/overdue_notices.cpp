/*
 * Builds the overdue-reminder queue and sends it by e-mail. OverdueNotices::prepare() rebuilds the
 * `felszolito` table in one transaction from loans past the grace period, one row per reader who
 * has an e-mail address and may be reminded; queue() reads the table back, and letters() with
 * lettersReport() produce printed letters for readers without an address. OverdueSender::start()
 * takes at most kRunLimit unsent rows. sendNext() and answered() then alternate through the
 * single-shot pause timer and a worker thread, one message at a time, and each row is marked sent,
 * returned or failed. finish() emits the summary, and the static runs_ counter allows only one run
 * at a time across all senders.
 */
#include "overdue_notices.h"

#include "circulation_messages.h"
#include "database.h"
#include "library_settings.h"
#include "text_cut.h"
#include "value_text.h"

#include <algorithm>

namespace kodrix::circulation {

namespace {

const QString kYes = QStringLiteral("i");
// A queued reminder not sent because its documents came back.
const QString kReturned = QStringLiteral("v");

// prepare() uses this for new rows and queue() for stored ones, so the page shows the queue in the
// same "address; documents" form either way.
QString lineOf(const QString &address, const QString &documents) {
    return address + QStringLiteral("; ") + documents;
}

} // namespace

// Each part is trimmed and left out when blank: author "A", title "B ", type "C" give "A: B (C)",
// while title "B" alone gives "B". stillOverdue() matches documents by exactly this text, so any
// change here must also hold for rows already queued.
QString OverdueNotices::documentText(const QString &author, const QString &title,
                                     const QString &type) {
    QString text;
    if (!author.trimmed().isEmpty()) text += author.trimmed() + QStringLiteral(": ");
    if (!title.trimmed().isEmpty()) text += title.trimmed();
    if (!type.trimmed().isEmpty()) text += QStringLiteral(" (") + type.trimmed() + QLatin1Char(')');
    return text;
}

QString OverdueNotices::overdueText(int loans) {
    return msg::kOverdueLoans.arg(loans);
}

QString OverdueNotices::queuedText(int rows) {
    return msg::kRemindersQueued.arg(rows);
}

// The old queue is deleted together with its sent and returned marks, and new rows are numbered
// from 1, so ids never clash with the deleted rows.
OverdueNotices::Prepared OverdueNotices::prepare() {
    Prepared result;
    db::Transaction tx(db_);
    db_.exec(QStringLiteral("delete from felszolito"));

    // Each reader's loans together, his earliest due first: that one decides whether a new
    // reminder cycle starts.
    const db::Rows loans = db_.select(
        QStringLiteral(
            "select k.olvid, k.lejardatum, k.szerzo, k.cim, k.doktipus, o.id as reader, "
            "o.email, o.fkap, o.keskod from kolcson k left join olvaso o on o.id = k.olvid "
            "where k.lejardatum < :d order by k.olvid, k.lejardatum, k.id"),
        {{QStringLiteral("d"), today_.addDays(-kGraceDays)}});
    // This counts every overdue loan, including those of readers skipped below, so it can exceed
    // the number of loans that reach the queue.
    result.overdueLoans = int(loans.size());
    // Even with no overdue loans the delete is committed, so the queue ends up empty.
    if (loans.empty()) {
        tx.commit();
        return result;
    }
    // The texts are indexed with clamp(level, 0, 2), so at least three texts are needed.
    const QStringList texts = LibrarySettings(db_).reminderTexts();

    db::Statement resetCycle(db_, QStringLiteral("update olvaso set keskod=0 where id=:id"));
    db::Statement append(db_,
                         QStringLiteral("insert into felszolito (id, email, felsz1, felsz2, olvid) "
                                        "values (:id, :email, :felsz1, :felsz2, :olvid)"));
    int counter = 1;
    // The rows are ordered by olvid, so each reader's loans form one run [i, end); after each
    // reader, i jumps to end, whether that reader was queued or skipped.
    for (std::size_t i = 0; i < loans.size();) {
        const db::Row &first = loans[i];
        const qint64 readerId = first.toLongLong(QStringLiteral("olvid"));
        std::size_t end = i;
        while (end < loans.size() && loans[end].toLongLong(QStringLiteral("olvid")) == readerId)
            ++end;
        // The trimmed address is passed to db::cutText with 80 before it is queued and shown.
        const QString address = db::cutText(first.text(QStringLiteral("email")).trimmed(), 80);
        const bool mayRemind =
            first.text(QStringLiteral("fkap")).trimmed().compare(kYes, Qt::CaseInsensitive) == 0;
        // The left join yields a null reader for a loan whose reader row is missing. Such readers,
        // readers without an address, and readers whose fkap is not kYes are skipped; letters()
        // covers readers without an address.
        if (first.isNull(QStringLiteral("reader")) || address.isEmpty() || !mayRemind) {
            i = end;
            continue;
        }
        int level =
            first.isNull(QStringLiteral("keskod")) ? 0 : first.toInt(QStringLiteral("keskod"));
        // The first row holds the earliest due date. With today on 20 March, a loan first due on 1
        // March is later than 18 February, so the level drops to 0 and keskod is reset in the
        // database. A loan due on 10 February keeps the stored level.
        if (first.date(QStringLiteral("lejardatum")) > today_.addDays(-kCycleDays)) {
            level = 0;
            resetCycle.exec({{QStringLiteral("id"), readerId}});
        }
        QStringList documents;
        for (std::size_t k = i; k < end; ++k)
            documents.append(documentText(loans[k].text(QStringLiteral("szerzo")),
                                          loans[k].text(QStringLiteral("cim")),
                                          loans[k].text(QStringLiteral("doktipus"))));
        // stillOverdue() splits the queued text on this same ", " separator.
        const QString list = documents.join(QStringLiteral(", "));
        // keskod 5 takes texts[2], and a negative keskod takes texts[0].
        append.exec({{QStringLiteral("id"), counter},
                     {QStringLiteral("email"), address},
                     {QStringLiteral("felsz1"), texts.at(std::clamp(level, 0, 2))},
                     {QStringLiteral("felsz2"), list},
                     {QStringLiteral("olvid"), readerId}});
        ++counter;
        result.lines.append(lineOf(address, list));
        i = end;
    }
    tx.commit();
    // counter started at 1 and was raised once per inserted row.
    result.queued = counter - 1;
    return result;
}

// The queued text is wrapped in ", " on both sides so that each document matches only as a whole
// item: "A: B, C: D" becomes ", A: B, C: D, ", so a loan "A: B" matches but a loan "A" does not.
// Loans that are overdue now but were not queued are left out.
QStringList OverdueNotices::stillOverdue(qint64 reader, const QString &queued) {
    const QString items = QStringLiteral(", ") + queued + QStringLiteral(", ");
    QStringList documents;
    for (const db::Row &loan : db_.select(
             QStringLiteral("select szerzo, cim, doktipus from kolcson where olvid=:o and "
                            "lejardatum < :d order by lejardatum, id"),
             {{QStringLiteral("o"), reader}, {QStringLiteral("d"), today_.addDays(-kGraceDays)}})) {
        const QString text =
            documentText(loan.text(QStringLiteral("szerzo")), loan.text(QStringLiteral("cim")),
                         loan.text(QStringLiteral("doktipus")));
        if (items.contains(QStringLiteral(", ") + text + QStringLiteral(", ")))
            documents.append(text);
    }
    return documents;
}

// The inner join drops loans without a reader row. Ordering by olvid after the name keeps each
// reader's loans together when two readers share a name.
std::vector<OverdueNotices::Letter> OverdueNotices::letters() {
    const db::Rows loans = db_.select(
        QStringLiteral(
            "select k.olvid, k.lejardatum, k.szerzo, k.cim, k.doktipus, o.nev, o.allirsz, "
            "o.allvaros, o.allcim, o.keskod from kolcson k join olvaso o on o.id = k.olvid "
            "where k.lejardatum < :d and o.fkap = 'i' and coalesce(trim(o.email), '') = '' "
            "order by o.nev collate HU_HU_ICU, k.olvid, k.lejardatum, k.id"),
        {{QStringLiteral("d"), today_.addDays(-kGraceDays)}});
    std::vector<Letter> out;
    // With no loans, the settings are not read at all.
    if (loans.empty()) return out;
    LibrarySettings settings(db_);
    const QStringList texts = settings.reminderTexts();
    const LibraryAddress library = settings.address();
    // kvtcim is used unless it is blank, in which case cim is used.
    const QString street = library.kvtcim.trimmed().isEmpty() ? library.cim : library.kvtcim;
    // The outer trimmed() keeps a missing postcode or town from leaving a stray space.
    const QStringList libraryLines = {
        library.kvtnev.trimmed(),
        (library.irszam.trimmed() + QLatin1Char(' ') + library.telepules.trimmed()).trimmed(),
        street.trimmed()};
    // Starting at -1 makes the first row open a letter.
    qint64 current = -1;
    for (const db::Row &loan : loans) {
        const qint64 reader = loan.toLongLong(QStringLiteral("olvid"));
        // A new reader opens a new letter; any later rows of the same reader add documents to
        // out.back().
        if (reader != current) {
            current = reader;
            Letter letter;
            letter.library = libraryLines;
            letter.reader = {loan.text(QStringLiteral("nev")).trimmed(),
                             (loan.text(QStringLiteral("allirsz")).trimmed() + QLatin1Char(' ') +
                              loan.text(QStringLiteral("allvaros")).trimmed())
                                 .trimmed(),
                             loan.text(QStringLiteral("allcim")).trimmed()};
            // The level is the one the next reminder has; a new cycle starts as in prepare().
            int level =
                loan.isNull(QStringLiteral("keskod")) ? 0 : loan.toInt(QStringLiteral("keskod"));
            // The level follows the same cycle rule as prepare(), but keskod is not written back
            // here.
            if (loan.date(QStringLiteral("lejardatum")) > today_.addDays(-kCycleDays)) level = 0;
            letter.text = texts.at(std::clamp(level, 0, 2));
            out.push_back(letter);
        }
        // Each document gets its own line in the letter, with its due date formatted by
        // db::dateText.
        out.back().documents.append(msg::kLetterDocument.arg(
            documentText(loan.text(QStringLiteral("szerzo")), loan.text(QStringLiteral("cim")),
                         loan.text(QStringLiteral("doktipus"))),
            db::dateText(loan.date(QStringLiteral("lejardatum")))));
    }
    return out;
}

report::BandReport OverdueNotices::lettersReport(const std::vector<Letter> &letters) {
    report::BandReport r;
    r.title = msg::kLettersTitle;
    r.pointSize = 11;
    r.margin = 20;
    // One letter a page: the band is as high as the page.
    r.detail.minHeight = 297 - 2 * r.margin - 1;
    report::Field library = report::Field::value(0, 0, 0, 0, true);
    report::Field reader = report::Field::value(90, 30, 1, 0, true);
    report::Field body = report::Field::value(0, 70, 2, 0, true);
    r.detail.fields = {library, reader, body};
    // Each row holds the three field values in order: the library lines, the reader lines, and the
    // reminder text followed by a blank line and the documents one per line.
    for (const Letter &l : letters)
        r.rows.push_back({l.library.join(QLatin1Char('\n')), l.reader.join(QLatin1Char('\n')),
                          l.text + QStringLiteral("\n\n") + l.documents.join(QLatin1Char('\n'))});
    return r;
}

// Only rows with a blank kuldve count as waiting; sent rows and returned rows, marked kReturned,
// still appear in the lines.
OverdueNotices::Queue OverdueNotices::queue() {
    Queue q;
    for (const db::Row &row :
         db_.select(QStringLiteral("select email, felsz2, kuldve from felszolito order by id"))) {
        q.lines.append(
            lineOf(row.text(QStringLiteral("email")), row.text(QStringLiteral("felsz2"))));
        if (row.text(QStringLiteral("kuldve")).trimmed().isEmpty()) ++q.waiting;
    }
    return q;
}

// Missing mail settings override every other result. With nothing failed and nothing left, a short
// sent message is returned. Otherwise the parts are collected: for example, waiting 200, sent 150
// and returned 0 leave 50, and the text names the limit together with the counts.
QString OverdueRunSummary::text() const {
    if (!missingSetting.isEmpty()) return missingSetting;
    const QString returnedText = returned > 0 ? msg::kRemindersReturned.arg(returned) : QString();
    if (failed == 0 && left() == 0)
        return msg::kRemindersSent.arg(sent) +
               (returned > 0 ? QLatin1Char('\n') + returnedText : QString());
    QStringList parts;
    if (returned > 0) parts.append(returnedText);
    if (limitReached) parts.append(msg::kRunLimitReached);
    if (stopped) parts.append(msg::kSendingStopped);
    if (serverDown) parts.append(msg::kServerRefusedInARow.arg(failuresInARow));
    parts.append(msg::kRunCounts.arg(sent).arg(failed).arg(left()));
    if (failed > 0) {
        if (!lastError.isEmpty()) parts.append(msg::kLastError.arg(lastError));
        parts.append(msg::kFailedRequeued);
    }
    return parts.join(QLatin1Char('\n'));
}

OverdueSender::OverdueSender(db::Database &db, QDate today, QObject *parent)
    : QObject(parent), db_(db), today_(today) {
    // The timer is single-shot: start() fires it at 0 ms, and answered() rearms it for each pause.
    pauseTimer_.setSingleShot(true);
    connect(&pauseTimer_, &QTimer::timeout, this, &OverdueSender::sendNext);
}

// The worker is first disconnected so that answered() is not called on a sender being destroyed.
// It is then waited for up to the mail time-out plus 5 seconds, and a finished message that was
// never recorded is marked here. Any storage error is swallowed.
OverdueSender::~OverdueSender() {
    if (worker_) {
        worker_->disconnect(this);
        worker_->wait(QDeadlineTimer((settings_.timeoutSeconds + 5) * 1000));
        if (worker_->isFinished() && next_ < batch_.size()) {
            try {
                if (answer_->sent)
                    markSent(batch_[next_]);
                else
                    markFailed(batch_[next_]);
            } catch (const std::exception &) {
                // The program is ending; the row stays queued.
            }
        }
        // A worker still running after the wait is not deleted here.
        if (worker_->isFinished()) delete worker_;
    }
    // The static counter is given back so that other senders can start.
    if (running_) --runs_;
}

QString OverdueSender::progressText(int handled, const QString &address) {
    return QStringLiteral("%1 %2").arg(handled).arg(address);
}

// Settings and rows are read before any state changes, so if either read throws, running_ and
// runs_ stay as they were. Rows with fewer attempts come first, so rows that failed before go
// behind the rest.
bool OverdueSender::start() {
    if (running_ || anyRunning()) return false;
    // Everything is read before the run counts as started: a failure here leaves no run.
    const db::MailSettings settings = LibrarySettings(db_).mail();
    const db::Rows rows = db_.select(
        QStringLiteral("select id, email, felsz1, felsz2, olvid from felszolito "
                       "where kuldve is null or kuldve = '' order by coalesce(probak, 0), id"));

    settings_ = settings;
    summary_ = {};
    summary_.waiting = int(rows.size());
    // The mail settings are checked only when there is something to send; with no rows the run
    // finishes at once with nothing sent.
    summary_.missingSetting = rows.empty() ? QString() : settings_.missing();
    stopRequested_ = false;
    unreachableInARow_ = 0;
    batch_.clear();
    next_ = 0;
    // When a setting is missing, the batch stays empty, so sendNext() finishes at once and the
    // summary reports the missing setting.
    if (summary_.missingSetting.isEmpty()) {
        for (const db::Row &r : rows) {
            // With 200 rows waiting, the batch takes the first 150; finish() then sets
            // limitReached.
            if (batch_.size() == std::size_t(kRunLimit)) break;
            QString text = r.text(QStringLiteral("felsz1"));
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            batch_.push_back({r.toLongLong(QStringLiteral("id")),
                              r.toLongLong(QStringLiteral("olvid")),
                              r.text(QStringLiteral("email")).trimmed(), text,
                              r.text(QStringLiteral("felsz2"))});
        }
    }
    running_ = true;
    ++runs_;
    // The first step runs from the event loop, so start() returns true before any sending() or
    // finished() signal.
    pauseTimer_.start(0);
    return true;
}

// During a pause the run ends at once. While a message is out, only the flag is set, and
// answered() ends the run after the message's answer comes back.
void OverdueSender::stop() {
    if (!running_) return;
    stopRequested_ = true;
    if (!worker_) {
        pauseTimer_.stop();
        finish();
    }
}

void OverdueSender::sendNext() {
    // The worker check keeps a second message from going out while one is still on its way.
    if (!running_ || worker_) return;
    if (stopRequested_ || next_ >= batch_.size()) {
        finish();
        return;
    }
    // Each reminder is checked against the loans just before it goes: the queue may have been
    // prepared earlier the same day.
    QString body;
    // A row whose documents have all come back is marked returned and skipped without a pause; if
    // every remaining row is returned, the run finishes.
    while (body.isEmpty() && next_ < batch_.size()) {
        body = bodyNow(batch_[next_]);
        if (!body.isEmpty()) break;
        ++summary_.returned;
        ++next_;
    }
    if (next_ >= batch_.size()) {
        finish();
        return;
    }
    const Row &row = batch_[next_];
    mail::Message message;
    message.to = row.address;
    message.subject = kSubject;
    message.body = body;
    // A fresh outcome is made for each message. The lambda captures the settings, the message and
    // the shared outcome by value, so the thread touches no member of the sender.
    answer_ = std::make_shared<mail::Outcome>();
    worker_ = QThread::create([settings = settings_, message, answer = answer_] {
        *answer = mail::send(settings, message);
    });
    // The sender lives in the GUI thread, so answered() is queued there when the thread emits
    // finished.
    connect(worker_, &QThread::finished, this, &OverdueSender::answered);
    worker_->start();
    // Told once the message is out, so that a stop asked for now waits for its answer.
    Q_EMIT sending(int(next_) + 1, int(batch_.size()), row.address);
}

void OverdueSender::answered() {
    worker_->deleteLater();
    worker_ = nullptr;
    // next_ moves on before the outcome is recorded, so a row whose mark fails to store is not
    // sent again in this run.
    const Row row = batch_[next_++];
    try {
        record(row, *answer_);
    } catch (const std::exception &e) {
        // A mark could not be stored: the row stays queued and the librarian is told. A
        // refused message was counted as failed already.
        if (answer_->sent) ++summary_.failed;
        summary_.lastError = QString::fromUtf8(e.what());
    }
    // Otherwise the next message waits pauseMs_, 7000 ms unless setPause() changed it.
    if (summary_.serverDown || stopRequested_ || next_ >= batch_.size()) {
        finish();
        return;
    }
    pauseTimer_.start(pauseMs_);
}

// Success resets both streaks. failuresInARow counts every refusal, while unreachableInARow counts
// only consecutive server-unavailable refusals and drops to 0 on any other refusal. Three
// unreachable in a row, or ten refusals of any kind in a row, set serverDown.
void OverdueSender::record(const Row &row, const mail::Outcome &outcome) {
    if (outcome.sent) {
        const QVariantMap stored = markSent(row);
        ++summary_.sent;
        unreachableInARow_ = 0;
        summary_.failuresInARow = 0;
        // The stored map is empty for rows queued without a reader, so no counted() signal goes
        // out for them.
        if (!stored.isEmpty()) Q_EMIT counted(row.reader, stored);
        return;
    }
    ++summary_.failed;
    summary_.lastError = outcome.error;
    ++summary_.failuresInARow;
    unreachableInARow_ = outcome.serverUnavailable ? unreachableInARow_ + 1 : 0;
    if (unreachableInARow_ >= kUnreachableInARow || summary_.failuresInARow >= kFailuresInARow)
        summary_.serverDown = true;
    markFailed(row);
}

// The row is marked only if its email still matches the address that was sent to.
QVariantMap OverdueSender::markSent(const Row &row) {
    db::Transaction tx(db_);
    db_.exec(QStringLiteral("update felszolito set kuldve=:k where id=:id and email=:e"),
             {{QStringLiteral("k"), kYes},
              {QStringLiteral("id"), row.id},
              {QStringLiteral("e"), row.address}});
    // A reader is counted once a day however many messages reach him. Rows queued without
    // their reader count the readers under the address who are reminded of overdue loans.
    const QString counted = QStringLiteral(
        "update olvaso set felszdatum=:t, keskod=case when keskod is null or keskod<0 "
        "then 1 else keskod+1 end where %1 and (felszdatum is null or felszdatum<>:t)");
    // The felszdatum test raises keskod at most once a day: keskod 2 with felszdatum yesterday
    // becomes 3 with felszdatum today, and a second message on the same day leaves both alone. A
    // null or negative keskod becomes 1.
    if (row.reader > 0)
        db_.exec(counted.arg(QStringLiteral("id=:r")),
                 {{QStringLiteral("t"), today_}, {QStringLiteral("r"), row.reader}});
    else
        db_.exec(counted.arg(QStringLiteral(
                     "lower(email)=lower(:r) and fkap='i' and exists (select 1 from kolcson k "
                     "where k.olvid=olvaso.id and k.lejardatum<:d)")),
                 {{QStringLiteral("t"), today_},
                  {QStringLiteral("r"), row.address},
                  {QStringLiteral("d"), today_.addDays(-OverdueNotices::kGraceDays)}});
    QVariantMap stored;
    // The values are read back inside the same transaction, so counted() reports what was
    // committed together with the mark.
    if (row.reader > 0) {
        if (const auto r =
                db_.selectFirst(QStringLiteral("select keskod, felszdatum from olvaso where id=:r"),
                                {{QStringLiteral("r"), row.reader}}))
            stored = {{QStringLiteral("keskod"), r->value(QStringLiteral("keskod"))},
                      {QStringLiteral("felszdatum"), r->value(QStringLiteral("felszdatum"))}};
    }
    tx.commit();
    return stored;
}

// The message is the reminder text, a newline, then the documents. An empty result tells
// sendNext() that the row was returned. If the loans cannot be read, lastError is set but the
// message still goes with its documents as queued.
QString OverdueSender::bodyNow(const Row &row) {
    QString documents = row.documents;
    try {
        // Rows queued without their reader are sent as they are.
        if (row.reader > 0) {
            documents = OverdueNotices(db_, today_)
                            .stillOverdue(row.reader, row.documents)
                            .join(QStringLiteral(", "));
            if (documents.isEmpty()) {
                markReturned(row);
                return QString();
            }
        }
    } catch (const std::exception &e) {
        // The loans could not be read: the reminder goes as it was queued.
        summary_.lastError = QString::fromUtf8(e.what());
        documents = row.documents;
    }
    return row.level + QLatin1Char('\n') + documents;
}

// Once marked kReturned, the row no longer has a blank kuldve, so start() does not pick it up and
// queue() does not count it as waiting.
void OverdueSender::markReturned(const Row &row) {
    db_.exec(QStringLiteral("update felszolito set kuldve=:k where id=:id"),
             {{QStringLiteral("k"), kReturned}, {QStringLiteral("id"), row.id}});
}

// The raised probak puts the row behind the others in start()'s ordering.
void OverdueSender::markFailed(const Row &row) {
    db_.exec(QStringLiteral("update felszolito set probak=coalesce(probak, 0)+1 where id=:id"),
             {{QStringLiteral("id"), row.id}});
}

// The running_ guard makes a second call do nothing, so finished() is emitted once per run.
void OverdueSender::finish() {
    if (!running_) return;
    running_ = false;
    --runs_;
    const bool batchDone = next_ >= batch_.size();
    const bool tried = summary_.missingSetting.isEmpty() && !summary_.serverDown;
    // With 200 waiting and all 150 of the batch handled, limitReached is true. stopped is set only
    // when rows of the batch were left, and neither flag is set when the settings were missing or
    // the server was given up on.
    summary_.limitReached = tried && batchDone && summary_.waiting > kRunLimit;
    summary_.stopped = tried && stopRequested_ && !batchDone;
    Q_EMIT finished(summary_);
}

} // namespace kodrix::circulation
