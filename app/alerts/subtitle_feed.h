#pragma once
// The subtitle feed: the Hungarian and English subtitles the service has just released ("drops"), with
// their AniList covers. Like the release feed it keeps the last good list in memory and in a file, and
// unforced refreshes wait 90 seconds after the last try.

#include "alert_records.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QUrl>

#include <QCoroTask>

#include <optional>
#include <stop_token>

namespace orvane {

class Clock;
class Transfer;

class SubtitleFeed : public QObject
{
    Q_OBJECT
public:
    struct Services
    {
        Transfer &transfer;
        Clock &clock;
        QUrl serviceBase;
        QUrl anilist;
    };
    static inline const QString cacheFileName = QStringLiteral("orvane-subtitles-v1.json");
    static constexpr qint64 throttleSeconds = 90;
    static constexpr qint64 maxBytes = 600000;
    static constexpr qint64 coverMaxBytes = 500000;
    static constexpr int coverLookupLimit = 40;
    static constexpr int rowLimit = 80;

    SubtitleFeed(Services services, QString cachePath, QObject *parent = nullptr);

    const QList<SubtitleDrop> &drops() const { return m_items; }
    // The first drop of the feed (its own order decides), if any.
    std::optional<SubtitleDrop> latestDrop() const;
    bool loading() const { return m_loading; }
    const std::optional<QString> &error() const { return m_error; }
    const std::optional<QDateTime> &updated() const { return m_updated; }
    bool fromCache() const { return m_fromCache; }

    // Outcomes show only in the state above; a stop ends it with Cancelled and changes nothing but loading.
    QCoro::Task<> refresh(bool force, int days, std::stop_token stop);

signals:
    void changed();

private:
    QCoro::Task<QList<SubtitleDrop>> fetch(int days, std::stop_token stop);
    void loadCache();
    void writeCache() const;

    Services m_services;
    QString m_cachePath;
    QList<SubtitleDrop> m_items;
    bool m_loading = false;
    std::optional<QString> m_error;
    std::optional<QDateTime> m_updated;
    bool m_fromCache = false;
    std::optional<QDateTime> m_lastAttempt;
};

} // namespace orvane
