#include "browse_results.h"

#include <QHash>
#include <QSet>

namespace orvane {

QVariant BrowseResultsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return ListTraits<Anime>::data(*m_rows[index.row()], role);
}

QList<Anime> BrowseResultsModel::items() const
{
    QList<Anime> items;
    items.reserve(m_rows.size());
    for (const Anime *anime : m_rows)
        items.append(*anime);
    return items;
}

void BrowseResultsModel::setItems(const QList<Anime> &titles)
{
    setFiltered(titles, [](const Anime &) { return true; });
}

void BrowseResultsModel::setFiltered(const QList<Anime> &titles, const std::function<bool(const Anime &)> &keep)
{
    // The rows still point into the previous copy until `apply` has moved them all over.
    const QList<Anime> previous = std::exchange(m_source, titles);
    QList<const Anime *> next;
    next.reserve(m_source.size());
    QSet<qint64> seen;
    seen.reserve(m_source.size());
    for (const Anime &anime : std::as_const(m_source)) {
        if (keep(anime) && !seen.contains(anime.id)) {
            seen.insert(anime.id);
            next.append(&anime);
        }
    }
    apply(std::move(next));
}

void BrowseResultsModel::apply(QList<const Anime *> next)
{
    const int before = int(m_rows.size());
    QSet<qint64> wanted;
    wanted.reserve(next.size());
    for (const Anime *anime : std::as_const(next))
        wanted.insert(anime->id);

    // 1. Runs of rows whose title is gone leave together, from the bottom up.
    for (int row = int(m_rows.size()) - 1; row >= 0;) {
        if (wanted.contains(m_rows[row]->id)) {
            --row;
            continue;
        }
        int first = row;
        while (first > 0 && !wanted.contains(m_rows[first - 1]->id))
            --first;
        beginRemoveRows({}, first, row);
        m_rows.remove(first, row - first + 1);
        endRemoveRows();
        row = first - 1;
    }

    // 2. Walk the new order: a row in place takes its new copy, a row further down moves up, and a run of
    // new titles arrives together.
    QSet<qint64> present;
    present.reserve(m_rows.size());
    for (const Anime *anime : std::as_const(m_rows))
        present.insert(anime->id);
    for (int i = 0; i < next.size();) {
        const qint64 id = next[i]->id;
        if (i < m_rows.size() && m_rows[i]->id == id) {
            const bool changed = m_rows[i] != next[i] && !(*m_rows[i] == *next[i]);
            m_rows[i] = next[i];
            if (changed)
                emit dataChanged(index(i), index(i));
            ++i;
            continue;
        }
        if (present.contains(id)) {
            int found = i + 1;
            while (m_rows[found]->id != id)
                ++found;
            beginMoveRows({}, found, found, {}, i);
            m_rows.move(found, i);
            endMoveRows();
            continue; // the row is now in place; the branch above takes its new copy
        }
        int end = i + 1;
        while (end < next.size() && !present.contains(next[end]->id))
            ++end;
        beginInsertRows({}, i, end - 1);
        m_rows.insert(i, end - i, nullptr);
        std::copy(next.cbegin() + i, next.cbegin() + end, m_rows.begin() + i);
        endInsertRows();
        i = end;
    }
    if (int(m_rows.size()) != before)
        emit countChanged();
}

} // namespace orvane
