/*
 * The columns of the loan grid, from left to right in the order of the vector. Each pairs a
 * heading with a function that turns a Loan into its cell text; the author and title columns also
 * set a fourth value, 200 and 320.
 */
#include "loan_model.h"

#include "value_text.h"

namespace kodrix::circulation {

std::vector<LoanModel::Column> loanColumns() {
    return {
        {QStringLiteral("Szerző"), [](const Loan &l) { return l.szerzo; }, {}, 200},
        {QStringLiteral("Cím"), [](const Loan &l) { return l.cim; }, {}, 320},
        {QStringLiteral("Kölcs. dátum"), [](const Loan &l) { return db::dateText(l.kolcsdatum); }},
        {QStringLiteral("Hossz."), [](const Loan &l) { return QString::number(l.statusz); }},
        {QStringLiteral("Lejár dátum"), [](const Loan &l) { return db::dateText(l.lejardatum); }},
        {QStringLiteral("Lelt. szám"), [](const Loan &l) { return db::numberText(l.lszam); }},
        {QStringLiteral("Kötet"), [](const Loan &l) { return l.kotet; }},
        {QStringLiteral("Dok. típus"), [](const Loan &l) { return l.doktipus; }},
        {QStringLiteral("Könyvtáros"), [](const Loan &l) { return l.kvtaros; }},
        {QStringLiteral("Félretéve"), [](const Loan &l) { return db::markText(l.elteve); }},
    };
}

} // namespace kodrix::circulation
