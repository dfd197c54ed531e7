#pragma once

#include "marc_record.h"

#include <QByteArray>
#include <QStringList>

namespace kodrix::marc {

// One record as read from an exchange file.
struct ReadRecord {
    QByteArray leader;
    QList<Field> fields;
    QStringList skipped;  // what could not be read, in Hungarian; empty for a sound record
    bool unicode = false; // leader/09 "a": the data is UTF-8, else MARC-8

    // The first field with the tag, when there is one.
    const Field *field(const QString &tag) const;
};

// Reads every record of an ISO 2709 file as real systems write it: a byte-order mark, line
// breaks or other bytes between records and trailing garbage are passed over; a damaged
// directory, a length that is not a number, a missing terminator or a record cut short keeps
// what can be read and says what was skipped. Texts are converted to Unicode: UTF-8 when
// leader/09 is "a", MARC-8 otherwise.
QList<ReadRecord> readIso2709(const QByteArray &bytes);

// MARC-8 (ASCII with the ANSEL extended Latin set, combining marks written before their base
// letter, and the escape sequences for Greek symbols, subscripts, superscripts and basic
// Cyrillic) as Unicode in composed form (NFC). A mark with nothing to combine with is
// dropped; `dropped` (when given) counts what could not be converted.
QString fromMarc8(const QByteArray &bytes, int *dropped = nullptr);

} // namespace kodrix::marc
