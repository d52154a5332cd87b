/*
 * Prepares requests for the log and writes them as JSON lines. loggedHeaders() and loggedBody() do
 * the masking and their results are put into a LoggedRequest; append() writes what it is given and
 * masks nothing itself. A JSON or form body is handled twice, once as a readable value and once as
 * text that keeps the bytes as sent, so both ways must agree on what is secret, which
 * isSecretName() decides for them. The log file is the only shared state, and append() guards it
 * with a lock.
 */
#include "request_log.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringDecoder>
#include <QUrl>
#include <QUrlQuery>

#include <cstring>

namespace standin {

namespace {

// Matches anywhere in the name, so "newPassword" and "PASSWORD_2" count as secret too.
bool isSecretName(const QString &name)
{
    return name.contains(u"password", Qt::CaseInsensitive);
}

// Works through arrays and objects to any depth. A secret member is replaced whole, whatever its
// type, so an object under "password" becomes the masked text.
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

// Copies a JSON text that is known to parse, replacing the value of every secret member with the masked
// value and keeping every other byte: order, spacing and escapes as they came.
class JsonMasker
{
public:
    // Keeps a reference, so the text must outlive the masker. Each object serves for one call of
    // masked(), as the positions are not set back.
    explicit JsonMasker(const QByteArray &text) : m_in(text) {}

    QByteArray masked()
    {
        value();
        // m_copied is the first input byte not yet written out; this adds the rest after the last
        // secret, or the whole text if there was none.
        m_out += QByteArrayView(m_in).sliced(m_copied);
        return m_out;
    }

private:
    bool more() const { return m_at < m_in.size(); }
    char here() const { return m_in.at(m_at); }

    void skipSpace()
    {
        while (more() && (here() == ' ' || here() == '\t' || here() == '\n' || here() == '\r'))
            ++m_at;
    }

    // From an opening quote to past its closing one; an escaped character is skipped whole.
    void skipString()
    {
        ++m_at;
        while (more() && here() != '"')
            m_at += here() == '\\' ? 2 : 1;
        ++m_at;
    }

    // Moves m_at just past one value of any kind. A number, true, false or null has no closing
    // mark, so it runs to the next comma, bracket or space.
    void value()
    {
        skipSpace();
        if (!more())
            return;
        if (here() == '{')
            members();
        else if (here() == '[')
            items();
        else if (here() == '"')
            skipString();
        else
            while (more() && !std::strchr(",]} \t\r\n", here()))
                ++m_at;
    }

    void members()
    {
        ++m_at;
        for (skipSpace(); more() && here() != '}'; skipSpace()) {
            const qsizetype keyStart = m_at;
            skipString();
            const QString key = decodedString(QByteArrayView(m_in).sliced(keyStart, m_at - keyStart));
            skipSpace();
            ++m_at; // the colon
            skipSpace();
            const qsizetype valueStart = m_at;
            value();
            // In {"password":"b"} the value starts at byte 12 and ends before 15: bytes 0 to 11
            // are copied, the masked text is written, and m_copied becomes 15, so the old value
            // never reaches the output.
            if (isSecretName(key)) {
                m_out += QByteArrayView(m_in).sliced(m_copied, valueStart - m_copied);
                m_out += '"' + maskedValue.toUtf8() + '"';
                m_copied = m_at;
            }
            skipSpace();
            if (more() && here() == ',')
                ++m_at;
        }
        ++m_at;
    }

    void items()
    {
        ++m_at;
        for (skipSpace(); more() && here() != ']'; skipSpace()) {
            value();
            skipSpace();
            if (more() && here() == ',')
                ++m_at;
        }
        ++m_at;
    }

    // A quoted JSON string as text; one with escapes ("pass\u0077ord") goes through the JSON reader.
    static QString decodedString(QByteArrayView quoted)
    {
        if (!quoted.contains('\\'))
            return QString::fromUtf8(quoted.sliced(1, quoted.size() - 2));
        // The array around the string is there because a QJsonDocument holds an array or an
        // object, not a bare string.
        return QJsonDocument::fromJson('[' + quoted.toByteArray() + ']').array().at(0).toString();
    }

