#pragma once

#include <QStringList>
#include <vector>

// The text rules of a periodical record, with no database: the searchable titles a record
// gives, the numbers possibly missing from a year, the cells of the cardex overview.
namespace kodrix::periodicals {

// The title fields of a periodical (periodika).
struct TitleFields {
    QString fc, ac, melleklap, elozmeny, folyt, pc, pac;
};

// The parts of a field of several titles separated by "#" (supplements, continuations): each
// part up to its first 30 characters, a leading blank, "#" or "[" taken off, parts shorter
// than 2 characters left out.
QStringList splitTitles(const QString &text);

// The searchable titles (pcim) of a record, in order: the main title, the subtitle, each
// supplement, the preceding title, each continuation, the parallel title and subtitle; empty
// ones left out. A supplement or continuation other than the field's last is left out when
// the same title is already among them.
QStringList titleIndex(const TitleFields &fields);

// The editors of the "Szerző" field, split at "#", trimmed, empty ones left out.
QStringList editorNames(const QString &szer);

// The numbers between the lowest and the highest received that were not received.
std::vector<int> missingNumbers(std::vector<int> received);

// Where a number stands in the 25-wide overview of a year: row and column from 0; nothing
// outside the 15 rows.
struct OverviewCell {
    int row = -1;
    int column = -1;
};
inline constexpr int kOverviewColumns = 25;
inline constexpr int kOverviewRows = 15;
OverviewCell overviewCell(int number);

} // namespace kodrix::periodicals
