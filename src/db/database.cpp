/*
 * Wraps one named Qt SQL connection to a Firebird database (the QIBASE driver): opening and
 * closing it, running parameterised statements, reading rows into Row objects, handing out next
 * ids and nesting transactions. Every query passes its parameters through bindable() in run() or
 * Statement::exec(), and every driver failure becomes a DbError carrying the engine's text.
 * begin(), commit() and rollback() share a depth counter and a rollback-only flag, so only the
 * outermost level touches the real transaction; Transaction holds one level and rolls it back
 * unless committed. createFile() builds a new database file through the engine's own interface,
 * with no connection open.
 */
#include "database.h"

#include "db_messages.h"
#include "native_cursor.h"
#include "schema_tables.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <limits>

#include <firebird/Interface.h>

namespace kodrix::db {

DbError::DbError(const QString &text) : std::runtime_error(text.toStdString()), text_(text) {}

// The column list is shared by all rows of one result, so each row stores only its values.
Row::Row(std::shared_ptr<const QStringList> columns, QVariantList values)
    : columns_(std::move(columns)), values_(std::move(values)) {}

const QStringList &Row::columns() const {
    // A row built without columns reports this empty list; being static, it outlives any reference
    // a caller keeps.
    static const QStringList none;
    return columns_ ? *columns_ : none;
}

// Gives -1 both for a row without columns and for a name that matches none, so an exact match wins
// over one differing only in case.
int Row::indexOf(const QString &column) const {
    if (!columns_) return -1;
    // The name as written first (a plain comparison), then in any case.
    for (int i = 0; i < columns_->size(); ++i)
        if (columns_->at(i) == column) return i;
    for (int i = 0; i < columns_->size(); ++i)
        if (columns_->at(i).compare(column, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QVariant Row::value(const QString &column) const {
    const int i = indexOf(column);
    // An unknown column gives an invalid QVariant, the same as a NULL after decoded().
    return i < 0 ? QVariant() : values_.at(i);
}

bool ConnectionSpec::isServer() const {
    // "host:path" or "host/port:path". A colon after a slash belongs to a path, not a host.
    const int colon = database.indexOf(QLatin1Char(':'));
    // A colon in first place, or none at all, means a local file. "srv/3050:/data/k.fdb" has the
    // host "srv/3050" and is a server, while "./x:y" is local because its host starts with a dot.
    if (colon <= 0) return false;
    const QString host = database.left(colon);
    return !host.startsWith(QLatin1Char('/')) && !host.startsWith(QLatin1Char('.'));
}

namespace {

QString errorText(const QSqlError &e) {
    QString t = e.databaseText().trimmed();
    // The engine's own message comes first; the driver's combined text only when that is empty.
    if (t.isEmpty()) t = e.text().trimmed();
    return t;
}

// Table and column names come from the program, never from a user; still, refuse anything
// that is not a plain identifier before it reaches SQL text.
void requireIdentifier(const QString &name) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    if (!plain.match(name).hasMatch()) throw DbError(msg::kBadIdentifier.arg(name));
}

// A text value is bound as text even when it is empty: the driver would write a null QString
// as NULL, and "like '%'" then no longer finds the row. NULL is bound as QVariant().
// Every integer column is 32 bits wide, and the driver would cut a larger number to its lowest
// 32 bits: 4294967397 would store, or find, 101. Such a number is refused instead.
QVariant bindable(const QVariant &v) {
    // Only a null string is replaced; a non-null empty string passes unchanged.
    if (v.typeId() == QMetaType::QString && v.toString().isNull())
        return QString(QLatin1String(""));
    if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::ULongLong ||
        v.typeId() == QMetaType::Long || v.typeId() == QMetaType::ULong ||
        v.typeId() == QMetaType::UInt) {
        bool ok = false;
        const qlonglong n = v.toLongLong(&ok);
        // A ULongLong above the qlonglong range fails toLongLong and is refused as well; plain int
        // values are never checked, since they always fit.
        if (!ok || n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max())
            throw DbError(msg::kNumberOutOfRange.arg(v.toString()));
    }
    return v;
}

QSqlQuery run(const QSqlDatabase &handle, const QString &sql, const Params &params) {
    QSqlQuery q(handle);
    // Forward-only, as every caller reads the rows once, in order.
    q.setForwardOnly(true);
    // Without parameters the SQL runs without prepare(). With them, each key is bound with a colon
    // put in front, so {"betu", …} fills :betu.
    if (params.isEmpty()) {
        if (!q.exec(sql)) throw DbError(errorText(q.lastError()));
        return q;
    }
    if (!q.prepare(sql)) throw DbError(errorText(q.lastError()));
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.bindValue(QLatin1Char(':') + it.key(), bindable(it.value()));
    if (!q.exec()) throw DbError(errorText(q.lastError()));
    return q;
}

QVariant decoded(const QVariant &v) {
    // A NULL arrives as a typed null (an int null reads as "0" through toString()): make it
    // plainly missing.
    if (v.isNull()) return QVariant();
    // Byte arrays are read as UTF-8 text, the character set the connection asks for.
    if (v.typeId() == QMetaType::QByteArray) return QString::fromUtf8(v.toByteArray());
    return v;
}

} // namespace

// Nothing is registered with Qt until open().
Database::Database(const QString &connectionName) : name_(connectionName) {}

Database::~Database() {
    close();
}

void Database::open(const ConnectionSpec &connection) {
    // Any earlier connection of this name is closed first, so open() can be called again to switch
    // databases.
    close();
    connection_ = connection;
    QSqlDatabase handle = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), name_);
    handle.setDatabaseName(connection.database);
    handle.setUserName(connection.user);
    handle.setPassword(connection.password);
    handle.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
    if (!handle.open()) {
        const QString text = errorText(handle.lastError());
        // The local copy of the handle is dropped before removeDatabase(), which Qt wants with no
        // copy of the connection still in use.
        handle = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
        throw DbError(text);
    }
}

