#pragma once
// One title of the trending ranking: what the feed gave for it, as the widget shows and caches it. The
// cache file is a JSON array of these objects under the field names.

#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <optional>

namespace orvane::widgets {

struct TrendItem
{
    qint64 animeID = 0;            // AniList id, at least 1 for fetched items
    QString title;                 // trimmed, at most 140 characters
    std::optional<QString> cover;  // https with a host for fetched items
    std::optional<double> score;   // above 0 when present
    std::optional<QString> format; // AniList's code ("TV", "MOVIE"), verbatim
    std::optional<QString> aired;  // the feed's next-airing text, verbatim; carried, never shown

    using Key = qint64;
    Key key() const { return animeID; }

    // "…://anime/<id>" for an id of 1 or more, else nothing.
    std::optional<QUrl> deepLink() const;
    // The short form of `format` the layouts show: "Movie" for "MOVIE", "Short" for "TV_SHORT".
    std::optional<QString> formatLabel() const;

    // Absent fields are left out.
    QJsonObject toJson() const;
    // Strict: "animeID" and "title" required, optional fields absent or null or of their kind; anything else
    // makes the record, and with it the cache file, unreadable.
    static std::optional<TrendItem> fromJson(const QJsonObject &object);

    friend bool operator==(const TrendItem &, const TrendItem &) = default;
};

} // namespace orvane::widgets
