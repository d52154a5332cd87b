#include "transfer.h"

#include "failure.h"
#include "task_scope.h"
#include "wakeup.h"

#include <QFile>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>

namespace orvane {

Q_LOGGING_CATEGORY(lcTransfer, "orvane.transfer")

QByteArray TransferReply::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

Transfer::Transfer(QObject *parent)
    : QObject(parent), m_manager(new QNetworkAccessManager(this)), m_cookies(new CookieStore(this))
{
    m_manager->setCookieJar(m_cookies);
    m_cookies->setParent(this); // the manager takes the jar; keep it ours so that it outlives every reply
    m_manager->setAutoDeleteReplies(false);
    m_manager->setStrictTransportSecurityEnabled(true);
}

Transfer::~Transfer() = default;

void Transfer::trustConfiguredAuthority()
{
    const QString file = qEnvironmentVariable("ORVANE_CA_FILE");
    if (file.isEmpty())
        return;
    const QList<QSslCertificate> authorities = QSslCertificate::fromPath(file, QSsl::Pem);
    if (authorities.isEmpty()) {
        qCWarning(lcTransfer) << "ORVANE_CA_FILE names no readable certificate:" << file;
        return;
    }
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificates(authorities);
    QSslConfiguration::setDefaultConfiguration(configuration);
}

namespace {

TransferFailure::Kind kindOf(QNetworkReply::NetworkError error)
{
    using Kind = TransferFailure::Kind;
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        return Kind::CannotConnect;
    case QNetworkReply::RemoteHostClosedError:
        return Kind::ConnectionLost;
    case QNetworkReply::HostNotFoundError:
        return Kind::HostNotFound;
    case QNetworkReply::TimeoutError:
        return Kind::TimedOut;
    case QNetworkReply::SslHandshakeFailedError:
        return Kind::InsecureConnection;
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return Kind::NotConnected;
    case QNetworkReply::InsecureRedirectError:
    case QNetworkReply::TooManyRedirectsError:
        return Kind::InsecureRedirect;
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::ProtocolFailure:
    case QNetworkReply::ProtocolInvalidOperationError:
        return Kind::BadReply;
    default:
        return Kind::Other;
    }
}

// A reply that has already failed (refused, say) and only waits to deliver `finished` must not be aborted:
// Qt takes the second error for an internal fault and warns. It ends by itself.
void abortIfRunning(QNetworkReply *reply)
{
    if (reply->isRunning() && reply->error() == QNetworkReply::NoError)
        reply->abort();
}

constexpr qint64 sinkReadBuffer = 4 * 1024 * 1024;
// A sink is handed the body in pieces of this much, or what has arrived once the first of it has waited
// sinkGather: every piece read sends the network's thread an event that frees room, and costs the sink a
// write, so a fast transfer is taken in few large pieces and a slow one still without delay.
constexpr qint64 sinkPiece = 1024 * 1024;
constexpr std::chrono::milliseconds sinkGather{50};

} // namespace

