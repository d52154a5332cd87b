#pragma once
// The request log: one JSON line per request in DIR/requests.jsonl, so that tests can see what reached
// which host. It records the shape of a request, never its secrets: no cookie value, no body content.

#include <QJsonObject>
#include <QString>

#include <cstdio>
#include <mutex>

namespace standin {

struct LoggedRequest
{
    QString host;
    QString method;
    QString path;
    QJsonObject query;
    bool hasCookie = false;
    qint64 bodySize = 0;
    int status = 0; // 0 when no status was sent (a hung request)
    QString fault;  // the kind of fault applied, if any
};

class RequestLog
{
public:
    explicit RequestLog(const QString &file);
    ~RequestLog();
    RequestLog(const RequestLog &) = delete;
    RequestLog &operator=(const RequestLog &) = delete;

    bool isOpen() const { return m_file != nullptr; }
    void append(const LoggedRequest &request);

private:
    std::mutex m_mutex;
    std::FILE *m_file = nullptr;
};

} // namespace standin
