#include "socket_transfer.h"

#include "failure.h"
#include "task_scope.h"
#include "wakeup.h"

#include <QDeadlineTimer>
#include <QSslSocket>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace orvane {

namespace {

using Kind = TransferFailure::Kind;

// The body is taken from the socket in pieces of up to this much: one read and one sink write each.
constexpr qint64 readPiece = 1024 * 1024;
// What the socket takes from the network ahead of the sink. Small enough that it goes back to the network
// soon and keeps the peer sending while the sink works; larger buffers measured slower, and cost memory.
constexpr qint64 socketBuffer = 512 * 1024;
constexpr quint16 httpsPort = 443;
// A chunk size line longer than this is no size line.
constexpr qint64 chunkLineCap = 1024;

Kind kindOf(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
    case QAbstractSocket::ProxyConnectionRefusedError:
    case QAbstractSocket::ProxyConnectionClosedError:
    case QAbstractSocket::ProxyNotFoundError:
    case QAbstractSocket::ProxyConnectionTimeoutError:
    case QAbstractSocket::ProxyAuthenticationRequiredError:
        return Kind::CannotConnect;
    case QAbstractSocket::RemoteHostClosedError:
        return Kind::ConnectionLost;
    case QAbstractSocket::HostNotFoundError:
        return Kind::HostNotFound;
    case QAbstractSocket::SocketTimeoutError:
        return Kind::TimedOut;
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::SslInvalidUserDataError:
        return Kind::InsecureConnection;
    case QAbstractSocket::ProxyProtocolError:
        return Kind::BadReply;
    default:
        return Kind::Other;
    }
}

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool isToken(const QByteArray &name)
{
    static constexpr QByteArrayView punctuation = "!#$%&'*+-.^_`|~";
    if (name.isEmpty())
        return false;
    for (const char c : name) {
        const bool alphanumeric = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!alphanumeric && !punctuation.contains(c))
            return false;
    }
    return true;
}

// "HTTP/1.x NNN reason"; nullopt for anything else.
std::optional<int> parseStatusLine(const QByteArray &line)
{
    if (line.size() < 12 || !line.startsWith("HTTP/1.") || line[7] < '0' || line[7] > '9' || line[8] != ' ')
        return std::nullopt;
    int status = 0;
    for (int i = 9; i < 12; ++i) {
        if (line[i] < '0' || line[i] > '9')
            return std::nullopt;
        status = status * 10 + (line[i] - '0');
    }
    if (status < 100 || (line.size() > 12 && line[12] != ' '))
        return std::nullopt;
    return status;
}

// "name: value", the value without its surrounding blanks; nullopt for anything else, a folded line too.
std::optional<QPair<QByteArray, QByteArray>> parseHeaderLine(const QByteArray &line)
{
    const qsizetype colon = line.indexOf(':');
    if (colon <= 0)
        return std::nullopt;
    const QByteArray name = line.left(colon);
    const QByteArray value = line.mid(colon + 1).trimmed();
    if (!isToken(name) || value.contains('\r') || value.contains('\n') || value.contains('\0'))
        return std::nullopt;
    return QPair{name, value};
}

// Digits only, few enough of them that the number fits 64 bits; -1 for anything else.
qint64 parseNumber(QByteArrayView text, int base)
{
    if (text.isEmpty() || text.size() > (base == 16 ? 15 : 18))
        return -1;
    qint64 value = 0;
    for (const char c : text) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            return -1;
        value = value * base + digit;
    }
    return value;
}

