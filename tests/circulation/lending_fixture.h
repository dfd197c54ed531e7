/*
 * Builds the fixture for lending-desk tests: on top of the circulation fixture it stores a library
 * settings row and one periodical title, then builds a LendingDesk on the shared context and a
 * ShownReader. Helpers insert catalogue copies as a konyv row plus its kpld copy, issues of that
 * one periodical, and stored loans dated from ctx->today. showReader and scan drive the desk as
 * the lending page would, while count, loanOf and status read back the database and the desk's
 * view.
 */
#pragma once

#include "circulation_fixture.h"
#include "lending_desk.h"
#include "shown_reader.h"

namespace kodrix::test {

// Catalogue copies, periodical issues and the settings row for the lending tests, and a
// lending desk on the circulation context.
class LendingTest : public CirculationTest {
protected:
    void SetUp() override {
        CirculationTest::SetUp();
        // The settings row has id 1; the periodical's id 1 is the ujsagid every issue from
        // addIssue refers to.
        db.exec(QStringLiteral(
            "insert into konyvtar (id,kvtnev,kes,kesdij,kolcsdatum,telepules,cim,tel) values "
            "(1,'Városi Könyvtár','n',10,'2024.06.14','Kiskőrös','Petőfi tér 1.','78/123-456')"));
        db.exec(QStringLiteral(
            "insert into periodika (id,fc,kat) values (1,'Élet és Tudomány','Szakirodalom')"));
        openDesk();
    }

    // The desk of a window opened on `today` (the fixture's day by default).
    void openDesk(QDate today = QDate()) {
        // The default invalid date keeps ctx->today; a given date replaces it before the desk is
        // built, and readSettings runs on each new desk.
        if (today.isValid()) ctx->today = today;
        desk = std::make_unique<circulation::LendingDesk>(*ctx, shown);
        desk->readSettings();
    }

    // A record with one copy.
    void addCopy(int key, const QString &barcode, const QString &status, int inventory = 0,
                 const QString &type = QStringLiteral("Könyv"), const QString &title = QString()) {
        // The author text holds an apostrophe and goes in as a bound parameter; an empty title
        // becomes "Cím <key>", e.g. key 4 gives "Cím 4".
        db.exec(QStringLiteral("insert into konyv (id,doktipus,szerzo,fc,szakj,raktj) values "
                               "(:id,:t,:a,:f,'894','K 12')"),
                {{"id", key},
                 {"t", type},
                 {"a", QStringLiteral("O'Brien, Edna %1").arg(key)},
                 {"f", title.isEmpty() ? QStringLiteral("Cím %1").arg(key) : title}});
        db.exec(QStringLiteral("insert into kpld (sorszam,id,vonalkod,lszam,statusz,doktipus,megj) "
                               "values (:s,:id,:v,:l,:st,:t,'régi megj')"),
                {{"s", key},
                 {"id", key},
                 {"v", barcode.isEmpty() ? QVariant() : QVariant(barcode)},
                 {"l", inventory > 0 ? QVariant(inventory) : QVariant()},
                 {"st", status},
                 {"t", type}});
    }

    // Adds an issue of periodical 1; the year is a QVariant, so a null year can be stored.
    void addIssue(int id, const QString &barcode, const QVariant &year, int number,
                  const QString &numberText, int inventory = 0) {
        db.exec(QStringLiteral("insert into pcardex (id,ujsagid,ev,szam1,szam,vonalkod,lszam1) "
                               "values (:id,1,:e,:n,:sz,:v,:l)"),
                {{"id", id},
                 {"e", year},
                 {"n", number},
                 {"sz", numberText},
                 {"v", barcode},
                 {"l", inventory}});
    }

    // A stored loan of a reader, lent some days ago and due some days from today.
    void addLoan(int id, qint64 reader, const QString &barcode, int dueInDays, int renewals = 0,
                 const QString &type = QStringLiteral("Könyv")) {
        // The loan was lent 21 days before ctx->today and falls due dueInDays after it; the
        // renewal count goes into statusz as text, so 2 is stored as "2".
        db.exec(
            QStringLiteral("insert into kolcson "
                           "(id,olvid,vonalkod,statusz,kolcsdatum,lejardatum,doktipus,szerzo,cim) "
                           "values (:id,:o,:v,:s,:k,:l,:t,'Szerző',:c)"),
            {{"id", id},
             {"o", reader},
             {"v", barcode},
             {"s", QString::number(renewals)},
             {"k", ctx->today.addDays(-21)},
             {"l", ctx->today.addDays(dueInDays)},
             {"t", type},
             {"c", QStringLiteral("Cím %1").arg(id)}});
    }

    // Shows a reader as the lending page's search by barcode does.
    void showReader(qint64 id) {
        // Reader cards are coded "B" plus the id, e.g. 7 gives "B7"; ASSERT_TRUE stops the test if
        // the lookup fails.
        ASSERT_TRUE(
            desk->findReader(circulation::SearchBy::Barcode, QStringLiteral("B%1").arg(id)));
    }

    void scan(const QString &barcode) {
        // The lookup passes the barcode of the reader currently shown.
        desk->findDocument(circulation::LendingDesk::DocumentBy::Barcode, barcode, shown.barcode());
    }

    int count(const QString &sql, const db::Params &params = {}) {
        return db.scalar(sql, params).toInt();
    }
    std::optional<db::Row> loanOf(const QString &barcode) {
        return db.selectFirst(QStringLiteral("select * from kolcson where vonalkod=:v"),
                              {{"v", barcode}});
    }

    // What the status line says after the last command.
    QString status() const { return desk->view().status.value_or(QString()); }

    circulation::ShownReader shown;
    std::unique_ptr<circulation::LendingDesk> desk;
};

} // namespace kodrix::test
