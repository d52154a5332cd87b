#include "remote_images.h"

#include "rounded_svg.h"

#include "platform/clock.h"
#include "platform/failure.h"
#include "platform/pictures.h"
#include "platform/transfer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QLoggingCategory>
#include <QPainter>
#include <QScopeGuard>
#include <QThreadPool>

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

Q_LOGGING_CATEGORY(lcPictures, "orvane.pictures")

bool isSecureAddress(const QUrl &address)
{
    return address.isValid() && address.scheme() == u"https" && !address.host().isEmpty()
        && address.userInfo().isEmpty();
}

QString cacheKey(const QUrl &address, const QSize &size, qreal corners)
{
    return address.toString(QUrl::FullyEncoded) + u'#' + QString::number(size.width()) + u'x'
        + QString::number(size.height()) + u'r' + QString::number(corners);
}

// The corners asked for after the address, among its options in pairs of name and value:
// "corners/<share>"; none without them. Other options ("attempt/<n>") are passed over.
qreal cornersOf(QStringView options)
{
    const QList<QStringView> parts = options.split(u'/');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i] != u"corners")
            continue;
        bool ok = false;
        const double share = parts[i + 1].toDouble(&ok);
        return ok && std::isfinite(share) ? std::clamp(share, 0.0, 0.5) : 0;
    }
    return 0;
}

// Runs `work` on the main thread.
template<typename F>
void onMainThread(F &&work)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::forward<F>(work), Qt::QueuedConnection);
}

} // namespace

// One request of the engine, living on the main thread. The engine deletes it only after `finished`, which is
// emitted exactly once, on the main thread: the provider holds it until then, and only by its number afterwards.
class RemoteImageProvider::Response : public QQuickImageResponse
{
public:
    Response(RemoteImageProvider *provider, quint64 request, std::shared_ptr<bool> alive)
        : m_provider(provider), m_request(request), m_alive(std::move(alive))
    {
    }

    QQuickTextureFactory *textureFactory() const override
    {
        return m_image.isNull() ? nullptr : QQuickTextureFactory::textureFactoryForImage(m_image);
    }
    void cancel() override
    {
        // Told on the main thread, by number: by then the request may have ended and be gone.
        onMainThread([provider = m_provider, request = m_request, alive = m_alive] {
            if (*alive)
                provider->cancel(request);
        });
    }

    // Called once, on the main thread.
    void finish(QImage image)
    {
        m_image = std::move(image);
        emit finished();
    }

    quint64 request() const { return m_request; }

private:
    RemoteImageProvider *m_provider;
    const quint64 m_request;
    std::shared_ptr<bool> m_alive;
    QImage m_image;
};

RemoteImageProvider::RemoteImageProvider(Transfer &transfer, Clock &clock, bool held)
    : m_transfer(transfer), m_clock(clock), m_held(held)
{
}

RemoteImageProvider::~RemoteImageProvider()
{
    *m_alive = false;
}

QString RemoteImageProvider::sourceFor(const QUrl &address)
{
    return QStringLiteral("image://remote/")
        + QString::fromLatin1(QUrl::toPercentEncoding(address.toString(QUrl::FullyEncoded)));
}

QString RemoteImageProvider::coverSource(const QString &address, const QSize &requested, qreal radius, qreal width,
                                         int attempt)
{
    if (address.isEmpty() || requested.width() <= 0 || requested.height() <= 0)
        return {};
    QString source = QStringLiteral("image://remote/") + QString::fromLatin1(QUrl::toPercentEncoding(address));
    if (radius > 0 && width > 0)
        source += QStringLiteral("/corners/") + QString::number(radius / width);
    if (attempt > 0)
        source += QStringLiteral("/attempt/") + QString::number(attempt);
    return source;
}

QQuickImageResponse *RemoteImageProvider::requestImageResponse(const QString &id, const QSize &requestedSize)
{
    auto *response = new Response(this, m_nextRequest++, m_alive);
    // The engine asks on a thread of its own and deletes the response there once it has finished, but the
    // provider finishes it on the main thread: a response of the engine's thread could be deleted in the
    // middle of its own signal. On the main thread it goes only after the signal has been told.
    response->moveToThread(QCoreApplication::instance()->thread());
    // The address is percent-encoded whole, so the first slash ends it.
    const qsizetype end = id.indexOf(u'/');
    const QUrl address(QUrl::fromPercentEncoding(id.left(end).toLatin1()), QUrl::StrictMode);
    const qreal corners = end < 0 ? 0 : cornersOf(QStringView(id).mid(end + 1));
    onMainThread([this, alive = m_alive, response, address, requestedSize, corners] {
        if (!*alive)
            return;
        if (m_held)
            m_heldRequests.append({response->request(), response, address, requestedSize, corners});
        else
            start(response, address, requestedSize, corners);
    });
    return response;
}

void RemoteImageProvider::release()
{
    m_held = false;
    for (const Held &held : std::exchange(m_heldRequests, {}))
        start(held.response, held.address, held.size, held.corners);
}

void RemoteImageProvider::start(Response *response, QUrl address, QSize size, qreal corners)
{
    if (!isSecureAddress(address)) {
        report(address, QStringLiteral("only secure picture addresses are shown"));
        response->finish({});
        return;
    }
    const QString key = cacheKey(address, size, corners);
    if (const QImage *cached = m_cache.object(key)) {
        response->finish(*cached);
        return;
    }
    // The same picture at the same size already on its way: this request waits for it too.
    const bool underWay = m_fetches.contains(key);
    m_fetches[key].insert(response->request(), response);
    if (underWay)
        return;
    m_tasks.start([this, address, size, corners, key](std::stop_token stop) {
        return fetch(address, size, corners, key, std::move(stop));
    });
}

