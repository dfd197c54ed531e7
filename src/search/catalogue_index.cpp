/*
 * Keeps an in-memory copy of catalogue text fields so that LIKE and equality searches can run
 * without the database. readAll() reads every record under a shared lock-free Data object that
 * install() publishes under a mutex. catchUp() then re-reads only the records listed in katvalt
 * after the recorded change number. build() reads on the caller's connection; buildInBackground()
 * reads on a worker thread with its own connection and gives up when stop_ is set. find() and
 * findEqual() search a snapshot from current(), so a build replacing it does not disturb a running
 * search.
 */
#include "catalogue_index.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

namespace kodrix {

namespace {

// More changed records than this are read again whole, on the worker.
constexpr size_t kMostRecordsToRefresh = 20000;
// Records read again per statement.
constexpr int kRefreshChunk = 500;

// The values of one field: each entry's text followed by a zero byte, where each starts, and
// the record it belongs to (-1 once the record was read again, and for NULL).
struct Strings {
    std::string bytes;
    // `start` begins with 0 and gets one more entry per value, so it always holds count()+1
    // offsets and length(i) can read start[i+1]. The −1 counts the zero byte.
    std::vector<uint32_t> start{0};
    std::vector<int> owner;
    size_t dead = 0;

    size_t count() const { return owner.size(); }
    void add(int key, const QVariant &value) {
        if (value.isNull()) return;
        const QByteArray text = value.toString().toUtf8();
        bytes.append(text.constData(), size_t(text.size()));
        bytes.push_back('\0');
        start.push_back(uint32_t(bytes.size()));
        owner.push_back(key);
    }
    const char *text(size_t i) const { return bytes.data() + start[i]; }
    size_t length(size_t i) const { return start[i + 1] - start[i] - 1; }
    // Dropped entries keep their bytes; only the owner is cleared to −1, and searches skip them.
    void drop(const std::unordered_set<int> &keys) {
        for (int &o : owner)
            if (o >= 0 && keys.count(o)) {
                o = -1;
                ++dead;
            }
    }
    // Gives back the room of dropped entries once they are as many as the live ones.
    void compactIfWasteful() {
        // Compacts only when at least 1000 entries are dead and they are at least half of all
        // entries, e.g. 1500 dead of 3000. The rebuilt copy starts with a dead count of 0.
        if (dead < 1000 || dead * 2 < count()) return;
        Strings kept;
        kept.bytes.reserve(bytes.size());
        for (size_t i = 0; i < count(); ++i)
            if (owner[i] >= 0) {
                kept.bytes.append(text(i), length(i) + 1);
                kept.start.push_back(uint32_t(kept.bytes.size()));
                kept.owner.push_back(owner[i]);
            }
        *this = std::move(kept);
    }
    size_t memory() const {
        return bytes.capacity() + start.capacity() * sizeof(uint32_t) +
               owner.capacity() * sizeof(int);
    }
};

// A LIKE pattern as pieces: literal text, one character ('_'), any characters ('%').
struct Piece {
    enum Kind { Literal, One, Any } kind;
    std::string text;
};

// Builds pieces from a LIKE pattern. A backslash makes the next character literal, a trailing
// backslash stays literal, and runs of '%' fold into one Any. For example, "a%%_b" gives Literal
// "a", Any, One, Literal "b".
std::vector<Piece> piecesOf(const QString &pattern) {
    std::vector<Piece> pieces;
    QString literal;
    const auto flush = [&] {
        if (literal.isEmpty()) return;
        const QByteArray utf8 = literal.toUtf8();
        pieces.push_back({Piece::Literal, std::string(utf8.constData(), size_t(utf8.size()))});
        literal.clear();
    };
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('\\') && i + 1 < pattern.size()) {
            literal += pattern.at(++i);
        } else if (c == QLatin1Char('%')) {
            flush();
            if (pieces.empty() || pieces.back().kind != Piece::Any)
                pieces.push_back({Piece::Any, {}});
        } else if (c == QLatin1Char('_')) {
            flush();
            pieces.push_back({Piece::One, {}});
        } else {
            literal += c;
        }
    }
    flush();
    return pieces;
}

