#include "request_log.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringDecoder>
#include <QUrlQuery>

namespace standin {

namespace {

bool isSecretName(const QString &name)
{
    return name.contains(u"password", Qt::CaseInsensitive);
}

QJsonValue masked(const QJsonValue &value)
{
    if (value.isArray()) {
        QJsonArray items;
        for (const QJsonValue item : value.toArray())
            items.append(masked(item));
        return items;
    }
    if (!value.isObject())
        return value;
    QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it)
        it.value() = isSecretName(it.key()) ? QJsonValue(maskedValue) : masked(it.value());
    return object;
}

// "a=1; b=2" as "a=***; b=***".
QString maskedCookies(const QString &header)
{
    QStringList cookies;
    for (const QString &cookie : header.split(u';', Qt::SkipEmptyParts))
        cookies << cookie.trimmed().section(u'=', 0, 0) + u'=' + maskedValue;
    return cookies.join(QStringLiteral("; "));
}

} // namespace

QJsonObject loggedHeaders(const std::vector<std::pair<std::string, std::string>> &headers)
{
    QJsonObject logged;
    for (const auto &[rawName, rawValue] : headers) {
        const QString name = QString::fromStdString(rawName).toLower();
        QString value = QString::fromStdString(rawValue);
        if (name == u"cookie")
            value = maskedCookies(value);
        else if (name == u"authorization" || name == u"proxy-authorization") {
            // The scheme ("Bearer") stays readable; a value without one is masked whole.
            const qsizetype space = value.indexOf(u' ');
            value = space > 0 ? value.left(space) + u' ' + maskedValue : maskedValue;
        }
        const QString before = logged.value(name).toString();
        logged.insert(name, before.isEmpty() ? value : before + QStringLiteral(", ") + value);
    }
    return logged;
}

QJsonValue loggedBody(const QByteArray &body, const QString &contentType)
{
    if (body.isEmpty())
        return QJsonValue::Undefined;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(body);
    if (decoder.hasError())
        return QJsonValue::Undefined;
    QJsonParseError parsing;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parsing);
    if (parsing.error == QJsonParseError::NoError)
        return masked(document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object()));
    if (contentType.startsWith(u"application/x-www-form-urlencoded")) {
        QJsonObject fields;
        const QUrlQuery form(QString(text).replace(u'+', u' '));
        for (const auto &[name, value] : form.queryItems(QUrl::FullyDecoded))
            fields.insert(name, isSecretName(name) ? maskedValue : value);
        return fields;
    }
    return text;
}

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
                     {QStringLiteral("status"), request.status},
                     {QStringLiteral("headers"), request.headers}};
    if (!request.body.isUndefined())
        line.insert(QStringLiteral("body"), request.body);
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