    const QByteArray &m_in;
    QByteArray m_out;
    qsizetype m_at = 0;
    qsizetype m_copied = 0;
};

// A form's fields as they came, each secret field's value masked.
QByteArray maskedForm(const QByteArray &form)
{
    QList<QByteArray> fields = form.split('&');
    for (QByteArray &field : fields) {
        const qsizetype equals = field.indexOf('=');
        // A field without "=" is all name, and a secret one gains "=***".
        const QByteArray name = equals < 0 ? field : field.left(equals);
        // The name is decoded for the comparison only and written back as it came: "pass%77ord=x"
        // becomes "pass%77ord=***".
        if (isSecretName(QUrl::fromPercentEncoding(QByteArray(name).replace('+', ' '))))
            field = name + '=' + maskedValue.toUtf8();
    }
    return fields.join('&');
}

// "a=1; b=2" as "a=***; b=***".
QString maskedCookies(const QString &header)
{
    QStringList cookies;
    // Cuts at the first "=", so a value that has one itself, as in "a=b=c", is masked in full.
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
        // QJsonObject holds one value per name, so a repeated header is joined to the earlier
        // value instead of replacing it.
        const QString before = logged.value(name).toString();
        logged.insert(name, before.isEmpty() ? value : before + QStringLiteral(", ") + value);
    }
    return logged;
}

LoggedBody loggedBody(const QByteArray &body, const QString &contentType)
{
    // An undefined value and a null text tell append() to leave both members out of the line.
    if (body.isEmpty())
        return {QJsonValue::Undefined, {}};
    // Stateless makes a character cut off at the end of the body count as an error; otherwise the
    // decoder would hold it back and wait for more.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(body);
    if (decoder.hasError())
        return {QJsonValue::Undefined, {}};
    QJsonParseError parsing;
    // JSON is tried first whatever the content type says, so a JSON body sent under another type
    // is still masked by member name.
    const QJsonDocument document = QJsonDocument::fromJson(body, &parsing);
    if (parsing.error == QJsonParseError::NoError)
        return {masked(document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object())),
                QString::fromUtf8(JsonMasker(body).masked())};
    if (contentType.startsWith(u"application/x-www-form-urlencoded")) {
        QJsonObject fields;
        // QUrlQuery does not read "+" as a space, so that is done first; a real plus sign arrives
        // as %2B and is decoded only afterwards. Of fields with the same name the object keeps the
        // last, while the text keeps them all.
        const QUrlQuery form(QString(text).replace(u'+', u' '));
        for (const auto &[name, value] : form.queryItems(QUrl::FullyDecoded))
            fields.insert(name, isSecretName(name) ? maskedValue : value);
        return {fields, QString::fromUtf8(maskedForm(body))};
    }
    return {text, text};
}

RequestLog::RequestLog(const QString &file)
{
    // Append mode keeps the lines of earlier runs. If the file cannot be opened, m_file stays
    // null, isOpen() says so and append() writes nothing.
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
    if (!request.body.value.isUndefined())
        line.insert(QStringLiteral("body"), request.body.value);
    if (!request.body.text.isNull())
        line.insert(QStringLiteral("bodyText"), request.body.text);
    if (!request.fault.isEmpty())
        line.insert(QStringLiteral("fault"), request.fault);
    // Compact JSON escapes line breaks inside strings, so each request takes exactly one line of
    // the file.
    const QByteArray text = QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
    // Held over both the write and the flush, so lines from different threads do not mix; the line
    // itself is built before, outside the lock.
    const std::lock_guard lock(m_mutex);
    if (!m_file)
        return;
    std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), m_file);
    std::fflush(m_file); // tests read the file while the stand-in runs
}

} // namespace standin