void RemoteImageProvider::cancel(quint64 request)
{
    for (qsizetype i = 0; i < m_heldRequests.size(); ++i) {
        if (m_heldRequests[i].request == request) {
            m_heldRequests.takeAt(i).response->finish({});
            return;
        }
    }
    for (Waiting &waiting : m_fetches) {
        if (Response *response = waiting.take(request)) {
            response->finish({});
            return;
        }
    }
}

namespace {

// A picture's transfer and its deadline on the clock, which ends the transfer once it passes.
struct Deadline
{
    std::stop_source transfer;
    std::stop_source ended;
    bool passed = false;
};

} // namespace

QCoro::Task<> RemoteImageProvider::fetch(QUrl address, QSize size, qreal corners, QString key, std::stop_token stop)
{
    TransferRequest request;
    request.url = address;
    request.cookies = false;
    request.maxBytes = maxBodyBytes;
    request.idleTimeout = idleTimeout;
    request.totalTimeout = totalTimeout;
    const auto deadline = std::make_shared<Deadline>();
    const std::stop_callback fromProvider(stop, [deadline] { deadline->transfer.request_stop(); });
    const auto endDeadline = qScopeGuard([deadline] { deadline->ended.request_stop(); });
    m_tasks.start([this, deadline](std::stop_token providerStop) -> QCoro::Task<> {
        std::stop_source either;
        const std::stop_callback fromProvider(providerStop, [&either] { either.request_stop(); });
        const std::stop_callback fromEnd(deadline->ended.get_token(), [&either] { either.request_stop(); });
        co_await m_clock.sleepAtLeast(totalTimeout, either.get_token());
        deadline->passed = true;
        deadline->transfer.request_stop();
    });
    TransferReply reply;
    try {
        reply = co_await m_transfer.send(request, deadline->transfer.get_token());
    } catch (const Failure &failure) {
        finish(key, {}, address, failure.text());
        co_return;
    } catch (const Cancelled &) {
        // The provider going away takes the engine, and with it every request, along.
        if (stop.stop_requested() || !deadline->passed)
            throw;
        finish(key, {}, address, TransferFailure(TransferFailure::Kind::TimedOut).text());
        co_return;
    }
    if (!reply.isSuccess()) {
        finish(key, {}, address, QStringLiteral("the picture could not be loaded"));
        co_return;
    }
    // Decoding a large picture takes longer than a frame: do it on a worker thread.
    QThreadPool::globalInstance()->start([this, alive = m_alive, address, bytes = reply.body, size, corners, key] {
        std::variant<QImage, PictureRefusal> decoded = decode(bytes, size);
        QImage image;
        if (auto *picture = std::get_if<QImage>(&decoded))
            image = corners > 0 ? cutCorners(*picture, size, corners) : std::move(*picture);
        const bool tooLarge = std::holds_alternative<PictureRefusal>(decoded)
            && std::get<PictureRefusal>(decoded) == PictureRefusal::TooLarge;
        onMainThread([this, alive, address, image = std::move(image), tooLarge, key] {
            if (!*alive)
                return;
            finish(key, image, address,
                   tooLarge ? QStringLiteral("it is larger than a picture may be")
                            : QStringLiteral("the data is not a picture"));
        });
    });
}

void RemoteImageProvider::finish(const QString &key, const QImage &image, const QUrl &address, const QString &reason)
{
    if (image.isNull())
        report(address, reason);
    else
        m_cache.insert(key, new QImage(image), std::max<qsizetype>(1, image.sizeInBytes()));
    // No error for the engine, which would warn once per image: an empty picture, and the artwork's placeholder.
    for (Response *response : m_fetches.take(key))
        response->finish(image);
}

void RemoteImageProvider::report(const QUrl &address, const QString &reason)
{
    // Told once per address: each image showing the picture would otherwise warn on its own, every time.
    const QString key = address.toString(QUrl::FullyEncoded);
    if (!m_reported.contains(key)) {
        m_reported.insert(key);
        qCInfo(lcPictures).noquote() << "the picture" << key << "is not shown:" << reason;
    }
}

std::variant<QImage, PictureRefusal> RemoteImageProvider::decode(const QByteArray &bytes, const QSize &size)
{
    return decodeBoundedPicture(bytes, size, Qt::KeepAspectRatioByExpanding, maxDecodedPixels);
}

QImage RemoteImageProvider::cutCorners(const QImage &image, const QSize &size, qreal share)
{
    QRect shown = image.rect();
    if (size.isValid() && !size.isEmpty()) {
        const QSize cut = size.scaled(image.size(), Qt::KeepAspectRatio);
        shown = QRect(QPoint((image.width() - cut.width()) / 2, (image.height() - cut.height()) / 2), cut);
    }
    QImage rounded(shown.size(), QImage::Format_ARGB32_Premultiplied);
    rounded.fill(Qt::transparent);
    QPainter painter(&rounded);
    paintRounded(painter, QRectF(rounded.rect()), share * rounded.width(),
                 [&](QPainter &onPicture, const QRectF &box) { onPicture.drawImage(box, image, shown); });
    return rounded;
}

} // namespace orvane
