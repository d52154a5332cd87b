#include "settings.h"

#include <QCborMap>
#include <QCborValue>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QPromise>
#include <QSaveFile>
#include <QThreadPool>

#include <algorithm>
#include <memory>

namespace orvane {

Q_LOGGING_CATEGORY(lcSettings, "orvane.settings")

namespace {

constexpr int fileVersion = 1;

// The member name that tags each stored value with its type.
const char *typeTag(const Settings::Value &value)
{
    static constexpr const char *tags[] = {"flag", "integer", "real", "text", "data", "date", "list", "map"};
    return tags[value.index()];
}

QJsonValue encodeValue(const Settings::Value &value)
{
    return std::visit(
        [](const auto &v) -> QJsonValue {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, QByteArray>)
                return QString::fromLatin1(v.toBase64());
            else if constexpr (std::is_same_v<T, QDateTime>)
                return v.toUTC().toString(Qt::ISODateWithMs);
            else
                return QJsonValue(v);
        },
        value);
}

// The text of an entry's one member as UTF-8, without the UTF-16 copy that QJsonValue::toString makes: a
// stored data value runs to megabytes of Base64. The entry's CBOR map shares the parsed document's storage,
// where a string of ASCII is held as its bytes (a lone QJsonValue would be converted through QString on the
// way), and the member's CBOR form is those bytes after a header of one to nine bytes that gives their length.
QByteArray utf8Text(const QJsonObject &entry)
{
    const QCborMap map = QCborMap::fromJsonObject(entry);
    QByteArray cbor = map.isEmpty() ? QByteArray() : map.constBegin().value().toCbor();
    constexpr quint8 textMajorType = 3;
    const quint8 first = cbor.isEmpty() ? 0 : quint8(cbor.front());
    const quint8 lengthInfo = first & 0x1f;
    // A length under 24 is in the first byte; 24 to 27 say that one, two, four or eight bytes follow.
    if (first >> 5 != textMajorType || lengthInfo > 27)
        return entry.begin().value().toString().toUtf8();
    const qsizetype header = lengthInfo < 24 ? 1 : 1 + (qsizetype(1) << (lengthInfo - 24));
    return std::move(cbor.remove(0, header));
}

std::optional<Settings::Value> decodeValue(const QJsonObject &entry)
{
    if (entry.size() != 1)
        return std::nullopt;
    const QString tag = entry.begin().key();
    const QJsonValue v = entry.begin().value();
    if (tag == u"flag" && v.isBool())
        return v.toBool();
    if (tag == u"integer" && v.isDouble()) {
        const QVariant variant = v.toVariant();
        if (variant.typeId() == QMetaType::LongLong)
            return variant.toLongLong();
        return std::nullopt;
    }
    if (tag == u"real" && v.isDouble())
        return v.toDouble();
    if (tag == u"text" && v.isString())
        return v.toString();
    if (tag == u"data" && v.isString()) {
        // Decoded in place: the Base64 is read once and held once.
        auto decoded = QByteArray::fromBase64Encoding(utf8Text(entry), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            return std::nullopt;
        decoded.decoded.squeeze();
        return std::move(decoded.decoded);
    }
    if (tag == u"date" && v.isString()) {
        const QDateTime date = QDateTime::fromString(v.toString(), Qt::ISODateWithMs).toUTC();
        // A date whose UTC form has no four-digit year would be written as nothing, and lost at the next write.
        if (!date.isValid() || encodeValue(date).toString().isEmpty())
            return std::nullopt;
        return date;
    }
    if (tag == u"list" && v.isArray())
        return v.toArray();
    if (tag == u"map" && v.isObject())
        return v.toObject();
    return std::nullopt;
}

template<typename T>
std::optional<T> get(const QHash<QString, Settings::Value> &values, const QString &key)
{
    const auto it = values.constFind(key);
    if (it == values.constEnd())
        return std::nullopt;
    if (const T *value = std::get_if<T>(&*it))
        return *value;
    return std::nullopt;
}

} // namespace

Settings::Settings(QString filePath, QObject *parent) : Settings(QtFuture::makeReadyFuture(read(filePath)), parent) {}

Settings::Settings(QFuture<Stored> stored, QObject *parent) : QObject(parent)
{
    m_writeTimer.setSingleShot(true);
    m_writeTimer.setInterval(coalesceMilliseconds);
    connect(&m_writeTimer, &QTimer::timeout, this, &Settings::flush);
    if (auto *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &Settings::flush);
    take(stored.result());
}

Settings::~Settings()
{
    flush();
}

namespace {

Q_GLOBAL_STATIC(QThreadPool, settingsReaders)

} // namespace

QFuture<Settings::Stored> Settings::readAhead(const QString &filePath)
{
    auto promise = std::make_shared<QPromise<Stored>>();
    QFuture<Stored> future = promise->future();
    promise->start();
    // On a pool of its own rather than the shared one: the main thread waits for this read before its first
    // frame, and every thread of the shared pool may be held until then (on a machine of one processor, the
    // stored catalogue's reader holds its only one). The pool waits for its thread before the process ends.
    settingsReaders()->start([promise, filePath] {
        promise->addResult(read(filePath));
        promise->finish();
    });
    return future;
}

Settings::Stored Settings::read(const QString &filePath)
{
    Stored stored{filePath, {}, true};
    if (filePath.isEmpty())
        return stored;
    QFile file(filePath);
    if (!file.exists())
        return stored;
    QJsonParseError error{};
    QJsonDocument document;
    if (file.open(QIODevice::ReadOnly))
        document = QJsonDocument::fromJson(file.readAll(), &error);
    const QJsonObject root = document.object();
    stored.readable = file.error() == QFileDevice::NoError && error.error == QJsonParseError::NoError
        && document.isObject() && root.value(u"version").toInt() == fileVersion && root.value(u"values").isObject();
    if (!stored.readable)
        return stored;
    const QJsonObject values = root.value(u"values").toObject();
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (auto value = decodeValue(it.value().toObject()))
            stored.values.insert(it.key(), std::move(*value));
        else
            qCWarning(lcSettings) << "ignored a stored value of unknown form under" << it.key();
    }
    return stored;
}

