#pragma once

#include "circulation_context.h"
#include "editable_table.h"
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
        ctx = std::make_unique<circulation::CirculationContext>(circulation::CirculationContext{
            db, dialogs, clock.today(), QStringLiteral("Kiss Anna"), scratchDir(), QString(), 0});
        const struct {
            int id;
            const char *name;
            int fee;
            int loans;
        } categories[] = {
            {1, "Felnőtt", 1000, 5}, {2, "Diák", 0, 3}, {3, "Regisztrált tag", -1, 0}};
        for (const auto &c : categories)
            db.exec(QStringLiteral("insert into olvkat (id,katnev,tagdij,kolcsdok,fkap) values "
                                   "(:id,:n,:f,:k,'i')"),
                    {{"id", c.id}, {"n", QString::fromUtf8(c.name)}, {"f", c.fee}, {"k", c.loans}});
    }

    // Stores a reader: an adult registered today with a barcode, changed by `values`.
    qint64 addReader(qint64 id, const QString &name, const QVariantMap &values = {}) {
        circulation::Record row = db::emptyRow(QStringLiteral("olvaso"));
        row.insert(QStringLiteral("id"), id);
        row.insert(QStringLiteral("nev"), name);
        row.insert(QStringLiteral("vonalkod"), QStringLiteral("B%1").arg(id));
        row.insert(QStringLiteral("szulido"), QDate(1980, 5, 5));
        row.insert(QStringLiteral("neme"), QStringLiteral("n"));
        row.insert(QStringLiteral("kat"), QStringLiteral("Felnőtt"));
        row.insert(QStringLiteral("beirdatum"), clock.today());
        row.insert(QStringLiteral("regdatum"), clock.today());
        row.insert(QStringLiteral("keskod"), 0);
        row.insert(QStringLiteral("av"), false);
        for (auto it = values.begin(); it != values.end(); ++it)
            row.insert(it.key(), it.value());
        db::EditableTable(db, QStringLiteral("olvaso")).insert(row);
        return id;
    }

    std::optional<db::Row> reader(qint64 id) {
        return db.selectFirst(QStringLiteral("select * from olvaso where id=:id"), {{"id", id}});
    }

    std::unique_ptr<circulation::CirculationContext> ctx;
};

} // namespace kodrix::test
