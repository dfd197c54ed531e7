#include "loan_model.h"

#include "dates.h"

namespace kodrix::circulation {

namespace {

const QStringList kCaptions = {"Szerző",     "Cím",   "Kölcs. dátum", "Hossz.",     "Lejár dátum",
                               "Lelt. szám", "Kötet", "Dok. típus",   "Könyvtáros", "Félretéve"};

QString dateOf(const QDate &d) {
    return d.isValid() ? db::dateText(d) : QString();
}

QString cellOf(const Loan &l, int column) {
    switch (column) {
    case 0:
        return l.szerzo;
    case 1:
        return l.cim;
    case 2:
        return dateOf(l.kolcsdatum);
    case 3:
        return QString::number(l.statusz);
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

} // namespace

LoanModel::LoanModel(const QDate &today, QObject *parent)
    : TextGridModel(
          kCaptions, [this] { return int(loans_.size()); },
          [this](int row, int column) { return cellOf(loans_[size_t(row)], column); }, parent) {
    setMarked([this, today](int row) { return loans_[size_t(row)].isOverdue(today); });
}

void LoanModel::setLoans(std::vector<Loan> loans) {
    loans_ = std::move(loans);
    reload();
}

} // namespace kodrix::circulation
