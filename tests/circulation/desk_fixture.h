#pragma once

#include "beiratkozas.h"
#include "shell_fixture.h"

namespace kodrix::test {

// The main window for tests of the circulation window, with the sample reader most of them
// serve.
class DeskTest : public ShellTest {
protected:
    // The adult reader category: 800 Ft a year, five documents at a time.
    void addAdultCategory() {
        db.exec(QStringLiteral(
            "insert into olvkat (id,katnev,tagdij,kolcsdok,fkap) values (1,'Felnőtt',800,5,'i')"));
    }
    // Reader 1, Kovács Anna, an adult with the card A1, registered on 2024.03.01.
    void addKovacsAnna() {
        db.exec(QStringLiteral(
            "insert into olvaso (id,nev,vonalkod,szulido,neme,kat,beirdatum,regdatum,av,keskod) "
            "values "
            "(1,'Kovács Anna','A1','1980.01.01','n','Felnőtt','2024.03.01','2020.01.01',false,0)"));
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
