#include "register_summary_model.h"

namespace kodrix {

RegisterSummaryModel::RegisterSummaryModel(QStringList captions, QObject *parent)
    : TextGridModel(
          captions, [this] { return int(lines_.size()); },
          [this, last = int(captions.size()) - 1](int row, int column) {
              const SummaryLine &line = lines_[size_t(row)];
              if (column == 0) return line.label;
              if (column == last) return centsText(line.value);
              if (size_t(column - 1) < line.counts.size())
                  return QString::number(line.counts[size_t(column - 1)]);
              return QString();
          },
          parent) {
    setAlignment([](int column) {
        return column == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter;
    });
}

void RegisterSummaryModel::setLines(Summary lines) {
    beginResetModel();
    lines_ = std::move(lines);
    endResetModel();
}

} // namespace kodrix
