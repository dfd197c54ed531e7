#include "audit_model.h"

#include "number_text.h"

namespace kodrix {

AuditModel::AuditModel(Columns columns, QObject *parent)
    : QAbstractTableModel(parent), columns_(columns) {}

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

int AuditModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(list_.rows.size());
}

int AuditModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(captions(columns_).size());
}

namespace {

enum class Field {
    Record,
    Prefix,
    Number,
    Suffix,
    Subject,
    Shelf,
    Author,
    Title,
    Price,
    Status,
    Place,
    Volume,
    Type,
    Barcode
};

Field fieldAt(AuditModel::Columns columns, int column) {
    static const Field list[] = {Field::Record,  Field::Prefix, Field::Number, Field::Suffix,
                                 Field::Subject, Field::Shelf,  Field::Author, Field::Title,
                                 Field::Price,   Field::Status, Field::Place,  Field::Volume,
                                 Field::Type};
    static const Field scans[] = {Field::Barcode, Field::Prefix, Field::Number, Field::Suffix};
    return columns == AuditModel::Columns::List ? list[column] : scans[column];
}

} // namespace

QVariant AuditModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= int(list_.rows.size()) ||
        index.column() >= columnCount())
        return {};
    const AuditRow &r = list_.rows[size_t(index.row())];
    const Field field = fieldAt(columns_, index.column());
    if (role == Qt::TextAlignmentRole) {
        const bool number = field == Field::Record || field == Field::Number ||
                            field == Field::Suffix || field == Field::Price;
        return number ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    }
    if (role != Qt::DisplayRole) return {};
    switch (field) {
    case Field::Record:
        return QString::number(r.recordId);
    case Field::Prefix:
        return r.lbetu;
    case Field::Number:
        return r.lszam ? QString::number(*r.lszam) : QString();
    case Field::Suffix:
        return r.lszam2 > 0 ? QString::number(r.lszam2) : QString();
    case Field::Subject:
        return r.szakj;
    case Field::Shelf:
        return r.raktj;
    case Field::Author:
        return r.szerzo;
    case Field::Title:
        return r.fc;
    case Field::Price:
        return r.ar > 0 ? generalNumber(r.ar) : QString();
    case Field::Status:
        return r.statusz;
    case Field::Place:
        return r.lhely;
    case Field::Volume:
        return r.kotszam;
    case Field::Type:
        return r.doktipus;
    case Field::Barcode:
        return r.vonalkod;
    }
    return {};
}

QVariant AuditModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return captions(columns_).value(section);
}

} // namespace kodrix
