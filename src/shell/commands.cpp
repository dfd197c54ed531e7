/*
 * Builds the main menu table on first use: groups with an accelerator caption and a login flag,
 * each holding entries that pair a cmd id with its caption. Cataloguing entries also carry the
 * document type to set. Every call returns the same function-local static, so ids, captions and
 * order are fixed for the whole run. plainCaption() strips Qt accelerator marks from a caption for
 * display where the '&' must not show.
 */
#include "commands.h"
#include "vocabulary.h"

namespace kodrix {

namespace {
// All three fields are empty. An empty id is what marks an entry as a separator line rather than a
// command.
MenuEntry separator() {
    return {QString(), QString(), QString()};
}
} // namespace

const std::vector<MenuGroup> &mainMenu() {
    // C++ initialises a function-local static once, even when several threads call this at the
    // same time, so the table is built once.
    static const std::vector<MenuGroup> menu = {
        {QStringLiteral("&Kodrix"),
         false,
         {{cmd::Login, QStringLiteral("&Bejelentkezés"), {}},
          {cmd::Logout, QStringLiteral("&Kijelentkezés"), {}},
          {cmd::Quit, QStringLiteral("K&ilépés"), {}}}},
        {QStringLiteral("K&eresés"),
         false,
         {{cmd::SearchCatalogue, QStringLiteral("&Könyv,AV,Mmédia,Hangzó,Szakd. "), {}},
          {cmd::SearchOldBooks, QStringLiteral("&Régi könyv"), {}},
          {cmd::SearchPeriodicals, QStringLiteral("&Folyóirat, cikk"), {}}}},
        {QStringLiteral("K&atalogizálás"),
         true,
         {{cmd::CatBook, QStringLiteral("&Könyv"), vocab::kBook},
          {cmd::CatAv, QStringLiteral("&AV (video film)"), vocab::kAv},
          {cmd::CatMultimedia, QStringLiteral("&Multimédia"), vocab::kMultimedia},
          {cmd::CatAudio, QStringLiteral("&Hangzó (zene, hangoskönyv)"), vocab::kAudio},
          {cmd::CatThesis, QStringLiteral("&Szakdolgozat"), vocab::kThesis},
          {cmd::CatEbook, QStringLiteral("&E-könyv"), vocab::kEbook},
          {cmd::CatPeriodical, QStringLiteral("&Periodika"), vocab::kPeriodical},
          separator(),
          {cmd::CatOldBook, QStringLiteral("&Régi könyv"), {}},
          separator(),
          {cmd::Anniversaries, QStringLiteral("É&vfordulók és helyi rendeletek"), {}},
          separator(),
          {cmd::Expenses, QStringLiteral("K&iadások nyilvántartása"), {}},
          separator(),
          {cmd::CatExport, QStringLiteral("Katalógus e&xportálása"), {}}}},
        {QStringLiteral("&Folyóirat"),
         true,
         {{cmd::Periodicals, QStringLiteral("&Folyóirat, cikk"), {}}}},
        {QStringLiteral("&Olvasószolgálat"),
         true,
         {{cmd::Circulation, QStringLiteral("&Beiratkozás, kölcsönzés"), {}},
          {cmd::InterLibraryLoans, QStringLiteral("&Könyvtárközi kölcsönzés"), {}}}},
        {QStringLiteral("&Leltárkönyv"),
         true,
         {{cmd::InventoryBook, QStringLiteral("&Leltárkönyv"), {}},
          {cmd::GroupRegisters, QStringLiteral("&Csoportos leltárkönyvek"), {}},
          separator(),
          {cmd::DiscardLists, QStringLiteral("&Selejtjegyzék"), {}},
          {cmd::StockAudit, QStringLiteral("&Állományellenőrzés"), {}},
          separator(),
          {cmd::Statistics, QStringLiteral("S&tatisztika"), {}}}},
        {QStringLiteral("Ka&rbantartás"),
         true,
         {{cmd::LibraryData, QStringLiteral("&Könyvtár adatai"), {}},
          {cmd::Librarians, QStringLiteral("Könyvtár&osok"), {}},
          {cmd::ReaderStatuses, QStringLiteral("O&lvasói státuszok"), {}}}},
        {QStringLiteral("E&gyéb"),
         true,
         {{cmd::Visitors, QStringLiteral("&Látogatók, programok"), {}},
          {cmd::Desiderata, QStringLiteral("&Desideráta katalógus"), {}},
          {cmd::FunctionKeys, QStringLiteral("&Funkcióbillentyűk"), {}},
          {cmd::PasswordChange, QStringLiteral("&Jelszó módosítás"), {}}}},
        {QStringLiteral("&Névjegy"),
         false,
         {{cmd::Help, QStringLiteral("&Súgó"), {}}, {cmd::About, QStringLiteral("&Névjegy"), {}}}},
    };
    // The reference stays valid until the program ends, so callers may keep it.
    return menu;
}

// "K&ilépés" becomes "Kilépés". For "&Mentés && vissza", the escaped pair is first swapped for
// \x01, giving "&Mentés \x01 vissza", then the lone mark is removed, then \x01 turns back into one
// '&', giving "Mentés & vissza".
QString plainCaption(const QString &caption) {
    QString plain = caption;
    // The doubled mark is set aside first, because the next step would otherwise delete both of
    // its characters. The caption must therefore not already hold \x01, or that character would
    // also come out as '&'.
    plain.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    plain.remove(QLatin1Char('&'));
    plain.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return plain;
}

} // namespace kodrix