// The length in bytes of the UTF-8 character at s[i].
size_t charLength(const char *s, size_t i, size_t n) {
    // Skips UTF-8 continuation bytes (10xxxxxx), so '_' consumes one whole character.
    size_t j = i + 1;
    while (j < n && (static_cast<unsigned char>(s[j]) & 0xC0) == 0x80)
        ++j;
    return j - i;
}

// Matches bytewise and requires the whole text to be used, as LIKE does. At an Any piece it tries
// every character boundary from i to n, inclusive, with the rest of the pattern. An Any at the end
// matches at once.
bool matchesFrom(const std::vector<Piece> &pieces, size_t p, const char *s, size_t i, size_t n) {
    for (; p < pieces.size(); ++p) {
        const Piece &piece = pieces[p];
        switch (piece.kind) {
        case Piece::Literal:
            if (n - i < piece.text.size() ||
                std::memcmp(s + i, piece.text.data(), piece.text.size()) != 0)
                return false;
            i += piece.text.size();
            break;
        case Piece::One:
            if (i >= n) return false;
            i += charLength(s, i, n);
            break;
        case Piece::Any:
            if (p + 1 == pieces.size()) return true;
            // At j == n the step of 1 ends the loop after the empty rest has been tried.
            for (size_t j = i; j <= n; j += (j < n ? charLength(s, j, n) : 1))
                if (matchesFrom(pieces, p + 1, s, j, n)) return true;
            return false;
        }
    }
    return i == n;
}

// Equality ignores trailing blanks on both sides, so "abc " equals "abc".
size_t withoutTrailingBlanks(const char *s, size_t n) {
    while (n > 0 && s[n - 1] == ' ')
        --n;
    return n;
}

// Calls `take` with each live entry that contains `needle` (every live entry for an empty one).
template <typename Take>
void eachContaining(const Strings &s, const std::string &needle, Take take) {
    if (needle.empty()) {
        for (size_t i = 0; i < s.count(); ++i)
            if (s.owner[i] >= 0) take(i);
        return;
    }
    // Searches the whole buffer at once. A needle without a zero byte cannot span the separators,
    // so each hit lies inside one entry.
    const char *base = s.bytes.data();
    const size_t size = s.bytes.size();
    size_t from = 0;
    while (from < size) {
        const void *hit = memmem(base + from, size - from, needle.data(), needle.size());
        if (!hit) break;
        const size_t at = size_t(static_cast<const char *>(hit) - base);
        // The last start offset not above the hit gives the entry that holds it.
        const size_t i = size_t(std::upper_bound(s.start.begin(), s.start.end(), uint32_t(at)) -
                                s.start.begin()) -
                         1;
        if (s.owner[i] >= 0) take(i);
        // Resumes at the next entry, so each entry is taken at most once, however many hits it
        // holds.
        from = s.start[i + 1];
    }
}

// A record can own several entries, e.g. several authors, so keys are sorted and deduplicated.
std::vector<int> sortedKeys(std::vector<int> keys) {
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

// Thrown from a row callback to abandon a read when stop is set.
struct Stopped {};

} // namespace

struct CatalogueIndex::Data {
    qint64 position = 0; // the change number read up to
    // One Strings per Field, indexed by the Field value.
    Strings fields[FieldCount];

