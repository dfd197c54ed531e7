#pragma once

#include "band_report.h"
#include "library_settings.h"
#include "loan_record.h"

#include <optional>
#include <vector>

namespace kodrix::circulation {

// The library as the loan receipt names it, from the settings row.
struct ReceiptHeading {
    QString libraryName;
    QString settlement;
    QString address;
    QString phone;
};
// The heading of the settings row's library: its name cut to 90 characters, the settlement,
// the street address (the older cim column before kvtcim) and the phone.
ReceiptHeading receiptHeading(const LibraryAddress &library);

// The reader the receipt is for: his key (empty for no stored reader), name and barcode.
struct ReceiptReader {
    QString number;
    QString name;
    QString barcode;
};

class ShownReader;
// The shown reader as the receipt names him.
ReceiptReader receiptReader(const ShownReader &reader);

// A late fee paid at the desk, and the day.
struct ReceiptPayment {
    double amount = 0;
    QDate day;
};

// The loan receipt: the library, the reader, each loan's title (cut to 34 characters) and
// due date, the late fee paid (when one was), and the line the reader signs.
QStringList receiptLines(const ReceiptHeading &heading, const ReceiptReader &reader,
                         const std::vector<Loan> &loans,
                         const std::optional<ReceiptPayment> &paid = std::nullopt);
// The receipt as printed: "Kölcsönzési szelvény", the lines in 10 points.
report::BandReport receiptReport(const QStringList &lines);

} // namespace kodrix::circulation
