/*
 * Runs a select straight through the Firebird client API, using the handle of an open QIBASE
 * connection, and hands each row to a callback. positionalSql rewrites :name placeholders into ?
 * marks and records their order. The statement is prepared once in its own read-only transaction,
 * each parameter set is bound through bind, and valueOf turns each fetched column into a QVariant,
 * reading blobs through blobText. Cursor holds the statement and transaction handles and releases
 * them on every exit, including a thrown DbError.
 */
#include "native_cursor.h"

#include <QDate>
#include <QDateTime>
#include <QSqlDriver>
#include <QTime>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include <ibase.h>

namespace kodrix::db {

// Scans the text once and copies anything inside single or double quotes unchanged, so a colon in
// a literal or a quoted name is never taken as a placeholder. For example, "id = :id and n = ':x'"
// becomes "id = ? and n = ':x'" with names [id]. A name used twice is listed twice.
PositionalSql positionalSql(const QString &sql) {
    PositionalSql out;
    out.sql.reserve(sql.size());
    QChar quote;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            out.sql += c;
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
            out.sql += c;
            continue;
        }
        // A colon counts only when a letter or underscore follows it, so ":1" or a lone colon is
        // copied as it is.
        if (c == QLatin1Char(':') && i + 1 < sql.size() &&
            (sql.at(i + 1).isLetter() || sql.at(i + 1) == QLatin1Char('_'))) {
            qsizetype end = i + 1;
            while (end < sql.size() &&
                   (sql.at(end).isLetterOrNumber() || sql.at(end) == QLatin1Char('_')))
                ++end;
            out.names << sql.mid(i + 1, end - i - 1);
            out.sql += QLatin1Char('?');
            // Sets i to the name's last character, so the loop's ++i moves on past the name.
            i = end - 1;
            continue;
        }
        out.sql += c;
    }
    return out;
}

namespace {

QString statusText(const ISC_STATUS *status) {
    QStringList parts;
    char buffer[1024];
    const ISC_STATUS *vector = status;
    // fb_interpret moves the vector forward one message per call. The messages are joined with
    // newlines.
    while (fb_interpret(buffer, sizeof buffer, &vector) > 0)
        parts << QString::fromUtf8(buffer);
    return parts.join(QLatin1Char('\n'));
}

void check(const ISC_STATUS *status) {
    // The status vector signals an error only when its first element is 1 and its second is
    // non-zero.
    if (status[0] == 1 && status[1] != 0) throw DbError(statusText(status));
}

struct Sqlda {
    explicit Sqlda(int count)
        : bytes(XSQLDA_LENGTH(std::max(count, 1))), da(reinterpret_cast<XSQLDA *>(bytes.data())) {
        da->version = SQLDA_VERSION1;
        da->sqln = short(std::max(count, 1));
        da->sqld = 0;
    }
    std::vector<char> bytes;
    XSQLDA *da;
};

// The statement, its transaction and its buffers, given back in every case.
struct Cursor {
    ISC_STATUS status[ISC_STATUS_LENGTH] = {};
    isc_db_handle *db = nullptr;
    isc_tr_handle tr = 0;
    isc_stmt_handle stmt = 0;

