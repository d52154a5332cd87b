#include "request_log.h"

#include <QDateTime>
#include <QJsonDocument>

namespace standin {

RequestLog::RequestLog(const QString &file)
{
    m_file = std::fopen(file.toLocal8Bit().constData(), "a");
}

RequestLog::~RequestLog()
{
    if (m_file)
        std::fclose(m_file);
}

void RequestLog::append(const LoggedRequest &request)
{
    QJsonObject line{{QStringLiteral("time"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)},
                     {QStringLiteral("host"), request.host},
                     {QStringLiteral("method"), request.method},
                     {QStringLiteral("path"), request.path},
                     {QStringLiteral("query"), request.query},
                     {QStringLiteral("hasCookie"), request.hasCookie},
                     {QStringLiteral("bodySize"), request.bodySize},
                     {QStringLiteral("status"), request.status}};
    if (!request.fault.isEmpty())
        line.insert(QStringLiteral("fault"), request.fault);
    const QByteArray text = QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
    const std::lock_guard lock(m_mutex);
    if (!m_file)
        return;
    std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), m_file);
    std::fflush(m_file); // tests read the file while the stand-in runs
}

} // namespace standin
