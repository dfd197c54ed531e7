/*
 * Builds the columns of the audit grids: each column has a caption, a function turning an AuditRow
 * into its text, an alignment and a width. The helpers make the plain text, inventory number and
 * suffix columns that both grids share.
 */
#include "audit_model.h"

#include "value_text.h"

namespace kodrix {

namespace {

constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// The member pointer is kept in the lambda and read for each row shown.
AuditModel::Column text(const char *caption, QString AuditRow::*member, int width) {
    return {
        QString::fromUtf8(caption), [member](const AuditRow &r) { return r.*member; }, {}, width};
}

AuditModel::Column inventoryNumber(int width) {
    // A row without an inventory number shows an empty cell.
    return {QStringLiteral("Lelt.szám"),
            [](const AuditRow &r) { return r.lszam ? QString::number(*r.lszam) : QString(); },
            kRight, width};
}

AuditModel::Column suffix(int width) {
    // The suffix is shown only above 0, so 0 leaves the cell empty.
    return {QStringLiteral("lszam2"),
            [](const AuditRow &r) { return r.lszam2 > 0 ? QString::number(r.lszam2) : QString(); },
            kRight, width};
}

} // namespace

std::vector<AuditModel::Column> auditListColumns() {
    // The record number and price are right aligned; a price of 0 or less leaves the cell empty.
    return {{QStringLiteral("Sorszám"),
             [](const AuditRow &r) { return QString::number(r.recordId); }, kRight, 60},
            text("Lelt. betű", &AuditRow::lbetu, 60),
            inventoryNumber(70),
            suffix(50),
            text("Szakj", &AuditRow::szakj, 70),
            text("Rakt.", &AuditRow::raktj, 70),
            text("Szerző", &AuditRow::szerzo, 170),
            text("Főcím", &AuditRow::fc, 260),
            {QStringLiteral("Ár"),
             [](const AuditRow &r) { return r.ar > 0 ? db::listAmountText(r.ar) : QString(); },
             kRight, 70},
            text("Státusz", &AuditRow::statusz, 90),
            text("Lelőhely", &AuditRow::lhely, 110),
            text("Kötet", &AuditRow::kotszam, 60),
            text("Dok. típus", &AuditRow::doktipus, 0)};
}

std::vector<AuditModel::Column> auditScanColumns() {
    return {text("Vonalkód", &AuditRow::vonalkod, 140), text("Lelt. betű", &AuditRow::lbetu, 70),
            inventoryNumber(80), suffix(0)};
}

} // namespace kodrix
