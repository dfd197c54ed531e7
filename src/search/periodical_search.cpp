/*
 * Searches the periodicals and their articles and builds their description lines. search picks one
 * statement for each criterion and binds a number, the year text or a lower-case LIKE pattern to
 * it. It drops repeated rows and keeps the statement's order. issues and numbers read the issue
 * records of one periodical and year. description and articleDescription turn a record's columns
 * into labelled lines and skip the empty columns.
 */
#include "periodical_search.h"

#include "schema_tables.h"
#include "text_cut.h"
#include "value_text.h"

#include <QSet>

namespace kodrix {

namespace {

using C = PeriodicalSearch::Criterion;

// These criteria get a leading '%' and match anywhere in the column; the others match as a prefix.
bool matchesAnywhere(C c) {
    return c == C::Title || c == C::Edition || c == C::Tmt || c == C::Udc || c == C::Subject;
}

// The statement of a criterion (values bound) and the column it matches.
QString statement(C c) {
    // Every statement yields fc, megj, tszo, matched and id, the names search reads; %1 is the
    // column shown as matched.
    const QString columns = QStringLiteral("p.fc, p.megj, p.tszo, %1 as matched, p.id");
    const auto onPeriodical = [&](const QString &matched, const QString &where,
                                  const QString &order) {
        return QStringLiteral("select ") + columns.arg(matched) +
               QStringLiteral(" from periodika p where ") + where + QStringLiteral(" order by ") +
               order;
    };
    switch (c) {
    // The title comes from pcim, so a periodical with several matching titles gives one row for
    // each.
    case C::Title:
        return QStringLiteral("select t.cim as fc, p.megj, p.tszo, p.kiado as matched, p.id from "
                              "pcim t join periodika p on p.id=t.id where lower(t.cim) like :p "
                              "order by t.cim collate HU_HU_ICU, p.id");
    case C::Author:
        return QStringLiteral("select p.fc, p.megj, p.tszo, a.szerzo as matched, p.id from "
                              "pszerzo a join periodika p on p.id=a.id where lower(a.szerzo) "
                              "like :p order by a.szerzo collate HU_HU_ICU, p.id");
    case C::Edition:
        return onPeriodical("p.kiadas", "lower(p.kiadas) like :p",
                            "p.kiadas collate HU_HU_ICU, p.fc collate HU_HU_ICU");
    // The year text is compared for equality, not as a pattern.
    case C::Year:
        return onPeriodical("p.kiadev", "p.kiadev=:t", "p.kiadev, p.fc collate HU_HU_ICU");
    case C::Issn:
        return onPeriodical("p.issn", "lower(p.issn) like :p", "p.issn, p.fc collate HU_HU_ICU");
    case C::Tmt:
        return onPeriodical("p.tmt", "lower(p.tmt) like :p", "p.tmt, p.fc collate HU_HU_ICU");
    case C::Udc:
        return onPeriodical("p.eto", "lower(p.eto) like :p", "p.eto, p.fc collate HU_HU_ICU");
    case C::Subject:
        return onPeriodical("p.kiadas", "lower(p.tszo) like :p",
                            "p.tszo collate HU_HU_ICU, p.fc collate HU_HU_ICU");
    case C::InventoryNumber:
        // One row for each matching issue record; search drops the repeats.
        return QStringLiteral("select p.fc, p.megj, p.tszo, c.lszam1 as matched, p.id from "
                              "periodika p join pcardex c on p.id=c.ujsagid where c.lszam1=:n "
                              "order by p.fc collate HU_HU_ICU, p.id");
    case C::RegisterNumber:
        return onPeriodical("p.nyilvszam", "p.nyilvszam=:n", "p.fc collate HU_HU_ICU, p.id");
    }
    // Reached only by a value outside the listed criteria.
    return {};
}

} // namespace

QStringList PeriodicalSearch::criterionNames() {
    return {QStringLiteral("Cím"),        QStringLiteral("Szerző"),  QStringLiteral("Kiadás"),
            QStringLiteral("Kiadási év"), QStringLiteral("ISSN"),    QStringLiteral("TMT"),
            QStringLiteral("ETO"),        QStringLiteral("Témakör"), QStringLiteral("Leltári szám"),
            QStringLiteral("Nyilv. szám")};
}

QString PeriodicalSearch::matchedCaption(Criterion c) {
    switch (c) {
    case C::Author:
        return QStringLiteral("Szerző");
    case C::Year:
        return QStringLiteral("Kiad. év");
    case C::Issn:
        return QStringLiteral("ISSN");
    case C::Tmt:
        return QStringLiteral("Tmt");
    case C::Udc:
        return QStringLiteral("ETO");
    case C::InventoryNumber:
        return QStringLiteral("Leltári szám");
    case C::RegisterNumber:
        return QStringLiteral("Nyilv. szám");
    default:
        // Title, Edition and Subject take this caption.
        return QStringLiteral("Kiadás");
    }
}

QString PeriodicalSearch::pattern(Criterion c, const QString &text) {
    // Example: "  Népszava " becomes "népszava%"; for Title it then becomes "%népszava%". Both
    // steps are cut with db::cutText at 40.
    QString p = db::cutText(text.trimmed().toLower() + QLatin1Char('%'), 40);
    if (matchesAnywhere(c)) p = db::cutText(QLatin1Char('%') + p, 40);
    return p;
}

std::vector<FoundPeriodical> PeriodicalSearch::search(Criterion c, const QString &text) {
    std::vector<FoundPeriodical> found;
    db::Params params;
    // Text that is not a whole number returns no rows without querying.
    if (c == C::InventoryNumber || c == C::RegisterNumber) {
        bool ok = false;
        const qint64 n = text.trimmed().toLongLong(&ok);
        if (!ok) return found;
        params.insert(QStringLiteral("n"), n);
    } else if (c == C::Year) {
        // A year text that does not fit the column returns no rows.
        if (!db::fitsColumn(QStringLiteral("periodika"), QStringLiteral("kiadev"), text))
            return found;
        params.insert(QStringLiteral("t"), text);
    } else {
        params.insert(QStringLiteral("p"), pattern(c, text));
    }
    QSet<QString> seen;
    for (const db::Row &r : db_.select(statement(c), params)) {
        FoundPeriodical f{r.text(QStringLiteral("fc")), r.text(QStringLiteral("megj")),
                          r.text(QStringLiteral("tszo")), r.text(QStringLiteral("matched")),
                          r.toLongLong(QStringLiteral("id"))};
        // The NUL separators keep the parts apart, so "ab"+"c" and "a"+"bc" give different keys;
        // the first row with a key is kept.
        const QString key = f.title + QChar(0) + f.matched + QChar(0) + QString::number(f.id);
        if (seen.contains(key)) continue;
        seen.insert(key);
        found.push_back(f);
    }
    return found;
}

std::vector<ListedIssue> PeriodicalSearch::issues(qint64 periodical, int year) {
    std::vector<ListedIssue> out;
    for (const db::Row &r :
         db_.select(QStringLiteral("select * from pcardex where ujsagid=:u and "
                                   "ev=:ev order by szam1"),
                    {{QStringLiteral("u"), periodical}, {QStringLiteral("ev"), year}})) {
        // Example: lbetu "P" and lszam1 "123" give "P 123"; with no letter, trimming leaves "123";
        // with no number the field stays empty.
        QString inventory = r.text(QStringLiteral("lszam1"));
        if (!inventory.isEmpty())
            inventory = (r.text(QStringLiteral("lbetu")) + QLatin1Char(' ') + inventory).trimmed();
        out.push_back({r.text(QStringLiteral("ev")), r.text(QStringLiteral("evfolyam")),
                       r.text(QStringLiteral("szam1")), r.text(QStringLiteral("szam")),
                       r.text(QStringLiteral("megj")), inventory});
    }
    return out;
}

std::vector<int> PeriodicalSearch::numbers(qint64 periodical, int year) {
    std::vector<int> out;
    for (const ListedIssue &i : issues(periodical, year))
        out.push_back(i.szam1.toInt());
    return out;
}

// Without the record every column reads empty, so only the "Cím: " line and the subscription line
// can remain.
QStringList PeriodicalSearch::description(qint64 periodical) {
    const auto row = db_.selectFirst(QStringLiteral("select * from periodika where id=:id"),
                                     {{QStringLiteral("id"), periodical}});
    const auto f = [&](const char *column) {
        return row ? row->text(QLatin1String(column)).trimmed() : QString();
    };
    const auto with = [](const QString &before, const QString &value) {
        return value.isEmpty() ? QString() : before + value;
    };
    QStringList lines;
    const auto line = [&](const QString &label, const QString &text) {
        if (!text.isEmpty()) lines.append(label + text);
    };
    QString number = f("nyilvkod");
    // The register number is added only when it is positive: "A" and 12 give "A 12".
    if (row && row->toLongLong(QStringLiteral("nyilvszam")) > 0)
        number = (number + QLatin1Char(' ') + f("nyilvszam")).trimmed();
    line(QStringLiteral("Nyilvántartási szám: "), number);
    // The title line is always added, even when empty.
    lines.append(QStringLiteral("Cím: ") + f("fc") + with(QStringLiteral("  :  "), f("ac")) +
                 with(QStringLiteral("  =  "), f("melleklap")));
    line(QStringLiteral("Előzmény: "), f("elozmeny"));
    line(QStringLiteral("Folytatás: "), f("folyt"));
    line(QStringLiteral("Párhuzamos cím: "), f("pc") + with(QStringLiteral(" : "), f("pac")));
    // A separator stands only between two parts that are there.
    const auto after = [](const QString &before, const QString &separator, const QString &value) {
        // Example: szerk empty and testulet "X" give "X"; kiadas "2." then gives "X. —  2.".
        if (value.isEmpty()) return before;
        return before.isEmpty() ? value : before + separator + value;
    };
    QString edition = after(f("szerk"), QStringLiteral("  /  "), f("testulet"));
    edition = after(edition, QStringLiteral(". —  "), f("kiadas"));
    edition = after(edition, QStringLiteral(" : "), f("kiado"));
    edition = after(edition, QStringLiteral(". "), f("kiadev"));
    for (const char *year : {"indev", "megszun"})
        if (!f(year).isEmpty()) edition = after(edition, QStringLiteral(" "), '(' + f(year) + ')');
    line(QStringLiteral("Kiadás: "), edition);
    line(QStringLiteral("Terjedelem: "), f("ter"));
    line(QStringLiteral("Megjegyzés: "), f("megj"));
    line(QStringLiteral("Sorozat: "), f("sc") + with(QStringLiteral(" ISSN: "), f("issn")));
    line(QStringLiteral("Tárgyszó: "), f("tszo"));
    line(QStringLiteral("ETO: "), f("eto"));
    // The price line appears only for a positive price, followed by the currency when there is
    // one.
    if (row && row->toDouble(QStringLiteral("elofizar")) > 0)
        lines.append(QStringLiteral("Ár: ") +
                     db::amountText(row->value(QStringLiteral("elofizar"))) +
                     with(QStringLiteral(" "), f("pnem")));
    line(QStringLiteral("Utaló: "), f("utalo"));
    line(QStringLiteral("Periodicitás: "), f("per"));
    if (const auto sub = db_.selectFirst(
            QStringLiteral("select first 1 * from pelofiz where ujsagid=:id order by id"),
            {{QStringLiteral("id"), periodical}})) {
        const auto s = [&](const char *column) {
            return sub->text(QLatin1String(column)).trimmed();
        };
        QStringList parts = {with(QStringLiteral("Lelőhely: "), s("lhely")),
                             with(QStringLiteral("Státusz: "), s("statusz")),
                             with(QStringLiteral("Megőrzés: "),
                                  (s("megorzes") + QLatin1Char(' ') + s("orzdatum")).trimmed())};
        parts.removeAll(QString());
        const QString text = parts.join(QStringLiteral("  "));
        if (!text.isEmpty()) lines.append(text);
    }
    return lines;
}

} // namespace kodrix

