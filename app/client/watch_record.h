#pragma once
// One entry of the local watch history: the title, the episode and where playback stood when it was
// written. The history keeps one per title, so the anime id is its identity.

#include "anime.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

namespace orvane {

struct WatchRecord
{
    Anime anime;
    qint64 episode = 1;
    QString language;    // subtitle language of the route, as it carried it
    double seconds = 0;  // playback position
    double duration = 0; // 0 when it was unknown
    bool completed = false;
    QDateTime updatedAt; // stored as seconds since 2001-01-01 00:00:00 UTC

    qint64 id() const { return anime.id; }

    // Strict in both directions: fromJson throws json::JsonError when any of the seven members is missing
    // or of the wrong kind, or when the anime's own stored form is refused.
    QJsonObject toJson() const;
    static WatchRecord fromJson(const QJsonObject &object);

    friend bool operator==(const WatchRecord &, const WatchRecord &) = default;
};

// Dates as the stored records write them: seconds since 2001-01-01 00:00:00 UTC.
double secondsSinceReferenceDate(const QDateTime &date);
QDateTime dateFromReferenceSeconds(double seconds);

} // namespace orvane
