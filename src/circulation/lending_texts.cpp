/*
 * Builds the fixed texts of the lending page (its help and the legend of its loan list) and the
 * status line shown after a return. The two fixed texts are function-local statics. Each is built
 * on its first call and returned by reference, so a caller may keep the reference for as long as
 * the program runs.
 */
#include "lending_texts.h"

#include "circulation_messages.h"
#include "loan_record.h"

namespace kodrix::circulation {

// The document is named as "author: title" when the trimmed author is not empty, and by the title
// alone otherwise. For example, author "  Móra Ferenc " and title "Kincskereső kisködmön" give
// "Móra Ferenc: Kincskereső kisködmön". That text fills msg::kReturned, and msg::kReturnedReserved
// is appended only when reserved is true.
QString returnedText(const Loan &loan, bool reserved) {
    const QString author = loan.szerzo.trimmed();
    const QString document =
        author.isEmpty() ? loan.cim.trimmed() : author + QStringLiteral(": ") + loan.cim.trimmed();
    return msg::kReturned.arg(document) + (reserved ? msg::kReturnedReserved : QString());
}

// Walks the librarian through the page's three panels in screen order. It names the commands by
// the captions the librarian sees, including the M. V. and M. H. shortcuts for returning and
// renewing every loan.
const QString &lendingHelpText() {
    static const QString text = QStringLiteral(
        "A képernyő három részre oszlik:\n"
        "1. Az olvasók adatai: itt válassza ki az olvasót:\n"
        "Keresheti vonalkód, név és nyilvántartási szám szerint, majd nyomja meg a Keresés "
        "gombot!\n"
        "A <-- és --> nyilakkal lapozhat közöttük, ha név szerint keresett.\n"
        "\n"
        "2. Visszahozatalkor elég a dokumentumot kikeresni. Kölcsönzéshez is ki kell választania a "
        "kölcsönözni "
        "kívánt dokumentumot.\n"
        "Ezt vonalkód és leltári szám alapján is megteheti. A dokumentum típusa és a keresési mód "
        "kiválasztása után "
        "nyomja meg a Keresés gombot.\n"
        "A helyben olvasók nyilvántartásához előszor válassza ki az olvasót, majd az olvasott "
        "(hallgatott) "
        "dokumentum típusát, adja meg a darab számot.\n"
        "Elmenteni A dokumentum adatai rész Mentés gombjával tudja.\n"
        "\n"
        "3. A képernyő alsó részén az olvasónál lévő dokumentumok adati látszanak.\n"
        "Kölcsönzéshez az olvasó és a dokumentum kiválasztása után nyomja meg a Kölcsönzés "
        "gombot.\n"
        "Hosszabbításhoz az olvasó és a dokumentum kiválasztása után nyomja meg a Hosszabbítás "
        "gombot.\n"
        "Visszahatalkor az olvasó és a dokumentum kiválasztása után nyomja meg a Visszahozatal "
        "gombot.\n"
        "M. V. : Mind visszahoz, azaz az olvasónál lévő összes dokumentum visszavétele.\n"
        "M. H. : Mind hosszabbít, azaz az olvasónál lévő összes dokumentum határidejének "
        "meghosszabbítása.");
    return text;
}

// Shown on a double click on the loan list. It explains the Kölcs D, Hossz and Lejár D columns;
// Hossz counts renewals, with 0 for a loan never renewed.
const QString &loanLegendText() {
    static const QString text = QStringLiteral("Státusz jelmagyarázat:\n"
                                               "Kölcs D = Kölcsönzés dátuma\n"
                                               "Hossz = hosszabbítások száma\n"
                                               "0: Kikölcsönözve\n"
                                               "1: Első hosszabbítás\n"
                                               "2: Második hosszabbítás\n"
                                               "3: Harmadik hosszabbítás...\n"
                                               "Lejár D = lejárat dátuma");
    return text;
}

} // namespace kodrix::circulation
