#pragma once
// Reads the replies of the release feed, the subtitle feed and the AniList lookups. The two service
// feeds are read strictly (one row of the wrong shape fails the whole reply, which keeps the last good
// list on screen); the AniList lookups leniently (entries of the wrong shape are skipped).

#include "alert_records.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <stdexcept>

namespace orvane {

// A feed reply that is not the expected JSON.
class FeedFormatError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
QString feedFormatText();

// The longest title of a release or subtitle row kept, in grapheme clusters; a longer one is elided.
inline constexpr int feedTitleLimit = 300;

// The rows of "/api/app/epfeed" that name a real episode, in the service's order. Throws FeedFormatError.
QList<OrvaneRelease> readReleaseFeed(const QByteArray &body);
// The rows of "/api/app/subfeed" that name a real drop, in the service's order. Throws FeedFormatError.
QList<SubtitleDrop> readSubtitleFeed(const QByteArray &body);

// The cover address of each media of a "Page { media { id coverImage } }" answer: extraLarge, else large.
QHash<qint64, QString> readCoverMap(const QByteArray &body);
// The coming broadcasts of a "Page { media { id nextAiringEpisode airingSchedule } }" answer.
QList<AiringSlot> readAiringSlots(const QByteArray &body);

// The first `limit` distinct ids of at least 1, in the order given.
QList<qint64> distinctIds(const QList<qint64> &ids, int limit);
// The GraphQL request body of one AniList query with a list of ids.
QByteArray idsQueryBody(const QString &query, const QList<qint64> &ids);

} // namespace orvane
