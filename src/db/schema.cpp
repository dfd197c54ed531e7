#include "schema.h"

#include "cutter_keys.h"
#include "db_messages.h"
#include "reference_data.h"
#include "schema_tables.h"

namespace kodrix::db {

namespace {

// Splits a column list at the commas that are not inside parentheses, as in numeric(15,2).
QStringList splitDefinitions(const QString &columns) {
    QStringList parts;
    int depth = 0;
    QString current;
    for (const QChar c : columns) {
        if (c == QLatin1Char('(')) ++depth;
        if (c == QLatin1Char(')')) --depth;
        if (c == QLatin1Char(',') && depth == 0) {
            parts.append(current.trimmed());
            current.clear();
        } else {
            current.append(c);
        }
    }
    if (!current.trimmed().isEmpty()) parts.append(current.trimmed());
    return parts;
}

void createTable(Database &db, const TableDef &t) {
    const QString name = QString::fromLatin1(t.name);
    const QString key = QString::fromLatin1(t.key);
    QString ddl = QStringLiteral("create table %1 (%2").arg(name, QString::fromLatin1(t.columns));
    if (!key.isEmpty()) ddl += QStringLiteral(", constraint pk_%1 primary key (%2)").arg(name, key);
    ddl += QLatin1Char(')');
    db.exec(ddl);
    if (key.isEmpty()) return;
    // max(key) for the next-id rule needs a descending index.
    db.exec(QStringLiteral("create descending index dx_%1 on %1 (%2)").arg(name, key));
    // The high-water mark: the largest key the table has ever stored, kept by a trigger
    // so that no code path can forget it.
    const QString seq = highWaterSequence(name);
    db.exec(QStringLiteral("create sequence %1").arg(seq));
    db.exec(QStringLiteral(
                "create trigger kx_hwt_%1 for %1 active after insert or update position 0 as "
                "declare variable v bigint; "
                "begin "
                "  if (new.%2 > gen_id(%3, 0)) then v = gen_id(%3, new.%2 - gen_id(%3, 0)); "
                "end")
                .arg(name, key, seq));
}

void createTables(Database &db) {
    // One transaction for the whole schema: a failure leaves nothing half-built, and one
    // commit is much faster than hundreds.
    Transaction tx(db);
    db.exec(QStringLiteral("create collation HU_HU_ICU for UTF8 from UNICODE 'LOCALE=hu_HU'"));
    for (const TableDef &t : tables())
        createTable(db, t);
    int n = 0;
    for (const IndexDef &ix : indexes()) {
        const QString expr = QString::fromLatin1(ix.expression);
        const QString table = QString::fromLatin1(ix.table);
        const QString indexName = QStringLiteral("ix_%1_%2").arg(table).arg(++n);
        if (expr.startsWith(QLatin1String("desc ")))
            db.exec(QStringLiteral("create descending index %1 on %2 (%3)")
                        .arg(indexName, table, expr.mid(5)));
        else if (expr.contains(QLatin1Char('(')))
            db.exec(QStringLiteral("create index %1 on %2 computed by (%3)")
                        .arg(indexName, table, expr));
        else
            db.exec(QStringLiteral("create index %1 on %2 (%3)").arg(indexName, table, expr));
    }
    tx.commit();
}

// The inventory book selects copies by acquisition year and by withdrawal register number.
void addStockIndexes(Database &db) {
    db.exec(QStringLiteral("create index ix_kpld_beszdatum on kpld (beszdatum)"));
    db.exec(QStringLiteral("create index ix_kpld_tnyt on kpld (tnyt)"));
}

void refileLettersAndIndexCutter(Database &db) {
    refileAccentedLetters(db);
    // The Cutter lookup reads the last row below a key: a descending index finds it at once
    // instead of sorting the rows below the key each time.
    db.exec(QStringLiteral("create descending index dx_cutter_kod2 on cutter (kod2)"));
}

// The columns the schema's list of added columns gives for this version.
void addColumnsOf(Database &db, int version) {
    for (const AddedColumn &c : addedColumns())
        if (c.version == version)
            db.exec(QStringLiteral("alter table %1 add %2")
                        .arg(QString::fromLatin1(c.table), QString::fromLatin1(c.definition)));
}

// Whether mail may only leave over an encrypted connection; otherwise it is encrypted when the
// server offers it.
void addMailTlsSetting(Database &db) {
    addColumnsOf(db, 6);
}

// The loan history is searched by title prefix and by inventory number.
void addLoanHistoryIndexes(Database &db) {
    db.exec(QStringLiteral("create index ix_kolcsdok_cim on kolcsdok computed by (lower(cim))"));
    db.exec(QStringLiteral("create index ix_kolcsdok_lszam on kolcsdok (lszam)"));
}

// Each queued overdue reminder names its reader, who is counted once the server accepts it,
// and counts its failed tries, so that a refused address waits behind the others.
void addReminderReader(Database &db) {
    addColumnsOf(db, 8);
}

// Reader searches by name and e-mail read a narrow copy of those columns: a condition the
// indexes cannot serve makes the engine read every row, and the readers' rows are wide.
// Triggers keep the copy with every insert, change and deletion, whoever makes it.
// A database created after the table was added has it already.
void addReaderSearchTable(Database &db) {
    if (db.scalar(QStringLiteral(
                      "select count(*) from rdb$relations where rdb$relation_name = 'OLVNEV'"))
            .toInt() == 0)
        createTable(db, *findTable(QStringLiteral("olvnev")));
}

// The engine lets a new table be filled and watched only once its creation is committed.
void fillReaderSearchTable(Database &db) {
    db.exec(QStringLiteral(
        "insert into olvnev (id, nev, email) select id, lower(nev), email from olvaso"));
    db.exec(QStringLiteral(
        "create trigger olvaso_olvnev_ai for olvaso after insert as begin "
        "insert into olvnev (id, nev, email) values (new.id, lower(new.nev), new.email); end"));
    db.exec(QStringLiteral("create trigger olvaso_olvnev_au for olvaso after update as begin "
                           "update olvnev set id = new.id, nev = lower(new.nev), email = new.email "
                           "where id = old.id; end"));
    db.exec(QStringLiteral("create trigger olvaso_olvnev_ad for olvaso after delete as begin "
                           "delete from olvnev where id = old.id; end"));
}

// The day the classes were last raised and the day the last new year was started, so that
// neither runs twice in a year unasked; and whether mail is encrypted from the first byte.
void addYearEndDatesAndMailEncryption(Database &db) {
    addColumnsOf(db, 11);
}

// Whether the library keeps a wish list (the desiderata window).
void addDesiderataSetting(Database &db) {
    addColumnsOf(db, 12);
}

// Old books: the title index holds each title whole, and the year as the book gives it takes
// 32 characters. The index on the lower-cased title is made anew over the wider column: the
// old one would go on cutting what this connection writes to the former width.
void widenOldBookColumns(Database &db) {
    db.exec(QStringLiteral("alter table rkonyv alter column kiadev1 type varchar(32)"));
    for (const Row &r : db.select(QStringLiteral(
             "select trim(rdb$index_name) as name from rdb$indices where rdb$relation_name = "
             "'RCIM' and rdb$expression_source is not null")))
        db.exec(QStringLiteral("drop index %1").arg(r.text(QStringLiteral("name"))));
    db.exec(QStringLiteral("alter table rcim alter column cim type varchar(250)"));
    db.exec(QStringLiteral("create index ix_rcim_cim on rcim computed by (lower(cim))"));
}

// The catalogues copy cataloguing searches; a database created after the table was added
// has it already.
void addCatalogueServerTable(Database &db) {
    if (db.scalar(QStringLiteral("select count(*) from rdb$relations where rdb$relation_name = "
                                 "'KATSZERVER'"))
            .toInt() == 0)
        createTable(db, *findTable(QStringLiteral("katszerver")));
}

// Every change of a record's searched texts (the record, its author and title index entries)
// is numbered into katvalt by triggers, whoever makes it: the search index of the program
// reads those records again instead of the whole catalogue.
void addCatalogueChangeLog(Database &db) {
    db.exec(
        QStringLiteral("create table katvalt (sorszam bigint not null primary key, id integer)"));
    db.exec(QStringLiteral("create sequence kx_katvalt"));
    for (const char *table : {"konyv", "kszerzo", "kcim"})
        db.exec(
            QStringLiteral(
                "create trigger %1_katvalt for %1 after insert or update or delete "
                "position 10 as begin "
                "  if (not inserting) then "
                "    insert into katvalt (sorszam, id) values (next value for kx_katvalt, old.id); "
                "  if (inserting or (updating and new.id is distinct from old.id)) then "
                "    insert into katvalt (sorszam, id) values (next value for kx_katvalt, new.id); "
                "end")
                .arg(QLatin1String(table)));
}

const std::vector<UpgradeStep> kSteps = {
    {1, "tables, keys and indexes", createTables},
    {2, "reference lists", loadReferenceLists},
    {3, "Cutter tables", loadCutterTables},
    {4, "stock register indexes", addStockIndexes},
    {5, "accented letters filed with their base letter, Cutter lookup index",
     refileLettersAndIndexCutter},
    {6, "setting that requires an encrypted mail connection", addMailTlsSetting},
    {7, "loan history indexes by title and inventory number", addLoanHistoryIndexes},
    {8, "reader of each queued overdue reminder", addReminderReader},
    {9, "narrow table of the readers' names and addresses for searching", addReaderSearchTable},
    {10, "the readers' names and addresses copied, and kept by triggers", fillReaderSearchTable},
    {11, "days the year-end work last ran, mail encrypted from the start",
     addYearEndDatesAndMailEncryption},
    {12, "setting that enables the desiderata window", addDesiderataSetting},
    {13, "old-book titles indexed whole, the year as given up to 32 characters",
     widenOldBookColumns},
    {14, "catalogues for copy cataloguing", addCatalogueServerTable},
    {15, "numbered log of the catalogue records whose searched texts change",
     addCatalogueChangeLog},
};

} // namespace

const std::vector<UpgradeStep> &upgradeSteps() {
    return kSteps;
}

int latestSchemaVersion() {
    return kSteps.back().version;
}

int schemaVersion(Database &db) {
    const QVariant exists = db.scalar(QStringLiteral(
        "select count(*) from rdb$relations where rdb$relation_name = 'SCHEMA_VERSION'"));
    if (exists.toInt() == 0) return 0;
    return db.scalar(QStringLiteral("select max(version) from schema_version")).toInt();
}

void upgradeSchema(Database &db, int target) {
    if (target <= 0) target = latestSchemaVersion();
    int current = schemaVersion(db);
    if (current > latestSchemaVersion()) throw DbError(msg::kMadeByNewerVersion.arg(current));
    // The version table may exist without rows: the file of a first start stopped before its
    // first step committed. Then it is kept and the steps run.
    const bool hasTable =
        db.scalar(QStringLiteral("select count(*) from rdb$relations where rdb$relation_name = "
                                 "'SCHEMA_VERSION'"))
            .toInt() > 0;
    if (!hasTable)
        db.exec(QStringLiteral("create table schema_version (version integer not null primary "
                               "key, applied timestamp default current_timestamp)"));
    for (const UpgradeStep &step : kSteps) {
        if (step.version <= current || step.version > target) continue;
        // A step and its version mark commit together, so a step never runs twice.
        Transaction tx(db);
        step.run(db);
        db.exec(QStringLiteral("insert into schema_version (version) values (:v)"),
                {{QStringLiteral("v"), step.version}});
        tx.commit();
        current = step.version;
    }
}

QStringList columnNames(const TableDef &table) {
    QStringList names;
    for (const QString &part : splitDefinitions(QString::fromLatin1(table.columns)))
        names.append(part.section(QLatin1Char(' '), 0, 0));
    return names;
}

QStringList columnNames(const QString &table) {
    const TableDef *def = findTable(table);
    return def ? columnNames(*def) : QStringList();
}

QVariantMap emptyRow(const QString &table) {
    QVariantMap row;
    for (const QString &c : columnNames(table))
        row.insert(c, QVariant());
    return row;
}

} // namespace kodrix::db