    // Frees the statement first, then the transaction. Errors are ignored so that cleanup also
    // runs during unwinding. The transaction is committed; it was started read-only.
    ~Cursor() {
        ISC_STATUS ignored[ISC_STATUS_LENGTH];
        if (stmt) isc_dsql_free_statement(ignored, &stmt, DSQL_drop);
        if (tr) isc_commit_transaction(ignored, &tr);
    }
};

// The value bound to an input placeholder, in a buffer of the type the value has (the engine
// converts it to the column's type, as it does for the driver).
struct Input {
    std::vector<char> data;
    short indicator = 0;
};

void bind(XSQLVAR &var, const QVariant &value, Input &in) {
    // Every value is sent as a nullable type (type | 1). A null goes as an empty varchar with
    // indicator -1.
    in.indicator = value.isNull() ? -1 : 0;
    var.sqlind = &in.indicator;
    var.sqlscale = 0;
    var.sqlsubtype = 0;
    if (value.isNull()) {
        var.sqltype = SQL_VARYING | 1;
        in.data.assign(2, 0);
        var.sqllen = 0;
        var.sqldata = in.data.data();
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Bool: {
        // All integer types and bool go as a 64-bit integer, with true sent as 1.
        const ISC_INT64 n = value.toLongLong();
        var.sqltype = SQL_INT64 | 1;
        var.sqllen = sizeof n;
        in.data.resize(sizeof n);
        std::memcpy(in.data.data(), &n, sizeof n);
        break;
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        var.sqltype = SQL_DOUBLE | 1;
        var.sqllen = sizeof d;
        in.data.resize(sizeof d);
        std::memcpy(in.data.data(), &d, sizeof d);
        break;
    }
    case QMetaType::QDate: {
        const QDate date = value.toDate();
        // The tm fields follow C's conventions, counting years from 1900 and months from 0.
        tm t = {};
        t.tm_year = date.year() - 1900;
        t.tm_mon = date.month() - 1;
        t.tm_mday = date.day();
        ISC_DATE encoded;
        isc_encode_sql_date(&t, &encoded);
        var.sqltype = SQL_TYPE_DATE | 1;
        var.sqllen = sizeof encoded;
        in.data.resize(sizeof encoded);
        std::memcpy(in.data.data(), &encoded, sizeof encoded);
        break;
    }
    default: {
        // Anything else, QString and QDateTime included, goes as UTF-8 text with a two-byte length
        // prefix and is cut to 32765 bytes.
        const QByteArray text = value.toString().toUtf8();
        var.sqltype = SQL_VARYING | 1;
        var.sqllen = short(std::min<qsizetype>(text.size(), 32765));
        in.data.resize(2 + size_t(var.sqllen));
        const short length = var.sqllen;
        std::memcpy(in.data.data(), &length, 2);
        std::memcpy(in.data.data() + 2, text.constData(), size_t(length));
        break;
    }
    }
    var.sqldata = in.data.data();
}

// The blob's length in bytes, or -1 when the engine does not say.
qint64 blobLength(isc_blob_handle &blob) {
    // Asks only for the total length. The answer is the item code, a two-byte length, then that
    // many bytes of value. A size outside 1 to 8 is treated as unknown.
    ISC_STATUS status[ISC_STATUS_LENGTH] = {};
    const char items[] = {isc_info_blob_total_length};
    char answer[32] = {};
    if (isc_blob_info(status, &blob, sizeof items, items, sizeof answer, answer) != 0) return -1;
    if (answer[0] != isc_info_blob_total_length) return -1;
    const short size = short(isc_vax_integer(answer + 1, 2));
    if (size < 1 || size > 8) return -1;
    return isc_portable_integer(reinterpret_cast<const ISC_UCHAR *>(answer + 3), size);
}

QString blobText(Cursor &c, ISC_QUAD id) {
    isc_blob_handle blob = 0;
    isc_open_blob2(c.status, c.db, &c.tr, &blob, &id, 0, nullptr);
    check(c.status);
    // Read up to the length the blob has, so that the engine need not signal its end: the
    // end of a blob costs it an exception.
    const qint64 length = blobLength(blob);
    QByteArray bytes;
    if (length > 0) bytes.reserve(length);
    char segment[16384];
    ISC_STATUS failed[ISC_STATUS_LENGTH] = {};
    // With a known length, the loop stops once that many bytes are read. With -1, it reads until
    // the engine reports the end. isc_segment means a segment was returned only in part, and the
    // rest comes on the next call.
    while (length < 0 || bytes.size() < length) {
        unsigned short got = 0;
        const ISC_STATUS rc = isc_get_segment(c.status, &blob, &got, sizeof segment, segment);
        if (rc == 0 || rc == isc_segment) {
            bytes.append(segment, got);
            continue;
        }
        // Any other failure is copied aside so that the blob can be closed before check throws it.
        if (rc != isc_segstr_eof) std::memcpy(failed, c.status, sizeof failed);
        break;
    }
    ISC_STATUS ignored[ISC_STATUS_LENGTH];
    isc_close_blob(ignored, &blob);
    check(failed);
    return QString::fromUtf8(bytes);
}

// Numeric columns carry a negative scale. For example, 123456 at scale -2 gives 123456 / 1e2 =
// 1234.56. The table covers up to 18 decimals, and pow handles anything beyond.
double scaled(ISC_INT64 n, short scale) {
    static const double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9,
                                     1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};
    const int digits = -scale;
    return double(n) /
           (digits < int(std::size(kPowers)) ? kPowers[digits] : std::pow(10.0, digits));
}