void Database::close() {
    if (!QSqlDatabase::contains(name_)) return;
    {
        // Scoped so this copy is gone before removeDatabase() below; an open outermost transaction
        // is rolled back rather than committed.
        QSqlDatabase handle = QSqlDatabase::database(name_, false);
        if (handle.isOpen()) {
            if (depth_ > 0) handle.rollback();
            handle.close();
        }
    }
    // The counters are reset even when the handle was already closed, so the next open() starts
    // with no transaction.
    depth_ = 0;
    rollbackOnly_ = false;
    QSqlDatabase::removeDatabase(name_);
}

bool Database::isOpen() const {
    return QSqlDatabase::contains(name_) && QSqlDatabase::database(name_, false).isOpen();
}

QSqlDatabase Database::handle() const {
    // Throws before open() and after close(); database(name, false) never tries to reconnect.
    if (!QSqlDatabase::contains(name_)) throw DbError(msg::kNoConnection);
    return QSqlDatabase::database(name_, false);
}

QSqlQuery Database::cursor(const QString &sql, const Params &params) {
    return run(handle(), sql, params);
}

void Database::throwIfFailed(const QSqlQuery &cursor) {
    if (cursor.lastError().isValid()) throw DbError(errorText(cursor.lastError()));
}

void Database::forEachRow(const QString &sql, const Params &params,
                          const std::function<void(const Row &)> &take) {
    // Outside a transaction the rows are read through the engine's own interface, much faster;
    // inside one they are read through the driver, which sees what the transaction wrote.
    if (!inTransaction()) {
        // The native path bypasses run(), so the values are checked and converted here.
        Params bound;
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            bound.insert(it.key(), bindable(it.value()));
        if (forEachNativeRow(handle(), sql, bound, take)) return;
    }
    QSqlQuery q = cursor(sql, params);
    const QSqlRecord rec = q.record();
    auto columns = std::make_shared<QStringList>();
    for (int i = 0; i < rec.count(); ++i)
        columns->append(rec.fieldName(i).toLower());
    while (q.next()) {
        QVariantList values;
        values.reserve(columns->size());
        for (int i = 0; i < columns->size(); ++i)
            values.append(decoded(q.value(i)));
        // Each row goes to the callback as it is fetched; nothing is collected.
        take(Row(columns, std::move(values)));
    }
    throwIfFailed(q);
}