// One request and its reply over one connection, driven by the socket's signals. It ends with a failure,
// a redirect's Location, or a whole reply; `wakeup` fires then.
class Exchange
{
public:
    Exchange(const TransferRequest &request, const QUrl &url, std::chrono::milliseconds totalLeft)
        : m_request(request), m_url(url)
    {
        if (request.sink)
            m_piece.resize(readPiece);
        // Bounds the memory of a package of any size; the rest waits in the system's own buffer.
        m_socket.setReadBufferSize(socketBuffer);
        m_idle.setSingleShot(true);
        m_idle.setInterval(request.idleTimeout);
        m_total.setSingleShot(true);
        m_total.setInterval(totalLeft);
        const auto timedOut = [this] { fail(Kind::TimedOut); };
        QObject::connect(&m_idle, &QTimer::timeout, &m_socket, timedOut);
        QObject::connect(&m_total, &QTimer::timeout, &m_socket, timedOut);
        QObject::connect(&m_socket, &QSslSocket::connected, &m_socket, [this] { m_idle.start(); });
        QObject::connect(&m_socket, &QSslSocket::encrypted, &m_socket, [this] { m_idle.start(); });
        QObject::connect(&m_socket, &QSslSocket::bytesWritten, &m_socket, [this] { m_idle.start(); });
        // The socket tells of every TLS record it decrypts (16 KiB) while it works through what the network
        // has delivered; taken once that is done, the body goes to the sink in pieces of all that gathered.
        QObject::connect(&m_socket, &QSslSocket::readyRead, &m_socket, [this] {
            m_idle.start();
            if (std::exchange(m_pumpQueued, true))
                return;
            QMetaObject::invokeMethod(
                &m_socket,
                [this] {
                    m_pumpQueued = false;
                    pump();
                },
                Qt::QueuedConnection);
        });
        QObject::connect(&m_socket, &QSslSocket::disconnected, &m_socket, [this] { closed(); });
        QObject::connect(&m_socket, &QSslSocket::errorOccurred, &m_socket, [this](QAbstractSocket::SocketError error) {
            if (error == QAbstractSocket::RemoteHostClosedError)
                closed();
            else
                fail(kindOf(error));
        });
    }
    ~Exchange()
    {
        m_stage = Stage::Done; // what the socket says as it goes is not heard
        m_socket.abort();
    }

    void start()
    {
        m_idle.start();
        m_total.start();
        m_socket.connectToHostEncrypted(m_url.host(), quint16(m_url.port(httpsPort)));
        m_socket.write(requestBytes());
    }

    Wakeup wakeup;
    std::optional<Kind> failure;
    std::optional<QByteArray> location; // set when the reply is a redirect
    int status = 0;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body; // when the request has no sink

private:
    enum class Stage { StatusLine, Headers, Body, ChunkSize, ChunkData, ChunkEnd, Trailer, Done };

    QByteArray requestBytes() const
    {
        QByteArray target = m_url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
        if (target.isEmpty())
            target = "/";
        QUrl host = m_url;
        host.setUserInfo({});
        QByteArray bytes
            = "GET " + target + " HTTP/1.1\r\nHost: " + host.authority(QUrl::FullyEncoded).toLatin1() + "\r\n";
        static constexpr const char *ours[]
            = {"host", "connection", "accept-encoding", "cookie", "content-length", "transfer-encoding"};
        for (const auto &[name, value] : m_request.headers) {
            if (std::any_of(std::begin(ours), std::end(ours),
                            [&](const char *own) { return name.compare(own, Qt::CaseInsensitive) == 0; }))
                continue;
            bytes += name + ": " + value + "\r\n";
        }
        return bytes + "Accept-Encoding: identity\r\nConnection: close\r\n\r\n";
    }

    void finish()
    {
        m_stage = Stage::Done;
        m_idle.stop();
        m_total.stop();
        wakeup.fire();
    }
    void fail(Kind kind)
    {
        if (m_stage == Stage::Done)
            return;
        failure = kind;
        finish();
    }

    // The next line without its CRLF once it has arrived whole, taken from `room`. A line that would pass
    // `room`, or ends in a bare LF, fails the exchange with BadReply.
    std::optional<QByteArray> line(qint64 &room)
    {
        if (!m_socket.canReadLine()) {
            if (m_socket.bytesAvailable() > room)
                fail(Kind::BadReply);
            return std::nullopt;
        }
        QByteArray line = m_socket.readLine(room + 1);
        room -= line.size();
        if (room < 0 || !line.endsWith("\r\n")) {
            fail(Kind::BadReply);
            return std::nullopt;
        }
        line.chop(2);
        return line;
    }

