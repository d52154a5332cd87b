#pragma once
// The one way remote pictures reach the screen. QML asks for "image://remote/<address>" with the size it
// shows; only https addresses without credentials are fetched, without cookies, within a size cap, and
// decoded off the main thread at the size shown. "image://remote/<address>/corners/<share>" is the picture
// cut to that size with rounded corners, of the radius `share` times its width, transparent outside, so
// that a rounded cover needs no offscreen layer. Decoded pictures stay in a bounded cache. A picture that
// cannot be had (refused, failed, timed out, no picture) comes as an empty one, and its address is reported
// once, rather than each image showing it warning on its own; nothing remembers the failure, so the next
// request for it asks the network again.
//
// A transfer is never broken off because an image stopped waiting for it (a card scrolled away, a size
// that settled anew): the picture still goes into the cache, where the next card that shows it finds it.
// Breaking off a request while the first connection to its host is being set up can leave every request
// queued behind it to that host waiting until it times out. Requests for the same picture at the same size
// share one transfer.

#include "platform/pictures.h"
#include "platform/task_scope.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QQuickAsyncImageProvider>
#include <QSet>
#include <QSize>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <functional>

#include <memory>

namespace orvane {

class Clock;
class Transfer;

class RemoteImageProvider : public QQuickAsyncImageProvider
{
public:
    static constexpr auto providerId = "remote";
    static constexpr qint64 maxBodyBytes = 12 * 1024 * 1024;
    // The most pixels a picture may have as its header says, before it is scaled to the size shown.
    static constexpr qint64 maxDecodedPixels = 24LL * 1024 * 1024;
    static constexpr qsizetype cacheBytes = qsizetype(64) * 1024 * 1024;
    // The longest silence of a picture's transfer, and the longest it may take in all (on the clock).
    static constexpr std::chrono::seconds idleTimeout{15};
    static constexpr std::chrono::seconds totalTimeout{40};

    // `transfer` lives on the main thread and outlives the provider, and so does `clock`, which times
    // every transfer out. A provider made `held` keeps its requests until `release()`: a launch lets its
    // first frame go on screen before the network and its TLS set-up start.
    RemoteImageProvider(Transfer &transfer, Clock &clock, bool held = false);
    ~RemoteImageProvider() override;

    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;
    // Starts the requests kept so far and every later one at once. On the main thread.
    void release();
    // The bytes of the decoded pictures held, and dropping them all; on the main thread.
    qint64 cachedBytes() const { return m_cache.totalCost(); }
    void clearCache() { m_cache.clear(); }
    // How many pictures are being fetched; on the main thread.
    int fetching() const { return int(m_fetches.size()); }

    // The image source for a remote address, for C++ that hands pictures to QML.
    static QString sourceFor(const QUrl &address);
    // The image source of a cover: `address` asked at `requested` pixels, its corners rounded to `radius`
    // of a frame `width` wide (none at 0). Empty for no address, or while the size asked at is not set yet,
    // so that nothing is asked for at no size. An `attempt` past 0 ("/attempt/<n>") makes the source new to
    // the image, which then asks again; the provider passes it over.
    static QString coverSource(const QString &address, const QSize &requested, qreal radius, qreal width,
                               int attempt = 0);
    // Decodes `bytes` as a raster picture scaled to cover `size` (when valid), never enlarged; refused when
    // the data is no picture, or its size passes `maxDecodedPixels`.
    static std::variant<QImage, PictureRefusal> decode(const QByteArray &bytes, const QSize &size);
    // `image` cut to the shape of `size` about its centre (when valid), with its corners rounded to
    // `share` times its width (at most half its shorter side) and a smooth edge.
    static QImage cutCorners(const QImage &image, const QSize &size, qreal share);

private:
    class Response;
    // The images waiting for one picture: by the number of their request, which outlives the request itself.
    using Waiting = QHash<quint64, Response *>;

    void start(Response *response, QUrl address, QSize size, qreal corners);
    QCoro::Task<> fetch(QUrl address, QSize size, qreal corners, QString key, std::stop_token stop);
    // The engine stopped waiting for that request: it ends at once, and the transfer goes on for the cache.
    void cancel(quint64 request);
    // Ends the requests waiting for `key` with `image`; an empty one is reported under `address` once.
    void finish(const QString &key, const QImage &image, const QUrl &address, const QString &reason = {});
    // Reports a picture that is not shown, once per address.
    void report(const QUrl &address, const QString &reason);

    Transfer &m_transfer;
    Clock &m_clock;
    bool m_held = false;
    // Requests kept while the provider is held, in order.
    struct Held
    {
        quint64 request;
        Response *response;
        QUrl address;
        QSize size;
        qreal corners;
    };
    QList<Held> m_heldRequests;
    QHash<QString, Waiting> m_fetches; // by cache key
    std::atomic<quint64> m_nextRequest{1};
    // Decoding finishes on a worker thread; its result is dropped once the provider is gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    TaskScope m_tasks;
    QCache<QString, QImage> m_cache{cacheBytes}; // costs in bytes
    QSet<QString> m_reported;
};

} // namespace orvane
