#pragma once
// The subtitle feed: the Hungarian and English subtitles the service has just released ("drops"), with
// their AniList covers. Like the release feed it keeps the last good list in memory and in a file, and
// unforced refreshes wait 90 seconds after the last try.

#include "alert_feed.h"
#include "alert_records.h"

#include <QList>
#include <QString>

#include <QCoroTask>

#include <chrono>
#include <optional>
#include <stop_token>

namespace orvane {

class SubtitleFeed : public AlertFeed<SubtitleDrop>
{
    Q_OBJECT
public:
    static inline const QString cacheFileName = QStringLiteral("orvane-subtitles-v1.json");
    static constexpr qint64 throttleSeconds = 90;
    static constexpr qint64 maxBytes = 600000;
    static constexpr qint64 coverMaxBytes = 500000;
    static constexpr int coverLookupLimit = 40;
    static constexpr std::chrono::seconds coverTimeout{15};
    static constexpr int rowLimit = 80;

    SubtitleFeed(Services services, QString cachePath, QObject *parent = nullptr);

    const QList<SubtitleDrop> &drops() const { return records(); }
    // The first drop of the feed (its own order decides), if any.
    std::optional<SubtitleDrop> latestDrop() const;

    // Outcomes show only in the state above; a stop ends it with Cancelled and changes nothing but loading.
    QCoro::Task<> refresh(bool force, int days, std::stop_token stop);

private:
    QCoro::Task<QList<SubtitleDrop>> fetch(int days, std::stop_token stop);
};

} // namespace orvane
