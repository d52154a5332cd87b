#include "host.h"

#include "task_pool.h"

#include <QUrl>

#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>

#include <zlib.h>

#include <chrono>

namespace standin {

namespace {

// The most connections a host serves at once; another waits for a thread to end its work. Each open
// connection holds its thread, an idle keep-alive one for up to five seconds too: the busiest tests hold
// about a dozen on one host (the player's media), the stand-in's own test of hung requests two dozen.
constexpr size_t threadsPerHost = 32;
// The largest body the app's paths take; a larger one is refused, as the service does.
constexpr size_t appBodyLimit = 4 * 1024 * 1024;
// The control paths take more, so that a test can seed the service with the largest cases it checks.
constexpr size_t controlBodyLimit = 32 * 1024 * 1024;
const QLatin1String controlPrefix("/__standin/");
constexpr int pollSliceMs = 20;
// gzip's own header and trailer around a raw deflate stream, for deflateInit2's window bits.
constexpr int gzipWindowBits = 15 + 16;
constexpr int zlibMemoryLevel = 8;

// Whether the client takes gzip: a "gzip" coding in Accept-Encoding whose weight is not 0.
bool acceptsGzip(const httplib::Request &request)
{
    for (const QString &coding : QString::fromStdString(request.get_header_value("Accept-Encoding")).split(u',')) {
        const QStringList parts = coding.split(u';');
        if (parts.first().trimmed().compare(u"gzip", Qt::CaseInsensitive) != 0)
            continue;
        const QString weight = parts.value(1).trimmed();
        return !weight.startsWith(u"q=") || weight.mid(2).toDouble() > 0;
    }
    return false;
}

// The kinds of body that shrink: text and JSON. Pictures, video and playlists are sent as they are.
bool compressible(const std::string &contentType)
{
    return contentType.starts_with("application/json") || contentType.starts_with("text/")
        || contentType.starts_with("image/svg+xml");
}

// The body as gzip at zlib's fastest level. Empty when zlib fails.
std::string gzipped(const QByteArray &body)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, gzipWindowBits, zlibMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    std::string out(deflateBound(&stream, static_cast<uLong>(body.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(body.constData()));
    stream.avail_in = static_cast<uInt>(body.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return result == Z_STREAM_END ? out : std::string();
}

// Sends `body` as it stands, of a known length: the library compresses only bodies it holds itself or
// streams in chunks, so this one goes out untouched.
void sendAsIs(httplib::Response &response, std::shared_ptr<const std::string> body, const std::string &contentType)
{
    const size_t size = body->size();
    response.set_content_provider(size, contentType, [body](size_t offset, size_t length, httplib::DataSink &sink) {
        sink.write(body->data() + offset, std::min(length, body->size() - offset));
        return true;
    });
}

// Sends a body as its route makes it, with its length or in chunks; the route may drop the connection.
void sendStreamed(httplib::Response &response, StreamedBody body, const std::string &contentType)
{
    static constexpr qint64 piece = 256 * 1024;
    auto shared = std::make_shared<StreamedBody>(std::move(body));
    auto room = std::make_shared<std::string>(piece, '\0');
    if (shared->size >= 0) {
        response.set_content_provider(static_cast<size_t>(shared->size), contentType,
                                      [shared, room](size_t offset, size_t length, httplib::DataSink &sink) {
                                          const qint64 made = shared->produce(qint64(offset), room->data(),
                                                                              std::min(qint64(length), piece));
                                          if (made <= 0)
                                              return false;
                                          return sink.write(room->data(), size_t(made));
                                      });
        return;
    }
    response.set_chunked_content_provider(contentType, [shared, room](size_t offset, httplib::DataSink &sink) {
        const qint64 made = shared->produce(qint64(offset), room->data(), piece);
        if (made < 0)
            return false;
        if (made == 0) {
            sink.done();
            return true;
        }
        return sink.write(room->data(), size_t(made));
    });
}

bool peerGone(const httplib::Request &request)
{
    if (!request.ssl)
        return false;
    pollfd descriptor{SSL_get_fd(request.ssl), POLLRDHUP, 0};
    if (::poll(&descriptor, 1, 0) < 0)
        return false;
    return (descriptor.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

QJsonObject queryObject(const httplib::Request &request)
{
    QJsonObject query;
    for (const auto &[name, value] : request.params) {
        const QString key = QString::fromStdString(name);
        query.insert(key, key.contains(u"password", Qt::CaseInsensitive) ? maskedValue : QString::fromStdString(value));
    }
    return query;
}

} // namespace

Host::Host(QString name, X509 *certificate, EVP_PKEY *key, FaultTable &faults, RequestLog &log,
           const std::atomic<bool> &stopping)
    : m_name(std::move(name)), m_faults(faults), m_log(log), m_stopping(stopping), m_server(certificate, key)
{
    m_server.new_task_queue = [this] { return new TaskPool(m_name.toStdString(), threadsPerHost); };
    m_server.set_payload_max_length(controlBodyLimit);
    const auto handler
        = [this](const httplib::Request &request, httplib::Response &response) { handle(request, response); };
    m_server.Get(".*", handler);
    m_server.Post(".*", handler);
    m_server.Put(".*", handler);
    m_server.Patch(".*", handler);
    m_server.Delete(".*", handler);
    m_server.Options(".*", handler);
}

Host::~Host()
{
    stop();
}

int Host::bind(const std::string &address, int port)
{
    if (!m_server.is_valid())
        return -1;
    // Only an address in TIME_WAIT may be taken again: the library's default also lets a second stand-in
    // listen on a port another one holds, and the kernel would then share the connections between them.
    m_server.set_socket_options([](int socket) {
        const int yes = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    m_port = port > 0 && m_server.bind_to_port(address, port) ? port : m_server.bind_to_any_port(address);
    return m_port;
}

void Host::start()
{
    m_thread = std::thread([this] { m_server.listen_after_bind(); });
}

void Host::stop()
{
    if (!m_thread.joinable())
        return;
    m_server.stop();
    // A client that keeps an idle connection would hold its thread until the keep-alive time-out; shut
    // such sockets down. A descriptor is only touched while it is still a socket on this host's port.
    {
        const std::lock_guard lock(m_connectionsMutex);
        for (const int descriptor : m_connections) {
            sockaddr_in local{};
            socklen_t length = sizeof local;
            if (::getsockname(descriptor, reinterpret_cast<sockaddr *>(&local), &length) == 0
                && local.sin_family == AF_INET && ntohs(local.sin_port) == m_port)
                ::shutdown(descriptor, SHUT_RDWR);
        }
    }
    m_thread.join();
}

bool Host::pause(const httplib::Request &request, int milliseconds) const
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (milliseconds < 0 || std::chrono::steady_clock::now() < end) {
        if (m_stopping || peerGone(request))
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(pollSliceMs));
    }
    return true;
}

void Host::handle(const httplib::Request &request, httplib::Response &response)
{
    if (request.ssl) {
        const std::lock_guard lock(m_connectionsMutex);
        m_connections.insert(SSL_get_fd(request.ssl));
    }
    const QString path = QString::fromStdString(request.path);
    LoggedRequest entry{m_name,
                        QString::fromStdString(request.method),
                        path,
                        queryObject(request),
                        request.has_header("Cookie"),
                        static_cast<qint64>(request.body.size()),
                        loggedHeaders({request.headers.begin(), request.headers.end()}),
                        loggedBody(QByteArray::fromStdString(request.body),
                                   QString::fromStdString(request.get_header_value("Content-Type"))),
                        0,
                        {}};

    const bool control = path.startsWith(controlPrefix);
    if (!control && request.body.size() > appBodyLimit) {
        entry.status = 413;
        m_log.append(entry);
        const Reply refused = errorReply(413, QStringLiteral("The body is larger than the service takes."));
        response.status = refused.status;
        response.set_content(refused.body.constData(), size_t(refused.body.size()), refused.contentType);
        return;
    }

    // The control paths stay reachable whatever faults are set, so that a test can always clear them.
    std::optional<Fault> fault;
    if (!control)
        fault = m_faults.take(m_name, path);

    if (fault && fault->hang) {
        entry.fault = QStringLiteral("hang");
        m_log.append(entry);
        pause(request, -1);
        response.status = 503;
        response.set_header("Connection", "close");
        return;
    }
    if (fault && fault->delayMs > 0 && !pause(request, fault->delayMs)) {
        entry.fault = QStringLiteral("delay");
        m_log.append(entry);
        response.status = 503;
        response.set_header("Connection", "close");
        return;
    }

    if (m_streamRoute && !(fault && (fault->replacesAnswer() || fault->breakOffAfterBytes))) {
        if (std::optional<StreamedBody> streamed = m_streamRoute(request)) {
            if (fault)
                entry.fault = QStringLiteral("delay");
            entry.status = 200;
            m_log.append(entry);
            response.status = 200;
            sendStreamed(response, std::move(*streamed), "application/octet-stream");
            return;
        }
    }
    Reply reply;
    if (fault && fault->replacesAnswer()) {
        reply = {fault->status.value_or(200), fault->body.value_or(QByteArray()), fault->contentType.toStdString(), {}};
    } else {
        try {
            reply = m_route(request);
        } catch (const std::exception &error) {
            reply = errorReply(500, QStringLiteral("The stand-in failed: %1").arg(QString::fromUtf8(error.what())));
        }
    }

    if (fault) {
        QStringList kinds;
        if (fault->delayMs > 0)
            kinds << QStringLiteral("delay");
        if (fault->replacesAnswer())
            kinds << QStringLiteral("answer");
        if (fault->breakOffAfterBytes)
            kinds << QStringLiteral("breakOff");
        entry.fault = kinds.join(u',');
    }
    // A plain success is left to the library, which answers a range request with 206 and its part.
    const bool partial = reply.status == 200 && !request.ranges.empty() && !(fault && fault->breakOffAfterBytes);
    entry.status = partial ? 206 : reply.status;
    m_log.append(entry);

    response.status = partial ? -1 : reply.status;
    for (const auto &[name, value] : reply.headers)
        response.set_header(name, value);
    if (fault && fault->breakOffAfterBytes) {
        // Promise the whole body, send the first bytes, then drop the connection.
        auto body = std::make_shared<std::string>(reply.body.toStdString());
        const size_t cut = std::min(static_cast<size_t>(*fault->breakOffAfterBytes), body->size());
        response.set_header("Connection", "close");
        response.set_content_provider(body->size(), reply.contentType,
                                      [body, cut](size_t offset, size_t length, httplib::DataSink &sink) {
                                          if (offset >= cut)
                                              return false;
                                          sink.write(body->data() + offset, std::min(length, cut - offset));
                                          return true;
                                      });
        return;
    }
    // The host compresses what shrinks itself, and only as gzip: left to the library, a client that also
    // offers brotli gets it at its slowest level, half a minute for a 6 MB catalogue.
    if (!partial && compressible(reply.contentType) && !reply.body.isEmpty()) {
        response.set_header("Vary", "Accept-Encoding");
        std::string sent;
        if (acceptsGzip(request))
            sent = gzipped(reply.body);
        if (!sent.empty())
            response.set_header("Content-Encoding", "gzip");
        else
            sent = reply.body.toStdString();
        sendAsIs(response, std::make_shared<const std::string>(std::move(sent)), reply.contentType);
        return;
    }
    response.set_content(reply.body.constData(), static_cast<size_t>(reply.body.size()), reply.contentType);
}

} // namespace standin
