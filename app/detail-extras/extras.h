#pragma once
// What the lower part of a title page shows besides the credits: the official trailer, the related
// titles and the recommended ones, from one AniList query, and the rule that decides which trailers open.

#include "app/client/anime.h"

#include <QJsonObject>
#include <QList>
#include <QUrl>

#include <optional>

namespace orvane {

struct DetailExtras
{
    QList<Anime> related;     // every relation type, each title once at its first place
    QList<Anime> recommended; // best rated first, each title once
    std::optional<QString> trailerId;

    friend bool operator==(const DetailExtras &, const DetailExtras &) = default;
};

// The GraphQL text of the extras of one title (variable "id").
QString extrasQuery();
// Reads the "data" object of the reply; absent when it holds no "Media" object, which changes nothing.
// Entries that give no title are left out; `nowSeconds` (since 1970) decides what has aired.
std::optional<DetailExtras> parseExtras(const QJsonObject &data, double nowSeconds);
// The id of a trailer the app opens: one on the outside video service, of 6 to 20 letters, digits, "_"
// and "-". Anything else could smuggle a path or a query into the address, so it is not offered.
std::optional<QString> trailerIdOf(const QJsonObject &trailer);
// The watch page of a trailer on the video service's site; empty unless the site is https with a host.
QUrl trailerWatchUrl(const QUrl &site, const QString &trailerId);

} // namespace orvane
