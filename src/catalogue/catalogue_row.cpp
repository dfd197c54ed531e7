#include "catalogue_row.h"

#include "database.h"
#include "value_text.h"

namespace kodrix {

CatalogueRow catalogueRow(const db::Row &r, Blanks blanks) {
    const auto t = [&](const char *column) {
        const QString text = r.text(QLatin1String(column));
        return blanks == Blanks::Trimmed ? text.trimmed() : text;
    };
    CatalogueRow c;
    c.id = r.toLongLong(QStringLiteral("id"));
    for (const auto &[column, member] :
         std::initializer_list<std::pair<const char *, QString CatalogueRow::*>>{
             {"doktipus", &CatalogueRow::doktipus},
             {"szakj", &CatalogueRow::szakj},
             {"raktj", &CatalogueRow::raktj},
             {"szerzo", &CatalogueRow::szerzo},
             {"kiegadat", &CatalogueRow::kiegadat},
             {"fc", &CatalogueRow::fc},
             {"ac", &CatalogueRow::ac},
             {"pc", &CatalogueRow::pc},
             {"pac", &CatalogueRow::pac},
             {"szerad", &CatalogueRow::szerad},
             {"kiadjel", &CatalogueRow::kiadjel},
             {"kiadas", &CatalogueRow::kiadas},
             {"kiadev", &CatalogueRow::kiadev},
             {"nyomda", &CatalogueRow::nyomda},
             {"ter", &CatalogueRow::ter},
             {"sc1", &CatalogueRow::sc1},
             {"issn", &CatalogueRow::issn},
             {"sc2", &CatalogueRow::sc2},
             {"sorszam", &CatalogueRow::sorszam},
             {"megj", &CatalogueRow::megj},
             {"tartmeg", &CatalogueRow::tartmeg},
             {"isbn", &CatalogueRow::isbn},
             {"kotes", &CatalogueRow::kotes},
             {"pnem", &CatalogueRow::pnem},
             {"tmt", &CatalogueRow::tmt},
             {"kotet", &CatalogueRow::kotet},
             {"eto", &CatalogueRow::eto},
             {"tft", &CatalogueRow::tft},
             {"tszo", &CatalogueRow::tszo},
             {"nyelv", &CatalogueRow::nyelv},
             {"mt", &CatalogueRow::mt},
             {"utalo", &CatalogueRow::utalo},
             {"kvtaros2", &CatalogueRow::kvtaros2},
             {"first_lhely", &CatalogueRow::firstLocation}})
        c.*member = t(column);
    c.ar = db::priceText(r.value(QStringLiteral("ar")));
    c.rdatum = r.date(QStringLiteral("rdatum"));
    c.mdatum = r.date(QStringLiteral("mdatum"));
    return c;
}

} // namespace kodrix