void Database::forEachRowOf(const QString &sql, const std::vector<Params> &paramSets,
                            const std::function<void(const Row &)> &take) {
    // With no parameter sets the statement never runs, not even natively.
    if (paramSets.empty()) return;
    if (!inTransaction()) {
        std::vector<Params> bound(paramSets.size());
        for (size_t i = 0; i < paramSets.size(); ++i)
            for (auto it = paramSets[i].cbegin(); it != paramSets[i].cend(); ++it)
                bound[i].insert(it.key(), bindable(it.value()));
        if (forEachNativeRowOf(handle(), sql, bound, take)) return;
    }
    // The fallback runs the statement once per set, delivering the rows set by set, in order.
    for (const Params &params : paramSets)
        forEachRow(sql, params, take);
}

Rows Database::select(const QString &sql, const Params &params) {
    QSqlQuery q = run(handle(), sql, params);
    const QSqlRecord rec = q.record();
    auto columns = std::make_shared<QStringList>();
    for (int i = 0; i < rec.count(); ++i)
        columns->append(rec.fieldName(i));
    Rows rows;
    while (q.next()) {
        QVariantList values;
        values.reserve(columns->size());
        for (int i = 0; i < columns->size(); ++i)
            values.append(decoded(q.value(i)));
        rows.emplace_back(columns, std::move(values));
    }
    // Conversion errors surface while fetching, not at exec().
    if (q.lastError().isValid()) throw DbError(errorText(q.lastError()));
    return rows;
}

std::optional<Row> Database::selectFirst(const QString &sql, const Params &params) {
    QSqlQuery q = run(handle(), sql, params);
    // No row and no error gives nullopt; a failure while fetching the first row throws.
    if (!q.next()) {
        if (q.lastError().isValid()) throw DbError(errorText(q.lastError()));
        return std::nullopt;
    }
    const QSqlRecord rec = q.record();
    auto columns = std::make_shared<QStringList>();
    QVariantList values;
    for (int i = 0; i < rec.count(); ++i) {
        columns->append(rec.fieldName(i));
        values.append(decoded(q.value(i)));
    }
    // Only the first row is read; any further rows are ignored.
    return Row(columns, values);
}

QVariant Database::scalar(const QString &sql, const Params &params) {
    const auto row = selectFirst(sql, params);
    // No row and a NULL first column both give an invalid QVariant, which toInt() and toLongLong()
    // read as 0.
    return row ? row->value(0) : QVariant();
}