    // Values are stored lowercased except eto and irmufaj. `where` is appended to every statement,
    // so catchUp() can restrict all three statements to the same ids.
    void readRecords(db::Database &db, const QString &where, const db::Params &params,
                     const std::atomic<bool> *stop) {
        const auto checkStop = [stop] {
            if (stop && stop->load()) throw Stopped{};
        };
        db.forEachRow(QStringLiteral("select id, lower(szerzo) from kszerzo") + where, params,
                      [&](const db::Row &r) {
                          checkStop();
                          fields[Authors].add(r.value(0).toInt(), r.value(1));
                      });
        db.forEachRow(QStringLiteral("select id, lower(cim) from kcim") + where, params,
                      [&](const db::Row &r) {
                          checkStop();
                          fields[Titles].add(r.value(0).toInt(), r.value(1));
                      });
        db.forEachRow(QStringLiteral("select id, lower(tszo), lower(kiadas), lower(nyomda), eto, "
                                     "lower(isbn), lower(issn), lower(tmt), lower(nyelv), "
                                     "irmufaj from konyv") +
                          where,
                      params, [&](const db::Row &r) {
                          checkStop();
                          const int key = r.value(0).toInt();
                          // The columns after id go, in order, to the fields from Subject to the
                          // last.
                          for (int f = Subject; f < FieldCount; ++f)
                              fields[f].add(key, r.value(1 + f - Subject));
                      });
    }
};

CatalogueIndex::CatalogueIndex() = default;

CatalogueIndex::~CatalogueIndex() {
    // A background read throws Stopped at its next row, so the join below does not wait for a
    // whole read.
    stop_ = true;
    waitForWorker();
}

std::shared_ptr<CatalogueIndex::Data> CatalogueIndex::readAll(db::Database &db,
                                                              const std::atomic<bool> *stop) {
    auto data = std::make_shared<Data>();
    // The changes numbered after this one are read again by catchUp(), also those made while
    // the tables are read here.
    data->position =
        db.scalar(QStringLiteral("select gen_id(kx_katvalt, 0) from rdb$database")).toLongLong();
    data->readRecords(db, QString(), {}, stop);
    // Change rows up to the recorded number are no longer needed once the tables are read.
    db.exec(QStringLiteral("delete from katvalt where sorszam <= :p"),
            {{QStringLiteral("p"), data->position}});
    return data;
}

void CatalogueIndex::build(db::Database &db) {
    // Joins any running worker first, so a background install cannot overwrite this build
    // afterwards.
    waitForWorker();
    install(readAll(db, nullptr));
}

void CatalogueIndex::buildInBackground(const db::ConnectionSpec &connection) {
    // Only one build runs at a time. A finished thread is joined before it is reassigned, because
    // assigning to a joinable std::thread terminates the program.
    if (building_.exchange(true)) return;
    if (worker_.joinable()) worker_.join();
    worker_ = std::thread([this, connection] {
        try {
            // The connection name includes this object's address, so each index gets its own
            // connection.
            db::Database db(QStringLiteral("kodrix-index-%1").arg(quintptr(this)));
            db.open(connection);
            install(readAll(db, &stop_));
        } catch (const Stopped &) {
        } catch (const db::DbError &) {
            // Searches go on running on the database.
        }
        // Reset on every exit, also after a stop or a database error. After such an error nothing
        // is installed.
        building_ = false;
    });
}

void CatalogueIndex::waitForWorker() {
    if (worker_.joinable()) worker_.join();
}

void CatalogueIndex::install(std::shared_ptr<Data> data) {
    std::lock_guard lock(mutex_);
    data_ = std::move(data);
    // builds_ counts each index installed; clearing with nullptr does not count.
    if (data_) ++builds_;
}

std::shared_ptr<CatalogueIndex::Data> CatalogueIndex::current() const {
    std::lock_guard lock(mutex_);
    // A copy of the pointer keeps that Data alive for the caller, even if install() replaces it.
    return data_;
}

bool CatalogueIndex::ready() const {
    return current() != nullptr;
}

