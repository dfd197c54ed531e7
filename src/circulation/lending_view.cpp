/*
 * Fills the parts of LendingView that are read from data: the loan chosen in the loans panel, and
 * the reader panel taken from the record row of the reader the pages share.
 */
#include "lending_view.h"

#include "shown_reader.h"

#include "value_text.h"

namespace kodrix::circulation {

// Any index outside loans, including the -1 that means no choice, gives nullptr, so callers check
// the pointer before use.
const Loan *LendingView::currentLoan() const {
    if (selectedLoan < 0 || selectedLoan >= int(loans.size())) return nullptr;
    return &loans[size_t(selectedLoan)];
}

LendingView::Reader readerPanel(const ShownReader &reader) {
    const Record &r = reader.row();
    const auto text = [&](const char *column) {
        return r.value(QString::fromLatin1(column)).toString().trimmed();
    };
    LendingView::Reader p;
    p.nev = text("nev");
    p.szulido = db::dateText(r.value(QStringLiteral("szulido")));
    // The two class parts are joined by a space and trimmed, so "5" with an empty second part
    // gives "5" with no trailing space.
    p.osztaly = QStringList({text("oszt1"), text("oszt2")}).join(QLatin1Char(' ')).trimmed();
    p.cim = reader.addressLine;
    p.nyilvszam = text("nyilvszam");
    p.beirdatum = db::dateText(r.value(QStringLiteral("beirdatum")));
    p.fogl = text("fogl");
    p.megj = text("megj").simplified();
    p.loanLimit = reader.loanLimitText;
    p.av = r.value(QStringLiteral("av")).toBool();
    // Filled only for a loaded reader; otherwise keskod stays empty rather than showing the 0 that
    // a null value converts to.
    if (reader.isLoaded()) p.keskod = QString::number(r.value(QStringLiteral("keskod")).toInt());
    return p;
}

} // namespace kodrix::circulation
