/*
 * Fills a catalogue database with a demonstration library inside one transaction that is committed
 * at the end. It writes, in order, the library's own rows and lookup tables, then `records`
 * generated bibliographic records with their author and title index rows and one to three copies
 * each, then a few periodicals with their issues and a few old books. Every generated value is
 * drawn from one random source seeded with seed, and the draws come in a fixed order. Keys are
 * counted up from 1 in the code itself rather than taken from the database. The lists below are
 * the pools the draws pick from.
 */
#include "sample_library.h"
#include "sample_random.h"

#include "index_entries.h"
#include "password_scramble.h"
#include "shelf_mark.h"
#include "text_cut.h"
#include "vocabulary.h"

#include <QDate>
#include <cmath>
#include <random>

namespace kodrix {

namespace {

// Surnames for personName. They are drawn with skewed() instead of pick, so they are not chosen
// evenly like the given names.
const QStringList kSurnames = {
    "Kovács",  "Nagy",     "Tóth",   "Szabó",     "Horváth",  "Varga",   "Kiss",    "Molnár",
    "Németh",  "Farkas",   "Balogh", "Papp",      "Takács",   "Juhász",  "Lakatos", "Mészáros",
    "Oláh",    "Simon",    "Rácz",   "Fekete",    "Szilágyi", "Török",   "Fehér",   "Balázs",
    "Gál",     "Kis",      "Szűcs",  "Kocsis",    "Orsós",    "Pintér",  "Fodor",   "Szalai",
    "Sipos",   "Magyar",   "Lukács", "Gulyás",    "Bíró",     "Király",  "Balog",   "László",
    "Katona",  "Jakab",    "Bogdán", "Sándor",    "Antal",    "Somogyi", "Fülöp",   "Orosz",
    "Vincze",  "Veres",    "Bodnár", "Hegedűs",   "Deák",     "Budai",   "Pál",     "Illés",
    "Vörös",   "Vass",     "Csonka", "Csizmadia", "Ősz",      "Ürögdi",  "Őri",     "Ács",
    "Éles",    "Zsigmond", "Cukor",  "Csaba",     "Szőke",    "Sütő",    "Ónodi",   "Üveges",
    "Lengyel", "Erdős",    "Halász", "Márton",    "Major"};
// Male given names, picked evenly through pick for the men's names personName builds.
const QStringList kGivenMale = {"László", "István", "József", "János",  "Zoltán", "Sándor",
                                "Gábor",  "Ferenc", "Attila", "Péter",  "Tamás",  "Zsolt",
                                "Tibor",  "András", "Csaba",  "Imre",   "Lajos",  "György",
                                "Balázs", "Gyula",  "Mihály", "Károly", "Róbert", "Béla",
                                "Dávid",  "Dániel", "Ödön",   "Örs",    "Ábel",   "Előd"};
const QStringList kGivenFemale = {
    "Mária",   "Erzsébet", "Katalin", "Éva",   "Ilona",     "Anna",  "Zsuzsanna", "Margit",
    "Judit",   "Ágnes",    "Andrea",  "Erika", "Krisztina", "Márta", "Edit",      "Gabriella",
    "Szilvia", "Anita",    "Mónika",  "Tímea", "Ildikó",    "Enikő", "Júlia",     "Dóra",
    "Orsolya", "Réka",     "Emőke",   "Ünige", "Őzike",     "Zsófia"};
const QStringList kTitleWords = {
    "A",          "kis",          "herceg",       "nagy",      "utazás",   "titka",    "csillagok",
    "fény",       "árnyék",       "város",        "tenger",    "erdő",     "hegyek",   "szerelem",
    "háború",     "béke",         "élet",         "halál",     "idő",      "álom",     "ház",
    "kert",       "tél",          "nyár",         "ősz",       "tavasz",   "gyermek",  "öreg",
    "király",     "királynő",     "tündér",       "sárkány",   "kaland",   "történet", "krónika",
    "legenda",    "mese",         "napló",        "levelek",   "versek",   "úton",     "éjszaka",
    "hajnal",     "alkony",       "fekete",       "fehér",     "piros",    "zöld",     "arany",
    "ezüst",      "Magyarország", "Budapest",     "Duna",      "Tisza",    "Balaton",  "földrajz",
    "történelem", "matematika",   "fizika",       "kémia",     "biológia", "irodalom", "nyelvtan",
    "zene",       "művészet",     "szakácskönyv", "kézikönyv", "lexikon",  "szótár",   "atlasz",
    "ének",       "ünnep"};
const QStringList kPlaces = {"Budapest", "Szeged",  "Debrecen",  "Pécs",
                             "Győr",     "Miskolc", "Kecskemét", "Eger"};
const QStringList kPublishers = {"Móra",
                                 "Európa",
                                 "Magvető",
                                 "Helikon",
                                 "Corvina",
                                 "Akadémiai Kiadó",
                                 "Nemzeti Tankönyvkiadó",
                                 "Kossuth",
                                 "Park",
                                 "Libri",
                                 "Jelenkor",
                                 "Osiris"};
const QStringList kSubjects = {"magyar irodalom",   "regény",       "vers",
                               "ifjúsági irodalom", "történelem",   "földrajz",
                               "természettudomány", "szakácskönyv", "mesekönyv",
                               "útikönyv",          "életrajz",     "Hangoskönyv",
                               "helytörténet",      "nyelvkönyv",   "zene"};
const QStringList kLocations = {"Felnőtt részleg", "Gyerekrészleg", "Helyismereti gyűjtemény",
                                "Olvasóterem", "Raktár"};
const QStringList kGenres = {"regény", "novella",          "vers",     "dráma",
                             "mese",   "ismeretterjesztő", "szakkönyv"};
const QStringList kAudioGenres = {"Hangoskönyv", "Komolyzene", "Könnyűzene", "Népzene", "Jazz"};
// Repeating an entry weights it: six of the nine entries are the same language.
const QStringList kLanguages = {"magyar", "magyar", "magyar", "magyar", "magyar",
                                "magyar", "angol",  "német",  "francia"};

// A random source with the skew this sample's names were drawn with.
struct Random : db::SampleRandom {
    using SampleRandom::SampleRandom;
    // Fixes the skew parameter at 1.4 for every skewed draw in this sample, so callers pass only
    // the range.
    int skewed(int n) { return SampleRandom::skewed(n, 1.4); }
};

QString personName(Random &rnd) {
    const QString surname = kSurnames.at(rnd.skewed(int(kSurnames.size())));
    if (rnd.chance(0.5)) return surname + QLatin1Char(' ') + rnd.pick(kGivenMale);
    if (rnd.chance(0.3)) // married form: husband's name with -né, then her own
        return kSurnames.at(rnd.skewed(int(kSurnames.size()))) + QStringLiteral("né ") + surname +
               QLatin1Char(' ') + rnd.pick(kGivenFemale);
    return surname + QLatin1Char(' ') + rnd.pick(kGivenFemale);
}

// Joins `words` picked words with blanks and upper-cases only the first character, so picking
// "kis" and "herceg" gives "Kis herceg". Every caller passes at least one word: 1 + below(4), 2 or
// 3.
QString titleText(Random &rnd, int words) {
    QStringList w;
    for (int i = 0; i < words; ++i)
        w.append(rnd.pick(kTitleWords));
    QString t = w.join(QLatin1Char(' '));
    t[0] = t.at(0).toUpper();
    return t;
}

// The thresholds are cumulative on r. Below 80 gives kBook, 80 to 84 kAv, 85 to 87 kMultimedia, 88
// to 91 kAudio, 92 to 94 kThesis, 95 to 97 kEbook, and anything higher kPeriodical. For example,
// 90 is not under 88 but is under 92, so it gives kAudio.
QString documentType(Random &rnd) {
    const int r = rnd.below(100);
    if (r < 80) return vocab::kBook;
    if (r < 85) return vocab::kAv;
    if (r < 88) return vocab::kMultimedia;
    if (r < 92) return vocab::kAudio;
    if (r < 95) return vocab::kThesis;
    if (r < 98) return vocab::kEbook;
    return vocab::kPeriodical;
}

// A few periodicals with their subscriptions, suppliers and the issues received last year and
// this year so far (one number of this year missing), to try the cardex with.
void samplePeriodicals(db::Database &db) {
    // perYear is the number of issues a year and price the price of one issue. Their product
    // becomes the subscription price elofizar, for example 690 × 52 = 35880.
    struct Title {
        QString fc, ac, nyilvkod, per, kiadas, szer;
        int nyilvszam, perYear, price;
    };
    const QList<Title> titles = {{"Magyar Világ", "közéleti hetilap", "H", "Hetenként", "Budapest",
                                  "Kovács Pál # Szabó Éva", 12, 52, 690},
                                 {"Világgazdaság", "gazdasági napilap", "N", "Havonta", "Budapest",
                                  "Tóth Ákos", 15, 12, 990},
                                 {"Élet és Tudomány", "ismeretterjesztő hetilap", "H", "Havonta 2",
                                  "Budapest", "Nagy Gábor", 7, 24, 850}};
    const QStringList suppliers = {"Lapker Zrt.", "Magyar Posta Zrt.",
                                   "Könyvtárellátó Nonprofit Kft."};
    // Suppliers get keys 1 to 3 in list order. Title p is supplied by suppliers.at(p % 3), which
    // is stored by name in szallito.
    for (int i = 0; i < suppliers.size(); ++i)
        db.exec(QStringLiteral("insert into ceg (id,cegnev) values (:id,:n)"),
                {{"id", i + 1}, {"n", suppliers.at(i)}});
    const int thisYear = QDate::currentDate().year();
    // These counters are shared by all titles, so the pcim, pelofiz and pcardex keys run on from
    // title to title instead of restarting at 1.
    int titleKey = 0, issueKey = 0, subscriptionKey = 0;
    for (int p = 0; p < titles.size(); ++p) {
        const Title &t = titles.at(p);
        const int id = p + 1;
        db.exec(QStringLiteral("insert into periodika (id,nyilvkod,nyilvszam,fc,ac,szer,kiadas,per,"
                               "elofizar,pnem,nyelv,orszag,hordozo,beszerzes,szallito,indev,"
                               "kvtaros1,rdatum) values (:id,:k,:n,:fc,:ac,:szer,:kiadas,:per,:ar,"
                               "'Ft','magyar','Magyarország','papír','Szabad keret',:sz,'2010',"
                               "'Minta Mária','2024.01.02')"),
                {{"id", id},
                 {"k", t.nyilvkod},
                 {"n", t.nyilvszam},
                 {"fc", t.fc},
                 {"ac", t.ac},
                 {"szer", t.szer},
                 {"kiadas", t.kiadas},
                 {"per", t.per},
                 {"ar", t.price * t.perYear},
                 {"sz", suppliers.at(p % suppliers.size())}});
        // Each title gets two searchable title rows: its fc and its ac.
        for (const QString &cim : {t.fc, t.ac})
            db.exec(QStringLiteral("insert into pcim (sorszam,id,cim) values (:s,:id,:c)"),
                    {{"s", ++titleKey}, {"id", id}, {"c", cim}});
        // szer holds the names separated by '#'. Each piece becomes one pszerzo row after the
        // blanks around the '#' are trimmed.
        for (const QString &name : t.szer.split(QLatin1Char('#')))
            db.exec(QStringLiteral("insert into pszerzo (id,szerzo) values (:id,:s)"),
                    {{"id", id}, {"s", name.trimmed()}});
        // Only the first title is subscribed for two places, so there are four subscriptions in
        // all. The issue loop below runs per subscription, so that title's issues are written
        // twice, once for each place.
        const QStringList places =
            p == 0 ? QStringList{"Olvasóterem", "Raktár"} : QStringList{"Olvasóterem"};
        for (const QString &place : places) {
            const int subscription = ++subscriptionKey;
            db.exec(QStringLiteral("insert into pelofiz (id,ujsagid,lhely,statusz,megorzes) values "
                                   "(:id,:u,:l,'1 hét','Bekötni')"),
                    {{"id", subscription}, {"u", id}, {"l", place}});
            for (int year : {thisYear - 1, thisYear}) {
                // This year stops at three quarters of the year's numbers, by integer division: 52
                // issues give 39, 12 give 9 and 24 give 18.
                const int last = year == thisYear ? t.perYear * 3 / 4 : t.perYear;
                for (int n = 1; n <= last; ++n) {
                    // With number 3 skipped, a weekly has 38 rows this year instead of 39.
                    if (year == thisYear && n == 3) continue;
                    // The barcode is "P" and the issue key padded to seven digits, so key 42 gives
                    // P0000042. The receipt dates spread the numbers evenly from January 1: at 12
                    // a year, number 2 is (1 × 365) / 12 = 30 days later, January 31.
                    db.exec(QStringLiteral("insert into pcardex (id,ujsagid,elofizid,ev,evfolyam,"
                                           "szam1,ar,pnem,vonalkod,kvtaros,datum) values "
                                           "(:id,:u,:e,:ev,:evf,:n,:ar,'Ft',:v,'Minta Mária',:d)"),
                            {{"id", ++issueKey},
                             {"u", id},
                             {"e", subscription},
                             {"ev", year},
                             {"evf", QString::number(year - 2010 + 40 + p)},
                             {"n", n},
                             {"ar", t.price},
                             {"v", QStringLiteral("P%1").arg(issueKey, 7, 10, QLatin1Char('0'))},
                             {"d", QDate(year, 1, 1).addDays((n - 1) * 365 / t.perYear)}});
                }
            }
        }
    }
}

// A few old books with their copies and title index, written as the old-book cataloguing
// writes them.
void addOldBooks(db::Database &db) {
    // book maps rkonyv column names to values, titles become rcim rows and each entry of copies
    // becomes one rkvpld row.
    struct OldBookSample {
        QVariantMap book;
        QStringList titles;
        QList<QVariantMap> copies;
    };
    const QList<OldBookSample> books = {
        {{{"nyilvszam", 1},
          {"jelzet", "RA 12"},
          {"szerzo", "Bod Péter"},
          {"fc", "Historia Hungarorum ecclesiastica"},
          {"ac", "in tres tomos distributa"},
          {"szerad", "auctore Petro Bod"},
          {"kiadas", "Lugduni Batavorum"},
          {"nyomda", "#3apud Luchtmans"},
          {"kiadev1", "MDCCLXXXVIII"},
          {"kiadev2", "1788"},
          {"ter", "[8], 540 p."},
          {"kotet", "1. köt."},
          {"nyelv", "latin"},
          {"posesor", "Teleki Sámuel#Ráday Gedeon"},
          {"pecset", "Bibl. Ref. Coll. Debr."},
          {"kotes", "egész bőr; aranyozott gerinc"},
          {"targy", "egyháztörténet#Magyarország"},
          {"eszerz", "Bod Péter (1712-1769)"},
          {"ekiadas", "Leiden"},
          {"hiv", "RMK III 6781"}},
         {"Historia Hungarorum ecclesiastica", "in tres tomos distributa"},
         {{{"lbetu", "R"}, {"lszam", 1}, {"kotszam", "1"}, {"gynyt", "2019/4"}},
          {{"lbetu", "R"}, {"lszam", 2}, {"kotszam", "2"}, {"gynyt", "2019/5"}}}},
        {{{"nyilvszam", 2},
          {"jelzet", "RB 3"},
          {"szerzo", "Apor Péter"},
          {"fc", "Metamorphosis Transylvaniae"},
          {"pc", "Erdély változásai"},
          {"kiadas", "Pestini"},
          {"kiado", "#2apud Heredes Trattner"},
          {"nyomda", "#3typis Regiis"},
          {"kiadev1", "1736"},
          {"kiadev2", "1736"},
          {"ter", "192 p."},
          {"sorozat", "Scriptores rerum Transylvanicarum"},
          {"sorszam", "4"},
          {"nyelv", "magyar"},
          {"exlibris", "Ex libris Kemény József"},
          {"kotes", "félbőr"},
          {"targy", "Erdély#művelődéstörténet"},
          {"megj", "Első kiadás"}},
         {"Metamorphosis Transylvaniae", "Erdély változásai", "Scriptores rerum Transylvanicarum"},
         {{{"lbetu", "R"}, {"lszam", 3}, {"gynyt", "2021/1"}}}},
        {{{"nyilvszam", 3},
          {"jelzet", "RC 7"},
          {"szerzo", "Bél Mátyás"},
          {"fc", "Notitia Hungariae novae historico geographica"},
          {"kiadas", "Viennae"},
          {"nyomdasz", "Van Ghelen"},
          {"kiadev1", "1735"},
          {"kiadev2", "1735"},
          {"ter", "[20], 686 p."},
          {"nyelv", "latin"},
          {"posesor", "Jezsuita kollégium"},
          {"targy", "földrajz#Magyarország"}},
         {"Notitia Hungariae novae historico geographica"},
         {{{"lbetu", "R"}, {"lszam", 4}, {"gynyt", "2021/2"}}}},
    };
    // Book keys run 1 to 3, while the rcim and rkvpld sorszam values continue over all the books.
    qint64 id = 0, title = 0, copy = 0;
    for (const OldBookSample &b : books) {
        QVariantMap book = b.book;
        book.insert("id", ++id);
        book.insert("kvtaros1", QStringLiteral("Demo Könyvtáros"));
        book.insert("rdatum", QDate(2024, 1, 10));
        QStringList marks;
        // The column list and the ':name' placeholders come from the same keys() list, so they
        // match in order. The map itself is passed as the parameters, each value bound by its own
        // name. For example, keys fc and id give "insert into rkonyv (fc,id) values (:fc,:id)".
        for (const QString &column : book.keys())
            marks << QLatin1Char(':') + column;
        db.exec(QStringLiteral("insert into rkonyv (%1) values (%2)")
                    .arg(book.keys().join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                book);
        for (const QString &t : b.titles)
            db.exec(QStringLiteral("insert into rcim (sorszam, id, cim) values (:s, :id, :c)"),
                    {{"s", ++title}, {"id", id}, {"c", t}});
        // Each copy is taken by value so that sorszam, the book's key and the fixed status can be
        // added. It is then written through the same key-driven insert as the book.
        for (QVariantMap c : b.copies) {
            c.insert("sorszam", ++copy);
            c.insert("id", id);
            c.insert("statusz", QStringLiteral("Nem kölcsönözhető"));
            QStringList copyMarks;
            for (const QString &column : c.keys())
                copyMarks << QLatin1Char(':') + column;
            db.exec(QStringLiteral("insert into rkvpld (%1) values (%2)")
                        .arg(c.keys().join(QLatin1Char(',')), copyMarks.join(QLatin1Char(','))),
                    c);
        }
    }
}

} // namespace

// Random sources and counters are local, so each call on the same object with the same seed starts
// the draws afresh.
void SampleLibrary::fill(db::Database &db) const {
    Random rnd(seed);
    db::Transaction tx(db);
    db.exec(
        QStringLiteral(
            "insert into konyvtar (id,kvtnev,kvtkod,email,kes,kesdij,pnem,telepules,kvtcim,irszam) "
            "values "
            "(1,'Bemutató Városi "
            "Könyvtár',:k,'konyvtar@example.org','n',20,'Ft','Kiskőrös','Petőfi tér 1.','6200')"),
        {{QStringLiteral("k"), kLibraryCode}});
    db.exec(QStringLiteral("insert into kvtarkod (id,kvtarkod) values (1,:k)"),
            {{QStringLiteral("k"), kLibraryCode}});
    // Location keys run 1 to 5 in kLocations order.
    for (int i = 0; i < kLocations.size(); ++i)
        db.exec(QStringLiteral("insert into lhely (id,lhely) values (:id,:l)"),
                {{"id", i + 1}, {"l", kLocations.at(i)}});
    const QStringList categories = {"Diák", "Felnőtt", "Pedagógus", "Nyugdíjas", "Regisztrált tag"};
    // Only the second category (i == 1) gets a tagdij of 1000. The fifth (i == 4) gets kolcsdok 0
    // and fkap "n", and all the others get 5 and "i".
    for (int i = 0; i < categories.size(); ++i)
        db.exec(QStringLiteral(
                    "insert into olvkat (id,katnev,tagdij,kolcsdok,fkap) values (:id,:n,:t,:k,:f)"),
                {{"id", i + 1},
                 {"n", categories.at(i)},
                 {"t", i == 1 ? 1000 : 0},
                 {"k", i == 4 ? 0 : 5},
                 {"f", i == 4 ? "n" : "i"}});
    // The password is stored as scramblePassword gives it from kLibrarianId and
    // kLibrarianPassword, not as typed.
    db.exec(QStringLiteral("insert into kvtaros (id,nev,kod,jelszo,jogkod,kat) values (1,'Minta "
                           "Mária',:kod,:j,'11111',false)"),
            {{"kod", kLibrarianId}, {"j", scramblePassword(kLibrarianId, kLibrarianPassword)}});
    // All subjects are stored for the 'Könyv' type. Only the first gets a synonym, and the rest
    // get an empty string.
    for (int i = 0; i < kSubjects.size(); ++i)
        db.exec(
            QStringLiteral(
                "insert into targyszo (id,doktipus,targyszo,szinonima) values (:id,'Könyv',:t,:s)"),
            {{"id", i + 1},
             {"t", kSubjects.at(i)},
             {"s", i == 0 ? QStringLiteral("hazai irodalom") : QString()}});
    // Publisher i is paired with place i % 8, so the ninth publisher (i = 8) gets the first place
    // again. The stored text is "place : publisher".
    for (int i = 0; i < kPublishers.size(); ++i)
        db.exec(
            QStringLiteral("insert into kiadok (id,doktipus,kiado) values (:id,'Könyv',:k)"),
            {{"id", i + 1},
             {"k", kPlaces.at(i % kPlaces.size()) + QStringLiteral(" : ") + kPublishers.at(i)}});
    // Book genres take keys 1 to 7. The audio genres below continue from kGenres.size() + 1, so
    // they get 8 to 12 and the mufaj keys do not collide.
    for (int i = 0; i < kGenres.size(); ++i)
        db.exec(QStringLiteral("insert into mufaj (id,doktipus,mufaj) values (:id,'Könyv',:m)"),
                {{"id", i + 1}, {"m", kGenres.at(i)}});
    // The audio window offers the genres of its own type.
    for (int i = 0; i < kAudioGenres.size(); ++i)
        db.exec(QStringLiteral("insert into mufaj (id,doktipus,mufaj) values (:id,'Hangzó',:m)"),
                {{"id", kGenres.size() + i + 1}, {"m", kAudioGenres.at(i)}});

    // The four statements are built once before the record loop and then executed with each row's
    // parameters.
    db::Statement record(
        db, QStringLiteral("insert into konyv "
                           "(id,doktipus,szakj,raktj,irmufaj,szerzo,szemtest,fc,ac,szerad,kiadas,"
                           "kiadev,nyomda,ter,sc1,"
                           "isbn,ar,pnem,eto,tft,tszo,nyelv,mt,tartmeg,kvtaros1,rdatum) values "
                           "(:id,:doktipus,:szakj,:raktj,:irmufaj,:szerzo,'s',:fc,"
                           ":ac,:szerad,:kiadas,:kiadev,:nyomda,:ter,:sc1,:isbn,:ar,'Ft',:eto,:tft,"
                           ":tszo,:nyelv,:mt,:tartmeg,'Minta Mária',:rdatum)"));
    db::Statement copy(
        db,
        QStringLiteral(
            "insert into kpld "
            "(sorszam,id,vonalkod,lbetu,lszam,lhely,statusz,beszmod,beszdatum,tulaj,doktipus,kat,"
            "kvtaros1,rdatum) values "
            "(:sorszam,:id,:vonalkod,:lbetu,:lszam,:lhely,:statusz,'Vétel',:beszdatum,:tulaj,"
            ":doktipus,:kat,'Minta Mária',:rdatum)"));
    db::Statement author(
        db,
        QStringLiteral("insert into kszerzo (sorszam,doktipus,id,szerzo) values (:s,:t,:id,:v)"));
    db::Statement title(
        db, QStringLiteral("insert into kcim (sorszam,doktipus,id,cim) values (:s,:t,:id,:v)"));

    // nextNumber counts inventory numbers separately for each document type. marks caches one
    // shelf mark per heading for the whole run.
    QHash<QString, int> nextNumber;
    QHash<QString, QString> marks;
    int copyKey = 0, authorKey = 0, titleKey = 0, barcode = 0;
    const QDate base(2024, 1, 1);
    // Record keys run from 1 to records, and the same value is used for the index rows and the
    // copies of that record.
    for (int id = 1; id <= records; ++id) {
        const QString type = documentType(rnd);
        // About 7% of the records (chance 0.93 fails) get no author, and their title then serves
        // as the heading for the shelf mark.
        const QString szerzo = rnd.chance(0.93) ? personName(rnd) : QString();
        // Half the records get no tft. Of the rest, half get one name and half get two names
        // joined by ". - ", so that text uses two personName calls.
        const QString tft =
            rnd.chance(0.5)
                ? (rnd.chance(0.5) ? personName(rnd)
                                   : personName(rnd) + QStringLiteral(". - ") + personName(rnd))
                : QString();
        // The title has 1 to 4 words. The ac subtitle has 2 to 4 words and is lower-cased in full,
        // including the initial titleText raised.
        const QString fc = titleText(rnd, 1 + rnd.below(4));
        const QString ac = rnd.chance(0.6) ? titleText(rnd, 2 + rnd.below(3)).toLower() : QString();
        const QString sc1 = rnd.chance(0.25) ? titleText(rnd, 2) : QString();
        const QString tartmeg =
            rnd.chance(0.2) ? titleText(rnd, 2) + QLatin1Char('#') + titleText(rnd, 3) : QString();
        const QString mt = rnd.chance(0.1) ? personName(rnd) : QString();
        // For an audio record, half the subjects are "Hangoskönyv" outright. Otherwise a subject
        // is picked from kSubjects, where "Hangoskönyv" can also come up.
        const QString subject = type == QLatin1String("Hangzó") && rnd.chance(0.5)
                                    ? QStringLiteral("Hangoskönyv")
                                    : rnd.pick(kSubjects);
        const QString place = rnd.pick(kPlaces);
        const QString year = QString::number(1950 + rnd.below(76));
        // The mark the "&Cutter" command gives the heading (its initial when the heading falls
        // below every row of the table); names come back often, their marks are kept.
        const QString heading = szerzo.isEmpty() ? fc : szerzo;
        auto mark = marks.constFind(heading);
        if (mark == marks.constEnd())
            mark = marks.insert(heading,
                                cutterMark(db, heading, fc).value_or(heading.left(1).toUpper()));
        // A braced list is evaluated left to right, so the draws inside it happen in the written
        // order. Reordering entries, or adding a draw anywhere in this loop, changes every later
        // record for the same seed.
        const db::Params r = {
            {"id", id},
            {"doktipus", type},
            {"szakj", QString::number(rnd.below(900) + 1)},
            {"raktj", *mark},
            {"irmufaj", rnd.pick(kGenres)},
            {"szerzo", szerzo},
            {"fc", fc},
            {"ac", ac},
            {"szerad", szerzo.isEmpty() ? QString() : QStringLiteral("írta ") + szerzo},
            {"kiadas", place + QStringLiteral(" : ") + rnd.pick(kPublishers)},
            {"kiadev", year},
            {"nyomda", rnd.chance(0.3) ? rnd.pick(kPlaces) + QStringLiteral(" Nyomda") : QString()},
            {"ter", QString::number(40 + rnd.below(600)) + QStringLiteral(" p. ; 20 cm")},
            {"sc1", sc1},
            {"isbn", QStringLiteral("963-%1-%2-%3")
                         .arg(rnd.below(90) + 10)
                         .arg(rnd.below(9000) + 1000)
                         .arg(rnd.below(10))},
            {"ar", 500 + rnd.below(60) * 100},
            {"eto", QStringLiteral("894.511-%1").arg(rnd.below(9) + 1)},
            {"tft", tft},
            {"tszo", subject},
            {"nyelv", rnd.pick(kLanguages)},
            {"mt", mt},
            {"tartmeg", tartmeg},
            {"rdatum", base.addDays(-rnd.below(3650))}};
        record.exec(r);
        // The author values are passed in the order szerzo, tft, mt, with the fourth left empty,
        // and one kszerzo row is written per entry returned.
        for (const QString &a : authorEntries({szerzo, tft, mt, QString()}))
            author.exec({{"s", ++authorKey}, {"t", type}, {"id", id}, {"v", a}});
        // The eight title values follow the order titleFields reads in the store: fc, ac, pc, pac,
        // sc1, sc2, tartmeg, kotet. This sample fills only fc, ac, sc1 and tartmeg.
        for (const QString &t :
             titleEntries({fc, ac, QString(), QString(), sc1, QString(), tartmeg, QString()}))
            title.exec({{"s", ++titleKey}, {"t", type}, {"id", id}, {"v", t}});
        // A record has one copy with chance 0.55, two with 0.45 × 0.8 = 0.36, and three with the
        // remaining 0.09.
        const int copies = rnd.chance(0.55) ? 1 : (rnd.chance(0.8) ? 2 : 3);
        for (int c = 0; c < copies; ++c) {
            const QString location = rnd.pick(kLocations);
            // Inventory numbers start at 1 within each document type, so a book and an audio
            // record can both hold number 1. The lookup by inventory number tells them apart by
            // doktipus.
            const int number = ++nextNumber[type];
            // The barcode counter is shared by all types: "K" and the counter padded to seven
            // digits, so the 42nd copy gets K0000042. Purchase years before 1990 are stored as
            // "1990". Copies in a location starting with "Gyerek" get the category "Ifjúsági".
            copy.exec(
                {{"sorszam", ++copyKey},
                 {"id", id},
                 {"vonalkod", QStringLiteral("K%1").arg(++barcode, 7, 10, QLatin1Char('0'))},
                 {"lbetu", QString()},
                 {"lszam", number},
                 {"lhely", location},
                 {"statusz",
                  rnd.chance(0.03) ? QStringLiteral("Selejtezve") : QStringLiteral("3 hét")},
                 {"beszdatum", year.toInt() < 1990 ? QStringLiteral("1990") : year},
                 {"tulaj", rnd.chance(0.97) ? kLibraryCode : QStringLiteral("MASIK")},
                 {"doktipus", type},
                 {"kat", location.startsWith(QLatin1String("Gyerek")) ? QStringLiteral("Ifjúsági")
                                                                      : QString()},
                 {"rdatum", base.addDays(-rnd.below(3650))}});
        }
        // Reports the number of records written after every 5000 records, and only when a progress
        // callback is set.
        if (progress && id % 5000 == 0) progress(id);
    }
    // Periodicals and old books are written after the generated records and before the single
    // commit.
    samplePeriodicals(db);
    addOldBooks(db);
    tx.commit();
}

} // namespace kodrix
