#pragma once
// The request log: one JSON line per request in DIR/requests.jsonl, so that tests can see what reached
// which host, with which headers and body. It never records a secret: cookie and authorization values and
// every password in a body are masked.

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <cstdio>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace standin {

// A request body as the log keeps it, secrets masked: `value` readable (JSON as JSON, a form as an object,
// other text as text), `text` the body byte for byte as it came, with only the secrets' values replaced, so
// that a test can check exactly what was sent. Both undefined or null when the body is empty or not UTF-8.
struct LoggedBody
{
    QJsonValue value;
    QString text;
};

struct LoggedRequest
{
    QString host;
    QString method;
    QString path;
    QJsonObject query;
    bool hasCookie = false;
    qint64 bodySize = 0;
    QJsonObject headers; // names in lower case; repeated headers joined by ", "; secrets masked
    LoggedBody body;
    int status = 0; // 0 when no status was sent (a hung request)
    QString fault;  // the kind of fault applied, if any
};

// What stands in the log for a secret value.
inline const QString maskedValue = QStringLiteral("***");

// The headers of a request for the log: cookie values (their names kept) and authorization masked.
QJsonObject loggedHeaders(const std::vector<std::pair<std::string, std::string>> &headers);
// A request body for the log; the value of every member or field whose name holds "password" (in any case)
// is masked.
LoggedBody loggedBody(const QByteArray &body, const QString &contentType);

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
