/*
 * Derives what the home lists show from plain row values: each ListTraits specialisation names its
 * roles for the views and computes a role's value when data() is asked for it. The texts and
 * figures are not stored in the rows, so they follow from the record, title or pick alone. Missing
 * artwork becomes an empty text and an unknown role an invalid QVariant, so a view gets an answer
 * for incomplete titles too.
 */
#include "home_rows.h"

#include "app/client/anime_list_model.h"

#include <QVariant>

#include <cmath>

namespace orvane {

// Counts finished minutes: 779.8 seconds becomes 779, then 779 / 60 = 12. A negative, infinite or
// NaN position reads as 0 minutes, since converting a non-finite double to an integer is
// undefined.
QString continueLine(const WatchRecord &record)
{
    const double seconds = std::isfinite(record.seconds) ? std::trunc(record.seconds) : 0;
    const qint64 minutes = seconds > 0 ? qint64(seconds) / 60 : 0;
    return QStringLiteral("Episode %1 · %2 min watched").arg(record.episode).arg(minutes);
}

// A position of 300 in a duration of 1200 gives 0.25, and one past the end gives 1. A zero,
// negative or non-finite duration cannot be divided by usefully, so the completed flag decides
// instead.
double progressFraction(const WatchRecord &record)
{
    if (record.duration > 0 && std::isfinite(record.duration)) {
        const double fraction = record.seconds / record.duration;
        // Written as a negated comparison because each comparison with NaN is false: a plain
        // "fraction < 0" would let NaN through to the progress bar.
        if (!(fraction >= 0)) // negative or not a number
            return 0;
        return fraction >= 1 ? 1 : fraction;
    }
    return record.completed ? 1 : 0;
}

QHash<int, QByteArray> ListTraits<ContinueEntry>::roleNames()
{
    return {{IdRole, "animeId"},        {TitleRole, "title"},     {CoverRole, "cover"}, {LineRole, "line"},
            {ProgressRole, "progress"}, {EpisodeRole, "episode"}, {AnimeRole, "anime"}};
}

QVariant ListTraits<ContinueEntry>::data(const ContinueEntry &entry, int role)
{
    const WatchRecord &record = entry.record;
    switch (role) {
    case IdRole:
        return record.anime.id;
    case TitleRole:
        return record.anime.title;
    case CoverRole:
        return record.anime.cover.value_or(QUrl()).toString();
    case LineRole:
        return continueLine(record);
    case ProgressRole:
        return progressFraction(record);
    case EpisodeRole:
        // The record's number is wider than the int given to the view, so it is clamped rather
        // than cut off; an episode of 0 or below becomes 1. The text from continueLine() shows the
        // number unclamped.
        return int(std::clamp<qint64>(record.episode, 1, std::numeric_limits<int>::max()));
    case AnimeRole:
        return QVariant::fromValue(record.anime);
    default:
        return {};
    }
}

// Ranks count from 0 and the text from 1, padded to two digits: 0 gives "01" and 9 gives "10".
QString rankText(int rank)
{
    return QStringLiteral("%1").arg(rank + 1, 2, 10, QLatin1Char('0'));
}

QHash<int, QByteArray> ListTraits<TrendingEntry>::roleNames()
{
    return {
        {RankRole, "rank"},       {RankTextRole, "rankText"},   {TopRole, "leading"},           {TitleRole, "title"},
        {ArtworkRole, "artwork"}, {ScoreTextRole, "scoreText"}, {FormatTextRole, "formatText"}, {AnimeRole, "anime"}};
}

QVariant ListTraits<TrendingEntry>::data(const TrendingEntry &entry, int role)
{
    switch (role) {
    case RankRole:
        return entry.rank;
    case RankTextRole:
        return rankText(entry.rank);
    case TopRole:
        return entry.rank == 0;
    case TitleRole:
        return entry.anime.title;
    case ArtworkRole:
        // Prefers the wide banner, then the cover, then an empty address.
        return entry.anime.banner.value_or(entry.anime.cover.value_or(QUrl())).toString();
    case ScoreTextRole:
        return scoreText(entry.anime.score);
    case FormatTextRole:
        return formatText(entry.anime.format);
    case AnimeRole:
        return QVariant::fromValue(entry.anime);
    default:
        return {};
    }
}

QHash<int, QByteArray> ListTraits<RadarSuggestion>::roleNames()
{
    return {{IdRole, "animeId"},
            {TitleRole, "title"},
            {CoverRole, "cover"},
            {ReasonRole, "reason"},
            {ScoreTextRole, "scoreText"},
            {GenresTextRole, "genresText"},
            {HasHungarianRole, "hasHungarian"},
            {CardLabelRole, "cardLabel"},
            {AnimeRole, "anime"}};
}

QVariant ListTraits<RadarSuggestion>::data(const RadarSuggestion &pick, int role)
{
    switch (role) {
    case IdRole:
        return pick.anime.id;
    case TitleRole:
        return pick.anime.title;
    case CoverRole:
        return pick.anime.cover.value_or(QUrl()).toString();
    case ReasonRole:
        return pick.reason;
    case ScoreTextRole:
        return scoreText(pick.anime.score);
    case GenresTextRole:
        // At most two genres; mid() copes with shorter lists, so one genre appears without a
        // separator and none gives an empty text.
        return pick.anime.genres.mid(0, 2).join(QStringLiteral(" · "));
    case HasHungarianRole:
        return pick.anime.hasHungarian;
    case CardLabelRole:
        return pick.anime.title + QStringLiteral(", ") + pick.reason;
    case AnimeRole:
        return QVariant::fromValue(pick.anime);
    default:
        return {};
    }
}

QHash<int, QByteArray> ListTraits<HomeSectionRow>::roleNames()
{
    return {{RawValueRole, "rawValue"}, {KindRole, "kind"}};
}

// The fixed parts are answered before the cast, because their kinds, 8 and 9, lie past the last
// section, Quick at 7, and rawValue() would index outside its table.
QVariant ListTraits<HomeSectionRow>::data(const HomeSectionRow &row, int role)
{
    switch (role) {
    case RawValueRole:
        if (row.kind == HomeSectionRow::top)
            return QStringLiteral("top");
        if (row.kind == HomeSectionRow::bottom)
            return QStringLiteral("bottom");
        return rawValue(HomeSection8(row.kind));
    case KindRole:
        return row.kind;
    default:
        return {};
    }
}

} // namespace orvane
