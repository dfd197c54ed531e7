/*
 * Runs the two yearly reader-file commands: raiseClasses moves every pupil one class up, and
 * startNewYear renumbers the registrations and deletes the readers lapsed five years. Each command
 * counts what it will change and asks through dialogs_, more pointedly if LibrarySettings shows it
 * already ran this calendar year. It then makes its changes and stores today_ as the run date in
 * one db::Transaction.
 */
#include "year_end.h"

#include "dialogs.h"
#include "library_settings.h"
#include "shell_messages.h"
#include "value_text.h"

namespace kodrix {

std::optional<int> YearEnd::raiseClasses() {
    const int pupils =
        db_.scalar(QStringLiteral("select count(*) from olvaso where oszt1 > 0")).toInt();
    const QDate last = LibrarySettings(db_).classRaiseDate();
    // A second run in the year names the first, and has "Nem" as its default button.
    const bool again = last.isValid() && last.year() == today_.year();
    // Either way the dialog shows the pupil count taken before the question. The number returned
    // is what the update actually changed.
    if (!(again
              ? dialogs_.confirmWith(msg::kClassesRaisedAlready.arg(db::dateText(last)).arg(pupils),
                                     QStringLiteral("&Igen"), QStringLiteral("&Nem"))
              : dialogs_.ask(msg::kRaiseClassesQuestion.arg(pupils)) == Dialogs::Answer::Yes))
        return std::nullopt;
    db::Transaction tx(db_);
    const int raised =
        db_.exec(QStringLiteral("update olvaso set oszt1 = oszt1 + 1 where oszt1 > 0"));
    LibrarySettings(db_).setClassRaiseDate(today_);
    tx.commit();
    dialogs_.message(msg::kDone);
    return raised;
}

namespace {

// The readers of the fifth lapsed year that nothing holds back: no loan, no overdue level.
const QLatin1String
    kDeletable("nyilvszam = -4 and coalesce(keskod, 0) = 0 "
               "and not exists (select 1 from kolcson k where k.olvid = olvaso.id)");

} // namespace

std::optional<YearEnd::NewYear> YearEnd::startNewYear() {
    const QDate last = LibrarySettings(db_).newYearDate();
    if (last.isValid() && last.year() == today_.year() &&
        !dialogs_.confirmWith(msg::kNewYearStartedAlready.arg(db::dateText(last)),
                              QStringLiteral("&Igen"), QStringLiteral("&Nem")))
        return std::nullopt;
    const int going =
        db_.scalar(QStringLiteral("select count(*) from olvaso where %1").arg(kDeletable)).toInt();
    // Readers at -4 that are not deletable stay. For example, 10 readers at -4 with 7 deletable
    // show 7 going and 3 staying.
    const int staying =
        db_.scalar(QStringLiteral("select count(*) from olvaso where nyilvszam = -4")).toInt() -
        going;
    if (!dialogs_.confirmWith(msg::kNewYearWarning + QStringLiteral("\n\n") +
                                  msg::kNewYearChanges.arg(going).arg(staying),
                              QStringLiteral("OK"), QStringLiteral("&Nem")))
        return std::nullopt;
    NewYear result;
    db::Transaction tx(db_);
    // Loans are counted first, and reminders only for readers without a loan, so the two kept
    // counts never overlap.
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
                 .arg(kDeletable));
    // Reservations are deleted before the readers, because their subquery finds the readers by the
    // same condition and would match nothing afterwards.
    result.deleted = db_.exec(QStringLiteral("delete from olvaso where %1").arg(kDeletable));
    // Renumbering comes after the deletion and skips -4, so kept readers stay at -4. This run's -3
    // readers become -4 but are not deleted until the next new year; positive numbers become 0.
    db_.exec(QStringLiteral(
        "update olvaso set nyilvszam = case when nyilvszam > 0 then 0 else nyilvszam - 1 end "
        "where nyilvszam > -4"));
    LibrarySettings(db_).setNewYearDate(today_);
    tx.commit();
    return result;
}

} // namespace kodrix
