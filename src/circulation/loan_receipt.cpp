/*
 * Builds the loan receipt in three steps. receiptHeading and receiptReader gather the library and
 * the reader into plain values. receiptLines lays these out with the loans as text lines.
 * receiptReport wraps the lines in a printable report.
 */
#include "loan_receipt.h"

#include "shown_reader.h"
#include "text_cut.h"
#include "text_print.h"
#include "value_text.h"

namespace kodrix::circulation {

ReceiptHeading receiptHeading(const LibraryAddress &library) {
    ReceiptHeading h;
    // The library name is trimmed before it is cut, so leading spaces do not use up the 90
    // characters.
    h.libraryName = db::cutText(library.kvtnev.trimmed(), 90);
    h.settlement = library.telepules.trimmed();
    // The settings window keeps the street address in kvtcim; cim is the older column.
    h.address = library.cim.trimmed();
    if (h.address.isEmpty()) h.address = library.kvtcim.trimmed();
    h.phone = library.tel.trimmed();
    return h;
}

ReceiptReader receiptReader(const ShownReader &reader) {
    // A reader who is not stored gets an empty key, and his line then begins with the space before
    // his name.
    return {reader.isStored() ? QString::number(reader.id()) : QString(),
            reader.value(QStringLiteral("nev")).toString().trimmed(), reader.barcode()};
}

QStringList receiptLines(const ReceiptHeading &heading, const ReceiptReader &reader,
                         const std::vector<Loan> &loans,
                         const std::optional<ReceiptPayment> &paid) {
    QStringList lines;
    // A one-space line opens the receipt, and the library name is indented by two spaces.
    lines << QStringLiteral(" ") << QStringLiteral("  ") + heading.libraryName;
    QString place;
    // Each part present brings its own leading space: settlement "Eger" and address "Fő u. 1" give
    // " Eger Fő u. 1". With neither, the line is still added, empty.
    if (!heading.settlement.isEmpty()) place += QLatin1Char(' ') + heading.settlement;
    if (!heading.address.isEmpty()) place += QLatin1Char(' ') + heading.address;
    lines << place;
    // A missing phone or barcode still leaves an empty line, so the heading always has the same
    // number of lines.
    lines << (heading.phone.isEmpty() ? QString() : QStringLiteral("  Tel.: ") + heading.phone);
    QString who = reader.number;
    if (!reader.name.isEmpty()) who += QLatin1Char(' ') + reader.name;
    lines << who;
    lines << (reader.barcode.isEmpty() ? QString()
                                       : QStringLiteral("  Vonalkód: ") + reader.barcode);
    lines << QStringLiteral(" ");
    for (const Loan &loan : loans) {
        QString line = QStringLiteral("  ");
        if (!loan.cim.isEmpty()) line += db::cutText(loan.cim, 34) + QStringLiteral("  ");
        // An invalid due date, or one not after the first day of 2000, is left out. A loan titled
        // "X" with no valid date prints as "  X  ".
        if (loan.lejardatum.isValid() && loan.lejardatum > QDate(2000, 1, 1))
            line += db::dateText(loan.lejardatum) + QStringLiteral("  ");
        lines << line;
    }
    if (paid)
        lines << QStringLiteral("  Befizetett késedelmi díj: %1 Ft  %2")
                     .arg(db::amountText(paid->amount), db::dateText(paid->day));
    // After the loans come a rule of 46 dashes, three lines of five spaces and a 35-dash line with
    // "olvasó aláírása" under it.
    lines << QStringLiteral("  ") + QString(46, QLatin1Char('-'));
    for (int i = 0; i < 3; ++i)
        lines << QString(5, QLatin1Char(' '));
    lines << QString(6, QLatin1Char(' ')) + QString(35, QLatin1Char('-'));
    lines << QString(16, QLatin1Char(' ')) + QStringLiteral("olvasó aláírása");
    return lines;
}

report::BandReport receiptReport(const QStringList &lines) {
    report::TextPrint text;
    text.title = QStringLiteral("Kölcsönzési szelvény");
    text.lines = lines;
    text.pointSize = 10;
    return report::textReport(text);
}

} // namespace kodrix::circulation