int Database::exec(const QString &sql, const Params &params) {
    QSqlQuery q = run(handle(), sql, params);
    // Only data statements have a row count; the driver warns when asked for one of DDL.
    static const QRegularExpression dml(
        QStringLiteral("^\\s*(insert|update|delete|merge|update or insert)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    // DDL and anything else not matched returns 0.
    return dml.match(sql).hasMatch() ? q.numRowsAffected() : 0;
}

QString highWaterSequence(const QString &table) {
    // For example "abc" gives the sequence KX_HW_ABC.
    return QStringLiteral("KX_HW_") + table.toUpper();
}

qint64 Database::nextId(const QString &table, const QString &column) {
    requireIdentifier(table);
    requireIdentifier(column);
    const TableDef *def = findTable(table);
    // Only a table known to the schema, asked about its key column, also consults its high-water
    // sequence.
    const bool tracked = def && column.compare(QLatin1String(def->key), Qt::CaseInsensitive) == 0;
    QString sql = QStringLiteral("select max(%1) from %2").arg(column, table);
    if (tracked)
        sql = QStringLiteral("select max(%1), (select gen_id(%3, 0) from rdb$database) as hw "
                             "from %2")
                  .arg(column, table, highWaterSequence(table));
    const auto row = selectFirst(sql);
    // Example: max(id) 41 and high water 57 give 58. An empty table has a NULL max, read as 0, so
    // next stays 1. gen_id with step 0 only reads the sequence, so the number is not reserved by
    // this call.
    qint64 next = 1;
    if (row) {
        const qint64 top = row->value(0).toLongLong();
        if (top > 0) next = top + 1;
        if (tracked) next = std::max(next, row->value(1).toLongLong() + 1);
    }
    return next;
}

qint64 Database::nextIdWhere(const QString &table, const QString &column, const QString &where,
                             const Params &params) {
    requireIdentifier(table);
    requireIdentifier(column);
    QString sql = QStringLiteral("select max(%1) from %2").arg(column, table);
    // The condition is pasted into the SQL as written, so its values belong in params.
    if (!where.isEmpty()) sql += QStringLiteral(" where ") + where;
    const qint64 top = scalar(sql, params).toLongLong();
    // A NULL or non-positive maximum gives 1.
    return top > 0 ? top + 1 : 1;
}

void Database::begin() {
    // Only the outermost begin() opens a driver transaction and clears the rollback-only mark.
    if (depth_ == 0) {
        if (!handle().transaction()) throw DbError(errorText(handle().lastError()));
        rollbackOnly_ = false;
    }
    ++depth_;
}

void Database::commit() {
    // An unmatched commit() is ignored; inner levels only count down.
    if (depth_ == 0) return;
    if (--depth_ > 0) return;
    // An inner rollback has marked the whole transaction, so the outermost commit rolls back and
    // throws kRolledBack instead of writing.
    if (rollbackOnly_) {
        handle().rollback();
        rollbackOnly_ = false;
        throw DbError(msg::kRolledBack);
    }
    QSqlDatabase h = handle();
    if (!h.commit()) {
        const QString text = errorText(h.lastError());
        // A failed commit is rolled back before the error is thrown, leaving depth at 0 with
        // nothing pending.
        h.rollback();
        throw DbError(text);
    }
}

void Database::rollback() {
    if (depth_ == 0) return;
    // An inner rollback cannot undo only its own part; it marks the whole transaction so the
    // outermost commit() refuses.
    if (--depth_ > 0) {
        rollbackOnly_ = true;
        return;
    }
    rollbackOnly_ = false;
    handle().rollback();
}

struct Statement::Impl {
    QSqlQuery query;
};

Statement::Statement(Database &db, const QString &sql)
    : impl_(std::make_unique<Impl>(Impl{QSqlQuery(db.handle())})) {
    // The SQL is prepared once here and throws at construction if invalid; exec() then only binds
    // and runs.
    if (!impl_->query.prepare(sql)) throw DbError(errorText(impl_->query.lastError()));
}

Statement::~Statement() = default;

void Statement::exec(const Params &params) {
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        impl_->query.bindValue(QLatin1Char(':') + it.key(), bindable(it.value()));
    if (!impl_->query.exec()) throw DbError(errorText(impl_->query.lastError()));
}

Transaction::Transaction(Database &db) : db_(db) {
    // The level opens with the object; leaving the scope without commit(), through an exception
    // too, rolls it back.
    db_.begin();
}

Transaction::~Transaction() {
    if (!done_) db_.rollback();
}

void Transaction::commit() {
    // Set before committing: a failing commit has already rolled back and lowered the depth, so
    // the destructor must not roll back a second level.
    done_ = true;
    db_.commit();
}

void Database::createFile(const QString &path, const QString &user) {
    using namespace Firebird;
    IMaster *master = fb_get_master_interface();
    IStatus *rawStatus = master->getStatus();
    ThrowStatusWrapper status(rawStatus);
    IUtil *util = master->getUtilInterface();
    IProvider *provider = master->getDispatcher();
    IXpbBuilder *dpb = nullptr;
    QString failure;
    try {
        // Only the user name goes into the parameter block; the new file gets UTF8 as both its own
        // and the client character set, 8 KB pages and SQL dialect 3.
        dpb = util->getXpbBuilder(&status, IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(&status, isc_dpb_user_name, user.toUtf8().constData());
        dpb->insertString(&status, isc_dpb_set_db_charset, "UTF8");
        dpb->insertString(&status, isc_dpb_lc_ctype, "UTF8");
        dpb->insertInt(&status, isc_dpb_page_size, 8192);
        dpb->insertInt(&status, isc_dpb_sql_dialect, 3);
        // Every commit reaches the disk before it returns: a power cut loses no saved row.
        dpb->insertInt(&status, isc_dpb_force_write, 1);
        const QByteArray file = path.toUtf8();
        IAttachment *att = provider->createDatabase(
            &status, file.constData(), dpb->getBufferLength(&status), dpb->getBuffer(&status));
        // The new file is detached at once; it is used later through open().
        att->detach(&status);
    } catch (const FbException &e) {
        char buf[1024];
        // The engine's message is cut to fit the buffer.
        util->formatStatus(buf, sizeof buf, e.getStatus());
        failure = QString::fromUtf8(buf);
    }
    // Cleanup runs on both paths before any error is thrown.
    if (dpb) dpb->dispose();
    provider->release();
    status.dispose();
    if (!failure.isEmpty()) throw DbError(failure);
}

} // namespace kodrix::db