namespace kodrix {

QStringList PeriodicalSearch::articleCriterionNames() {
    return {QStringLiteral("Szerző"), QStringLiteral("Cím"), QStringLiteral("Tárgyszó"),
            QStringLiteral("Évszám")};
}

QString PeriodicalSearch::articlePattern(ArticleCriterion c, const QString &text) {
    // Accented capitals are lower-cased too: the columns are compared lower-cased.
    QString p = db::cutText(text.toLower() + QLatin1Char('%'), 30);
    if (c == ArticleCriterion::Title || c == ArticleCriterion::Subject)
        p = db::cutText(QLatin1Char('%') + p, 30);
    return p;
}

std::vector<FoundArticle> PeriodicalSearch::searchArticles(ArticleCriterion c,
                                                           const QString &text) {
    using A = ArticleCriterion;
    std::vector<FoundArticle> found;
    QString sql;
    db::Params params;
    // %1 chooses the author column: for an author search it is the cszerzo name, so each matching
    // co-author gives a row.
    const QString columns = QStringLiteral("select c.ccim, %1 as szerzo, c.ujsagcim, c.szam, "
                                           "c.tszo, c.id from ");
    switch (c) {
    case A::Author:
        sql = columns.arg(QStringLiteral("a.szerzo")) +
              QStringLiteral("cszerzo a join cikk c on c.id=a.id where lower(a.szerzo) like :p "
                             "order by a.szerzo collate HU_HU_ICU, c.id");
        break;
    case A::Title:
        sql = columns.arg(QStringLiteral("c.szerzo")) +
              QStringLiteral("cikk c where lower(c.ccim) like :p "
                             "order by c.ccim collate HU_HU_ICU, c.id");
        break;
    case A::Subject:
        sql = columns.arg(QStringLiteral("c.szerzo")) +
              QStringLiteral("cikk c where lower(c.tszo) like :p "
                             "order by c.tszo collate HU_HU_ICU, c.id");
        break;
    case A::Year: {
        bool ok = false;
        // A year that is not a whole number returns no rows.
        const int year = text.trimmed().toInt(&ok);
        if (!ok) return found;
        sql = columns.arg(QStringLiteral("c.szerzo")) +
              QStringLiteral("cikk c where c.ev=:y order by c.szerzo collate HU_HU_ICU, c.id");
        params.insert(QStringLiteral("y"), year);
        break;
    }
    }
    // The year is bound as :y, every other criterion as a pattern.
    if (c != A::Year) params.insert(QStringLiteral("p"), articlePattern(c, text));
    QSet<QString> seen;
    for (const db::Row &r : db_.select(sql, params)) {
        FoundArticle a{r.text(QStringLiteral("ccim")),     r.text(QStringLiteral("szerzo")),
                       r.text(QStringLiteral("ujsagcim")), r.text(QStringLiteral("szam")),
                       r.text(QStringLiteral("tszo")),     r.toLongLong(QStringLiteral("id"))};
        // Keyed by author and id: one article under two matched authors gives two rows, and an
        // exact repeat gives one.
        const QString key = a.author + QChar(0) + QString::number(a.id);
        if (seen.contains(key)) continue;
        seen.insert(key);
        found.push_back(a);
    }
    return found;
}

QStringList PeriodicalSearch::articleDescription(qint64 article) {
    const auto row = db_.selectFirst(QStringLiteral("select * from cikk where id=:id"),
                                     {{QStringLiteral("id"), article}});
    const auto f = [&](const char *column) {
        return row ? row->text(QLatin1String(column)).trimmed() : QString();
    };
    const auto with = [](const QString &before, const QString &value) {
        return value.isEmpty() ? QString() : before + value;
    };
    QStringList lines;
    // The pseudonym first, the author's name after it in brackets.
    QString author = f("alnev");
    if (author.isEmpty())
        author = f("szerzo");
    else if (!f("szerzo").isEmpty())
        author += QStringLiteral(" [") + f("szerzo") + QLatin1Char(']');
    // Lines of three characters or fewer are left out, so a source of only "==A" is dropped.
    if (author.size() > 3) lines.append(author);
    if (!f("ccim").isEmpty()) lines.append(f("ccim"));
    const QString source =
        with(QStringLiteral("=="), f("ujsagcim")) + with(QStringLiteral("  "), f("issn")) +
        with(QStringLiteral(". —  "), f("szam")) + with(QStringLiteral(" — "), f("ter"));
    if (source.size() > 3) lines.append(source);
    // The tft text is added only when longer than one character, each '#' turned into ".—  ".
    if (const QString tft = f("tft"); tft.size() > 1)
        lines.append(QString(tft).replace(QLatin1Char('#'), QStringLiteral(".—  ")));
    for (const char *column : {"annotacio", "megj"})
        if (!f(column).isEmpty()) lines.append(f(column));
    // Each '#'-separated subject that is not blank becomes its own line.
    for (const QString &part : f("tszo").split(QLatin1Char('#')))
        if (!part.trimmed().isEmpty()) lines.append(part.trimmed());
    if (!f("nyelv").isEmpty()) lines.append(f("nyelv") + QStringLiteral(" nyelvű"));
    if (!f("lhely").isEmpty()) lines.append(QStringLiteral("Lelőhely:  ") + f("lhely"));
    return lines;
}

} // namespace kodrix
