#include "marc_export.h"

#include "database.h"
#include "value_text.h"
#include "vocabulary.h"

#include <QDir>
#include <QHash>
#include <algorithm>
#include <memory>
#include <vector>

namespace kodrix {

namespace {

using marc::Variant;

// The columns the mapping reads.
const QString kColumns = QStringLiteral(
    "k.id, k.doktipus, k.szakj, k.raktj, k.szerzo, k.kiegadat, k.fc, k.ac, k.pc, k.pac, "
    "k.szerad, k.kiadjel, k.kiadas, k.kiadev, k.nyomda, k.ter, k.sc1, k.issn, k.sc2, k.sorszam, "
    "k.megj, k.tartmeg, k.isbn, k.kotes, k.ar, k.tmt, k.eto, k.tft, k.tszo, k.nyelv, k.mt, "
    "k.kvtaros2, k.rdatum, k.mdatum");

// The location of the record's first copy, for 850. The record's copies are found through the
// index on the record number; "+ 0" keeps the engine from walking the whole key index for the
// smallest key instead, once for every record.
const QString kFirstLocation =
    QStringLiteral("(select p.lhely from kpld p where p.sorszam=(select min(q.sorszam + 0) from "
                   "kpld q where q.id=k.id)) as first_lhely");

// What the copies give the records, gathered in one pass over the copies in record order
// instead of a look-up for every record: how many copies a record has in the export (HUNMARC:
// one exchange record each), and the location of its first copy.
struct CopiesOf {
    qint64 id = 0;
    int inExport = 0;
    QString firstLocation;
};

// The records' copies in record order, merged with the records as they are read in the same
// order.
class CopyMerge {
public:
    explicit CopyMerge(std::vector<CopiesOf> copies) : copies_(std::move(copies)) {}
    // The copies of the record `id`; the ids must be asked in increasing order.
    const CopiesOf &of(qint64 id) {
        while (next_ < copies_.size() && copies_[next_].id < id)
            ++next_;
        return next_ < copies_.size() && copies_[next_].id == id ? copies_[next_] : none_;
    }

private:
    std::vector<CopiesOf> copies_;
    size_t next_ = 0;
    CopiesOf none_;
};

// The authority list in memory: the names sorted, so that the first entry beginning with a
// name is found by a binary search instead of a LIKE over the whole table for each record.
class AuthorityIndex {
public:
    explicit AuthorityIndex(db::Database &db) {
        db.forEachRow(QStringLiteral("select id, szerzo, testuleti from szerzok"), {},
                      [&](const db::Row &r) {
                          entries_.push_back(
                              {r.text(QStringLiteral("szerzo")), r.toLongLong(QStringLiteral("id")),
                               r.text(QStringLiteral("testuleti")) == QLatin1String("i")});
                      });
        std::sort(entries_.begin(), entries_.end(),
                  [](const Entry &a, const Entry &b) { return a.name < b.name; });
    }

