/*
 * Supplies what the generic list model needs to show titles: the role names that delegates bind to
 * and the value behind each role. The text helpers are shared by the roles and the card label, so
 * what is read aloud matches what is drawn.
 */
#include "anime_list_model.h"

namespace orvane {

QHash<int, QByteArray> ListTraits<Anime>::roleNames()
{
    return {
        {IdRole, "animeId"},
        {TitleRole, "title"},
        {CoverRole, "cover"},
        {BannerRole, "banner"},
        {ScoreTextRole, "scoreText"},
        {FormatTextRole, "formatText"},
        {HasHungarianRole, "hasHungarian"},
        {CardLabelRole, "cardLabel"},
        {AnimeRole, "anime"},
    };
}

QVariant ListTraits<Anime>::data(const Anime &anime, int role)
{
    switch (role) {
    case IdRole:
        return anime.id;
    case TitleRole:
        return anime.title;
    case CoverRole:
        return anime.cover.value_or(QUrl());
    case BannerRole:
        return anime.banner.value_or(QUrl());
    case ScoreTextRole:
        return scoreText(anime.score);
    case FormatTextRole:
        return formatText(anime.format);
    case HasHungarianRole:
        return anime.hasHungarian;
    case CardLabelRole:
        return cardLabel(anime);
    case AnimeRole:
        return QVariant::fromValue(anime);
    default:
        return {};
    }
}

QString scoreText(const std::optional<double> &score)
{
    // Rounds to one decimal, so 8.46 reads "8.5".
    return score ? QString::number(*score, 'f', 1) : QString();
}

QString formatText(const std::optional<QString> &format)
{
    // Just an absent format falls back; one that is present but empty stays empty.
    return format.value_or(QStringLiteral("Anime"));
}

// A title "X" without a format and with score 7 gives "X, Anime, 7.0"; without a score the label
// ends after the format.
QString cardLabel(const Anime &anime)
{
    QStringList parts{anime.title, formatText(anime.format)};
    if (anime.score)
        parts.append(scoreText(anime.score));
    return parts.join(QStringLiteral(", "));
}

} // namespace orvane
