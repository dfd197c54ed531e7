/*
 * Reads the label texts of copies and readers from the database, checks a job before printing and
 * keeps the dialog choices in labels.ini in the data folder. copyItems and readerItems build
 * LabelItem lists. checkedJob reports the items that unprintable lists and returns what printable
 * keeps. loadChoices and saveChoices use the same keys, with one group per sheet kind named by its
 * kSheetKinds index.
 */
#include "label_items.h"

#include "database.h"
#include "dialogs.h"
#include "shell_messages.h"
#include "value_text.h"

#include <QDir>
#include <QHash>
#include <algorithm>
#include <iterator>

namespace kodrix::labels {

namespace {

// Every text is trimmed, so padded column values print without the spaces.
QString text(const db::Row &row, const char *column) {
    return row.value(QLatin1String(column)).toString().trimmed();
}

QString file(const QString &dataDir) {
    return QDir(dataDir).filePath(QStringLiteral("labels.ini"));
}

// A kind not found in kSheetKinds maps to 0, the first sheet.
int sheetIndex(SheetKind kind) {
    for (size_t i = 0; i < std::size(kSheetKinds); ++i)
        if (kSheetKinds[i] == kind) return int(i);
    return 0;
}

} // namespace

std::vector<LabelItem> copyItems(db::Database &db, const std::vector<QVariant> &copyKeys) {
    // Read in batches of bound keys, then put in the order given.
    QHash<qint64, LabelItem> byKey;
    // Each query binds at most 200 keys, named k0 to k199 within its batch; for example, 450 keys
    // make queries of 200, 200 and 50 keys.
    constexpr size_t kBatch = 200;
    for (size_t from = 0; from < copyKeys.size(); from += kBatch) {
        const size_t to = std::min(copyKeys.size(), from + kBatch);
        QStringList marks;
        db::Params params;
        for (size_t i = from; i < to; ++i) {
            const QString name = QStringLiteral("k%1").arg(i - from);
            marks << QLatin1Char(':') + name;
            params.insert(name, copyKeys[i]);
        }
        const db::Rows rows = db.select(
            QStringLiteral("select p.sorszam, p.vonalkod, p.lbetu, p.lszam, p.lszam2, k.raktj "
                           "from kpld p left join konyv k on k.id = p.id where p.sorszam in (") +
                marks.join(QStringLiteral(", ")) + QStringLiteral(")"),
            params);
        for (const db::Row &row : rows) {
            LabelItem item;
            item.barcode = text(row, "vonalkod");
            item.shelfMark = text(row, "raktj");
            // lbetu and lszam are joined directly, then a slash and lszam2 are added when lszam2
            // is not empty; for example A, 12 and 3 give A12/3.
            item.inventoryNumber = text(row, "lbetu") + text(row, "lszam");
            if (!text(row, "lszam2").isEmpty())
                item.inventoryNumber += QLatin1Char('/') + text(row, "lszam2");
            // Rows are keyed by sorszam; the left join keeps copies that have no matching konyv
            // row.
            byKey.insert(row.toLongLong(QStringLiteral("sorszam")), item);
        }
    }
    std::vector<LabelItem> out;
    out.reserve(copyKeys.size());
    // The output follows the order of copyKeys, not the query order. Keys with no row are skipped,
    // and a key given twice yields its item twice.
    for (const QVariant &key : copyKeys) {
        const auto found = byKey.constFind(key.toLongLong());
        if (found != byKey.constEnd()) out.push_back(*found);
    }
    return out;
}

std::vector<LabelItem> readerItems(db::Database &db, const QVariant &readerId) {
    const auto row =
        db.selectFirst(QStringLiteral("select vonalkod, nev from olvaso where id = :id"),
                       {{QStringLiteral("id"), readerId}});
    // No such reader gives an empty list, which printLabels and checkedJob report as nothing to
    // print.
    if (!row) return {};
    LabelItem item;
    item.barcode = text(*row, "vonalkod");
    item.name = text(*row, "nev");
    return {item};
}

std::optional<LabelJob> checkedJob(const LabelJob &job, Dialogs &dialogs) {
    if (job.items.empty()) {
        dialogs.message(job.kind == LabelKind::ReaderCard ? msg::kNoLabelToPrint
                                                          : msg::kNoCopyForLabels);
        return std::nullopt;
    }
    const Unprintable left = unprintable(job);
    const QString sep = QStringLiteral(", ");
    if (job.kind == LabelKind::ReaderCard) {
        // For reader cards the messages carry no list of names; the encoding message shows the
        // barcode of the first item.
        if (!left.withoutBarcode.isEmpty()) dialogs.message(msg::kReaderCardWithoutBarcode);
        if (!left.notEncodable.isEmpty())
            dialogs.message(msg::kReaderBarcodeNotEncodable.arg(job.items.front().barcode));
    } else if (job.kind == LabelKind::Spine) {
        if (!left.withoutBarcode.isEmpty())
            dialogs.message(msg::kSpinesWithoutShelfMark.arg(left.withoutBarcode.join(sep)));
    } else {
        if (!left.withoutBarcode.isEmpty())
            dialogs.message(msg::kLabelsWithoutBarcode.arg(left.withoutBarcode.join(sep)));
        if (!left.notEncodable.isEmpty())
            dialogs.message(msg::kLabelsNotEncodable.arg(left.notEncodable.join(sep)));
    }
    LabelJob kept = printable(job);
    if (kept.items.empty()) {
        // When no reader card is left, a barcode message above has already been given, so no
        // further message is added.
        if (job.kind != LabelKind::ReaderCard) dialogs.message(msg::kNoLabelToPrint);
        return std::nullopt;
    }
    return kept;
}

Choices loadChoices(const QString &dataDir) {
    QSettings s(file(dataDir), QSettings::IniFormat);
    Choices c;
    // A stored sheet index out of range is clamped to the list; for example -2 gives 0.
    const int sheet = s.value(QStringLiteral("sheet"), 0).toInt();
    c.sheet = kSheetKinds[size_t(std::clamp(sheet, 0, int(std::size(kSheetKinds)) - 1))];
    c.spine = s.value(QStringLiteral("spine"), false).toBool();
    // Stored positions below 1 become 1.
    c.firstFree = std::max(1, s.value(QStringLiteral("firstFree"), 1).toInt());
    c.firstFreeCard = std::max(1, s.value(QStringLiteral("firstFreeCard"), 1).toInt());
    c.symbology =
        s.value(QStringLiteral("code"), QStringLiteral("128")).toString() == QStringLiteral("39")
            ? report::Symbology::Code39
            : report::Symbology::Code128;
    // Each sheet starts from its defaults, so a missing group or key keeps the default value. The
    // result has one margin set for each kSheetKinds entry.
    for (SheetKind kind : kSheetKinds) {
        Margins m = defaultMargins(kind);
        s.beginGroup(QStringLiteral("sheet%1").arg(sheetIndex(kind)));
        m.top = s.value(QStringLiteral("top"), m.top).toDouble();
        m.bottom = s.value(QStringLiteral("bottom"), m.bottom).toDouble();
        m.left = s.value(QStringLiteral("left"), m.left).toDouble();
        m.right = s.value(QStringLiteral("right"), m.right).toDouble();
        m.columnGap = s.value(QStringLiteral("columnGap"), m.columnGap).toDouble();
        m.rowGap = s.value(QStringLiteral("rowGap"), m.rowGap).toDouble();
        s.endGroup();
        c.margins.push_back(m);
    }
    return c;
}

void saveChoices(const QString &dataDir, const Choices &c) {
    QSettings s(file(dataDir), QSettings::IniFormat);
    s.setValue(QStringLiteral("sheet"), sheetIndex(c.sheet));
    s.setValue(QStringLiteral("spine"), c.spine);
    s.setValue(QStringLiteral("firstFree"), c.firstFree);
    s.setValue(QStringLiteral("firstFreeCard"), c.firstFreeCard);
    s.setValue(QStringLiteral("code"), c.symbology == report::Symbology::Code39
                                           ? QStringLiteral("39")
                                           : QStringLiteral("128"));
    // At most one group is written per kSheetKinds entry, named by position, matching the names
    // sheetIndex gives in loadChoices.
    for (size_t i = 0; i < c.margins.size() && i < std::size(kSheetKinds); ++i) {
        const Margins &m = c.margins[i];
        s.beginGroup(QStringLiteral("sheet%1").arg(i));
        s.setValue(QStringLiteral("top"), m.top);
        s.setValue(QStringLiteral("bottom"), m.bottom);
        s.setValue(QStringLiteral("left"), m.left);
        s.setValue(QStringLiteral("right"), m.right);
        s.setValue(QStringLiteral("columnGap"), m.columnGap);
        s.setValue(QStringLiteral("rowGap"), m.rowGap);
        s.endGroup();
    }
    // sync writes the file now rather than when s is destroyed.
    s.sync();
}

} // namespace kodrix::labels
