#pragma once
// The item records of the episode widgets: what the fetch client makes, the providers put into entries,
// the views draw, and the cache keeps on disk. Times are seconds since 1970 (UTC) with the fraction; on disk
// they are written as seconds since 2001-01-01 UTC, the layout the cache files have always had.

#include <QJsonObject>
#include <QString>

#include <optional>
#include <utility>

namespace orvane::widgets {

// Seconds between 1970-01-01 and 2001-01-01, UTC.
inline constexpr double referenceDateOffset = 978307200.0;

// An upcoming episode on the airing schedule.
struct AiringItem
{
    qint64 id = 0; // the title's AniList id, also its identity in lists
    QString title; // at most 180 characters
    qint64 episode = 0;
    double airedAt = 0;
    std::optional<QString> cover;

    using Key = qint64;
    Key key() const { return id; }

    QJsonObject toJson() const;
    // Strict: a missing member or one of another kind gives nothing.
    static std::optional<AiringItem> fromJson(const QJsonObject &object);
    friend bool operator==(const AiringItem &, const AiringItem &) = default;
};

// An episode newly published with Hungarian subtitles. Its identity is the pair of title and episode.
struct ReleaseItem
{
    qint64 animeID = 0;
    qint64 episode = 0;
    QString title;
    double airedAt = 0;
    std::optional<QString> cover;

    using Key = std::pair<qint64, qint64>;
    Key key() const { return {animeID, episode}; }

    QJsonObject toJson() const;
    static std::optional<ReleaseItem> fromJson(const QJsonObject &object);
    friend bool operator==(const ReleaseItem &, const ReleaseItem &) = default;
};

// A new subtitle for an episode. Its identity is the title's id × 10, plus 1 for an English subtitle.
struct SubtitleItem
{
    qint64 id = 0;
    qint64 animeID = 0;
    qint64 episode = 0;
    QString lang; // as the service sent it, "hu" when it sent none
    QString title;
    double at = 0;
    std::optional<QString> cover;

    using Key = qint64;
    Key key() const { return id; }

    QJsonObject toJson() const;
    static std::optional<SubtitleItem> fromJson(const QJsonObject &object);
    friend bool operator==(const SubtitleItem &, const SubtitleItem &) = default;
};

// How long until an episode airs, at `now`: "on air now", "in 5m", "in 2h 5m", "in 1d 3h".
QString countdownText(double airedAt, double now);
// How long ago something appeared, at `now`: "1m ago" (also for a time ahead), "5m ago", "3h ago", "2d ago".
QString agoText(double at, double now);

// The identity of a subtitle item for a title and language, or nothing when it does not fit 64 bits.
std::optional<qint64> subtitleItemId(qint64 animeId, const QString &lang);

} // namespace orvane::widgets
