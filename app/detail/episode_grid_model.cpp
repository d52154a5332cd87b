/*
 * Computes the episode list from a single number, the row count: row and episode differ by one,
 * and labels are built on request. setLatest() grows or shrinks the list at its end, while
 * refreshWatched() makes views ask the watched test again.
 */
#include "episode_grid_model.h"

#include <algorithm>

namespace orvane {

EpisodeGridModel::EpisodeGridModel(WatchedTest watched, QObject *parent)
    : QAbstractListModel(parent), m_watched(std::move(watched))
{
}

int EpisodeGridModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: rows have no children, so a valid parent gets 0.
    return parent.isValid() ? 0 : m_count;
}

QVariant EpisodeGridModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // Row 0 is episode 1.
    const qint64 episode = index.row() + 1;
    switch (role) {
    case NumberRole:
        return episode;
    case LabelRole:
        return QStringLiteral("Episode %1").arg(episode);
    case BadgeRole:
        return QStringLiteral("EP %1").arg(episode);
    case WatchedRole:
        return m_watched(episode);
    default:
        return {};
    }
}

QHash<int, QByteArray> EpisodeGridModel::roleNames() const
{
    return {{NumberRole, "number"}, {LabelRole, "label"}, {BadgeRole, "badge"}, {WatchedRole, "watched"}};
}

void EpisodeGridModel::setLatest(qint64 latest)
{
    // Clamping first keeps the value within int; a negative count becomes 0.
    const int count = int(std::clamp<qint64>(latest, 0, maximumCells));
    if (count == m_count)
        return;
    // From 12 to 14, rows 12 to 13 are inserted; from 12 to 10, rows 10 to 11 are removed. The
    // count must change between the begin and end calls.
    if (count > m_count) {
        beginInsertRows({}, m_count, count - 1);
        m_count = count;
        endInsertRows();
    } else {
        beginRemoveRows({}, count, m_count - 1);
        m_count = count;
        endRemoveRows();
    }
    emit countChanged();
}

void EpisodeGridModel::refreshWatched()
{
    if (m_count > 0)
        emit dataChanged(index(0), index(m_count - 1), {WatchedRole});
}

} // namespace orvane