QVariant valueOf(Cursor &c, const XSQLVAR &var) {
    // The indicator is read only when the low bit marks the column as nullable.
    if ((var.sqltype & 1) && *var.sqlind < 0) return QVariant();
    const char *data = var.sqldata;
    switch (var.sqltype & ~1) {
    case SQL_VARYING: {
        short length;
        std::memcpy(&length, data, 2);
        return QString::fromUtf8(data + 2, length);
    }
    case SQL_TEXT: {
        // Fixed-width text comes padded to the column's width in bytes; the driver keeps the
        // padding a character column would have, no more.
        QString text = QString::fromUtf8(data, var.sqllen);
        // With 4 bytes as the most a character can take, a sqllen of 40 keeps at most 10
        // characters. Text in other character sets is returned with all its padding.
        if (var.sqlsubtype == 4) { // UTF8: four bytes a character at the most
            const qsizetype characters = var.sqllen / 4;
            if (text.size() > characters) text.truncate(characters);
        }
        return text;
    }
    case SQL_SHORT: {
        short n;
        std::memcpy(&n, data, sizeof n);
        if (var.sqlscale < 0) return scaled(n, var.sqlscale);
        return int(n);
    }
    case SQL_LONG: {
        ISC_LONG n;
        std::memcpy(&n, data, sizeof n);
        if (var.sqlscale < 0) return scaled(n, var.sqlscale);
        return int(n);
    }
    case SQL_INT64: {
        ISC_INT64 n;
        std::memcpy(&n, data, sizeof n);
        if (var.sqlscale < 0) return scaled(n, var.sqlscale);
        return qlonglong(n);
    }
    case SQL_FLOAT: {
        float f;
        std::memcpy(&f, data, sizeof f);
        return double(f);
    }
    case SQL_DOUBLE:
    case SQL_D_FLOAT: {
        double d;
        std::memcpy(&d, data, sizeof d);
        return d;
    }
    case SQL_TYPE_DATE: {
        ISC_DATE d;
        std::memcpy(&d, data, sizeof d);
        tm t = {};
        isc_decode_sql_date(&d, &t);
        return QDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
    }
    case SQL_TYPE_TIME: {
        ISC_TIME time;
        std::memcpy(&time, data, sizeof time);
        // Ten-thousandths of a second since midnight.
        return QTime::fromMSecsSinceStartOfDay(int(time / 10));
    }
    case SQL_TIMESTAMP: {
        ISC_TIMESTAMP ts;
        std::memcpy(&ts, data, sizeof ts);
        tm t = {};
        isc_decode_sql_date(&ts.timestamp_date, &t);
        return QDateTime(QDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday),
                         QTime::fromMSecsSinceStartOfDay(int(ts.timestamp_time / 10)));
    }
    case SQL_BOOLEAN:
        // Any non-zero byte reads as true.
        return bool(*data);
    case SQL_BLOB: {
        ISC_QUAD id;
        std::memcpy(&id, data, sizeof id);
        return blobText(c, id);
    }
    default:
        // A column type not handled above stops the whole read with DbError.
        throw DbError(QStringLiteral("Ismeretlen adattípus: %1").arg(var.sqltype & ~1));
    }
}

size_t bufferSize(const XSQLVAR &var) {
    // A varying column needs two extra bytes for its length prefix. Every other type gets at least
    // 8 bytes, which is enough for the fixed numeric, date, time and blob-id values.
    switch (var.sqltype & ~1) {
    case SQL_VARYING:
        return size_t(var.sqllen) + 2;
    default:
        return size_t(std::max<short>(var.sqllen, 8));
    }
}

} // namespace

bool forEachNativeRow(const QSqlDatabase &connection, const QString &sql, const Params &params,
                      const std::function<void(const Row &)> &take) {
    return forEachNativeRowOf(connection, sql, std::vector<Params>{params}, take);
}