std::optional<QByteArray> Settings::Stored::data(const QString &key) const
{
    return get<QByteArray>(values, key);
}

void Settings::take(Stored stored)
{
    m_path = std::move(stored.path);
    m_values = std::move(stored.values);
    if (stored.readable)
        return;
    // Keep the user's file for inspection and start afresh beside it.
    m_setAside = m_path + QStringLiteral(".unreadable-")
        + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddTHHmmss"));
    if (!QFile::rename(m_path, m_setAside))
        m_setAside.clear();
    qCWarning(lcSettings) << "settings file could not be read; set aside as" << m_setAside;
    if (m_setAside.isEmpty())
        m_path.clear(); // never overwrite what we could not read
}

std::optional<bool> Settings::flag(const QString &key) const
{
    return get<bool>(m_values, key);
}
std::optional<qint64> Settings::integer(const QString &key) const
{
    return get<qint64>(m_values, key);
}
std::optional<double> Settings::real(const QString &key) const
{
    return get<double>(m_values, key);
}
std::optional<QString> Settings::text(const QString &key) const
{
    return get<QString>(m_values, key);
}
std::optional<QByteArray> Settings::data(const QString &key) const
{
    return get<QByteArray>(m_values, key);
}
std::optional<QDateTime> Settings::date(const QString &key) const
{
    return get<QDateTime>(m_values, key);
}
std::optional<QJsonArray> Settings::list(const QString &key) const
{
    return get<QJsonArray>(m_values, key);
}
std::optional<QJsonObject> Settings::map(const QString &key) const
{
    return get<QJsonObject>(m_values, key);
}

QStringList Settings::keys() const
{
    QStringList keys = m_values.keys();
    keys.sort();
    return keys;
}

void Settings::set(const QString &key, Value value)
{
    if (const auto it = m_values.constFind(key); it != m_values.constEnd() && *it == value)
        return;
    m_values.insert(key, std::move(value));
    scheduleWrite();
    emit changed(key);
}

void Settings::remove(const QString &key)
{
    if (m_values.remove(key) == 0)
        return;
    scheduleWrite();
    emit changed(key);
}

void Settings::scheduleWrite()
{
    m_dirty = true;
    if (!m_path.isEmpty() && !m_writeTimer.isActive())
        m_writeTimer.start();
}

namespace {

// A value in the compact JSON form the document has, through the same writer.
QByteArray compactJson(const QJsonValue &value)
{
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

// Base64 of this many bytes at a time: a multiple of three, so that the pieces join into the whole's.
constexpr qsizetype base64Piece = 3 * 65536;

} // namespace

bool Settings::serialise(QIODevice &out) const
{
    // The same bytes as the whole document made at once, keys in order, but a data value is written as its
    // Base64 in pieces: a stored list of megabytes is never held again as one text, in UTF-16 and in JSON
    // beside it, each time any value changes.
    QStringList keys = m_values.keys();
    std::sort(keys.begin(), keys.end());
    bool written = out.write("{\"values\":{") >= 0;
    for (qsizetype i = 0; i < keys.size() && written; ++i) {
        const Value &value = m_values[keys[i]];
        QByteArray head = i > 0 ? QByteArrayLiteral(",") : QByteArray();
        head += compactJson(keys[i]) + QByteArrayLiteral(":{\"") + typeTag(value) + QByteArrayLiteral("\":");
        written = out.write(head) >= 0;
        if (const auto *data = std::get_if<QByteArray>(&value)) {
            written = written && out.write("\"") >= 0;
            for (qsizetype from = 0; from < data->size() && written; from += base64Piece)
                written = out.write(data->mid(from, base64Piece).toBase64()) >= 0;
            written = written && out.write("\"") >= 0;
        } else {
            written = written && out.write(compactJson(encodeValue(value))) >= 0;
        }
        written = written && out.write("}") >= 0;
    }
    return written && out.write("},\"version\":" + QByteArray::number(fileVersion) + "}") >= 0;
}

bool Settings::flush()
{
    m_writeTimer.stop();
    if (!m_dirty || m_path.isEmpty())
        return true;
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    // Only the user may read the file. Set on the open file: QSaveFile ignores permissions set before open,
    // and would otherwise give the new file the umask's default, readable by everyone.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || !serialise(file) || !file.commit()) {
        qCWarning(lcSettings) << "could not write the settings file:" << file.errorString();
        return false;
    }
    m_dirty = false;
    ++m_diskWrites;
    return true;
}

} // namespace orvane
