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

// The location of the record's first copy, for 850. The record's copies are found through the
// index on the record number; "+ 0" keeps the engine from walking the whole key index for the
// smallest key instead, once for every record.
const QString kFirstLocation =
    QStringLiteral("(select p.lhely from kpld p where p.sorszam=(select min(q.sorszam + 0) from "
                   "kpld q where q.id=k.id)) as first_lhely");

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
        return QStringLiteral("select k.*, ") + kFirstLocation +
               QStringLiteral(" from konyv k where exists (select 1 from kpld c where c.id=k.id "
                              "and c.doktipus||''=:type and coalesce(c.statusz,'')<>:discarded) "
                              "order by k.id");
    case Variant::AlephAv:
        return QStringLiteral("select k.*, ") + kFirstLocation +
               QStringLiteral(" from konyv k where k.doktipus=:type and k.ter like '%DVD%' "
                              "order by k.id");
    case Variant::AlephAudio:
        return QStringLiteral("select k.*, ") + kFirstLocation +
               QStringLiteral(" from konyv k where k.doktipus=:type and k.ter like '%CD%' "
                              "and coalesce(k.isbn,'')<>'' order by k.id");
    case Variant::Hunmarc:
        // One record per copy numbered 200000 or above, in record order: the copies are read
        // along their index on the record number, so nothing is sorted.
        return QStringLiteral("select k.*, p.lszam as copy_lszam from kpld p join konyv k on "
                              "k.id=p.id where p.lszam>=:from and p.doktipus=:type "
                              "order by p.id");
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

ExportOutcome MarcExport::run(const ExportProgress &progress, std::optional<qint64> known) {
    return runExport([&](ExportOutcome &out) {
        const qint64 total = known ? *known : count();
        const marc::Lookups lookups = loadLookups();
        ExportFile file(path());
        file.open();
        out.files = {path()};
        qint64 done = 0;
        if (progress && !progress(0, total)) throw ExportCancelled();
        db_.forEachRow(selection(), selectionParams(variant_), [&](const db::Row &row) {
            const marc::CatalogueRecord r = catalogueRow(row, Blanks::Trimmed);
            ++done;
            bool write = true;
            if (variant_ == Variant::AlephBook) write = !r.isbn.isEmpty() && !r.kotes.isEmpty();
            const marc::Record record = marc::marcRecord(r, variant_, lookups);
            if (variant_ == Variant::Hunmarc) {
                // A record with nothing for 020 is left out.
                write = marc::isbnField(r).has_value();
                if (write) {
                    const marc::iso2709::Written w = marc::iso2709::write(record);
                    // Records follow one another with nothing between them: a reader takes
                    // anything else for a damaged record.
                    file.write(w.bytes);
                    if (!w.cut.isEmpty())
                        out.shortened.append(QStringLiteral("%1 (%2)").arg(r.id).arg(
                            w.cut.join(QStringLiteral(", "))));
                }
            } else if (write) {
                file.write(marc::sequential::write(marc::systemNumber(r.id), record));
            }
            if (write) ++out.written;
            if (progress && !progress(done, total)) throw ExportCancelled();
        });
        file.commit();
    });
}

} // namespace kodrix
