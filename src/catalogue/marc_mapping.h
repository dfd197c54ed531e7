#pragma once

#include "catalogue_row.h"
#include "marc_record.h"

#include <QDate>
#include <QStringList>
#include <functional>
#include <optional>

namespace kodrix::marc {

// A catalogue record as the MARC exports read it, its texts trimmed.
using CatalogueRecord = CatalogueRow;

// The four exports: three in the sequential layout, one as ISO 2709 exchange records.
enum class Variant { AlephBook, AlephAv, AlephAudio, Hunmarc };

// What the mapping reads from the library's lists.
struct Lookups {
    // The country code (orszag) of a place of publication in the postcode list; empty when the
    // place is not there.
    std::function<QString(const QString &place)> country;
    // The authority list marks the name (or the first name beginning with it) as corporate.
    std::function<bool(const QString &name)> corporate;
};

// "000" + the id, padded with zeros to at least 6 characters: 7 gives 000007.
QString systemNumber(qint64 id);
// 001: "BA1" + the system number; for ISO 2709 "BA1" + the id padded to 6 digits.
QString controlNumber(qint64 id, Variant variant);
// 005: the date of the last change, yyyymmdd + "120000.0".
QString changeDate(const QDate &rdatum, const QDate &mdatum);
// 008: the forty positions.
QString fixedData(const CatalogueRecord &r, const Lookups &lookups);
// The language codes of 008 (three blanks for none or an unknown language) and of 041 ("hun"
// for a language not in the table).
QString languageCode008(const QString &nyelv);
QString languageCode041(const QString &nyelv);
// 008/33: the literary form from the UDC numbers.
QChar literaryForm(const QString &eto);

// The fields of one group; none when there is nothing to write.
std::optional<Field> isbnField(const CatalogueRecord &r);             // 020
Field languageField(const CatalogueRecord &r, Variant variant);       // 041
QList<Field> udcFields(const QString &eto);                           // 080
QList<Field> headingFields(const CatalogueRecord &r, Variant variant, // 100/110/130
                           const Lookups &lookups);
std::optional<Field> titleField(const CatalogueRecord &r);                        // 245
std::optional<Field> publicationField(const CatalogueRecord &r, Variant variant); // 260
QList<Field> extentFields(const QString &ter, Variant variant);                   // 300, 306
std::optional<Field> seriesField(const CatalogueRecord &r, Variant variant);      // 440
QList<Field> subjectPersonFields(const QString &tmt, Variant variant);            // 600
QList<Field> subjectFields(const QString &tszo, Variant variant);                 // 650, 695
QList<Field> placeSubjectFields(const QString &tmt);                              // 651
QList<Field> addedPersonFields(const QString &tft);                               // 700
QList<Field> addedTitleFields(const QString &tartmeg, Variant variant);           // 740, 505

// What the notes text gives: the uniform title (240), the general notes (500), the language
// notes (546, video and audio) and the title after "Tart." (740).
struct Notes {
    QString uniformTitle;
    QStringList notes;
    QStringList languageNotes;
    QString contentsTitle;
};
Notes splitNotes(const QString &megj, Variant variant);

LeaderValues leaderValues(const CatalogueRecord &r);

// The whole record for an export.
Record marcRecord(const CatalogueRecord &r, Variant variant, const Lookups &lookups);

} // namespace kodrix::marc
