#pragma once
// A title as JSON, in the two shapes the app reads: AniList's media object and the service's own
// catalogue object (which the live home feed mixes with AniList's identity fields).

#include "catalog.h"

#include <QJsonObject>
#include <QString>

namespace standin {

// Where the pictures and streams of the stand-in live; known once every host listens.
struct Addresses
{
    QString service; // https://127.0.0.1:PORT
    QString anilist; // https://127.0.0.2:PORT/graphql
    QString media;   // https://127.0.0.3:PORT
    QString badCertificate;
};

QString coverUrl(const Addresses &addresses, const Title &title, bool large = true);
QString bannerUrl(const Addresses &addresses, const Title &title);

// The fields of the app's media selection: id, title{english romaji}, coverImage{large extraLarge},
// bannerImage, description, episodes, status, averageScore, genres, seasonYear, format,
// nextAiringEpisode{episode airingAt}.
QJsonObject anilistMedia(const Addresses &addresses, const Title &title, qint64 now);

// An entry of the live home feed: AniList's fields, keyed by "anilistId" and "id" "al:<n>".
QJsonObject homeFeedEntry(const Addresses &addresses, const Title &title, qint64 now);

// An entry of the Hungarian catalogue in the service's shape. Some entries name their cover by a path
// on the service host, and some use the older member names, as the service's own data does.
QJsonObject serviceTitle(const Addresses &addresses, const Title &title, qint64 now, int position);

} // namespace standin
