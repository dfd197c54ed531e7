#pragma once

#include "copy_text.h"
#include "database.h"

#include <QStringList>

namespace kodrix {

// One copy of the accession list with the fields its line is built from.
struct AccessionEntry : db::CopyText {
    QString kiadas, kiadev, ter, kotes;
    double ar = 0;
    QString pnem;
    qint64 lszam = 0, lszam2 = 0;

    static AccessionEntry fromRow(const db::Row &row);
};

// The line of a copy in the accession list: its parts left to right, each part with an empty
// field (or a number not above 0) left out.
QString accessionLine(const AccessionEntry &entry);

// The yearly accession list ("Gyarapodási jegyzék") and its counts. Reads only.
class AccessionList {
public:
    static inline const QString kFileName = QStringLiteral("Gyarapodási-jegyzék.txt");
    static inline const QString kHeading = QStringLiteral("Gyarapodási jegyzék");

    struct Result {
        QStringList lines;
        qint64 count = 0;
        double value = 0;     // the prices above 0
        QString lastCurrency; // pnem of the last listed copy
    };
    struct Counts {
        qint64 nonFiction = 0;
        qint64 fiction = 0;
        qint64 total = 0;
    };

    explicit AccessionList(db::Database &db);

    // The copies acquired in the year, of every document type.
    Result list(int year);
    // Non-fiction: the record's subject notation sorts after "0"; the rest is fiction.
    Counts counts(int year);

    static QString countText(qint64 count);
    static QString valueText(const Result &result);

    // Writes the list's text into the working folder in Windows-1250, whole; false with the
    // reason when it cannot.
    static bool save(const QString &workDir, const QString &text, QString *error = nullptr);

private:
    db::Database &db_;
};

} // namespace kodrix
