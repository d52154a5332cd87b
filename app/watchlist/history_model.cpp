/*
 * Turns the library's watch records into rows for the history screen. HistoryModel loads the whole
 * history into m_rows at construction and again on each historyChanged. remove() only asks the
 * library, so the rows change through that signal alone.
 */
#include "history_model.h"

#include "app/client/anime_library.h"

#include <cmath>

namespace orvane {

QString historyLine(const WatchRecord &record)
{
    // 754 seconds give 12: the fraction is cut, then whole minutes are taken. NaN and infinity are
    // caught first because converting them to an integer is undefined.
    const qint64 minutes = std::isfinite(record.seconds) ? qint64(record.seconds) / 60 : 0;
    return QStringLiteral("Episode %1 · %2 min · %3")
        .arg(record.episode)
        .arg(minutes)
        .arg(record.completed ? QStringLiteral("Completed") : QStringLiteral("In progress"));
}

std::optional<double> historyProgress(const WatchRecord &record)
{
    // Written as a negated test so that a NaN duration is caught along with zero and negative
    // ones.
    if (!(record.duration > 0))
        return std::nullopt;
    return std::min(record.seconds / record.duration, 1.0);
}

QHash<int, QByteArray> ListTraits<WatchRecord>::roleNames()
{
    return {{AnimeIdRole, "animeId"},   {TitleRole, "title"},     {LineRole, "line"},  {HasProgressRole, "hasProgress"},
            {ProgressRole, "progress"}, {EpisodeRole, "episode"}, {AnimeRole, "anime"}};
}

QVariant ListTraits<WatchRecord>::data(const WatchRecord &record, int role)
{
    switch (role) {
    case AnimeIdRole:
        return record.anime.id;
    case TitleRole:
        return record.anime.title;
    case LineRole:
        return historyLine(record);
    case HasProgressRole:
        return historyProgress(record).has_value();
    case ProgressRole:
        // 0 also stands for an unknown duration; HasProgressRole tells the two apart.
        return historyProgress(record).value_or(0);
    case EpisodeRole:
        return record.episode;
    case AnimeRole:
        return QVariant::fromValue(record.anime);
    default:
        return {};
    }
}

HistoryModel::HistoryModel(AnimeLibrary &library, QObject *parent) : QObject(parent), m_library(library)
{
    m_rows.setItems(m_library.history());
    connect(&m_library, &AnimeLibrary::historyChanged, this, [this] { m_rows.setItems(m_library.history()); });
}

void HistoryModel::remove(qint64 animeId)
{
    m_library.removeHistory({animeId});
}

} // namespace orvane
