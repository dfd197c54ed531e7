#pragma once

#include "marc_reader.h"

namespace kodrix::marc {

// The description fields a HUNMARC record fills, by their konyv columns.
struct Description {
    QString isbn, kotes, ar, issn, nyelv, tszo, eto, szerzo, fc, pc, ac, pac, szerad, tartmeg,
        kiegadat, kiadjel, kiadas, kiadev, nyomda, ter, sc1, sorszam, megj, tmt, tft, mt, kotet;
};

// Fills the description from a record's fields in directory order, as HUNMARC puts them:
// repeated fields append (notes after ". - ", UDC numbers and entries after "#"); what the
// record does not have stays as it was. 741 is ignored.
Description importDescription(const ReadRecord &record, Description shown);

// What a record is called in the chooser of a file with several records: its title and its
// author.
QString recordTitle(const ReadRecord &record);
QString recordAuthor(const ReadRecord &record);
// The chooser's lines: "<number>. <title>", and " / <author>" when there is one.
QStringList chooserItems(const QList<ReadRecord> &records);

} // namespace kodrix::marc
