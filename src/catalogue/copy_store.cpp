/*
 * Reads and writes the kpld rows holding a record's copies, under rules set by document type:
 * audio documents get their own set, every other type the defaults of Rules. save runs its checks
 * in a fixed order and asks through Dialogs where a check may be overridden, then stamps the
 * librarian and date and inserts or modifies the row. Barcode lookups, inventory number handout,
 * duplication and removal each go straight to the table.
 */
#include "copy_store.h"

#include "catalogue_messages.h"
#include "dialogs.h"
#include "editable_table.h"
#include "schema.h"
#include "vocabulary.h"

namespace kodrix {

namespace {
const QString kKpld = QStringLiteral("kpld");
QString text(const Record &r, const char *c) {
    return r.value(QLatin1String(c)).toString();
}
} // namespace

// Only the audio type leaves the defaults: its copies need a number and a price, numbering counts
// discarded copies, no discard warning or new-copy defaults apply, and the barcode question names
// no record.
CopyStore::Rules CopyStore::rulesFor(const QString &documentType) {
    Rules r;
    if (documentType != vocab::kAudio) return r;
    r.numberRequired = true;
    r.priceOnEveryCopy = true;
    r.countDiscarded = true;
    r.discardWarning = false;
    r.newCopyDefaults = false;
    r.audioForm = true;
    r.barcodeNamesRecord = false;
    return r;
}

CopyStore::CopyStore(db::Database &db, const db::Clock &clock, const QString &documentType,
                     const QString &librarian)
    : db_(db), clock_(clock), type_(documentType), librarian_(librarian),
      rules_(rulesFor(documentType)) {}

// Copies come in sorszam order, the order CopyCursor steps through.
std::vector<Record> CopyStore::copiesOf(const QVariant &recordId) {
    return toRecords(db_.select(QStringLiteral("select * from kpld where id=:id order by sorszam;"),
                                {{QStringLiteral("id"), recordId}}));
}

Record CopyStore::newCopy(const QVariant &recordId, const QString &owner) {
    Record c = db::emptyRow(kKpld);
    c.insert(QStringLiteral("id"), recordId);
    // Without the defaults a new copy carries only its record id; with them, beszdatum gets the
    // first four characters of today's date text and tulaj the given owner.
    if (!rules_.newCopyDefaults) return c;
    c.insert(QStringLiteral("beszdatum"), db::dateText(clock_.today()).left(4));
    c.insert(QStringLiteral("tulaj"), owner);
    return c;
}

// Joins lbetu and lszam and adds lszam2 after a slash when present: "A", "123", "4" give "A123/4".
QString CopyStore::inventoryNumberText(const Record &copy) {
    QString t = text(copy, "lbetu") + text(copy, "lszam");
    if (!text(copy, "lszam2").isEmpty()) t += QLatin1Char('/') + text(copy, "lszam2");
    return t;
}

std::optional<Record> CopyStore::otherCopyWithBarcode(const QString &barcode,
                                                      const QVariant &ownKey) {
    if (barcode.isEmpty()) return std::nullopt;
    // Every other copy counts, the record's own other copies too: two copies with one barcode
    // cannot be told apart at the lending desk.
    const auto row =
        db_.selectFirst(QStringLiteral("Select * from kpld where vonalkod=:v and sorszam<>:s;"),
                        {{QStringLiteral("v"), barcode},
                         {QStringLiteral("s"), ownKey.isNull() ? QVariant(-1) : ownKey}});
    if (!row) return std::nullopt;
    return toRecord(*row);
}

std::optional<QString> CopyStore::barcodeUsedElsewhere(const QString &barcode,
                                                       const QVariant &ownKey) {
    const auto other = otherCopyWithBarcode(barcode, ownKey);
    if (!other) return std::nullopt;
    return inventoryNumberText(*other);
}

CopyStore::SaveResult CopyStore::save(Record &copy, bool isNew, const QVariant &recordPrice,
                                      const QString &libraryCode, Dialogs &dialogs) {
    const QVariant number = copy.value(QStringLiteral("lszam"));
    const QVariant recordId = copy.value(QStringLiteral("id"));
    // A null or empty record price counts as no price.
    const bool noPrice = recordPrice.isNull() || recordPrice.toString().isEmpty();
    // Checks run in order: required number, required price, missing or reused number, barcode,
    // then the price of library-owned copies; the first refusal returns with nothing written.
    if ((number.isNull() || number.toString().isEmpty()) && rules_.numberRequired) {
        dialogs.message(msg::kInventoryNumberRequired);
        return SaveResult::Cancelled;
    }
    if (noPrice && rules_.priceOnEveryCopy) {
        dialogs.message(msg::kPriceRequired);
        return SaveResult::NeedsPrice;
    }
    if (number.isNull() || number.toString().isEmpty()) {
        if (dialogs.ask(msg::kNoInventoryNumberQuestion) != Dialogs::Answer::Yes)
            return SaveResult::Cancelled;
    } else {
        const db::Rows same = db_.select(
            QStringLiteral("Select id,doktipus,lszam from kpld where lszam=:l and doktipus=:t;"),
            {{QStringLiteral("l"), number}, {QStringLiteral("t"), type_}});
        // Rows of the same record do not count, so copies of one record may share a number without
        // a question.
        const bool usedElsewhere = std::any_of(same.begin(), same.end(), [&](const db::Row &r) {
            return r.value(QStringLiteral("id")) != recordId;
        });
        if (usedElsewhere &&
            dialogs.ask(msg::kInventoryNumberInUseQuestion) != Dialogs::Answer::Yes)
            return SaveResult::Cancelled;
    }
    // A new copy is checked against every copy with the barcode; a saved one leaves out its own
    // row by sorszam.
    const auto other = otherCopyWithBarcode(
        text(copy, "vonalkod"), isNew ? QVariant() : copy.value(QStringLiteral("sorszam")));
    const QString barcodeQuestion =
        !rules_.barcodeNamesRecord
            ? msg::kBarcodeExistsQuestion
            : msg::kBarcodeInUseQuestion.arg(other ? other->value(QStringLiteral("id")).toString()
                                                   : QString());
    if (other && dialogs.ask(barcodeQuestion) != Dialogs::Answer::Yes) return SaveResult::Cancelled;
    Record row = copy;
    if (isNew) {
        row.insert(QStringLiteral("kvtaros1"), librarian_);
        row.insert(QStringLiteral("rdatum"), clock_.today());
        row.insert(QStringLiteral("doktipus"), type_);
    } else {
        row.insert(QStringLiteral("kvtaros2"), librarian_);
        row.insert(QStringLiteral("mdatum"), clock_.today());
    }
    // A library-owned copy without a record price is refused after stamping but before writing,
    // and copy keeps its unstamped values since only row was stamped.
    if (noPrice && text(row, "tulaj") == libraryCode) {
        dialogs.message(msg::kNeedsPrice);
        return SaveResult::NeedsPrice;
    }
    db::EditableTable kpld(db_, kKpld);
    if (isNew) {
        // The sorszam is taken only at insert time, and copy receives the stamped row with it
        // afterwards.
        row.insert(QStringLiteral("sorszam"), db_.nextId(kKpld, QStringLiteral("sorszam")));
        kpld.insert(row);
    } else {
        kpld.modify(row);
    }
    copy = row;
    return SaveResult::Saved;
}

qint64 CopyStore::nextInventoryNumber(const QString &prefix, const QString &libraryCode) {
    // A copy without a lending status is not discarded: it counts (coalesce), so its number
    // is not handed out again.
    QString where =
        rules_.countDiscarded
            ? QStringLiteral("doktipus=:t and tulaj=:k")
            : QStringLiteral("doktipus=:t and tulaj=:k and coalesce(statusz,'')<>'Selejtezve'");
    // A blank prefix numbers across every lbetu; a given one is trimmed and limits the search to
    // copies with that lbetu.
    db::Params p = {{QStringLiteral("t"), type_}, {QStringLiteral("k"), libraryCode}};
    const QString trimmed = prefix.trimmed();
    if (!trimmed.isEmpty()) {
        where += QStringLiteral(" and lbetu=:b");
        p.insert(QStringLiteral("b"), trimmed);
    }
    return db_.nextIdWhere(kKpld, QStringLiteral("lszam"), where, p);
}

Record CopyStore::duplicate(const Record &copy) {
    Record d = db::emptyRow(kKpld);
    // Only these columns are copied, and only when non-empty; vonalkod and the rest keep what
    // db::emptyRow gives.
    for (const char *c : {"lbetu", "lszam", "lhely", "kat", "statusz", "beszhely", "beszmod",
                          "gynyt", "beszdatum", "alldatum", "tulaj"}) {
        const QVariant v = copy.value(QLatin1String(c));
        if (!v.isNull() && !v.toString().isEmpty()) d.insert(QLatin1String(c), v);
    }
    bool ok = false;
    // A numeric non-negative kotszam is incremented, "3" giving "4"; otherwise the column stays as
    // emptyRow gives it.
    const int volume = text(copy, "kotszam").trimmed().toInt(&ok);
    if (ok && volume >= 0) d.insert(QStringLiteral("kotszam"), QString::number(volume + 1));
    d.insert(QStringLiteral("kvtaros1"), librarian_);
    d.insert(QStringLiteral("rdatum"), clock_.today());
    d.insert(QStringLiteral("doktipus"), type_);
    d.insert(QStringLiteral("id"), copy.value(QStringLiteral("id")));
    d.insert(QStringLiteral("sorszam"), db_.nextId(kKpld, QStringLiteral("sorszam")));
    // The duplicate is inserted at once under a new sorszam, and the returned row carries that
    // key.
    db::EditableTable(db_, kKpld).insert(d);
    return d;
}

bool CopyStore::remove(const Record &copy, Dialogs &dialogs) {
    // The warning comes before the confirmation; a declined confirmation deletes nothing.
    if (rules_.discardWarning) dialogs.message(msg::kDiscardThroughList);
    if (!dialogs.confirmDelete()) return false;
    db::EditableTable(db_, kKpld).remove(copy.value(QStringLiteral("sorszam")));
    return true;
}

QString CopyStore::categoryForLocation(const QString &location, const QString &current) {
    // A location starting with "Gyerek" gives "Ifjúsági", one starting with "Helyism" or
    // "Helytört" gives "Helyismeret"; any other keeps the current category.
    if (location.left(6) == QLatin1String("Gyerek")) return QStringLiteral("Ifjúsági");
    if (location.startsWith(QLatin1String("Helyism")) ||
        location.startsWith(QStringLiteral("Helytört")))
        return QStringLiteral("Helyismeret");
    return current;
}

} // namespace kodrix
