/*
 * Reads and writes the konyvtar row with id 1 for the rest of the program. Every getter goes
 * through row(), which fetches the whole row again on each call, and a missing row maps to empty
 * or invalid values instead of failing. Writers either check for the row first (save) or run an
 * update and insert row 1 when nothing changed (saveMail, setDate, setDesiderataEnabled).
 * setAuditYear and fillReminderTexts only update. Each writer touches just its own columns and
 * leaves the others as they are.
 */
#include "library_settings.h"

namespace kodrix {

// Nothing is cached between calls, so each read sees the row as stored at that moment.
std::optional<db::Row> LibrarySettings::row() {
    return db_.selectFirst(QStringLiteral("select * from konyvtar where id=1"));
}

std::optional<LibrarySettingsValues> LibrarySettings::load() {
    const auto row = this->row();
    if (!row) return std::nullopt;
    LibrarySettingsValues v;
    v.kvtnev = row->text(QStringLiteral("kvtnev"));
    v.kvtkod = row->text(QStringLiteral("kvtkod"));
    v.email = row->text(QStringLiteral("email"));
    v.kolcsdatum = row->date(QStringLiteral("kolcsdatum"));
    // Any stored value other than "f", empty or NULL included, reads as "n", per day and item.
    v.kes = row->text(QStringLiteral("kes")) == QLatin1String("f") ? QStringLiteral("f")
                                                                   : QStringLiteral("n");
    // Kept as the raw value, so a NULL amount stays NULL through a load and save instead of
    // becoming 0.
    v.kesdij = row->value(QStringLiteral("kesdij"));
    v.pnem = row->text(QStringLiteral("pnem"));
    v.alell = row->text(QStringLiteral("alell"));
    return v;
}

void LibrarySettings::save(const LibrarySettingsValues &v) {
    // An invalid end-of-year date becomes a null QVariant, so the column is written as NULL.
    const db::Params params = {
        {QStringLiteral("id"), 1},
        {QStringLiteral("kvtnev"), v.kvtnev},
        {QStringLiteral("kvtkod"), v.kvtkod},
        {QStringLiteral("email"), v.email},
        {QStringLiteral("kolcsdatum"),
         v.kolcsdatum.isValid() ? QVariant(v.kolcsdatum) : QVariant()},
        {QStringLiteral("kes"), v.kes},
        {QStringLiteral("kesdij"), v.kesdij},
        {QStringLiteral("pnem"), v.pnem},
        {QStringLiteral("alell"), v.alell},
    };
    // The first save inserts row 1 with these eight columns; any later save updates the same
    // eight.
    const bool exists =
        db_.scalar(QStringLiteral("select count(*) from konyvtar where id=1")).toInt() > 0;
    if (exists)
        db_.exec(
            QStringLiteral("update konyvtar set kvtnev=:kvtnev,kvtkod=:kvtkod,email=:email,"
                           "kolcsdatum=:kolcsdatum,kes=:kes,kesdij=:kesdij,pnem=:pnem,alell=:alell "
                           "where id=:id;"),
            params);
    else
        db_.exec(QStringLiteral(
                     "insert into konyvtar (id,kvtnev,kvtkod,email,kolcsdatum,kes,kesdij,pnem,"
                     "alell) values (:id,:kvtnev,:kvtkod,:email,:kolcsdatum,:kes,:kesdij,:pnem,"
                     ":alell);"),
                 params);
}

LibraryAddress LibrarySettings::address() {
    LibraryAddress a;
    if (const auto row = this->row()) {
        a.kvtnev = row->text(QStringLiteral("kvtnev"));
        a.kvtkod = row->text(QStringLiteral("kvtkod"));
        a.irszam = row->text(QStringLiteral("irszam"));
        a.telepules = row->text(QStringLiteral("telepules"));
        a.kvtcim = row->text(QStringLiteral("kvtcim"));
        a.cim = row->text(QStringLiteral("cim"));
        a.tel = row->text(QStringLiteral("tel"));
    }
    return a;
}

LoanTermsRow LibrarySettings::loanTerms() {
    LoanTermsRow t;
    if (const auto row = this->row()) {
        t.kes = row->text(QStringLiteral("kes"));
        t.kesdij = row->toDouble(QStringLiteral("kesdij"));
        t.kolcsdatum = row->date(QStringLiteral("kolcsdatum"));
    }
    return t;
}

QStringList LibrarySettings::reminderTexts() {
    // Starts as three empty texts, so a missing row still gives a list of exactly three.
    QStringList texts(3);
    if (const auto row = this->row())
        for (int i = 0; i < 3; ++i)
            texts[i] = row->text(QStringLiteral("felsz%1").arg(i + 1));
    return texts;
}

QString LibrarySettings::currency() {
    const auto row = this->row();
    return row ? row->text(QStringLiteral("pnem")) : QString();
}

db::MailSettings LibrarySettings::mail() {
    db::MailSettings s;
    const auto row = this->row();
    if (!row) return s;
    // Host, user, sender and sender name are trimmed; the password is taken exactly as stored,
    // spaces included.
    s.host = row->text(QStringLiteral("smtphost")).trimmed();
    s.port = row->toInt(QStringLiteral("smtpport"));
    s.user = row->text(QStringLiteral("felhaszn")).trimmed();
    s.password = row->text(QStringLiteral("jelszo"));
    s.sender = row->text(QStringLiteral("email")).trimmed();
    s.senderName = row->text(QStringLiteral("kvtnev")).trimmed();
    s.requireTls = row->toBool(QStringLiteral("smtptls"));
    s.implicitTls = row->toBool(QStringLiteral("smtpssl"));
    return s;
}

void LibrarySettings::saveMail(const db::MailSettings &mail) {
    // A port of 0 or less is written as NULL. The sender and sender name are not written here;
    // they stay the row's email and kvtnev.
    const db::Params params = {
        {QStringLiteral("host"), mail.host},
        {QStringLiteral("port"), mail.port > 0 ? QVariant(mail.port) : QVariant()},
        {QStringLiteral("user"), mail.user},
        {QStringLiteral("password"), mail.password},
        {QStringLiteral("tls"), mail.requireTls},
        {QStringLiteral("ssl"), mail.implicitTls},
    };
    // An update result of 0 is taken as "no row 1", and the row is then inserted with only the
    // mail columns set.
    if (db_.exec(QStringLiteral("update konyvtar set smtphost=:host, smtpport=:port, "
                                "felhaszn=:user, jelszo=:password, smtptls=:tls, smtpssl=:ssl "
                                "where id=1"),
                 params) == 0)
        db_.exec(QStringLiteral("insert into konyvtar (id, smtphost, smtpport, felhaszn, jelszo, "
                                "smtptls, smtpssl) values (1, :host, :port, :user, :password, "
                                ":tls, :ssl)"),
                 params);
}

QDate LibrarySettings::readerMailDate() {
    const auto row = this->row();
    return row ? row->date(QStringLiteral("olvemail")) : QDate();
}

void LibrarySettings::setReaderMailDate(const QDate &day) {
    setDate(QStringLiteral("olvemail"), day);
}

QDate LibrarySettings::classRaiseDate() {
    const auto row = this->row();
    return row ? row->date(QStringLiteral("osztnovdat")) : QDate();
}

void LibrarySettings::setClassRaiseDate(const QDate &day) {
    setDate(QStringLiteral("osztnovdat"), day);
}

QDate LibrarySettings::newYearDate() {
    const auto row = this->row();
    return row ? row->date(QStringLiteral("ujevdat")) : QDate();
}

void LibrarySettings::setNewYearDate(const QDate &day) {
    setDate(QStringLiteral("ujevdat"), day);
}

void LibrarySettings::setDate(const QString &column, const QDate &day) {
    // The column is one of this class's own names, never typed text.
    if (db_.exec(QStringLiteral("update konyvtar set %1=:d where id=1").arg(column),
                 {{QStringLiteral("d"), day}}) == 0)
        db_.exec(QStringLiteral("insert into konyvtar (id, %1) values (1, :d)").arg(column),
                 {{QStringLiteral("d"), day}});
}

void LibrarySettings::setAuditYear(const QString &year) {
    // Only updates: when row 1 does not exist, nothing is written.
    db_.exec(QStringLiteral("update konyvtar set alell=:ev where id=1"),
             {{QStringLiteral("ev"), year}});
}

void LibrarySettings::fillReminderTexts(const QStringList &texts) {
    // coalesce keeps any text already stored and fills only NULL columns. Because this is only an
    // update, nothing is written without row 1.
    db_.exec(QStringLiteral(
                 "update konyvtar set felsz1=coalesce(felsz1,:f1), felsz2=coalesce(felsz2,:f2), "
                 "felsz3=coalesce(felsz3,:f3) where id=1"),
             {{QStringLiteral("f1"), texts.value(0)},
              {QStringLiteral("f2"), texts.value(1)},
              {QStringLiteral("f3"), texts.value(2)}});
}

bool LibrarySettings::desiderataEnabled() {
    const auto r = row();
    // A missing row or a NULL column reads as false.
    return r && r->value(QStringLiteral("desidhaszn")).toBool();
}

void LibrarySettings::setDesiderataEnabled(bool on) {
    if (db_.exec(QStringLiteral("update konyvtar set desidhaszn=:on where id=1"),
                 {{QStringLiteral("on"), on}}) == 0)
        db_.exec(QStringLiteral("insert into konyvtar (id, desidhaszn) values (1, :on)"),
                 {{QStringLiteral("on"), on}});
}

} // namespace kodrix
