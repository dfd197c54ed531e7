/*
 * Turns one row of a select into a CatalogueRow. The first row a reader sees fixes the place of
 * each wanted column, first by exact name and then regardless of case, and later rows reuse those
 * places, so one reader should only read rows of one select. Text columns are filled through a
 * table of member pointers and may be trimmed; the key, the price and the two dates follow in a
 * fixed order after them. A column the select lacks reads as an empty QVariant, which gives empty
 * text, id 0, null dates and the price text of an empty value.
 */
#include "catalogue_row.h"

#include "database.h"
#include "value_text.h"

namespace kodrix {

namespace {

// The text columns and where they go.
using TextColumn = std::pair<const char *, QString CatalogueRow::*>;
// The order matters: read() stores the places in at_ in this order, so at_[i] belongs to entry i
// here, and the other columns start at index kTexts.
const TextColumn kTextColumns[] = {{"doktipus", &CatalogueRow::doktipus},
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
                                   {"first_lhely", &CatalogueRow::firstLocation}};
// After the texts: the key, the price and the two dates.
const char *const kOtherColumns[] = {"id", "ar", "rdatum", "mdatum"};
// With the 34 text entries, the id sits at at_[34], the price at at_[35] and the two dates at
// at_[36] and at_[37].
constexpr size_t kTexts = std::size(kTextColumns);

} // namespace

// A one-off reader searches the columns again for this single row, so reading many rows this way
// repeats the search for each of them.
CatalogueRow catalogueRow(const db::Row &r, Blanks blanks) {
    return CatalogueRowReader(blanks).read(r);
}

CatalogueRow CatalogueRowReader::read(const db::Row &r) {
    // Places are found only once, so a reader reused on a select with other columns keeps the old
    // places.
    if (!found_) {
        // As Row finds a column: the name as written first, then in any case.
        const QStringList &columns = r.columns();
        // With columns "ID" and "id", "id" finds index 1 in the exact pass. With only "ID", it
        // finds 0 in the second pass. With neither, it gives -1.
        const auto place = [&](const char *column) {
            const QLatin1String name(column);
            for (int i = 0; i < columns.size(); ++i)
                if (columns.at(i) == name) return i;
            for (int i = 0; i < columns.size(); ++i)
                if (columns.at(i).compare(name, Qt::CaseInsensitive) == 0) return i;
            return -1;
        };
        for (const TextColumn &c : kTextColumns)
            at_.push_back(place(c.first));
        for (const char *column : kOtherColumns)
            at_.push_back(place(column));
        found_ = true;
    }
    // A -1 place yields a null QVariant, which the conversions below turn into empty text, 0 or a
    // null date.
    const auto value = [&](size_t i) { return at_[i] < 0 ? QVariant() : r.value(at_[i]); };
    CatalogueRow c;
    for (size_t i = 0; i < kTexts; ++i) {
        const QString text = value(i).toString();
        // Assigns through the member pointer, so the table alone decides which field each column
        // fills.
        c.*kTextColumns[i].second = blanks_ == Blanks::Trimmed ? text.trimmed() : text;
    }
    // toLongLong gives 0 when the id is missing or is not a number.
    c.id = value(kTexts).toLongLong();
    c.ar = db::priceText(value(kTexts + 1));
    c.rdatum = value(kTexts + 2).toDate();
    c.mdatum = value(kTexts + 3).toDate();
    return c;
}

} // namespace kodrix
