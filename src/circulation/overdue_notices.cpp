#include "overdue_notices.h"

#include "database.h"
#include "text_cut.h"

#include <algorithm>

namespace kodrix::circulation {

namespace {

const QString kQueued = QStringLiteral("i");

QString lineOf(const QString &address, const QString &documents) {
    return address + QStringLiteral("; ") + documents;
}

} // namespace

QString OverdueNotices::documentText(const QString &author, const QString &title,
                                     const QString &type) {
    QString text;
    if (!author.trimmed().isEmpty()) text += author.trimmed() + QStringLiteral(": ");
    if (!title.trimmed().isEmpty()) text += title.trimmed();
    if (!type.trimmed().isEmpty()) text += QStringLiteral(" (") + type.trimmed() + QLatin1Char(')');
    return text;
}

QString OverdueNotices::overdueText(int loans) {
    return QStringLiteral("Késedelmes kölcsönzések: %1 db").arg(loans);
}

QString OverdueNotices::queuedText(int rows) {
    return QStringLiteral("Felszólítók a küldési sorban: %1 db").arg(rows);
}

OverdueNotices::Prepared OverdueNotices::prepare() {
    Prepared result;
    db::Transaction tx(db_);
    db_.exec(QStringLiteral("delete from felszolito"));

    // Each reader's loans together, his earliest due first: that one decides whether a new
    // reminder cycle starts.
    const db::Rows loans = db_.select(
        QStringLiteral("select k.olvid, k.lejardatum, k.szerzo, k.cim, k.doktipus, o.id as reader, "
                       "o.email, o.fkap, o.keskod from kolcson k left join olvaso o on o.id = k.olvid "
                       "where k.lejardatum < :d order by k.olvid, k.lejardatum, k.id"),
        {{QStringLiteral("d"), today_.addDays(-kGraceDays)}});
    result.overdueLoans = int(loans.size());
    if (loans.empty()) {
        tx.commit();
        return result;
    }
    QStringList texts(3);
    if (const auto settings = db_.selectFirst(
            QStringLiteral("select felsz1, felsz2, felsz3 from konyvtar where id=1"))) {
        for (int i = 0; i < 3; ++i)
            texts[i] = settings->text(QStringLiteral("felsz%1").arg(i + 1));
    }

    db::Statement resetCycle(db_, QStringLiteral("update olvaso set keskod=0 where id=:id"));
    db::Statement append(db_, QStringLiteral("insert into felszolito (id, email, felsz1, felsz2, olvid) "
                                             "values (:id, :email, :felsz1, :felsz2, :olvid)"));
    int counter = 1;
    for (std::size_t i = 0; i < loans.size();) {
        const db::Row &first = loans[i];
        const qint64 readerId = first.toLongLong(QStringLiteral("olvid"));
        std::size_t end = i;
        while (end < loans.size() && loans[end].toLongLong(QStringLiteral("olvid")) == readerId)
            ++end;
        const QString address =
            db::cutText(first.text(QStringLiteral("email")).trimmed(), 80);
        const bool mayRemind =
            first.text(QStringLiteral("fkap")).trimmed().compare(kQueued, Qt::CaseInsensitive) == 0;
        if (first.isNull(QStringLiteral("reader")) || address.isEmpty() || !mayRemind) {
            i = end;
            continue;
        }
        int level = first.isNull(QStringLiteral("keskod")) ? 0 : first.toInt(QStringLiteral("keskod"));
        if (first.date(QStringLiteral("lejardatum")) > today_.addDays(-kCycleDays)) {
            level = 0;
            resetCycle.exec({{QStringLiteral("id"), readerId}});
        }
        QStringList documents;
        for (std::size_t k = i; k < end; ++k)
            documents.append(documentText(loans[k].text(QStringLiteral("szerzo")),
                                          loans[k].text(QStringLiteral("cim")),
                                          loans[k].text(QStringLiteral("doktipus"))));
        const QString list = documents.join(QStringLiteral(", "));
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
    result.queued = counter - 1;
    return result;
}

OverdueNotices::Queue OverdueNotices::queue() {
    Queue q;
    for (const db::Row &row : db_.select(
             QStringLiteral("select email, felsz2, kuldve from felszolito order by id"))) {
        q.lines.append(lineOf(row.text(QStringLiteral("email")), row.text(QStringLiteral("felsz2"))));
        if (row.text(QStringLiteral("kuldve")).trimmed().isEmpty()) ++q.waiting;
    }
    return q;
}

QString OverdueRunSummary::text() const {
    if (!missingSetting.isEmpty()) return missingSetting;
    QStringList parts;
    if (limitReached)
        parts.append(QStringLiteral("Elérte a 150 db-os határt, egy óra múlva a folytatáshoz nyomja "
                                    "meg újra a Felszólító email küldés gombot!"));
    if (failed > 0) {
        parts.append(QStringLiteral("A felszólítók közül %1 db elment, %2 db nem ment el.")
                         .arg(sent)
                         .arg(failed));
        if (serverDown)
            parts.append(QStringLiteral("A levelezőszerver egymás után %1 levelet sem fogadott el, "
                                        "ezért a küldés leállt.")
                             .arg(OverdueSender::kFailuresInARow));
        if (!lastError.isEmpty()) parts.append(QStringLiteral("Az utolsó hiba: %1").arg(lastError));
        parts.append(QStringLiteral("A küldési sorban maradt %1 db felszólító a következő küldéskor "
                                    "újra sorra kerül.")
                         .arg(left));
    } else if (stopped) {
        parts.append(QStringLiteral("A küldés leállt: %1 db felszólító elment, %2 db maradt a "
                                    "küldési sorban.")
                         .arg(sent)
                         .arg(left));
    } else if (!limitReached) {
        parts.append(QStringLiteral("A felszólítók elküldése sikeresen megtörtént! %1 db").arg(sent));
    }
    return parts.join(QLatin1Char('\n'));
}

OverdueSender::OverdueSender(db::Database &db, QDate today, QObject *parent)
    : QObject(parent), db_(db), today_(today) {
    pauseTimer_.setSingleShot(true);
    connect(&pauseTimer_, &QTimer::timeout, this, &OverdueSender::sendNext);
}

OverdueSender::~OverdueSender() = default;

QString OverdueSender::progressText(int handled, const QString &address) {
    return QStringLiteral("%1 %2").arg(handled).arg(address);
}

bool OverdueSender::start() {
    if (running_) return false;
    running_ = true;
    stopRequested_ = false;
    failuresInARow_ = 0;
    summary_ = {};
    batch_.clear();
    next_ = 0;

    settings_ = db::readMailSettings(db_);
    const db::Rows rows = db_.select(
        QStringLiteral("select id, email, felsz1, felsz2, olvid from felszolito "
                       "where kuldve is null or kuldve = '' order by id"));
    summary_.waiting = int(rows.size());
    summary_.left = summary_.waiting;
    summary_.missingSetting = rows.empty() ? QString() : settings_.missing();
    if (!summary_.missingSetting.isEmpty()) {
        // Nothing was tried; the queue stays as it is.
        QTimer::singleShot(0, this, &OverdueSender::finish);
        return true;
    }
    for (const db::Row &r : rows) {
        if (batch_.size() == std::size_t(kRunLimit)) break;
        QString text = r.text(QStringLiteral("felsz1"));
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        batch_.push_back({r.toLongLong(QStringLiteral("id")), r.toLongLong(QStringLiteral("olvid")),
                          r.text(QStringLiteral("email")).trimmed(),
                          text + QLatin1Char('\n') + r.text(QStringLiteral("felsz2"))});
    }
    QTimer::singleShot(0, this, &OverdueSender::sendNext);
    return true;
}

void OverdueSender::stop() {
    if (!running_) return;
    stopRequested_ = true;
    if (!inFlight_) {
        pauseTimer_.stop();
        finish();
    }
}

void OverdueSender::sendNext() {
    if (!running_ || stopRequested_ || next_ >= batch_.size()) {
        if (running_) finish();
        return;
    }
    const Row &row = batch_[next_];
    Q_EMIT sending(int(next_) + 1, int(batch_.size()), row.address);
    mail::Message message;
    message.to = row.address;
    message.subject = kSubject;
    message.body = row.body;
    inFlight_ = true;
    auto *job = new mail::SendJob(settings_, message, this);
    connect(job, &mail::SendJob::finished, this, &OverdueSender::answered);
    job->start();
}

void OverdueSender::answered(const mail::Outcome &outcome) {
    inFlight_ = false;
    const Row &row = batch_[next_++];
    if (outcome.sent) {
        try {
            markSent(row);
            ++summary_.sent;
            --summary_.left;
            failuresInARow_ = 0;
        } catch (const db::DbError &e) {
            // The reader got his message; only the mark is missing, and the librarian is told.
            ++summary_.failed;
            summary_.lastError = e.text();
        }
    } else {
        ++summary_.failed;
        summary_.lastError = outcome.error;
        if (++failuresInARow_ >= kFailuresInARow) summary_.serverDown = true;
    }
    if (summary_.serverDown || stopRequested_ || next_ >= batch_.size()) {
        finish();
        return;
    }
    pauseTimer_.start(pauseMs_);
}

void OverdueSender::markSent(const Row &row) {
    db::Transaction tx(db_);
    db_.exec(QStringLiteral("update felszolito set kuldve=:k where id=:id"),
             {{QStringLiteral("k"), kQueued}, {QStringLiteral("id"), row.id}});
    // A reader is counted once a day however many messages reach him. Rows queued without
    // their reader count every reader under the address.
    const QString counted =
        QStringLiteral("update olvaso set felszdatum=:t, keskod=case when keskod is null or keskod<0 "
                       "then 1 else keskod+1 end where %1 and (felszdatum is null or felszdatum<>:t)");
    if (row.reader > 0)
        db_.exec(counted.arg(QStringLiteral("id=:r")),
                 {{QStringLiteral("t"), today_}, {QStringLiteral("r"), row.reader}});
    else
        db_.exec(counted.arg(QStringLiteral("lower(email)=lower(:r)")),
                 {{QStringLiteral("t"), today_}, {QStringLiteral("r"), row.address}});
    tx.commit();
}

void OverdueSender::finish() {
    if (!running_) return;
    running_ = false;
    inFlight_ = false;
    const bool batchDone = next_ >= batch_.size();
    const bool tried = summary_.missingSetting.isEmpty() && !summary_.serverDown;
    summary_.stopped = tried && stopRequested_ && !batchDone;
    summary_.limitReached = tried && !stopRequested_ && batchDone && summary_.waiting > kRunLimit;
    Q_EMIT finished(summary_);
}

} // namespace kodrix::circulation
