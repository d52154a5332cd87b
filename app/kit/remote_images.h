#pragma once
// The one way remote pictures reach the screen. QML asks for "image://remote/<address>" with the size it
// shows; only https addresses without credentials are fetched, without cookies, within a size cap, and
// decoded off the main thread at the size shown. "image://remote/<address>/corners/<share>" is the picture
// cut to that size with rounded corners, of the radius `share` times its width, transparent outside, so
// that a rounded cover needs no offscreen layer. Decoded pictures stay in a bounded cache. A picture that
// cannot be had (refused, failed, timed out, no picture) comes as an empty one, and its address is reported
// once, rather than each image showing it warning on its own.

#include "platform/pictures.h"
#include "platform/task_scope.h"

#include <QCache>
#include <QImage>
#include <QQuickAsyncImageProvider>
#include <QSet>
#include <QSize>
#include <QUrl>

#include <functional>

#include <memory>

namespace orvane {

class Transfer;

class RemoteImageProvider : public QQuickAsyncImageProvider
{
public:
    static constexpr auto providerId = "remote";
    static constexpr qint64 maxBodyBytes = 12 * 1024 * 1024;
    // The most pixels a picture may have as its header says, before it is scaled to the size shown.
    static constexpr qint64 maxDecodedPixels = 24LL * 1024 * 1024;
    static constexpr qsizetype cacheBytes = qsizetype(64) * 1024 * 1024;

    // `transfer` lives on the main thread and outlives the provider. A provider made `held` keeps its
    // requests until `release()`: a launch lets its first frame go on screen before the network and its TLS
    // set-up start.
    explicit RemoteImageProvider(Transfer &transfer, bool held = false);
    ~RemoteImageProvider() override;

    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;
    // Starts the requests kept so far and every later one at once. On the main thread.
    void release();
    // The bytes of the decoded pictures held, and dropping them all; on the main thread.
    qint64 cachedBytes() const { return m_cache.totalCost(); }
    void clearCache() { m_cache.clear(); }

    // The image source for a remote address, for C++ that hands pictures to QML.
    static QString sourceFor(const QUrl &address);
    // The image source of a cover: `address` asked at `requested` pixels, its corners rounded to `radius`
    // of a frame `width` wide (none at 0). Empty for no address, or while the size asked at is not set yet,
    // so that nothing is asked for at no size.
    static QString coverSource(const QString &address, const QSize &requested, qreal radius, qreal width);
    // Decodes `bytes` as a raster picture scaled to cover `size` (when valid), never enlarged; refused when
    // the data is no picture, or its size passes `maxDecodedPixels`.
    static std::variant<QImage, PictureRefusal> decode(const QByteArray &bytes, const QSize &size);
    // `image` cut to the shape of `size` about its centre (when valid), with its corners rounded to
    // `share` times its width (at most half its shorter side) and a smooth edge.
    static QImage cutCorners(const QImage &image, const QSize &size, qreal share);

private:
    class Response;
    void start(Response *response, QUrl address, QSize size, qreal corners);
    // Ends a request that brings no picture, and reports its address the first time.
    void fail(Response *response, const QUrl &address, const QString &reason);

    Transfer &m_transfer;
    bool m_held = false;
    QList<std::function<void()>> m_waiting;
    // Decoding finishes on a worker thread; its result is dropped once the provider is gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    TaskScope m_tasks;
    QCache<QString, QImage> m_cache{cacheBytes}; // costs in bytes
    QSet<QString> m_reported;
};

} // namespace orvane