bool forEachNativeRowOf(const QSqlDatabase &connection, const QString &sql,
                        const std::vector<Params> &paramSets,
                        const std::function<void(const Row &)> &take) {
    // Returns false, having run nothing, when the connection is not an open QIBASE one or its
    // handle cannot be read.
    if (!connection.isOpen() || !connection.driver() ||
        connection.driverName() != QLatin1String("QIBASE"))
        return false;
    // The driver hands out its attachment's handle by value (a number in this client library).
    const QVariant handle = connection.driver()->handle();
    // The handle's variant must be exactly the size of isc_db_handle before its bytes are copied
    // into one.
    if (!handle.isValid() || handle.metaType().sizeOf() != int(sizeof(isc_db_handle))) return false;
    isc_db_handle db = 0;
    std::memcpy(&db, handle.constData(), sizeof db);
    if (!db) return false;
    Cursor c;
    c.db = &db;

    // A read-only, read-committed transaction with record versions and no waiting: it sees
    // committed data and fails at once on a lock conflict instead of blocking.
    static const char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed,
                               isc_tpb_rec_version, isc_tpb_nowait};
    isc_start_transaction(c.status, &c.tr, 1, c.db, short(sizeof tpb), tpb);
    check(c.status);
    isc_dsql_allocate_statement(c.status, c.db, &c.stmt);
    check(c.status);

    const PositionalSql positional = positionalSql(sql);
    const QByteArray text = positional.sql.toUtf8();
    // The first prepare describes up to 32 columns. A wider result is described again into a
    // descriptor sized to sqld.
    Sqlda out(32);
    isc_dsql_prepare(c.status, &c.tr, &c.stmt, 0, text.constData(), SQL_DIALECT_V6, out.da);
    check(c.status);
    if (out.da->sqld > out.da->sqln) {
        out = Sqlda(out.da->sqld);
        isc_dsql_describe(c.status, &c.stmt, SQLDA_VERSION1, out.da);
        check(c.status);
    }

    Sqlda in(int(positional.names.size()));
    std::vector<Input> inputs(size_t(positional.names.size()));
    if (!positional.names.isEmpty()) {
        isc_dsql_describe_bind(c.status, &c.stmt, SQLDA_VERSION1, in.da);
        check(c.status);
        // The engine's count of ? marks must match the names found; otherwise the values would go
        // into the wrong slots.
        if (in.da->sqld != short(positional.names.size()))
            throw DbError(QStringLiteral("A paraméterek száma nem egyezik."));
    }

    const int count = out.da->sqld;
    std::vector<std::vector<char>> buffers(static_cast<size_t>(count));
    std::vector<short> indicators(static_cast<size_t>(count), 0);
    // Column names are the lower-cased aliases, and every Row of this call shares one list of
    // them.
    auto columns = std::make_shared<QStringList>();
    for (int i = 0; i < count; ++i) {
        XSQLVAR &var = out.da->sqlvar[i];
        buffers[size_t(i)].resize(bufferSize(var));
        var.sqldata = buffers[size_t(i)].data();
        var.sqlind = &indicators[size_t(i)];
        columns->append(QString::fromUtf8(var.aliasname, var.aliasname_length).toLower());
    }

    // The statement is prepared once and run with each set of values.
    for (size_t set = 0; set < paramSets.size(); ++set) {
        // Values are looked up by name for each set, so a name used twice gets the same value in
        // both places.
        for (int i = 0; i < int(positional.names.size()); ++i)
            bind(in.da->sqlvar[i], paramSets[set].value(positional.names.at(i)), inputs[size_t(i)]);
        isc_dsql_execute(c.status, &c.tr, &c.stmt, SQLDA_VERSION1,
                         positional.names.isEmpty() ? nullptr : in.da);
        check(c.status);
        for (;;) {
            const ISC_STATUS rc = isc_dsql_fetch(c.status, &c.stmt, SQLDA_VERSION1, out.da);
            // Return code 100 marks the end of the result set. Anything else goes to check.
            if (rc == 100) break;
            check(c.status);
            QVariantList values;
            values.reserve(count);
            for (int i = 0; i < count; ++i)
                values.append(valueOf(c, out.da->sqlvar[i]));
            take(Row(columns, std::move(values)));
        }
        // Between sets the open cursor is only closed, not dropped, so the prepared statement can
        // run again. After the last set, Cursor's destructor drops it.
        if (set + 1 < paramSets.size()) {
            isc_dsql_free_statement(c.status, &c.stmt, DSQL_close);
            check(c.status);
        }
    }
    // True means the statement ran through this native path, whether or not it returned any rows.
    return true;
}

} // namespace kodrix::db
