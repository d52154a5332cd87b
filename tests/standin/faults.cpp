/*
 * Turns a JSON description into a checked Fault and keeps faults in a table for requests to look
 * up. parseFault does not touch the table; its result takes effect once it is passed to add. take
 * hands out a copy, which the caller can use after the lock is released.
 */
#include "faults.h"

namespace standin {

// On failure the reason is written through error, which must not be null; on success error is left
// alone.
std::optional<Fault> parseFault(const QJsonObject &object, QString *error)
{
    static const QStringList hosts{QStringLiteral("service"), QStringLiteral("anilist"), QStringLiteral("media"),
                                   QStringLiteral("mangadex"), QStringLiteral("badcert")};
    Fault fault;
    fault.host = object.value(u"host").toString(QStringLiteral("service"));
    fault.path = object.value(u"path").toString();
    if (!hosts.contains(fault.host)) {
        *error = QStringLiteral("Unknown host \"%1\".").arg(fault.host);
        return std::nullopt;
    }
    if (!fault.path.startsWith(u'/')) {
        *error = QStringLiteral("A fault needs a path that starts with a slash.");
        return std::nullopt;
    }
    if (object.value(u"status").isDouble()) {
        const int status = object.value(u"status").toInt();
        if (status < 100 || status > 599) {
            *error = QStringLiteral("Status %1 is no HTTP status.").arg(status);
            return std::nullopt;
        }
        fault.status = status;
    }
    if (object.value(u"body").isString()) {
        const auto decoded = QByteArray::fromBase64Encoding(object.value(u"body").toString().toLatin1(),
                                                            QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded) {
            *error = QStringLiteral("The body must be base64.");
            return std::nullopt;
        }
        fault.body = *decoded;
    }
    fault.contentType = object.value(u"contentType").toString(QStringLiteral("application/json"));
    fault.delayMs = std::max(0, object.value(u"delayMs").toInt());
    fault.hang = object.value(u"hang").toBool();
    if (object.value(u"breakOffAfterBytes").isDouble())
        fault.breakOffAfterBytes = std::max<qint64>(0, object.value(u"breakOffAfterBytes").toInteger());
    // A missing count becomes -1, no limit. 0 is refused because take uses it as the mark of a
    // spent fault.
    fault.times = object.value(u"times").toInt(-1);
    if (fault.times == 0 || fault.times < -1) {
        *error = QStringLiteral("times must be -1 or at least 1.");
        return std::nullopt;
    }
    return fault;
}

void FaultTable::add(Fault fault)
{
    const std::lock_guard lock(m_mutex);
    m_faults.push_back(std::move(fault));
}

void FaultTable::clear()
{
    const std::lock_guard lock(m_mutex);
    m_faults.clear();
}

std::optional<Fault> FaultTable::take(const QString &host, const QString &path)
{
    const std::lock_guard lock(m_mutex);
    for (auto it = m_faults.rbegin(); it != m_faults.rend(); ++it) {
        if (it->host != host || it->path != path)
            continue;
        // Copied before the count changes, since the entry may be erased next.
        Fault fault = *it;
        // With times at 2, the second take erases the entry and a third finds an older fault or
        // none; -1 is never counted down. std::next(it).base() is the forward iterator to the
        // element that the reverse iterator stands on.
        if (it->times > 0 && --it->times == 0)
            m_faults.erase(std::next(it).base());
        return fault;
    }
    return std::nullopt;
}

} // namespace standin
