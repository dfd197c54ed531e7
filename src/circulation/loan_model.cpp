#include "loan_model.h"

#include "dates.h"

#include <QBrush>

namespace kodrix::circulation {

namespace {

const char *const kCaptions[] = {"Szerző",     "Cím",   "Kölcs. dátum", "Hossz.",     "Lejár dátum",
                                 "Lelt. szám", "Kötet", "Dok. típus",   "Könyvtáros", "Félretéve"};
constexpr int kColumns = int(std::size(kCaptions));

QString dateOf(const QDate &d) {
    return d.isValid() ? db::dateText(d) : QString();
}

} // namespace

LoanModel::LoanModel(const std::vector<Loan> &loans, const QDate &today, QObject *parent)
    : QAbstractTableModel(parent), loans_(loans), today_(today) {}

int LoanModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(loans_.size());
}

int LoanModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant LoanModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= int(loans_.size())) return {};
    const Loan &l = loans_[size_t(index.row())];
    if (role == Qt::ForegroundRole)
        return l.isOverdue(today_) ? QVariant(QBrush(Qt::red)) : QVariant();
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
    switch (index.column()) {
    case 0:
        return l.szerzo;
    case 1:
        return l.cim;
    case 2:
        return dateOf(l.kolcsdatum);
    case 3:
        return l.statusz;
    case 4:
        return dateOf(l.lejardatum);
    case 5:
        return l.lszam.isNull() ? QString() : l.lszam.toString();
    case 6:
        return l.kotet;
    case 7:
        return l.doktipus;
    case 8:
        return l.kvtaros;
    case 9:
        return l.elteve ? QStringLiteral("i") : QString();
    default:
        return {};
    }
}

QVariant LoanModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    if (section < 0 || section >= kColumns) return {};
    return QString::fromUtf8(kCaptions[section]);
}

void LoanModel::reload() {
    beginResetModel();
    endResetModel();
}

} // namespace kodrix::circulation
