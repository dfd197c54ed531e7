/*
 * Builds one db::ListEditor for each reference table of the reader status window, each with its
 * columns and its ordering query. The editors are loaded only when loadAll is called.
 */
#include "reader_status_lists.h"

namespace kodrix {

ReaderStatusLists::ReaderStatusLists(db::Database &db) {
    using Kind = db::ListColumn::Kind;
    // The add calls must follow the order of the List enum, because list(which) indexes lists_ by
    // position: Categories, Occupations, Workplaces, PostalCodes.
    const auto add = [&](const char *table, QList<db::ListColumn> columns, const QString &select) {
        lists_.push_back(
            std::make_unique<db::ListEditor>(db, QString::fromLatin1(table), columns, select));
    };
    add("olvkat",
        {{QStringLiteral("katnev"), QStringLiteral("Kategória megnevezése"), Kind::Text, 40},
         {QStringLiteral("kolcsdok"), QStringLiteral("Kölcs. dok száma"), Kind::Integer},
         {QStringLiteral("tagdij"), QStringLiteral("Tagdíj"), Kind::Integer},
         {QStringLiteral("fkap"), QStringLiteral("Felsz. kap?"), Kind::Text, 1}},
        QStringLiteral("select * from olvkat order by id;"));
    add("foglalk", {{QStringLiteral("foglalk"), QStringLiteral("Foglalkozás"), Kind::Text, 60}},
        QStringLiteral("select * from foglalk order by foglalk collate HU_HU_ICU;"));
    add("munkahely",
        {{QStringLiteral("munkahely"), QStringLiteral("Nunkahely / Iskola"), Kind::Text, 100}},
        QStringLiteral("select * from munkahely order by munkahely collate HU_HU_ICU;"));
    // Unlike the other lists, this one shows id as an integer column and sorts by it.
    add("irszam",
        {{QStringLiteral("id"), QStringLiteral("ID"), Kind::Integer},
         {QStringLiteral("helyseg"), QStringLiteral("Helység"), Kind::Text, 60},
         {QStringLiteral("irszam"), QStringLiteral("Irányítószám"), Kind::Text, 10},
         {QStringLiteral("orszag"), QStringLiteral("Ország"), Kind::Text, 40}},
        QStringLiteral("select * from irszam order by id;"));
}

void ReaderStatusLists::loadAll() {
    // The constructor only creates the editors; rows are read when loadAll calls load on each one,
    // in enum order.
    for (auto &list : lists_)
        list->load();
}

} // namespace kodrix