QCoro::Task<TransferReply> Transfer::send(TransferRequest request, std::stop_token stop)
{
    throwIfStopped(stop);
    if (request.url.scheme() != u"https")
        throw TransferFailure(TransferFailure::Kind::InsecureConnection);
    const std::shared_ptr<int> sending = m_sending;
    ++*sending;
    const auto counted = qScopeGuard([sending] { --*sending; });

    QNetworkRequest networkRequest(request.url);
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    networkRequest.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    networkRequest.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    networkRequest.setTransferTimeout(0); // ours below are the only time-outs
    if (!request.cookies) {
        networkRequest.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        networkRequest.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    }
    for (const auto &[name, value] : request.headers)
        networkRequest.setRawHeader(name, value);

    // A GET without a body starts at once, so that the read buffer's size set below reaches the network's
    // thread with it. One sent with a body, even an empty one, starts a turn of the event loop later, and
    // the size set before then never reaches that thread: the body would pile up in memory unbounded.
    QNetworkReply *raw = request.method == "GET" && request.body.isEmpty()
        ? m_manager->get(networkRequest)
        : m_manager->sendCustomRequest(networkRequest, request.method, request.body);
    // The manager deletes its replies when it goes: a frame that unwinds only after that (stopped together
    // with the objects around it, and resumed on a later turn of the event loop) leaves the reply alone.
    const QPointer<QNetworkReply> reply(raw);
    const auto releaseReply = qScopeGuard([reply] {
        if (reply) {
            abortIfRunning(reply);
            reply->deleteLater();
        }
    });

    enum class Abort { None, Idle, Total, TooLarge, InsecureRedirect, SinkFailed };
    Abort abort = Abort::None;
    Wakeup wakeup;
    QByteArray body;
    qint64 received = 0;
    qint64 announcedLength = -1;

    QTimer idle;
    idle.setSingleShot(true);
    idle.setInterval(request.idleTimeout);
    QTimer total;
    total.setSingleShot(true);
    total.setInterval(request.totalTimeout);

    // A body bound for a sink waits in the network's thread only up to this much, so that a sink slower
    // than the network holds the network back instead of the body piling up in memory.
    if (request.sink)
        raw->setReadBufferSize(sinkReadBuffer);
    // Every connection below goes through `context`, which this frame destroys before the reply: a reply
    // that finishes late never reaches a frame that is gone. (Qt's own connections to it stay intact.)
    QObject context;
    const auto stopWith = [&](Abort why) {
        if (abort == Abort::None)
            abort = why;
        abortIfRunning(raw);
    };
    QObject::connect(&idle, &QTimer::timeout, &context, [&] { stopWith(Abort::Idle); });
    QObject::connect(&total, &QTimer::timeout, &context, [&] { stopWith(Abort::Total); });
    QObject::connect(raw, &QNetworkReply::redirected, &context, [&](const QUrl &target) {
        if (target.scheme() == u"https" && (!request.acceptRedirect || request.acceptRedirect(target)))
            emit raw->redirectAllowed();
        else
            stopWith(Abort::InsecureRedirect);
    });
    QObject::connect(raw, &QNetworkReply::metaDataChanged, &context, [&] {
        const QVariant length = raw->header(QNetworkRequest::ContentLengthHeader);
        const qint64 announced = length.isValid() ? length.toLongLong() : -1;
        announcedLength = announced;
        if (announced > request.maxBytes)
            stopWith(Abort::TooLarge);
    });
    QObject::connect(raw, &QNetworkReply::uploadProgress, &context, [&] { idle.start(); });
    QByteArray piece(request.sink ? sinkPiece : 0, Qt::Uninitialized);
    // Takes what has arrived, unless that passes the cap.
    const auto take = [&] {
        if (abort != Abort::None)
            return;
        const qint64 waiting = raw->bytesAvailable();
        if (received + waiting > request.maxBytes) {
            stopWith(Abort::TooLarge);
            return;
        }
        if (request.sink) {
            // Through one buffer of a piece's size, so that no allocation follows what has piled up.
            while (raw->bytesAvailable() > 0) {
                const qint64 length = raw->read(piece.data(), piece.size());
                if (length <= 0)
                    break;
                received += length;
                if (request.sink->write(piece.constData(), length) != length) {
                    stopWith(Abort::SinkFailed);
                    return;
                }
            }
        } else {
            const QByteArray arrived = raw->readAll();
            received += arrived.size();
            body.append(arrived);
        }
        if (request.onProgress)
            request.onProgress(received, announcedLength);
    };
    QTimer gather;
    gather.setSingleShot(true);
    gather.setInterval(sinkGather);
    QObject::connect(&gather, &QTimer::timeout, &context, take);
    QObject::connect(raw, &QNetworkReply::readyRead, &context, [&] {
        idle.start();
        const qint64 waiting = raw->bytesAvailable();
        if (request.sink && waiting < sinkPiece && received + waiting <= request.maxBytes) {
            if (!gather.isActive())
                gather.start();
            return;
        }
        gather.stop();
        take();
    });
    QObject::connect(raw, &QNetworkReply::finished, &context, [&] { wakeup.fire(); });

    idle.start();
    total.start();
    {
        const StopWakeup onStop(stop, wakeup);
        co_await wakeup;
    }
    idle.stop();
    total.stop();
    gather.stop();
    throwIfStopped(stop);
    // The manager aborts and deletes its replies when it goes: a reply gone, or aborted by nobody here, is
    // a transfer given up with the objects around it, never a reply to read.
    if (!reply || (abort == Abort::None && raw->error() == QNetworkReply::OperationCanceledError))
        throw Cancelled();

    // Whatever was buffered after the last piece taken.
    if (abort == Abort::None && raw->bytesAvailable() > 0)
        take();

    switch (abort) {
    case Abort::Idle:
    case Abort::Total:
        throw TransferFailure(TransferFailure::Kind::TimedOut);
    case Abort::TooLarge:
        throw TransferFailure(TransferFailure::Kind::TooLarge);
    case Abort::InsecureRedirect:
        throw TransferFailure(TransferFailure::Kind::InsecureRedirect);
    case Abort::SinkFailed:
        throw TransferFailure(TransferFailure::Kind::Other);
    case Abort::None:
        break;
    }

    const QVariant status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (raw->error() != QNetworkReply::NoError && !status.isValid())
        throw TransferFailure(kindOf(raw->error()));
    // A reply whose connection broke after the headers is not a reply.
    if (raw->error() == QNetworkReply::RemoteHostClosedError || raw->error() == QNetworkReply::ProtocolFailure)
        throw TransferFailure(kindOf(raw->error()));

    TransferReply result;
    result.status = status.isValid() ? status.toInt() : 0;
    result.body = std::move(body);
    result.url = raw->url();
    result.headers = raw->rawHeaderPairs();
    co_return result;
}

} // namespace orvane
