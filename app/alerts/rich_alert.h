#pragma once
// Turns the description of one notification into what the notification centre shows: texts, series
// thread, the tap target, and the series cover as the picture, fetched once per series into a small
// cover cache and handed over as a copy of its own.

#include "alert_records.h"
#include "notification_center.h"

#include <QCoroTask>

#include <optional>
#include <stop_token>

namespace orvane {

class Transfer;

class RichAlertBuilder
{
public:
    // `artDirectory` holds one cover per series; each notification gets its own copy in
    // `attachmentDirectory`, which the desktop reads while it shows the notification.
    RichAlertBuilder(Transfer &transfer, QString artDirectory, QString attachmentDirectory);

    static constexpr qint64 smallestCover = 2048; // a file of this size or less is no usable picture
    static constexpr qint64 largestCover = 4000000;
    static constexpr int coverTimeoutMs = 8000;
    // A cover is kept at most this large on its longer side, from one whose header gives at most so
    // many pixels.
    static constexpr int notificationCoverSide = 512;
    static constexpr qint64 coverPixelMost = 16LL * 1024 * 1024;
    static constexpr double notificationCoverQuality = 0.86;
    // Copies older than this are removed when the next one is made.
    static constexpr qint64 attachmentLifetimeSeconds = 7 * 86400;

    // Never fails for want of a picture; only a stop ends it early (Cancelled).
    QCoro::Task<NotificationContent> content(RichAlert alert, std::stop_token stop);
    // The usable cached cover of a series, downloading it first when needed.
    QCoro::Task<std::optional<QString>> cachedCover(qint64 animeID, std::optional<QUrl> cover, std::stop_token stop);

    static bool isImageData(const QByteArray &bytes);
    // The JPEG a notification shows of a cover's bytes; empty for one that is no picture or too large.
    static QByteArray notificationCover(const QByteArray &bytes);

private:
    std::optional<QString> attachmentCopy(const QString &cached);

    Transfer &m_transfer;
    QString m_artDirectory;
    QString m_attachmentDirectory;
};

} // namespace orvane
