#pragma once
// The release feed: the episodes that have just become watchable with Hungarian subtitles, with their
// AniList covers. It keeps the last good list in memory and in a file, so that the list is there at once
// after a launch and survives a failed refresh; unforced refreshes wait two minutes after the last try.

#include "alert_feed.h"
#include "alert_records.h"

#include <QList>
#include <QString>

#include <QCoroTask>

#include <chrono>
#include <stop_token>

namespace orvane {

class ReleaseFeed : public AlertFeed<OrvaneRelease>
{
    Q_OBJECT
public:
    static inline const QString cacheFileName = QStringLiteral("orvane-releases-v1.json");
    static constexpr qint64 throttleSeconds = 120;
    // The cap of the feed's reply and of the cover lookup's alike.
    static constexpr qint64 maxBytes = 400000;
    static constexpr int coverLookupLimit = 30;
    static constexpr std::chrono::seconds coverTimeout{12};

    ReleaseFeed(Services services, QString cachePath, QObject *parent = nullptr);

    const QList<OrvaneRelease> &items() const { return records(); }

    // Outcomes show only in the state above; a stop ends it with Cancelled and changes nothing but loading.
    QCoro::Task<> refresh(bool force, std::stop_token stop);

private:
    QCoro::Task<QList<OrvaneRelease>> fetch(std::stop_token stop);
};

} // namespace orvane
