#pragma once

#include "band_report.h"

#include <QDate>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <vector>

namespace kodrix {

// The items of a discard list as the grid holds them: column name (lower case) to value.
using DiscardItems = std::vector<QVariantMap>;

// The inventory number of an item or copy as the lists print it: prefix, number, "/" suffix.
QString discardInventoryNumber(const QString &prefix, const QVariant &number,
                               const QVariant &suffix);

// The lines of the text file of a discard list: a heading with the list number and the
// document type, a caption line, then one numbered line per item.
QStringList discardTextLines(const DiscardItems &items, const QString &listNumber,
                             const QString &documentType);

// What heads and closes the printed list.
struct DiscardPrintHeading {
    QString libraryName;
    QString place;
    QString listNumber;
    QDate today;
};

// The printed discard list: landscape, the library and the list number on the first page, the
// captions and the page number on every page, one band per item, the totals with the
// non-fiction and fiction counts, the place and date and a line for the signature.
report::BandReport discardPrintout(const DiscardItems &items, const DiscardPrintHeading &heading,
                                   const std::function<void(int)> &progress = {});

} // namespace kodrix
