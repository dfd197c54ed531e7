/*
 * Reads the katszerver table, ordered by id, into entries for a server list. Host and database are
 * trimmed. Syntax, character set and protocol are matched against fixed choices by choice(), and
 * anything unmatched is left empty. A label is built from the values. Each missing or out-of-range
 * setting adds a message, and the messages are joined into one problem text that names the label.
 */
#include "catalogue_servers.h"

#include "catalogue_messages.h"

namespace kodrix {

namespace {

// A written value as one of the choices, compared without case, spaces, dots and hyphens;
// empty when it is none of them.
QString choice(const QString &written, const QStringList &choices, const QStringList &aliases) {
    // Both sides are normalised the same way, so "Marc-8" and "marc 8" both become "marc8".
    const auto plain = [](QString v) {
        v = v.toLower();
        v.remove(QLatin1Char(' ')).remove(QLatin1Char('-')).remove(QLatin1Char('.'));
        return v;
    };
    const QString typed = plain(written);
    for (int i = 0; i < choices.size(); ++i)
        if (typed == plain(choices.at(i)) || typed == aliases.at(i)) return choices.at(i);
    return {};
}

} // namespace

QList<ListedServer> catalogueServers(db::Database &db) {
    QList<ListedServer> servers;
    for (const db::Row &row : db.select(QStringLiteral("select * from katszerver order by id;"))) {
        ListedServer listed;
        CatalogueServer &s = listed.server;
        s.host = row.text(QStringLiteral("host")).trimmed();
        s.port = row.value(QStringLiteral("port")).toInt();
        s.database = row.text(QStringLiteral("adatbazis")).trimmed();
        s.syntax = choice(row.text(QStringLiteral("formatum")),
                          {QStringLiteral("USMARC"), QStringLiteral("UNIMARC")},
                          {QStringLiteral("marc21"), QStringLiteral("unimarc")});
        s.charset = choice(row.text(QStringLiteral("karakter")),
                           {QStringLiteral("MARC-8"), QStringLiteral("UTF-8")},
                           {QStringLiteral("marc8"), QStringLiteral("unicode")});
        s.protocol = choice(row.text(QStringLiteral("protokoll")),
                            {QStringLiteral("Z39.50"), QStringLiteral("SRU")},
                            {QStringLiteral("z3950"), QStringLiteral("sru")});
        // An unrecognised protocol shows as "?", as in "host:210/db (?)".
        listed.label =
            QStringLiteral("%1:%2/%3 (%4)")
                .arg(s.host)
                .arg(s.port)
                .arg(s.database, s.protocol.isEmpty() ? QStringLiteral("?") : s.protocol);
        QStringList problems;
        if (s.host.isEmpty()) problems << msg::kServerNeedsHost;
        // A port that is missing or not a number converts to 0, so it is reported here too.
        if (s.port <= 0 || s.port > 65535) problems << msg::kServerNeedsPort;
        if (s.syntax.isEmpty()) problems << msg::kServerSyntax;
        if (s.charset.isEmpty()) problems << msg::kServerCharset;
        if (s.protocol.isEmpty()) problems << msg::kServerProtocol;
        // A row with problems is still listed; its problem stays empty only when every setting is
        // usable.
        if (!problems.isEmpty())
            listed.problem =
                msg::kServerSetting.arg(listed.label, problems.join(QStringLiteral("; ")));
        servers.append(listed);
    }
    return servers;
}

} // namespace kodrix
