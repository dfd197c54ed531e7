#pragma once

#include "beiratkozas.h"
#include "library_builder.h"
#include "shell_fixture.h"

namespace kodrix::test {

// The main window for tests of the circulation window, with the sample reader most of them
// serve.
class DeskTest : public ShellTest {
protected:
    // The adult reader category: 800 Ft a year, five documents at a time.
    void addAdultCategory() {
        LibraryBuilder(db).category(
            {.id = 1, .name = QStringLiteral("Felnőtt"), .fee = 800, .loans = 5});
    }
    // An adult woman with a card, born on 1980.01.01, registered on 2024.03.01.
    static Reader adult(qint64 id, const QString &name, const QString &barcode) {
        return {
            .id = id,
            .name = name,
            .barcode = barcode,
            .category = QStringLiteral("Felnőtt"),
            .born = QDate(1980, 1, 1),
            .registered = QDate(2024, 3, 1),
            .more = {{"neme", "n"}, {"regdatum", QDate(2020, 1, 1)}, {"av", false}, {"keskod", 0}}};
    }
    // Reader 1, Kovács Anna, an adult with the card A1.
    void addKovacsAnna() {
        LibraryBuilder(db).reader(adult(1, QStringLiteral("Kovács Anna"), QStringLiteral("A1")));
    }
    // Opens the circulation window through the menu as Kiss Anna, who may use the circulation
    // group.
    Tbeiratk *openDesk() {
        window->session().librarianName = QStringLiteral("Kiss Anna");
        window->showGroupsForRights(QStringLiteral("00100"));
        return open<Tbeiratk>(cmd::Circulation);
    }
};

} // namespace kodrix::test
