/*
 * Maps each caption of a summary table to a column: the first shows the line's label on the left,
 * the last its value as an amount, and each one between them a count on the right.
 */
#include "register_summary_model.h"

#include "value_text.h"

namespace kodrix {

std::vector<RegisterSummaryModel::Column> summaryColumns(const QStringList &captions) {
    constexpr Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    std::vector<RegisterSummaryModel::Column> columns;
    for (int c = 0; c < captions.size(); ++c) {
        if (c == 0)
            columns.push_back({captions[c], [](const SummaryLine &l) { return l.label; },
                               Qt::AlignLeft | Qt::AlignVCenter, 90});
        else if (c == captions.size() - 1)
            columns.push_back({captions[c],
                               [](const SummaryLine &l) { return db::listCentsText(l.value); },
                               right, 72});
        else
            columns.push_back({captions[c],
                               [i = size_t(c - 1)](const SummaryLine &l) {
                                   // Caption c shows count c-1, so five captions show counts 0 to
                                   // 2; a line with fewer counts leaves the cell empty.
                                   return i < l.counts.size() ? QString::number(l.counts[i])
                                                              : QString();
                               },
                               right, 72});
    }
    return columns;
}

} // namespace kodrix