    // The lowest-keyed entry beginning with the name decides.
    bool corporate(const QString &name) {
        const auto known = cache_.constFind(name);
        if (known != cache_.constEnd()) return *known;
        auto it = std::lower_bound(entries_.begin(), entries_.end(), name,
                                   [](const Entry &e, const QString &n) { return e.name < n; });
        const Entry *first = nullptr;
        for (; it != entries_.end() && it->name.startsWith(name); ++it)
            if (!first || it->id < first->id) first = &*it;
        const bool result = first && first->corporate;
        cache_.insert(name, result);
        return result;
    }

private:
    struct Entry {
        QString name;
        qint64 id;
        bool corporate;
    };
    std::vector<Entry> entries_;
    QHash<QString, bool> cache_;
};

} // namespace

MarcExport::MarcExport(db::Database &db, Variant variant, QString workDir)
    : db_(db), variant_(variant), workDir_(std::move(workDir)) {}

QString MarcExport::fileName() const {
    return variant_ == Variant::AlephAv ? QStringLiteral("kodrix_av.mrc")
                                        : QStringLiteral("kodrix.mrc");
}

QString MarcExport::path() const {
    return QDir(workDir_).absoluteFilePath(fileName());
}

QString MarcExport::selection() const {
    switch (variant_) {
    case Variant::AlephBook:
        // Records with a copy of type "Könyv" that is not discarded. The copies are found
        // through the record number alone ("|| ''" keeps the engine from also reading the
        // index of every book copy, once for every record).
        return QStringLiteral("select k.* from konyv k where exists (select 1 from kpld c where "
                              "c.id=k.id and c.doktipus||''=:type and "
                              "coalesce(c.statusz,'')<>:discarded) order by k.id");
    case Variant::AlephAv:
        return QStringLiteral("select ") + kColumns + QStringLiteral(", ") + kFirstLocation +
               QStringLiteral(" from konyv k where k.doktipus=:type and k.ter like '%DVD%' "
                              "order by k.id");
    case Variant::AlephAudio:
        return QStringLiteral("select ") + kColumns + QStringLiteral(", ") + kFirstLocation +
               QStringLiteral(" from konyv k where k.doktipus=:type and k.ter like '%CD%' "
                              "and coalesce(k.isbn,'')<>'' order by k.id");
    case Variant::Hunmarc:
        // One record per copy numbered 200000 or above.
        return QStringLiteral("select k.* from kpld p join konyv k on k.id=p.id where "
                              "p.lszam>=:from and p.doktipus=:type order by p.id");
    }
    return {};
}

static db::Params selectionParams(Variant variant) {
    switch (variant) {
    case Variant::AlephBook:
        return {{"type", vocab::kBook}, {"discarded", vocab::kDiscarded}};
    case Variant::AlephAv:
        return {{"type", vocab::kAv}};
    case Variant::AlephAudio:
        return {{"type", vocab::kAudio}};
    case Variant::Hunmarc:
        return {{"type", vocab::kBook}, {"from", 200000}};
    }
    return {};
}

qint64 MarcExport::count() {
    QString sql = selection();
    // The same selection, counted.
    const qsizetype from = sql.indexOf(QLatin1String(" from konyv k"));
    const qsizetype join = sql.indexOf(QLatin1String(" from kpld p"));
    sql = QStringLiteral("select count(*)") + sql.mid(from >= 0 ? from : join);
    sql.truncate(sql.indexOf(QLatin1String(" order by")));
    return db_.scalar(sql, selectionParams(variant_)).toLongLong();
}

marc::Lookups MarcExport::loadLookups() {
    auto countries = std::make_shared<QHash<QString, QString>>();
    db_.forEachRow(QStringLiteral("select helyseg, orszag from irszam order by id"), {},
                   [&](const db::Row &r) {
                       const QString place = r.text(QStringLiteral("helyseg"));
                       if (!countries->contains(place))
                           countries->insert(place, r.text(QStringLiteral("orszag")));
                   });
    marc::Lookups lookups;
    lookups.country = [countries](const QString &place) { return countries->value(place); };
    if (variant_ != Variant::Hunmarc) {
        auto authorities = std::make_shared<AuthorityIndex>(db_);
        lookups.corporate = [authorities](const QString &name) {
            return authorities->corporate(name);
        };
    }
    return lookups;
}

namespace {

std::vector<CopiesOf> loadCopies(db::Database &db, Variant variant) {
    std::vector<CopiesOf> out;
    const auto add = [&](qint64 id) -> CopiesOf & {
        if (out.empty() || out.back().id != id) out.push_back({id, 0, {}});
        return out.back();
    };
    if (variant == Variant::Hunmarc) {
        db.forEachRow(QStringLiteral("select p.id from kpld p where p.lszam>=:from and "
                                     "p.doktipus=:type and p.id is not null order by p.id"),
                      selectionParams(variant),
                      [&](const db::Row &r) { ++add(r.value(0).toLongLong()).inExport; });
        return out;
    }
    // The book export: whether a book copy is not discarded, and where the copy with the
    // smallest key stands. The locations are few; each is kept once.
    QHash<QString, QString> locations;
    qint64 firstKey = 0;
    db.forEachRow(QStringLiteral("select id, sorszam, lhely, case when doktipus=:type and "
                                 "coalesce(statusz,'')<>:discarded then 1 else 0 end as book "
                                 "from kpld where id is not null order by id"),
                  selectionParams(variant), [&](const db::Row &r) {
                      const qint64 id = r.value(0).toLongLong();
                      const qint64 key = r.value(1).toLongLong();
                      const bool first = out.empty() || out.back().id != id;
                      CopiesOf &c = add(id);
                      if (first || key < firstKey) {
                          firstKey = key;
                          const QString location = r.value(2).toString().trimmed();
                          c.firstLocation = *locations.insert(location, location);
                      }
                      if (r.value(3).toInt() == 1) ++c.inExport;
                  });
    return out;
}

} // namespace

ExportOutcome MarcExport::run(const ExportProgress &progress, std::optional<qint64> known) {
    return runExport([&](ExportOutcome &out) {
        const qint64 total = known ? *known : count();
        const marc::Lookups lookups = loadLookups();
        ExportFile file(path());
        file.open();
        out.files = {path()};
        qint64 done = 0;
        if (progress && !progress(0, total)) throw ExportCancelled();
        // HUNMARC and the book export read every record once, in record order, with what their
        // copies give them from one pass over the copies; the video and audio exports take
        // their few records with the location of the first copy looked up in the statement.
        const bool merged = variant_ == Variant::Hunmarc || variant_ == Variant::AlephBook;
        CopyMerge copies(merged ? loadCopies(db_, variant_) : std::vector<CopiesOf>{});
        const QString sql = merged ? QStringLiteral("select ") + kColumns +
                                         QStringLiteral(" from konyv k order by k.id")
                                   : selection();
        CatalogueRowReader reader(Blanks::Trimmed);
        db_.forEachRow(
            sql, merged ? db::Params{} : selectionParams(variant_), [&](const db::Row &row) {
                int times = 1; // HUNMARC: the record once for each of its copies in the export
                QString firstLocation;
                if (merged) {
                    const CopiesOf &c = copies.of(row.value(0).toLongLong());
                    if (c.inExport == 0) return;
                    if (variant_ == Variant::Hunmarc) times = c.inExport;
                    firstLocation = c.firstLocation;
                }
                marc::CatalogueRecord r = reader.read(row);
                if (merged) r.firstLocation = firstLocation;
                done += times;
                bool write = true;
                if (variant_ == Variant::AlephBook) write = !r.isbn.isEmpty() && !r.kotes.isEmpty();
                // A record with nothing for 020 is left out of HUNMARC.
                if (variant_ == Variant::Hunmarc) write = marc::isbnField(r).has_value();
                if (write) {
                    const marc::Record record = marc::marcRecord(r, variant_, lookups);
                    if (variant_ == Variant::Hunmarc) {
                        const marc::iso2709::Written w = marc::iso2709::write(record);
                        // Records follow one another with nothing between them: a reader takes
                        // anything else for a damaged record.
                        for (int i = 0; i < times; ++i) {
                            file.write(w.bytes);
                            if (!w.cut.isEmpty())
                                out.shortened.append(QStringLiteral("%1 (%2)").arg(r.id).arg(
                                    w.cut.join(QStringLiteral(", "))));
                        }
                    } else {
                        file.write(marc::sequential::write(marc::systemNumber(r.id), record));
                    }
                    out.written += times;
                }
                if (progress && !progress(done, total)) throw ExportCancelled();
            });
        file.commit();
    });
}

} // namespace kodrix
