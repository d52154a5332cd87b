#pragma once
// A stable sort of a list: entries that compare equal keep their order. It sorts by the comparison and
// then by the original place, since the standard library's stable sort does not build warning-free with
// this tool chain.

#include <QList>

#include <algorithm>
#include <numeric>
#include <vector>

namespace orvane {

template<typename T, typename Less>
void stableSort(QList<T> &items, Less less)
{
    std::vector<qsizetype> order(size_t(items.size()));
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        if (less(items[a], items[b]))
            return true;
        if (less(items[b], items[a]))
            return false;
        return a < b;
    });
    QList<T> sorted;
    sorted.reserve(items.size());
    for (qsizetype index : order)
        sorted.append(items[index]);
    items = std::move(sorted);
}

} // namespace orvane
