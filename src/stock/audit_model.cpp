#include "audit_model.h"

#include "number_text.h"

namespace kodrix {

namespace {

// A column of an audit grid: a text of the row shown as it is, or a number written by its
// function and aligned right.
struct Column {
    QString AuditRow::*text = nullptr;
    QString (*number)(const AuditRow &r) = nullptr;
};

QString recordText(const AuditRow &r) {
    return QString::number(r.recordId);
}
QString numberText(const AuditRow &r) {
    return r.lszam ? QString::number(*r.lszam) : QString();
}
QString suffixText(const AuditRow &r) {
    return r.lszam2 > 0 ? QString::number(r.lszam2) : QString();
}
QString priceText(const AuditRow &r) {
    return r.ar > 0 ? generalNumber(r.ar) : QString();
}

const Column &columnAt(AuditModel::Columns columns, int column) {
    static const Column list[] = {{nullptr, recordText}, {&AuditRow::lbetu}, {nullptr, numberText},
                                  {nullptr, suffixText}, {&AuditRow::szakj}, {&AuditRow::raktj},
                                  {&AuditRow::szerzo},   {&AuditRow::fc},    {nullptr, priceText},
                                  {&AuditRow::statusz},  {&AuditRow::lhely}, {&AuditRow::kotszam},
                                  {&AuditRow::doktipus}};
    static const Column scans[] = {
        {&AuditRow::vonalkod}, {&AuditRow::lbetu}, {nullptr, numberText}, {nullptr, suffixText}};
    return columns == AuditModel::Columns::List ? list[column] : scans[column];
}

} // namespace

AuditModel::AuditModel(Columns columns, QObject *parent)
    : TextGridModel(
          captions(columns), [this] { return int(list_.rows.size()); },
          [this, columns](int row, int column) {
              const Column &c = columnAt(columns, column);
              const AuditRow &r = list_.rows[size_t(row)];
              return c.number ? c.number(r) : r.*c.text;
          },
          parent) {
    setAlignment([columns](int column) {
        return columnAt(columns, column).number ? Qt::AlignRight | Qt::AlignVCenter
                                                : Qt::Alignment();
    });
}

const QStringList &AuditModel::captions(Columns columns) {
    static const QStringList list = {"Sorszám",  "Lelt. betű", "Lelt.szám", "lszam2", "Szakj",
                                     "Rakt.",    "Szerző",     "Főcím",     "Ár",     "Státusz",
                                     "Lelőhely", "Kötet",      "Dok. típus"};
    static const QStringList scans = {"Vonalkód", "Lelt. betű", "Lelt.szám", "lszam2"};
    return columns == Columns::List ? list : scans;
}

void AuditModel::setList(AuditList list) {
    beginResetModel();
    list_ = std::move(list);
    endResetModel();
}

} // namespace kodrix
