#pragma once

#include "band_report.h"

#include <QList>

class QAbstractItemModel;

namespace kodrix::report {

struct GridPrint {
    QString title; // printed above the grid on the first page; also the document name
    Orientation orientation = Orientation::Portrait;
    double pointSize = 8;
    QList<int> columns; // the model columns to print, in order; empty: every column
};

// A grid as a report: its captions as a header row repeated on every page, one framed row per
// model row, columns as wide as their longest text and narrowed together (their texts wrap)
// when they do not fit the page.
BandReport gridReport(const QAbstractItemModel &model, const GridPrint &options);

} // namespace kodrix::report
