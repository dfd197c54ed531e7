#include "year_end.h"

#include "dialogs.h"

namespace kodrix {

const QString YearEnd::kNewYearWarning = QStringLiteral(
    "Figyelem\nCsak ha új évet kezd, akkor nyomja meg az OK gombot!\n"
    "Az idén beiratkozottak sorszáma lenullázódik,\nakik tavaly óta nem voltak, azoké -1 lesz,\n"
    "a tavaly előttieké -2, a két éve beiratkozottaké -3,\n"
    "a három éve beiratkozottaké -4, és a 4 éve nem voltaké törlődik.");

int YearEnd::raiseClasses() {
    db::Transaction tx(db_);
    const int raised =
        db_.exec(QStringLiteral("update olvaso set oszt1 = oszt1 + 1 where oszt1 > 0"));
    tx.commit();
    dialogs_.message(QStringLiteral("Kész"));
    return raised;
}

namespace {

// The readers of the fifth lapsed year that nothing holds back: no loan, no overdue level.
const char *const kDeletable = "nyilvszam = -4 and coalesce(keskod, 0) = 0 "
                               "and not exists (select 1 from kolcson k where k.olvid = olvaso.id)";

} // namespace

std::optional<YearEnd::NewYear> YearEnd::startNewYear() {
    if (!dialogs_.confirmWith(kNewYearWarning, QStringLiteral("OK"), QStringLiteral("&No")))
        return std::nullopt;
    NewYear result;
    db::Transaction tx(db_);
    result.keptWithLoans =
        db_.scalar(QStringLiteral("select count(*) from olvaso where nyilvszam = -4 and "
                                  "exists (select 1 from kolcson k where k.olvid = olvaso.id)"))
            .toInt();
    result.keptWithReminders =
        db_
            .scalar(QStringLiteral(
                "select count(*) from olvaso where nyilvszam = -4 and coalesce(keskod, 0) <> 0 "
                "and not exists (select 1 from kolcson k where k.olvid = olvaso.id)"))
            .toInt();
    // Their reservations go with them: nobody could see them any more, yet they would still
    // hold back the returned copies.
    db_.exec(QStringLiteral("delete from elojegyz where olvid in (select id from olvaso where %1)")
                 .arg(QLatin1String(kDeletable)));
    result.deleted =
        db_.exec(QStringLiteral("delete from olvaso where %1").arg(QLatin1String(kDeletable)));
    db_.exec(QStringLiteral(
        "update olvaso set nyilvszam = case when nyilvszam > 0 then 0 else nyilvszam - 1 end "
        "where nyilvszam > -4"));
    tx.commit();
    return result;
}

} // namespace kodrix
