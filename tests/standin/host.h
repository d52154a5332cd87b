#pragma once
// One TLS host of the stand-in on a loopback address and an ephemeral port. Each connection runs on a
// thread of the host's pool (task_pool.h), so that a hung or slow request holds up nobody else. The host
// logs every request and applies the faults set for its paths before it writes the route's answer.

#include "faults.h"
#include "reply.h"
#include "request_log.h"

#include <httplib.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>

namespace standin {

using Route = std::function<Reply(const httplib::Request &)>;
// A route for bodies made while they are sent; nothing hands the request on to the plain route.
using StreamRoute = std::function<std::optional<StreamedBody>(const httplib::Request &)>;

class Host
{
public:
    Host(QString name, X509 *certificate, EVP_PKEY *key, FaultTable &faults, RequestLog &log,
         const std::atomic<bool> &stopping);
    ~Host();
    Host(const Host &) = delete;
    Host &operator=(const Host &) = delete;

    // Binds to `address` on `port` when it is given and free, else on any free port; returns the port, or -1.
    int bind(const std::string &address, int port = 0);
    void setRoute(Route route) { m_route = std::move(route); }
    void setStreamRoute(StreamRoute route) { m_streamRoute = std::move(route); }
    // Serves on a thread of its own until stop(); throws std::system_error when that thread cannot be made.
    void start();
    bool isRunning() const { return m_server.is_running(); }
    void stop();

private:
    void handle(const httplib::Request &request, httplib::Response &response);
    // Waits `milliseconds` (forever when negative); false when the client left or the stand-in stops first.
    bool pause(const httplib::Request &request, int milliseconds) const;

    QString m_name;
    FaultTable &m_faults;
    RequestLog &m_log;
    const std::atomic<bool> &m_stopping;
    httplib::SSLServer m_server;
    Route m_route;
    StreamRoute m_streamRoute;
    std::thread m_thread;
    int m_port = -1;
    // Sockets that carried a request, so that stop() can end idle keep-alive connections at once.
    std::mutex m_connectionsMutex;
    std::set<int> m_connections;
};

} // namespace standin