    // Takes whatever has arrived, as far as it goes.
    void pump()
    {
        const qint64 before = m_received;
        while (m_stage != Stage::Done && m_socket.bytesAvailable() > 0 && step()) {}
        if (m_received != before && !failure && m_request.onProgress)
            m_request.onProgress(m_received, m_announced);
    }

    // One step of the reply's grammar; false when it needs more bytes than have arrived.
    bool step()
    {
        switch (m_stage) {
        case Stage::StatusLine: {
            const auto text = line(m_headerRoom);
            if (!text)
                return false;
            const std::optional<int> parsed = parseStatusLine(*text);
            if (!parsed) {
                fail(Kind::BadReply);
                return false;
            }
            status = *parsed;
            headers.clear();
            m_stage = Stage::Headers;
            return true;
        }
        case Stage::Headers: {
            const auto text = line(m_headerRoom);
            if (!text)
                return false;
            if (text->isEmpty())
                return headersEnded();
            const auto header = parseHeaderLine(*text);
            if (!header) {
                fail(Kind::BadReply);
                return false;
            }
            headers.append(*header);
            return true;
        }
        case Stage::Body:
        case Stage::ChunkData:
            return readBody();
        case Stage::ChunkSize: {
            qint64 room = chunkLineCap;
            const auto text = line(room);
            if (!text)
                return false;
            // Extensions after ";" are allowed and ignored.
            const qsizetype semicolon = text->indexOf(';');
            const qint64 size = parseNumber((semicolon < 0 ? *text : text->left(semicolon)).trimmed(), 16);
            if (size < 0) {
                fail(Kind::BadReply);
                return false;
            }
            m_left = size;
            m_stage = size == 0 ? Stage::Trailer : Stage::ChunkData;
            return true;
        }
        case Stage::ChunkEnd: {
            qint64 room = 2;
            const auto text = line(room);
            if (!text)
                return false;
            if (!text->isEmpty()) {
                fail(Kind::BadReply);
                return false;
            }
            m_stage = Stage::ChunkSize;
            return true;
        }
        case Stage::Trailer: {
            const auto text = line(m_trailerRoom);
            if (!text)
                return false;
            if (text->isEmpty())
                finish();
            else if (!parseHeaderLine(*text))
                fail(Kind::BadReply);
            return m_stage != Stage::Done;
        }
        case Stage::Done:
            break;
        }
        return false;
    }

    // Decides, from the headers, how the body is framed.
    bool headersEnded()
    {
        // An interim reply (100 Continue and the like) is followed by the real one.
        if (status < 200 && status != 101) {
            m_stage = Stage::StatusLine;
            return true;
        }
        QList<QByteArray> lengths;
        QList<QByteArray> encodings;
        for (const auto &[name, value] : headers) {
            if (name.compare("content-length", Qt::CaseInsensitive) == 0)
                lengths.append(value);
            else if (name.compare("transfer-encoding", Qt::CaseInsensitive) == 0)
                encodings.append(value);
            else if (isRedirect(status) && name.compare("location", Qt::CaseInsensitive) == 0 && !value.isEmpty())
                location = value;
        }
        if (location) {
            finish(); // its body is of no use
            return false;
        }
        // A chunked body with a length too, lengths that disagree, or an encoding we did not ask for could
        // each be read two ways: none of them is taken.
        if ((!encodings.isEmpty() && (!lengths.isEmpty() || encodings.size() > 1))
            || std::any_of(lengths.begin(), lengths.end(), [&](const QByteArray &l) { return l != lengths[0]; })) {
            fail(Kind::BadReply);
            return false;
        }
        if (status == 204 || status == 304 || status == 101) {
            finish();
            return false;
        }
        if (!encodings.isEmpty()) {
            if (encodings[0].compare("chunked", Qt::CaseInsensitive) != 0) {
                fail(Kind::BadReply);
                return false;
            }
            m_stage = Stage::ChunkSize;
            return true;
        }
        if (!lengths.isEmpty()) {
            m_announced = parseNumber(lengths[0], 10);
            if (m_announced < 0) {
                fail(Kind::BadReply);
                return false;
            }
            if (m_announced > m_request.maxBytes) {
                fail(Kind::TooLarge);
                return false;
            }
            m_left = m_announced;
            if (m_left == 0) {
                finish();
                return false;
            }
        }
        m_stage = Stage::Body; // with no length, the body ends with the connection
        return true;
    }

