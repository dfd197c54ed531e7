#pragma once

#include <QCollator>
#include <QCollatorSortKey>
#include <QHash>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace kodrix {

// Ranks of texts in Hungarian alphabetical order: each distinct text is given to the collator
// once. A missing text ranks as an empty one, before every other. Large results are fetched
// unsorted and put in order with these ranks: a sort in the database of wide UTF8 texts costs
// seconds.
class TextRanks {
public:
    int add(const QString &text) {
        auto it = index_.constFind(text);
        if (it == index_.constEnd()) {
            it = index_.insert(text, int(texts_.size()));
            texts_.append(text);
        }
        return it.value();
    }
    // Turns the numbers add() gave into ranks.
    std::vector<int> ranks() const {
        QCollator collator{QLocale(QLocale::Hungarian, QLocale::Hungary)};
        std::vector<QCollatorSortKey> keys;
        keys.reserve(size_t(texts_.size()));
        for (const QString &t : texts_)
            keys.push_back(collator.sortKey(t));
        std::vector<int> order(keys.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = int(i);
        std::sort(order.begin(), order.end(),
                  [&](int a, int b) { return keys[size_t(a)].compare(keys[size_t(b)]) < 0; });
        std::vector<int> rank(order.size());
        for (size_t i = 0; i < order.size(); ++i)
            rank[size_t(order[i])] = int(i);
        return rank;
    }

private:
    QHash<QString, int> index_;
    QStringList texts_;
};

} // namespace kodrix
