// The registration page's rules without the page: which commands can be used, where the
// cursor goes after each command, and the typing the form holds.
#include "circulation_fixture.h"
#include "reader_display.h"
#include "registration_desk.h"
#include "shown_reader.h"

#include <functional>
#include <optional>

using namespace kodrix;
using namespace kodrix::circulation;

namespace {

using Focus = RegistrationDesk::Focus;

// Drives a RegistrationDesk the way the page would. typed stands for the widgets' contents: each
// command passes it to the desk first and copies the desk's search text and form back afterwards.
// The database persists across reset(), while the desk, input, shown reader and dialogs start
// over.
class RegistrationDeskTest : public test::CirculationTest {
protected:
    void SetUp() override {
        CirculationTest::SetUp();
        addReader(1, QStringLiteral("Kovács Anna"));
        // Reader 2's Regisztrált tag category is the one refused an AV registration below. The
        // irszam row lets leaving allvaros fill allirsz with 6200.
        addReader(2, QStringLiteral("Tag Tamás"), {{"kat", "Regisztrált tag"}});
        db.exec(QStringLiteral(
            "insert into irszam (id, helyseg, irszam) values (1, 'Kiskőrös', '6200')"));
        // The page tells the desk when the shown reader changes, as it does of a command.
        QObject::connect(&shown, &ShownReader::changed,
                         [this] { page([this] { desk->readerChanged(); }); });
        // The shown signal also goes through page(), so anything the desk changes when a reader is
        // shown reaches typed.
        QObject::connect(&shown, &ShownReader::shown,
                         [this] { page([this] { desk->readerShown(); }); });
        reset();
    }

    // A page just opened.
    void reset() {
        // emplace destroys any earlier desk and builds a new one over the same ShownReader, so no
        // command state carries over from the previous table row.
        desk.emplace(*ctx, shown);
        typed = RegistrationInput{};
        shown.clear();
        dialogs.clear();
    }
    // What the page does for each command: the desk takes what is typed, runs it, and the
    // page shows what the desk holds.
    void page(const std::function<void()> &call) {
        // take must come first so the command sees the latest typing. Copying searchText and form
        // back afterwards lets a later step see a value the desk filled in, such as allirsz after
        // fieldLeft or the search text a save empties.
        desk->take(typed);
        call();
        const RegistrationView v = desk->view();
        typed.searchText = v.searchText;
        typed.form = v.form;
    }
    void run(void (RegistrationDesk::*command)()) {
        page([&] { ((*desk).*command)(); });
    }
    void find(const QString &id) {
        typed.searchBy = SearchBy::Id;
        typed.searchText = id;
        run(&RegistrationDesk::find);
    }
    // Going through edited is what marks the form as changed. Inserting into typed alone would
    // reach the desk only with the next command.
    void type(const char *column, const QString &text) {
        typed.form.insert(QString::fromLatin1(column), text);
        run(&RegistrationDesk::edited);
    }
    // The names of the commands that can be used, as one line.
    std::string enabled() const {
        // The names follow this fixed order, not the order the desk sets them, so the expected
        // strings below list them in this order.
        const RegistrationDesk::Commands c = desk->view().commands;
        const std::pair<bool, const char *> all[] = {
            {c.previous, "previous"},   {c.next, "next"},
            {c.newReader, "newReader"}, {c.save, "save"},
            {c.print, "print"},         {c.registerYear, "registerYear"},
            {c.remove, "remove"},       {c.registerAv, "registerAv"}};
        std::string out;
        for (const auto &[on, name] : all)
            if (on) out += (out.empty() ? "" : " ") + std::string(name);
        return out;
    }

