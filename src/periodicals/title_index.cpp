/*
 * Pure text and number rules of a periodical record, with no database. splitTitles cuts a
 * "#"-separated field into titles, which titleIndex uses to gather a record's searchable titles.
 * editorNames splits the editors. missingNumbers finds gaps among the received numbers, and
 * overviewCell places a number in the yearly overview grid.
 */
#include "title_index.h"

#include "text_cut.h"

#include <algorithm>

namespace kodrix::periodicals {

QStringList splitTitles(const QString &text) {
    QStringList parts;
    // Cut before every "#": the first part runs up to the first one, the others start with it.
    int start = 0;
    // Searching from 1 keeps a leading "#" inside the first part. For "Ab#Cd#E": "Ab" is kept,
    // "#Cd" loses its "#" and gives "Cd", and "#E" shrinks to "E", which is too short, so the
    // result is "Ab" and "Cd". Empty text gives no parts.
    for (int at = text.indexOf(QLatin1Char('#'), 1); start < text.size();
         at = text.indexOf(QLatin1Char('#'), start + 1)) {
        const int end = at < 0 ? int(text.size()) : at;
        // The cut to 30 happens before the leading character is taken off, so such a part may keep
        // only 29 characters.
        QString part = db::cutText(text.mid(start, end - start), 30);
        if (!part.isEmpty() &&
            (part.front() == QLatin1Char(' ') || part.front() == QLatin1Char('#') ||
             part.front() == QLatin1Char('[')))
            part.remove(0, 1);
        if (part.size() >= 2) parts.append(part);
        if (at < 0) break;
        start = at;
    }
    return parts;
}

QStringList titleIndex(const TitleFields &f) {
    QStringList titles;
    const auto whole = [&](const QString &title) {
        if (!title.isEmpty()) titles.append(title);
    };
    const auto several = [&](const QString &field) {
        const QStringList parts = splitTitles(field);
        for (int i = 0; i < parts.size(); ++i)
            if (i == parts.size() - 1 || !titles.contains(parts.at(i))) titles.append(parts.at(i));
    };
    whole(f.fc);
    whole(f.ac);
    several(f.melleklap);
    whole(f.elozmeny);
    several(f.folyt);
    whole(f.pc);
    whole(f.pac);
    return titles;
}

QStringList editorNames(const QString &szer) {
    QStringList names;
    for (const QString &part : szer.split(QLatin1Char('#'))) {
        const QString name = part.trimmed();
        if (!name.isEmpty()) names.append(name);
    }
    return names;
}

std::vector<int> missingNumbers(std::vector<int> received) {
    std::vector<int> missing;
    // Numbers of 0 or less are dropped. For {3, 1, 5, 0} the sorted list is 1, 3, 5, so the result
    // is 2 and 4; a single number gives nothing.
    std::erase_if(received, [](int n) { return n <= 0; });
    if (received.empty()) return missing;
    std::sort(received.begin(), received.end());
    for (int n = received.front() + 1; n < received.back(); ++n)
        if (!std::binary_search(received.begin(), received.end(), n)) missing.push_back(n);
    return missing;
}

OverviewCell overviewCell(int number) {
    // Numbers 1 to 375 have a cell; for example 26 gives row 1, column 0, and 25 gives row 0,
    // column 24.
    if (number <= 0 || number > kOverviewColumns * kOverviewRows) return {};
    return {(number - 1) / kOverviewColumns, (number - 1) % kOverviewColumns};
}

} // namespace kodrix::periodicals