    // Takes one piece of the body: up to what is left of its length or chunk, or of what has arrived.
    bool readBody()
    {
        qint64 wanted = std::min(m_socket.bytesAvailable(), readPiece);
        if (m_left >= 0)
            wanted = std::min(wanted, m_left);
        if (m_received + wanted > m_request.maxBytes) {
            fail(Kind::TooLarge);
            return false;
        }
        qint64 length = 0;
        if (m_request.sink) {
            length = m_socket.read(m_piece.data(), wanted);
            if (length > 0 && m_request.sink->write(m_piece.constData(), length) != length) {
                fail(Kind::Other);
                return false;
            }
        } else {
            const qsizetype had = body.size();
            body.resize(had + wanted);
            length = m_socket.read(body.data() + had, wanted);
            body.resize(had + std::max<qint64>(length, 0));
        }
        if (length <= 0)
            return false;
        m_received += length;
        if (m_left >= 0)
            m_left -= length;
        if (m_left == 0) {
            if (m_stage == Stage::ChunkData) {
                m_stage = Stage::ChunkEnd;
                m_left = -1;
            } else {
                finish();
            }
        }
        return m_stage != Stage::Done;
    }

    // The peer has closed: what it sent before still counts, and it ends a body that has no length.
    void closed()
    {
        if (m_stage == Stage::Done)
            return;
        pump();
        if (m_stage == Stage::Body && m_left < 0)
            finish();
        else
            fail(Kind::ConnectionLost);
    }

    const TransferRequest &m_request;
    const QUrl m_url;
    QSslSocket m_socket;
    QTimer m_idle;
    QTimer m_total;
    QByteArray m_piece;
    Stage m_stage = Stage::StatusLine;
    qint64 m_headerRoom = socketTransferHeaderCap;
    qint64 m_trailerRoom = socketTransferHeaderCap;
    qint64 m_announced = -1;
    qint64 m_left = -1; // of the body's length or of the chunk; -1 when unknown
    qint64 m_received = 0;
    bool m_pumpQueued = false;
};

} // namespace

QCoro::Task<TransferReply> sendOverSocket(TransferRequest request, std::stop_token stop)
{
    throwIfStopped(stop);
    Q_ASSERT(request.method == "GET" && request.body.isEmpty());
    if (request.url.scheme() != u"https")
        throw TransferFailure(Kind::InsecureConnection);
    for (const auto &[name, value] : request.headers) {
        if (!isToken(name) || value.contains('\r') || value.contains('\n') || value.contains('\0'))
            throw TransferFailure(Kind::Other);
    }

    const QDeadlineTimer deadline(request.totalTimeout);
    QUrl url = request.url;
    for (int redirects = 0;; ++redirects) {
        Exchange exchange(request, url,
                          std::chrono::duration_cast<std::chrono::milliseconds>(deadline.remainingTimeAsDuration()));
        exchange.start();
        {
            const StopWakeup onStop(stop, exchange.wakeup);
            co_await exchange.wakeup;
        }
        throwIfStopped(stop);
        if (exchange.failure)
            throw TransferFailure(*exchange.failure);
        if (!exchange.location) {
            TransferReply reply;
            reply.status = exchange.status;
            reply.body = std::move(exchange.body);
            reply.url = url;
            reply.headers = std::move(exchange.headers);
            co_return reply;
        }
        const QUrl target = url.resolved(QUrl::fromEncoded(*exchange.location, QUrl::StrictMode));
        if (redirects >= socketTransferRedirects || !target.isValid() || target.scheme() != u"https"
            || (request.acceptRedirect && !request.acceptRedirect(target)))
            throw TransferFailure(Kind::InsecureRedirect);
        url = target;
    }
}

} // namespace orvane