    ShownReader shown;
    std::optional<RegistrationDesk> desk;
    RegistrationInput typed;
};

// Each case starts from reset(). Paging needs a search result: a reader shown by another page
// enables everything except previous and next. A new reader cannot yet take a yearly registration.
// A save turns save off until something is typed, and a yearly registration turns registerYear
// off.
TEST_F(RegistrationDeskTest, CommandsFollowTheReaderShownAndWhatWasDone) {
    const struct {
        const char *name;
        std::function<void()> steps;
        const char *enabled;
    } cases[] = {
        {"opened", [] {}, "newReader"},
        {"a reader found", [&] { find("1"); },
         "previous next newReader save print registerYear remove registerAv"},
        {"nobody found", [&] { find("9"); }, "newReader"},
        {"shown by another page", [&] { ReaderDisplay(*ctx, shown).show(toRecord(*reader(1))); },
         "newReader save print registerYear remove registerAv"},
        {"a new reader", [&] { run(&RegistrationDesk::newReader); },
         "save print remove registerAv"},
        {"a new reader saved",
         [&] {
             // nev, vonalkod, szulido and neme are filled so that this save is accepted and the
             // reader is stored.
             run(&RegistrationDesk::newReader);
             typed.form.insert("nev", "Új Olvasó");
             typed.form.insert("vonalkod", "U1");
             typed.form.insert("szulido", "1990.01.01");
             typed.form.insert("neme", "n");
             run(&RegistrationDesk::save);
         },
         "newReader print remove registerAv"},
        {"saved",
         [&] {
             find("1");
             run(&RegistrationDesk::save);
         },
         "previous next newReader print registerYear remove registerAv"},
        {"saved, then typed",
         [&] {
             find("1");
             run(&RegistrationDesk::save);
             type("tel", "06-1-234");
         },
         "previous next newReader save print registerYear remove registerAv"},
        {"registered for the year",
         [&] {
             find("1");
             run(&RegistrationDesk::registerForYear);
         },
         "previous next newReader save print remove registerAv"},
        {"deleted",
         [&] {
             find("1");
             // The queued Yes answers the delete confirmation, so the reader is removed.
             dialogs.answers = {Dialogs::Answer::Yes};
             run(&RegistrationDesk::remove);
         },
         "previous next newReader"},
    };
    for (const auto &c : cases) {
        reset();
        c.steps();
        EXPECT_EQ(enabled(), c.enabled) << c.name;
    }
}

// Field comes with the column to return to, while None, SearchText and SearchChoice carry an empty
// column. A registration without a sex and a refused AV registration send the cursor to the search
// choice, not to a form field.
TEST_F(RegistrationDeskTest, EachCommandSendsTheCursorOn) {
    const struct {
        const char *name;
        std::function<void()> steps;
        Focus focus;
        const char *column;
    } cases[] = {
        {"a search", [&] { find("1"); }, Focus::None, ""},
        {"a new reader", [&] { run(&RegistrationDesk::newReader); }, Focus::Field, "nev"},
        {"a save refused",
         [&] {
             find("1");
             typed.form.insert("neme", "");
             run(&RegistrationDesk::save);
         },
         Focus::Field, "neme"},
        {"a save",
         [&] {
             find("1");
             run(&RegistrationDesk::save);
         },
         Focus::SearchText, ""},
        {"a registration without the sex",
         [&] {
             find("1");
             typed.form.insert("neme", "");
             run(&RegistrationDesk::registerForYear);
         },
         Focus::SearchChoice, ""},
        {"an AV registration refused",
         [&] {
             find("2");
             run(&RegistrationDesk::registerForAv);
         },
         Focus::SearchChoice, ""},
        {"an AV registration",
         [&] {
             find("1");
             run(&RegistrationDesk::registerForAv);
         },
         Focus::SearchText, ""},
        {"a deletion refused",
         [&] {
             // An open loan in kolcson makes reader 1 undeletable.
             db.exec(
                 QStringLiteral("insert into kolcson (id, olvid, vonalkod) values (1, 1, 'K1')"));
             find("1");
             run(&RegistrationDesk::remove);
             // reset() does not touch the database, so the loan is removed here. Otherwise the
             // later deletion case on reader 1 would be refused too.
             db.exec(QStringLiteral("delete from kolcson"));
         },
         Focus::SearchText, ""},
        {"a deletion",
         [&] {
             find("1");
             dialogs.answers = {Dialogs::Answer::Yes};
             run(&RegistrationDesk::remove);
         },
         Focus::SearchText, ""},
    };
    for (const auto &c : cases) {
        reset();
        c.steps();
        const RegistrationView v = desk->view();
        EXPECT_EQ(v.focus, c.focus) << c.name;
        EXPECT_EQ(v.focusColumn, QString::fromLatin1(c.column)) << c.name;
    }
}

// One reader's form is followed through several field exits and a save. Each exit may fill in or
// correct other columns, and the typing counts as unsaved until the save succeeds.
TEST_F(RegistrationDeskTest, TheFormHoldsTheTypingUntilItIsSaved) {
    find("1");
    EXPECT_FALSE(desk->hasUnsavedEdits());
    // Reader 1's fee reads 1000; it drops to 0 once the category becomes Diák.
    EXPECT_EQ(desk->view().fee, QStringLiteral("1000"));

    // Leaving a field fills in what the lists know.
    typed.form.insert("allvaros", "Kiskőrös");
    page([&] { desk->fieldLeft(QStringLiteral("allvaros")); });
    EXPECT_EQ(desk->view().form.value("allirsz"), QStringLiteral("6200"));
    EXPECT_TRUE(desk->hasUnsavedEdits());
    // A wrong address stays as typed, and the cursor goes back to it.
    typed.form.insert("email", "kovari.zsofia@example,hu");
    // The rejected address is not cleared. Its message is checked at the end, before the AV one,
    // in the order shown.
    page([&] { desk->fieldLeft(QStringLiteral("email")); });
    EXPECT_EQ(desk->view().form.value("email"), QStringLiteral("kovari.zsofia@example,hu"));
    EXPECT_EQ(desk->view().focus, Focus::Field);
    EXPECT_EQ(desk->view().focusColumn, QStringLiteral("email"));
    typed.form.insert("email", "kovari.zsofia@example.hu");
    typed.form.insert("kat", "Diák");
    typed.form.insert("av", "i");
    // Leaving kat as Diák sets av back to n and keeps the nonempty barcode B1.
    page([&] { desk->fieldLeft(QStringLiteral("kat")); });
    EXPECT_EQ(desk->view().fee, QStringLiteral("0"));
    EXPECT_EQ(desk->view().form.value("av"), QStringLiteral("n"));
    EXPECT_EQ(desk->view().form.value("vonalkod"), QStringLiteral("B1"));
    typed.form.insert("kat", "Regisztrált tag");
    typed.form.insert("vonalkod", "");
    // As a Regisztrált tag with an empty barcode, the form gets R00001 because no reader has an R
    // barcode yet.
    page([&] { desk->fieldLeft(QStringLiteral("kat")); });
    EXPECT_EQ(desk->view().form.value("vonalkod"), QStringLiteral("R00001"));
    typed.form.insert("av", "i");
    // avClicked on a member's form undoes the ticked av and shows the no-right message.
    run(&RegistrationDesk::avClicked);
    EXPECT_EQ(desk->view().form.value("av"), QStringLiteral("n"));
    EXPECT_EQ(dialogs.texts(),
              QStringList({"Érvénytelen email cím!", "Az olvasónak nincs joga AV kölcsönzéshez!"}));

    typed.searchText = QStringLiteral("1");
    run(&RegistrationDesk::save);
    EXPECT_FALSE(desk->hasUnsavedEdits());
    EXPECT_EQ(desk->view().searchText, QString());
    // The stored row, not just the view, holds the allirsz filled in by leaving allvaros.
    EXPECT_EQ(reader(1)->text(QStringLiteral("allirsz")), QStringLiteral("6200"));
    EXPECT_EQ(desk->view().count, QStringLiteral("2"));

    // Another reader shown drops the typing.
    type("tel", "06-1-234");
    EXPECT_TRUE(desk->hasUnsavedEdits());
    find("2");
    EXPECT_FALSE(desk->hasUnsavedEdits());
    EXPECT_EQ(desk->view().form.value("nev"), QStringLiteral("Tag Tamás"));
}

// Each row types one value into reader 1's form and saves. The email cases refuse an address with
// no @, a comma, a space, a second @, a domain with no dot or a double dot, while capitals pass.
// oszt1 must be at least 1, and szulido must fall from 1900.01.01 to today, so 2024.03.16 is one
// day too late.
TEST_F(RegistrationDeskTest, ASaveRefusesWhatCannotBeStoredAndKeepsTheTyping) {
    const QString emoji = QStringLiteral("\U0001F4DA");
    const struct {
        const char *column;
        QString text;
        QString message; // empty: stored
    } cases[] = {
        {"email", QStringLiteral("nincs-kukac"), QStringLiteral("Érvénytelen email cím!")},
        {"email", QStringLiteral("kovari.zsofia@example,hu"),
         QStringLiteral("Érvénytelen email cím!")},
        {"email", QStringLiteral("kovari zsofia@example.hu"),
         QStringLiteral("Érvénytelen email cím!")},
        {"email", QStringLiteral("kovari@zsofia@example.hu"),
         QStringLiteral("Érvénytelen email cím!")},
        {"email", QStringLiteral("kovari.zsofia@examplehu"),
         QStringLiteral("Érvénytelen email cím!")},
        {"email", QStringLiteral("kovari.zsofia@example..hu"),
         QStringLiteral("Érvénytelen email cím!")},
        {"email", QStringLiteral("Kovari.Zsofia@Example.hu"), QString()},
        {"oszt1", QStringLiteral("0"),
         QStringLiteral("Az osztály (Hányadik osztályos) legalább 1 legyen: 0")},
        {"oszt1", QStringLiteral("-3"),
         QStringLiteral("Az osztály (Hányadik osztályos) legalább 1 legyen: -3")},
        {"oszt1", QStringLiteral("1"), QString()},
        {"szulido", QStringLiteral("2024.03.16"),
         QStringLiteral("A születési idő nem lehet 1900 előtti vagy jövőbeli dátum: 2024.03.16")},
        {"szulido", QStringLiteral("1899.12.31"),
         QStringLiteral("A születési idő nem lehet 1900 előtti vagy jövőbeli dátum: 1899.12.31")},
        {"szulido", QStringLiteral("1900.01.01"), QString()},
        // Characters, not UTF-16 units: 60 emoji fit 100 characters.
        {"anev", emoji.repeated(60), QString()},
        {"anev", emoji.repeated(101),
         QStringLiteral("Túl hosszú szöveg: a(z) „Anyja neve” mezőbe legfeljebb 100 karakter "
                        "írható, most 101 van benne.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        reset();
        find("1");
        // Clearing after find keeps any warnings from showing the reader out of the comparison.
        dialogs.clear();
        typed.form.insert(QString::fromLatin1(c.column), c.text);
        run(&RegistrationDesk::save);
        // An accepted value shows no dialog and leaves nothing unsaved. A refused one must show
        // exactly its message, send the cursor to its column and keep the typed text.
        if (c.message.isEmpty()) {
            EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.texts().join(' ').toStdString();
            EXPECT_FALSE(desk->hasUnsavedEdits());
            continue;
        }
        EXPECT_EQ(dialogs.texts(), QStringList{c.message});
        EXPECT_EQ(desk->view().focusColumn, QString::fromLatin1(c.column));
        EXPECT_EQ(desk->view().form.value(QString::fromLatin1(c.column)), c.text);
    }
    // Only the 60-emoji text was stored: the 101-emoji save was refused and left the row as it
    // was.
    EXPECT_EQ(reader(1)->text(QStringLiteral("anev")), emoji.repeated(60));
}

} // namespace
