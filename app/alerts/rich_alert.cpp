/*
 * Builds a notification's content from an alert, with a cover picture from the local disk where
 * one can be had. The cover comes from a cache with one file per series, filled by a download on
 * first need, and each notification then gets its own copy of that file. When a cover cannot be
 * fetched, decoded or stored, the attachment stays empty and the text goes out alone.
 */
#include "rich_alert.h"

#include "platform/failure.h"
#include "platform/pictures.h"
#include "platform/transfer.h"
#include "platform/worker_thread.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QUuid>

namespace orvane {

RichAlertBuilder::RichAlertBuilder(Transfer &transfer, QString artDirectory, QString attachmentDirectory)
    : m_transfer(transfer), m_artDirectory(std::move(artDirectory)),
      m_attachmentDirectory(std::move(attachmentDirectory))
{
}

// A quick test of the first two bytes: 89 50 begins a PNG, FF D8 a JPEG. It only spares the
// decoder obvious misfits; whether the picture is whole shows in notificationCover().
bool RichAlertBuilder::isImageData(const QByteArray &bytes)
{
    if (bytes.size() < 5)
        return false;
    // Through uchar, because a signed char holding 0x89 would be negative and never equal it.
    const auto first = uchar(bytes[0]);
    const auto second = uchar(bytes[1]);
    return (first == 0x89 && second == 0x50) || (first == 0xFF && second == 0xD8);
}

QCoro::Task<NotificationContent> RichAlertBuilder::content(RichAlert alert, std::stop_token stop)
{
    NotificationContent content;
    content.title = alert.title;
    // An empty kicker counts the same as a missing one.
    if (alert.kicker && !alert.kicker->isEmpty())
        content.subtitle = *alert.kicker;
    content.body = alert.body;
    content.threadID = QStringLiteral("orvane-anime-%1").arg(alert.animeID);
    content.category = alert.category;
    content.animeID = alert.animeID;
    content.episode = alert.episode;
    content.url = alert.deepLink;
    content.badge = alert.badge;
    if (const auto cached = co_await cachedCover(alert.animeID, alert.cover, stop))
        content.attachment = attachmentCopy(*cached).value_or(QString());
    co_return content;
}

// The cache is looked at before the address, so a series with a stored cover keeps its picture
// even when the alert brings no cover. A new address does not replace the stored file.
QCoro::Task<std::optional<QString>> RichAlertBuilder::cachedCover(qint64 animeID, std::optional<QUrl> cover,
                                                                  std::stop_token stop)
{
    if (animeID < 1 || m_artDirectory.isEmpty())
        co_return std::nullopt;
    QDir().mkpath(m_artDirectory);
    const QString file = m_artDirectory + QStringLiteral("/%1.jpg").arg(animeID);
    // Only a cover that decoded is kept, so any file there is one.
    if (const QFileInfo info(file); info.exists() && info.size() > 0)
        co_return file;
    // Any scheme but https is turned down before a request is made.
    if (!cover || cover->scheme() != u"https")
        co_return std::nullopt;
    TransferRequest request;
    request.url = *cover;
    request.cookies = false;
    request.maxBytes = largestCover;
    request.idleTimeout = std::chrono::milliseconds(coverTimeoutMs);
    request.totalTimeout = std::chrono::milliseconds(coverTimeoutMs);
    TransferReply reply;
    try {
        reply = co_await m_transfer.send(request, stop);
    } catch (const Failure &) {
        co_return std::nullopt;
    }
    // Size and signature are checked before the bytes reach the decoder; a body of exactly
    // smallestCover bytes is still refused.
    if (!reply.isSuccess() || reply.body.size() <= smallestCover || reply.body.size() > largestCover
        || !isImageData(reply.body))
        co_return std::nullopt;
    // The desktop draws the file as it is: it gets the cover decoded within bounds, at the size a
    // notification shows, never the bytes a server sent.
    const QByteArray jpeg
        = co_await onWorkerThread([body = std::move(reply.body)] { return notificationCover(body); }, stop);
    if (jpeg.isEmpty())
        co_return std::nullopt;
    // Only a complete file may appear under this name, because later calls accept any file there
    // that is not empty. After a short write or a failed commit, QSaveFile leaves nothing in
    // place.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(jpeg) != jpeg.size() || !out.commit())
        co_return std::nullopt;
    co_return file;
}

QByteArray RichAlertBuilder::notificationCover(const QByteArray &bytes)
{
    const std::variant<QImage, PictureRefusal> decoded = decodeBoundedPicture(
        bytes, QSize(notificationCoverSide, notificationCoverSide), Qt::KeepAspectRatio, coverPixelMost);
    const QImage *image = std::get_if<QImage>(&decoded);
    // RGB32 has no transparency, which JPEG cannot store either. A refused picture becomes an
    // empty array, which the caller reads as no cover.
    return image ? encodeJpeg(image->convertToFormat(QImage::Format_RGB32), notificationCoverQuality) : QByteArray();
}

std::optional<QString> RichAlertBuilder::attachmentCopy(const QString &cached)
{
    QDir directory(m_attachmentDirectory);
    if (!directory.mkpath(QStringLiteral(".")))
        return std::nullopt;
    const QDateTime oldest = QDateTime::currentDateTimeUtc().addSecs(-attachmentLifetimeSeconds);
    // Old copies are swept each time a new one is made. The name pattern limits this to files made
    // here, so anything else in the directory stays.
    for (const QFileInfo &old : directory.entryInfoList({QStringLiteral("orvane-alert-*.jpg")}, QDir::Files)) {
        if (old.lastModified() < oldest)
            QFile::remove(old.filePath());
    }
    const QString copy = directory.filePath(
        QStringLiteral("orvane-alert-%1.jpg").arg(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()));
    // QFile::copy() does not overwrite an existing file; the fresh UUID in the name gives each
    // notification a file of its own.
    if (!QFile::copy(cached, copy))
        return std::nullopt;
    return copy;
}

} // namespace orvane
