#pragma once
// When the service's live home feed may stand in for the app's own AniList season query: only when it is
// current, complete and keyed by AniList ids. Also the texts of the two AniList queries of the catalogue.

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace orvane::MetadataFeedPolicy {

// What an accepted feed says about itself.
struct Context
{
    QString source;      // "AniList" or "Kitsu"
    bool backup = false; // true for the Kitsu fallback
    QDateTime date;      // the feed's "fetchedAt"

    friend bool operator==(const Context &, const Context &) = default;
};

// The context of a feed that may be used at `now`, or nullopt when it must not be.
std::optional<Context> validate(const QJsonObject &feed, const QDateTime &now);

// Reads an internet date-time such as "2024-04-01T10:00:00.250Z" or "2024-04-01T12:00:00+02:00".
std::optional<QDateTime> parseInternetDateTime(QStringView text);

// The fields asked for of every title, shared by the catalogue's queries.
const QString &mediaSelection();
// The home query, with the variables "s" (upper-case season) and "y" (year).
const QString &seasonQuery();
// The one-title query, with the variable "id".
const QString &detailQuery();

} // namespace orvane::MetadataFeedPolicy
