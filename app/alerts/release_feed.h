#pragma once
// The release feed: the episodes that have just become watchable with Hungarian subtitles, with their
// AniList covers. It keeps the last good list in memory and in a file, so that the list is there at once
// after a launch and survives a failed refresh; unforced refreshes wait two minutes after the last try.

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

class ReleaseFeed : public QObject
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
    static inline const QString cacheFileName = QStringLiteral("orvane-releases-v1.json");
    static constexpr qint64 throttleSeconds = 120;
    static constexpr qint64 maxBytes = 400000;
    static constexpr int coverLookupLimit = 30;

    ReleaseFeed(Services services, QString cachePath, QObject *parent = nullptr);

    const QList<OrvaneRelease> &items() const { return m_items; }
    bool loading() const { return m_loading; }
    const std::optional<QString> &error() const { return m_error; }
    const std::optional<QDateTime> &updated() const { return m_updated; }
    bool fromCache() const { return m_fromCache; }

    // Outcomes show only in the state above; a stop ends it with Cancelled and changes nothing but loading.
    QCoro::Task<> refresh(bool force, std::stop_token stop);

signals:
    void changed();

private:
    QCoro::Task<QList<OrvaneRelease>> fetch(std::stop_token stop);
    void loadCache();
    void writeCache() const;

    Services m_services;
    QString m_cachePath;
    QList<OrvaneRelease> m_items;
    bool m_loading = false;
    std::optional<QString> m_error;
    std::optional<QDateTime> m_updated;
    bool m_fromCache = false;
    std::optional<QDateTime> m_lastAttempt;
};

} // namespace orvane
