#include "remote_images.h"

#include "rounded_svg.h"

#include "platform/failure.h"
#include "platform/pictures.h"
#include "platform/transfer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QLoggingCategory>
#include <QPainter>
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

// The corners asked for after the address: "corners/<share>"; none for anything else.
qreal cornersOf(QStringView options)
{
    constexpr QStringView prefix = u"corners/";
    if (!options.startsWith(prefix))
        return 0;
    bool ok = false;
    const double share = options.mid(prefix.size()).toDouble(&ok);
    return ok && std::isfinite(share) ? std::clamp(share, 0.0, 0.5) : 0;
}

// Runs `work` on the main thread.
template<typename F>
void onMainThread(F &&work)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::forward<F>(work), Qt::QueuedConnection);
}

} // namespace

// One request of the engine. The engine deletes it only after `finished`, which is emitted exactly once.
class RemoteImageProvider::Response : public QQuickImageResponse
{
public:
    QQuickTextureFactory *textureFactory() const override
    {
        return m_image.isNull() ? nullptr : QQuickTextureFactory::textureFactoryForImage(m_image);
    }
    QString errorString() const override { return m_error; }
    void cancel() override
    {
        // The stop is requested on the main thread, where the transfer runs.
        auto source = m_stop;
        onMainThread([source]() mutable { source.request_stop(); });
    }

    // Called once, on the main thread.
    void finish(QImage image, QString error = {})
    {
        m_image = std::move(image);
        m_error = std::move(error);
        emit finished();
    }

    std::stop_source m_stop;

private:
    QImage m_image;
    QString m_error;
};

RemoteImageProvider::RemoteImageProvider(Transfer &transfer, bool held) : m_transfer(transfer), m_held(held) {}

RemoteImageProvider::~RemoteImageProvider()
{
    *m_alive = false;
}

QString RemoteImageProvider::sourceFor(const QUrl &address)
{
    return QStringLiteral("image://remote/")
        + QString::fromLatin1(QUrl::toPercentEncoding(address.toString(QUrl::FullyEncoded)));
}

QString RemoteImageProvider::coverSource(const QString &address, const QSize &requested, qreal radius, qreal width)
{
    if (address.isEmpty() || requested.width() <= 0 || requested.height() <= 0)
        return {};
    QString source = QStringLiteral("image://remote/") + QString::fromLatin1(QUrl::toPercentEncoding(address));
    if (radius > 0 && width > 0)
        source += QStringLiteral("/corners/") + QString::number(radius / width);
    return source;
}

QQuickImageResponse *RemoteImageProvider::requestImageResponse(const QString &id, const QSize &requestedSize)
{
    auto *response = new Response;
    // The address is percent-encoded whole, so the first slash ends it.
    const qsizetype end = id.indexOf(u'/');
    const QUrl address(QUrl::fromPercentEncoding(id.left(end).toLatin1()), QUrl::StrictMode);
    const qreal corners = end < 0 ? 0 : cornersOf(QStringView(id).mid(end + 1));
    onMainThread([this, response, address, requestedSize, corners] {
        if (m_held)
            m_waiting.append([this, response, address, requestedSize, corners] {
                start(response, address, requestedSize, corners);
            });
        else
            start(response, address, requestedSize, corners);
    });
    return response;
}

void RemoteImageProvider::release()
{
    m_held = false;
    for (const std::function<void()> &start : std::exchange(m_waiting, {}))
        start();
}

void RemoteImageProvider::start(Response *response, QUrl address, QSize size, qreal corners)
{
    if (!isSecureAddress(address)) {
        fail(response, address, QStringLiteral("only secure picture addresses are shown"));
        return;
    }
    const QString key = cacheKey(address, size, corners);
    if (const QImage *cached = m_cache.object(key)) {
        response->finish(*cached);
        return;
    }
    const std::stop_token cancelled = response->m_stop.get_token();
    m_tasks.start([this, response, address, size, corners, key, cancelled](std::stop_token stop) -> QCoro::Task<> {
        TransferRequest request;
        request.url = address;
        request.cookies = false;
        request.maxBytes = maxBodyBytes;
        request.idleTimeout = std::chrono::seconds(15);
        request.totalTimeout = std::chrono::seconds(40);
        std::stop_source both;
        const std::stop_callback fromProvider(stop, [&both] { both.request_stop(); });
        const std::stop_callback fromEngine(cancelled, [&both] { both.request_stop(); });
        TransferReply reply;
        try {
            reply = co_await m_transfer.send(request, both.get_token());
        } catch (const Failure &failure) {
            fail(response, address, failure.text());
            co_return;
        } catch (const Cancelled &) {
            // The engine cancelled: it still waits for the end. The provider going away: the engine, and
            // with it the response, is gone too.
            if (!stop.stop_requested())
                response->finish({}, QStringLiteral("cancelled"));
            throw;
        }
        if (!reply.isSuccess()) {
            fail(response, address, QStringLiteral("the picture could not be loaded"));
            co_return;
        }
        // Decoding a large picture takes longer than a frame: do it on a worker thread.
        QThreadPool::globalInstance()->start(
            [this, alive = m_alive, response, address, bytes = reply.body, size, corners, key] {
                std::variant<QImage, PictureRefusal> decoded = decode(bytes, size);
                QImage image;
                if (auto *picture = std::get_if<QImage>(&decoded))
                    image = corners > 0 ? cutCorners(*picture, size, corners) : std::move(*picture);
                const bool tooLarge = std::holds_alternative<PictureRefusal>(decoded)
                    && std::get<PictureRefusal>(decoded) == PictureRefusal::TooLarge;
                onMainThread([this, alive, response, address, image = std::move(image), tooLarge, key]() mutable {
                    if (!*alive)
                        return;
                    if (image.isNull()) {
                        fail(response, address,
                             tooLarge ? QStringLiteral("it is larger than a picture may be")
                                      : QStringLiteral("the data is not a picture"));
                        return;
                    }
                    m_cache.insert(key, new QImage(image), std::max<qsizetype>(1, image.sizeInBytes()));
                    response->finish(std::move(image));
                });
            });
    });
}

void RemoteImageProvider::fail(Response *response, const QUrl &address, const QString &reason)
{
    // Told once per address: each image showing the picture would otherwise warn on its own, every time.
    const QString key = address.toString(QUrl::FullyEncoded);
    if (!m_reported.contains(key)) {
        m_reported.insert(key);
        qCInfo(lcPictures).noquote() << "the picture" << key << "is not shown:" << reason;
    }
    // No error for the engine, which would warn once per image: an empty picture, and the artwork's placeholder.
    response->finish({});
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
