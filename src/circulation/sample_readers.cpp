/*
 * Fills a database with generated sample readers and loans. SampleReaders first fills the
 * occupation, workplace, reader-category and postcode tables where they are empty. It then inserts
 * `readers` rows with names, dates, addresses and categories drawn from a random source seeded
 * with `seed`. SampleLoans reads back the non-member readers and up to 400 copies. It writes a
 * year of past loan history, current loans spread over the copies with their own history rows, and
 * the three reminder texts. Each fill runs in one transaction committed at its end, and
 * SampleLoans writes no loans unless readers and copies already exist.
 */
#include "sample_readers.h"

#include "reader_dates.h"

#include "library_settings.h"
#include "sample_random.h"
#include "value_text.h"

#include <cmath>
#include <random>

namespace kodrix::circulation {

namespace {

const QStringList kSurnames = {
    "Kovács", "Nagy",   "Tóth",     "Szabó",  "Horváth",  "Varga",   "Kiss",     "Molnár", "Németh",
    "Farkas", "Balogh", "Papp",     "Takács", "Juhász",   "Lakatos", "Mészáros", "Oláh",   "Simon",
    "Rácz",   "Fekete", "Szilágyi", "Török",  "Fehér",    "Balázs",  "Gál",      "Kis",    "Szűcs",
    "Kocsis", "Orsós",  "Pintér",   "Fodor",  "Szalai",   "Sipos",   "Magyar",   "Lukács", "Gulyás",
    "Bíró",   "Király", "Katona",   "Jakab",  "Sándor",   "Antal",   "Somogyi",  "Fülöp",  "Orosz",
    "Vincze", "Veres",  "Hegedűs",  "Deák",   "Pál",      "Illés",   "Vörös",    "Csonka", "Ősz",
    "Ürögdi", "Őri",    "Ács",      "Éles",   "Zsigmond", "Cukor",   "Csaba",    "Szőke",  "Sütő",
    "Ónodi",  "Üveges", "Erdős",    "Halász", "Kovácsné"};
const QStringList kMale = {"László", "István", "József",  "János", "Zoltán", "Sándor", "Gábor",
                           "Ferenc", "Attila", "Péter",   "Tamás", "Zsolt",  "Tibor",  "András",
                           "Csaba",  "Imre",   "Ödön",    "Örs",   "Ábel",   "Előd",   "Dávid",
                           "Bence",  "Máté",   "Levente", "Áron"};
const QStringList kFemale = {
    "Mária",  "Erzsébet",  "Katalin", "Éva",  "Ilona", "Anna",     "Zsuzsanna", "Judit", "Ágnes",
    "Andrea", "Krisztina", "Márta",   "Edit", "Tímea", "Enikő",    "Júlia",     "Dóra",  "Réka",
    "Emőke",  "Ünige",     "Zsófia",  "Lili", "Hanna", "Boglárka", "Luca"};
const QStringList kTowns = {"Kiskőrös", "Soltvadkert",   "Kecskemét", "Kalocsa",  "Izsák",
                            "Tabdi",    "Császártöltés", "Akasztó",   "Budapest", "Szeged"};
const QStringList kTownCodes = {"6200", "6230", "6000", "6300", "6070",
                                "6224", "6239", "6221", "1011", "6720"};
const QStringList kStreets = {
    "Petőfi Sándor utca", "Kossuth Lajos utca", "Dózsa György út", "Árpád utca", "Szőlő utca",
    "Béke tér",           "Öreghegy dűlő",      "Rákóczi út",      "Fő utca",    "Ady Endre utca"};
const QStringList kOccupations = {
    "diák",  "tanár",      "nyugdíjas",      "mérnök",       "ápoló",
    "eladó", "vállalkozó", "óvodapedagógus", "munkanélküli", "egyetemi hallgató"};
const QStringList kWorkplaces = {"Petőfi Sándor Általános Iskola", "Bem József Gimnázium",
                                 "Városi Kórház", "Polgármesteri Hivatal", "Szőlőfürt Óvoda"};
const QStringList kCategories = {"Diák", "Felnőtt", "Pedagógus", "Nyugdíjas", "Regisztrált tag"};

// A random source with the skew this sample's names were drawn with.
struct Random : db::SampleRandom {
    using SampleRandom::SampleRandom;
    // Every skewed draw in this file uses the exponent 1.6; what the skew does is left to
    // SampleRandom.
    int skewed(int n) { return SampleRandom::skewed(n, 1.6); }
};

// Maps each accented Hungarian vowel, in both cases, to its plain letter, so that a name yields an
// ASCII mailbox; for example, "Szűcs Éva" becomes "Szucs Eva". The two strings must keep the same
// length and stay in step, because a character's index in `from` picks its replacement in `to`.
QString asciiFold(QString text) {
    static const QString from = QStringLiteral("áéíóöőúüűÁÉÍÓÖŐÚÜŰ");
    static const QString to = QStringLiteral("aeiooouuuAEIOOOUUU");
    for (QChar &c : text) {
        const auto i = from.indexOf(c);
        if (i >= 0) c = to.at(i);
    }
    return text;
}

void fillListIfEmpty(db::Database &db, const QString &table, const QString &column,
                     const QStringList &values) {
    // A table that already has any row is left as it is. Otherwise the values get ids 1, 2, 3… in
    // list order.
    if (db.scalar(QStringLiteral("select count(*) from %1").arg(table)).toInt() > 0) return;
    for (int i = 0; i < values.size(); ++i)
        db.exec(QStringLiteral("insert into %1 (id, %2) values (:id, :v)").arg(table, column),
                {{QStringLiteral("id"), i + 1}, {QStringLiteral("v"), values.at(i)}});
}

} // namespace

void SampleReaders::fill(db::Database &db) const {
    Random rnd(seed);
    db::Transaction tx(db);
    fillListIfEmpty(db, QStringLiteral("foglalk"), QStringLiteral("foglalk"), kOccupations);
    fillListIfEmpty(db, QStringLiteral("munkahely"), QStringLiteral("munkahely"), kWorkplaces);
    // Categories get ids 1 to 5 in kCategories order. Only the second gets a tagdij of 1000. The
    // fifth, "Regisztrált tag", gets kolcsdok 0 and fkap "n", while the others get 5 and "i".
    if (db.scalar(QStringLiteral("select count(*) from olvkat")).toInt() == 0)
        for (int i = 0; i < kCategories.size(); ++i)
            db.exec(
                QStringLiteral(
                    "insert into olvkat (id,katnev,tagdij,kolcsdok,fkap) values (:id,:n,:t,:k,:f)"),
                {{"id", i + 1},
                 {"n", kCategories.at(i)},
                 {"t", i == 1 ? 1000 : 0},
                 {"k", i == 4 ? 0 : 5},
                 {"f", i == 4 ? "n" : "i"}});
    // kTowns and kTownCodes are parallel lists: entry i of one goes with entry i of the other,
    // both here and in each reader's address.
    if (db.scalar(QStringLiteral("select count(*) from irszam")).toInt() == 0)
        for (int i = 0; i < kTowns.size(); ++i)
            db.exec(QStringLiteral("insert into irszam (id, helyseg, irszam) values (:id, :h, :i)"),
                    {{"id", i + 1}, {"h", kTowns.at(i)}, {"i", kTownCodes.at(i)}});

    // The statement is prepared once and run for every reader; keskod, fkap, fogy and kvtaros are
    // fixed in the statement text itself.
    db::Statement insert(
        db,
        QStringLiteral(
            "insert into olvaso "
            "(id,nyilvszam,vonalkod,nev,szhely,szulido,neme,anev,allvaros,allcim,allirsz,tel,email,"
            "regdatum,beirdatum,kat,fogl,mhely,oszt1,oszt2,keskod,fkap,fogy,av,avbeir,hirlevel,"
            "kvtaros) values "
            "(:id,:nyilvszam,:vonalkod,:nev,:szhely,:szulido,:neme,:anev,:allvaros,:allcim,:"
            "allirsz,:tel,:email,"
            ":regdatum,:beirdatum,:kat,:fogl,:mhely,:oszt1,:oszt2,0,'i','n',:av,:avbeir,:hirlevel,'"
            "Minta Mária')"));
    // Ids are taken as one run from the next free id, so the n-th reader gets firstId + n.
    const int firstId = int(db.nextId(QStringLiteral("olvaso")));
    int registration = 0;
    for (int n = 0; n < readers; ++n) {
        const int id = firstId + n;
        // Each reader is male with chance 0.45, and the given name comes from the matching list.
        const bool male = rnd.chance(0.45);
        // Surnames use the skewed draw, while given names use the plain pick.
        const QString surname = kSurnames.at(rnd.skewed(int(kSurnames.size())));
        const QString given = male ? rnd.pick(kMale) : rnd.pick(kFemale);
        QString name = surname + QLatin1Char(' ') + given;
        if (!male && rnd.chance(0.15)) // married form: husband's name with -né, then her own
            name = kSurnames.at(rnd.skewed(int(kSurnames.size()))) + QStringLiteral("né ") + name;
        else if (rnd.chance(0.05)) // a double surname
            name = kSurnames.at(rnd.skewed(int(kSurnames.size()))) + QLatin1Char(' ') + name;
        // Birth dates lie at least 1460 days back, plus a draw below 80 × 365 days, so ages range
        // from about 4 to about 84.
        const QDate born = today.addDays(-(365 * 4 + rnd.below(365 * 80)));
        // Child status goes by calendar years only: a reader born in year Y counts as a child
        // through all of year Y + 14, whatever the birthday.
        const bool child = today.year() - born.year() < 15;
        const QDate registered = today.addDays(-rnd.below(365 * 6));
        // With chance 0.6 the last enrolment falls within the past year; otherwise it is the
        // registration day. current then holds whenever that day lies within the past year,
        // whichever way it was chosen.
        const QDate lastYear = rnd.chance(0.6) ? today.addDays(-rnd.below(365)) : registered;
        const bool current = lastYear >= today.addYears(-1);
        const int town = rnd.below(int(kTowns.size()));
        const QString category = child ? QStringLiteral("Diák") : rnd.pick(kCategories);
        // Registered members get "R" and the id padded to 5 digits, everyone else "O" and 6
        // digits; for example, id 42 gives R00042 or O000042.
        const QString barcode = category == QStringLiteral("Regisztrált tag")
                                    ? QStringLiteral("R%1").arg(id, 5, 10, QLatin1Char('0'))
                                    : QStringLiteral("O%1").arg(id, 6, 10, QLatin1Char('0'));
        const QString email =
            rnd.chance(0.5)
                ? asciiFold(name).toLower().replace(QLatin1Char(' '), QLatin1Char('.')) +
                      QString::number(rnd.below(100)) + QStringLiteral("@example.org")
                : QString();
        // nyilvszam numbers only current readers, 1, 2, 3… in insertion order, and gives 0 to the
        // rest. oszt1 for a child is the year difference minus 6, at least 1, so 10 gives 4. av is
        // true only for current readers who are not registered members. tel is "06-30-" followed
        // by 1000000 plus a draw.
        insert.exec(
            {{"id", id},
             {"nyilvszam", current ? ++registration : 0},
             {"vonalkod", barcode},
             {"nev", name},
             {"szhely", rnd.pick(kTowns)},
             {"szulido", born},
             {"neme", male ? "f" : "n"},
             {"anev", kSurnames.at(rnd.skewed(int(kSurnames.size()))) + QLatin1Char(' ') +
                          rnd.pick(kFemale)},
             {"allvaros", kTowns.at(town)},
             {"allcim", rnd.pick(kStreets) + QLatin1Char(' ') +
                            QString::number(1 + rnd.below(120)) + QLatin1Char('.')},
             {"allirsz", kTownCodes.at(town)},
             {"tel", QStringLiteral("06-30-%1").arg(1000000 + rnd.below(8999999))},
             {"email", email.isEmpty() ? QVariant() : QVariant(email.left(80))},
             {"regdatum", registered},
             {"beirdatum", lastYear},
             {"kat", category},
             {"fogl", child ? QStringLiteral("diák") : rnd.pick(kOccupations)},
             {"mhely", rnd.chance(0.5) ? rnd.pick(kWorkplaces) : QString()},
             {"oszt1", child ? QVariant(std::max(1, today.year() - born.year() - 6)) : QVariant()},
             {"oszt2", child ? QStringLiteral("a") : QString()},
             {"av", current && category != QStringLiteral("Regisztrált tag")},
             {"avbeir", current ? db::dateText(lastYear) : QString()},
             {"hirlevel", rnd.chance(0.7) ? "i" : "n"}});
        // The optional progress callback hears at every 5000 readers; a remainder shorter than
        // that is never reported.
        if (progress && (n + 1) % 5000 == 0) progress(n + 1);
    }
    tx.commit();
}

void SampleLoans::fill(db::Database &db) const {
    Random rnd(seed);
    db::Transaction tx(db);
    // Registered members take no part in either the history or the current loans.
    const db::Rows readers = db.select(
        QStringLiteral("select id, szulido from olvaso where kat<>'Regisztrált tag' order by id"));
    // At most 400 copies that have a barcode are used, in sorszam order.
    const db::Rows copies = db.select(QStringLiteral(
        "select first 400 k.vonalkod, k.lszam, k.doktipus, b.szerzo, b.fc from kpld k join konyv b "
        "on b.id=k.id where k.vonalkod is not null order by k.sorszam"));
    db::Statement insert(
        db,
        QStringLiteral(
            "insert into kolcson "
            "(id,olvid,vonalkod,statusz,kolcsdatum,lejardatum,doktipus,szerzo,cim,lszam,kvtaros) "
            "values "
            "(:id,:olvid,:vonalkod,'0',:kolcsdatum,:lejardatum,:doktipus,:szerzo,:cim,:lszam,'"
            "Minta Mária')"));
    // The loan history the statistics count: each loan of the desk, and a year of returned
    // loans before it.
    db::Statement history(
        db, QStringLiteral("insert into kolcsdok (id,olvid,olvkat,datum,doktipus,dokvkod,lszam,"
                           "kat,szerzo,cim,kh) values (:id,:olvid,:olvkat,:datum,:doktipus,"
                           ":dokvkod,:lszam,'Könyv',:szerzo,:cim,'k')"));
    // Each history row takes a fresh kolcsdok id. olvkat is "g" when isChild says the reader was a
    // child on that day, and "f" otherwise.
    const auto addHistory = [&](const db::Row &reader, const db::Row &copy, const QDate &day) {
        history.exec(
            {{"id", db.nextId(QStringLiteral("kolcsdok"))},
             {"olvid", reader.value(QStringLiteral("id"))},
             {"olvkat", isChild(reader.date(QStringLiteral("szulido")), day) ? QStringLiteral("g")
                                                                             : QStringLiteral("f")},
             {"datum", day},
             {"doktipus", copy.value(QStringLiteral("doktipus"))},
             {"dokvkod", copy.value(QStringLiteral("vonalkod"))},
             {"lszam", copy.value(QStringLiteral("lszam"))},
             {"szerzo", copy.value(QStringLiteral("szerzo"))},
             {"cim", copy.value(QStringLiteral("fc"))}});
    };
    // Writes 6 × loans past history rows, each dated 70 days back plus a draw below 300. This puts
    // them before the current loans, which start within the last 70 days. Nothing is written if
    // there are no readers or no copies.
    for (int n = 0; n < 6 * loans && !readers.empty() && !copies.empty(); ++n)
        addHistory(readers[std::size_t(rnd.skewed(int(readers.size())))],
                   copies[std::size_t(rnd.below(int(copies.size())))],
                   today.addDays(-70 - rnd.below(300)));
    // No copy gets more than one current loan, since count is capped at the number of copies read.
    const int count = std::min(loans, int(copies.size()));
    // step spreads the loans evenly over the copies. For example, 400 copies and 100 loans give
    // step 4 and copies 0, 4, … 396, while 500 loans give count 400 and step 1; with count 0 no
    // loan is made.
    const int step = count > 0 ? std::max(1, int(copies.size()) / count) : 1;
    for (int n = 0; n < count && !readers.empty(); ++n) {
        const db::Row &copy = copies[std::size_t(n * step)];
        // A loan's lent day is drawn below 70 days back, and the loan falls due 21 days after it,
        // so older loans are already past their due date when the data is made.
        const QDate lent = today.addDays(-rnd.below(70));
        const db::Row &reader = readers[std::size_t(rnd.skewed(int(readers.size())))];
        addHistory(reader, copy, lent);
        insert.exec({{"id", db.nextId(QStringLiteral("kolcson"))},
                     {"olvid", reader.value(QStringLiteral("id"))},
                     {"vonalkod", copy.value(QStringLiteral("vonalkod"))},
                     {"kolcsdatum", lent},
                     {"lejardatum", lent.addDays(21)},
                     {"doktipus", copy.value(QStringLiteral("doktipus"))},
                     {"szerzo", copy.value(QStringLiteral("szerzo"))},
                     {"cim", copy.value(QStringLiteral("fc"))},
                     {"lszam", copy.value(QStringLiteral("lszam"))}});
    }
    // The three reminder texts share this greeting and a blank line, and grow sterner in order: an
    // overdue notice, a second warning with a week's deadline, then a final demand.
    const QString greeting = QStringLiteral("Tisztelt Olvasónk!\n\n");
    LibrarySettings(db).fillReminderTexts(
        {greeting + QStringLiteral("Nyilvántartásunk szerint az alábbi dokumentumok kölcsönzési "
                                   "ideje lejárt. Kérjük, mielőbb hozza vissza vagy hosszabbítsa "
                                   "meg őket."),
         greeting + QStringLiteral("Másodszor figyelmeztetjük, hogy az alábbi dokumentumok "
                                   "kölcsönzési ideje lejárt. Kérjük, egy héten belül hozza "
                                   "vissza őket."),
         greeting + QStringLiteral("Többszöri felszólításunk ellenére sem hozta vissza az alábbi "
                                   "dokumentumokat. Kérjük, haladéktalanul juttassa vissza őket "
                                   "a könyvtárba.")});
    tx.commit();
}

} // namespace kodrix::circulation
