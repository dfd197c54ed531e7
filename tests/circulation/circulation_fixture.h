/*
 * A circulation test base: a fresh database holding three reader categories, and a circulation
 * context built from the fixture's database, dialogs, today's date, the librarian Kiss Anna and a
 * scratch directory. addReader stores readers with defaults that the caller may override, and
 * reader reads a stored row back by id.
 */
#pragma once

#include "circulation_context.h"
#include "editable_table.h"
#include "library_builder.h"
#include "reader_record.h"
#include "schema.h"
#include "test_database.h"

#include <memory>

namespace kodrix::test {

// A fresh database with the reader categories, and the circulation context of a window
// opened on 2024.03.15 by Kiss Anna.
class CirculationTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // Built after DbTest::SetUp, so the database and clock the context holds are ready.
        ctx = std::make_unique<circulation::CirculationContext>(circulation::CirculationContext{
            db, dialogs, clock.today(), QStringLiteral("Kiss Anna"), scratchDir(), QString(), 0});
        const struct {
            int id;
            const char *name;
            int fee;
            int loans;
        } categories[] = {
            {1, "Felnőtt", 1000, 5}, {2, "Diák", 0, 3}, {3, "Regisztrált tag", -1, 0}};
        LibraryBuilder lib(db);
        for (const auto &c : categories)
            lib.category(
                {.id = c.id, .name = QString::fromUtf8(c.name), .fee = c.fee, .loans = c.loans});
    }

    // Stores a reader: an adult registered today with a barcode, changed by `values`.
    qint64 addReader(qint64 id, const QString &name, const QVariantMap &values = {}) {
        // The defaults are the sex "n", registration today, keskod 0 and no AV. Any key in
        // `values` replaces its default, since QVariantMap::insert overwrites.
        QVariantMap more{{QStringLiteral("neme"), QStringLiteral("n")},
                         {QStringLiteral("regdatum"), clock.today()},
                         {QStringLiteral("keskod"), 0},
                         {QStringLiteral("av"), false}};
        for (auto it = values.begin(); it != values.end(); ++it)
            more.insert(it.key(), it.value());
        // The barcode is "B" plus the id: reader 1 gets "B1", the key the history tests search by.
        LibraryBuilder(db).reader({.id = id,
                                   .name = name,
                                   .barcode = QStringLiteral("B%1").arg(id),
                                   .category = QStringLiteral("Felnőtt"),
                                   .born = QDate(1980, 5, 5),
                                   .registered = clock.today(),
                                   .more = more});
        return id;
    }

    // Empty when no reader has the id.
    std::optional<db::Row> reader(qint64 id) {
        return db.selectFirst(QStringLiteral("select * from olvaso where id=:id"), {{"id", id}});
    }

    std::unique_ptr<circulation::CirculationContext> ctx;
};

} // namespace kodrix::test
