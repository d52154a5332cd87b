#include "host.h"

#include <QUrl>

#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>

#include <chrono>

namespace standin {

namespace {

constexpr size_t threadsPerHost = 48;
constexpr int pollSliceMs = 20;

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
    m_server.new_task_queue = [] { return new httplib::ThreadPool(threadsPerHost); };
    m_server.set_payload_max_length(4 * 1024 * 1024);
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

int Host::bind(const std::string &address)
{
    if (!m_server.is_valid())
        return -1;
    m_port = m_server.bind_to_any_port(address);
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

    // The control paths stay reachable whatever faults are set, so that a test can always clear them.
    std::optional<Fault> fault;
    if (!path.startsWith(QLatin1String("/__standin/")))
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
    response.set_content(reply.body.constData(), static_cast<size_t>(reply.body.size()), reply.contentType);
}

} // namespace standin