bool CatalogueIndex::catchUp(db::Database &db) {
    const std::shared_ptr<Data> data = current();
    if (!data) return false;
    const qint64 now =
        db.scalar(QStringLiteral("select gen_id(kx_katvalt, 0) from rdb$database")).toLongLong();
    // The same change number means nothing changed since the last read.
    if (now == data->position) return true;
    std::unordered_set<int> keys;
    if (now > data->position) {
        db.forEachRow(QStringLiteral("select distinct id from katvalt where sorszam > :p and "
                                     "sorszam <= :now and id is not null"),
                      {{QStringLiteral("p"), data->position}, {QStringLiteral("now"), now}},
                      [&](const db::Row &r) { keys.insert(r.value(0).toInt()); });
    }
    // A database put back from a backup counts from an earlier number: everything is read
    // again, as after very many changes.
    if (now < data->position || keys.size() > kMostRecordsToRefresh) {
        install(nullptr);
        buildInBackground(db.connectionSpec());
        return false;
    }
    // Entries of changed records are dropped in every field before being read again, so a deleted
    // record disappears and an updated one is not duplicated.
    for (Strings &s : data->fields)
        s.drop(keys);
    std::vector<int> sorted(keys.begin(), keys.end());
    std::sort(sorted.begin(), sorted.end());
    // Re-reads in chunks of at most 500 bound ids named k0, k1 and so on; for example, 1200 ids
    // take statements of 500, 500 and 200.
    for (size_t from = 0; from < sorted.size(); from += kRefreshChunk) {
        QStringList names;
        db::Params params;
        for (size_t i = from; i < std::min(sorted.size(), from + kRefreshChunk); ++i) {
            const QString name = QStringLiteral("k%1").arg(i - from);
            names << QLatin1Char(':') + name;
            params.insert(name, sorted[i]);
        }
        data->readRecords(db, QStringLiteral(" where id in (%1)").arg(names.join(QLatin1Char(','))),
                          params, nullptr);
    }
    for (Strings &s : data->fields)
        s.compactIfWasteful();
    // The position advances only after every chunk has been read.
    data->position = now;
    return true;
}

std::vector<int> CatalogueIndex::find(Field field, const QString &likePattern) const {
    const std::shared_ptr<Data> data = current();
    if (!data) return {};
    const Strings &s = data->fields[field];
    const std::vector<Piece> pieces = piecesOf(likePattern);
    // The longest piece of literal text finds the candidates; the whole pattern decides.
    std::string needle;
    for (const Piece &p : pieces)
        if (p.kind == Piece::Literal && p.text.size() > needle.size()) needle = p.text;
    std::vector<int> keys;
    eachContaining(s, needle, [&](size_t i) {
        if (matchesFrom(pieces, 0, s.text(i), 0, s.length(i))) keys.push_back(s.owner[i]);
    });
    return sortedKeys(std::move(keys));
}

std::vector<int> CatalogueIndex::findEqual(Field field, const QString &value) const {
    const std::shared_ptr<Data> data = current();
    if (!data) return {};
    const Strings &s = data->fields[field];
    const QByteArray utf8 = value.toUtf8();
    // The trimmed value is the needle. Candidates are entries that contain it, kept only when
    // their own trimmed text is exactly it. An empty value keeps the entries that are empty or all
    // blanks.
    const std::string wanted(utf8.constData(),
                             withoutTrailingBlanks(utf8.constData(), size_t(utf8.size())));
    std::vector<int> keys;
    eachContaining(s, wanted, [&](size_t i) {
        if (withoutTrailingBlanks(s.text(i), s.length(i)) == wanted.size() &&
            std::memcmp(s.text(i), wanted.data(), wanted.size()) == 0)
            keys.push_back(s.owner[i]);
    });
    return sortedKeys(std::move(keys));
}

// Counts capacities rather than sizes, so reserved but unused room is included.
size_t CatalogueIndex::memoryBytes() const {
    const std::shared_ptr<Data> data = current();
    if (!data) return 0;
    size_t total = sizeof(Data);
    for (const Strings &s : data->fields)
        total += s.memory();
    return total;
}

} // namespace kodrix
