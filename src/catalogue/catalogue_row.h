#pragma once

#include <QDate>
#include <QString>
#include <vector>

namespace kodrix {

namespace db {
class Row;
}

// A catalogue record (a konyv row) as the exports read it: the columns they write, the price as
// text (empty for none or 0), and the location of the record's first copy when the selection
// brings it (first_lhely).
struct CatalogueRow {
    qint64 id = 0;
    QString doktipus, szakj, raktj, szerzo, kiegadat, fc, ac, pc, pac, szerad, kiadjel, kiadas,
        kiadev, nyomda, ter, sc1, issn, sc2, sorszam, megj, tartmeg, isbn, kotes, ar, pnem, tmt,
        kotet, eto, tft, tszo, nyelv, mt, utalo, kvtaros2;
    QDate rdatum, mdatum;
    QString firstLocation;
};

// The texts as stored, or without their surrounding blanks.
enum class Blanks { Kept, Trimmed };
CatalogueRow catalogueRow(const db::Row &row, Blanks blanks);

// Reads the rows of one select as catalogueRow() does, finding each column by its name once,
// in the first row, instead of in every row. A column the select lacks reads as empty.
class CatalogueRowReader {
public:
    explicit CatalogueRowReader(Blanks blanks) : blanks_(blanks) {}
    CatalogueRow read(const db::Row &row);

private:
    Blanks blanks_;
    bool found_ = false;
    std::vector<int> at_; // the columns' places in the row, -1 for none
};

} // namespace kodrix
