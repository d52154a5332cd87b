/*
 * Turns the catalogue's lists into the snapshot's text and back. Writing puts everything but the
 * titles on the first line, then a title a line. Each public decode or read function wraps its
 * input in `Lines` and calls `read`, with a `Reading` that says whether to report or stop after
 * the first titles. `read` goes through the lines in order, or passes text with a different first
 * line to `decodeWhole`. A `json::JsonError` on the way ends in a logged warning and no snapshot.
 */
#include "catalog_snapshot.h"

#include "platform/json.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

#include <algorithm>

namespace orvane {

Q_LOGGING_CATEGORY(lcSnapshot, "orvane.catalog.snapshot")

namespace {

// Snapshot dates are seconds since 2001-01-01 00:00:00 UTC.
const QDateTime referenceDate(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);

// The first line of a file of titles a line each ends in the opening of their list, and its last line
// is the list's end and the object's.
const QByteArray titlesOpening = QByteArrayLiteral(",\"titles\":[\n");
const QByteArray titlesEnd = QByteArrayLiteral("]}");

QJsonArray encodeList(const QList<Anime> &list)
{
    QJsonArray array;
    for (const Anime &anime : list)
        array.append(anime.toJson());
    return array;
}

// The entries of `array` from `from` to `to`, appended to `list`.
void decodeList(const QJsonArray &array, qsizetype from, qsizetype to, QList<Anime> &list)
{
    // Adds to what `list` already holds, so a list can be decoded in two parts.
    list.reserve(list.size() + std::max<qsizetype>(to - from, 0));
    for (qsizetype i = from; i < to; ++i)
        list.append(Anime::fromJson(json::strict::asObject(array.at(i))));
}

QList<Anime> decodeList(const QJsonArray &array)
{
    QList<Anime> list;
    decodeList(array, 0, array.size(), list);
    return list;
}

// Everything but the titles.
CatalogSnapshot decodeHead(const QJsonObject &object)
{
    CatalogSnapshot snapshot;
    snapshot.trending = decodeList(json::strict::array(object, u"trending"));
    snapshot.seasonal = decodeList(json::strict::array(object, u"seasonal"));
    // A date of 86400.5 becomes 2001-01-02 00:00:00.500 UTC; the cast drops what is finer than a
    // millisecond.
    snapshot.date = referenceDate.addMSecs(qint64(json::strict::number(object, u"date") * 1000.0));
    snapshot.source = json::strict::optionalText(object, u"source");
    snapshot.backup = json::strict::optionalFlag(object, u"backup");
    return snapshot;
}

// How far a read goes and whom it tells on the way. The default reads to the end without a stop.
// `early` is borrowed from the caller and used only during the call; it may be null or point to an
// empty function, so both are tested before it is called.
struct Reading
{
    qsizetype earlyTitles = 0;
    const std::function<void(const CatalogSnapshot &)> *early = nullptr;
    bool startOnly = false;

    bool stepped() const { return (early && *early) || startOnly; }
};

// A file written as one line: parsed whole.
std::optional<CatalogSnapshot> decodeWhole(const QByteArray &bytes, const Reading &reading)
{
    const auto object = json::parseObject(bytes);
    if (!object)
        return std::nullopt;
    CatalogSnapshot snapshot = decodeHead(*object);
    const QJsonArray titles = json::strict::array(*object, u"titles");
    if (reading.stepped()) {
        // With 50 early titles and 120 in the file, this decodes 0 to 49 and the call below
        // continues at 50. With only 30 in the file, it takes all 30 and the later call appends
        // nothing.
        decodeList(titles, 0, std::min(reading.earlyTitles, titles.size()), snapshot.titles);
        if (reading.early && *reading.early)
            (*reading.early)(snapshot);
        if (reading.startOnly)
            return snapshot;
    }
    decodeList(titles, snapshot.titles.size(), titles.size(), snapshot.titles);
    return snapshot;
}

// The lines of a file, from a device or from bytes in memory: each with its line end, the last one
// without, and then nothing.
class Lines
{
public:
    explicit Lines(QIODevice &device) : m_device(&device) {}
    explicit Lines(const QByteArray &bytes) : m_bytes(bytes) {}

    QByteArray next()
    {
        if (m_device)
            return m_device->readLine();
        // For "a\nb" the calls return "a\n", then "b", then empty arrays, since the size comes to
        // 0 at the end.
        const qsizetype end = m_bytes.indexOf('\n', m_at);
        const qsizetype size = (end < 0 ? m_bytes.size() : end + 1) - m_at;
        const QByteArray line = m_bytes.sliced(m_at, size);
        m_at += size;
        return line;
    }
    bool atEnd() const { return m_device ? m_device->atEnd() : m_at == m_bytes.size(); }
    QByteArray rest()
    {
        if (m_device)
            return m_device->readAll();
        const QByteArray rest = m_bytes.sliced(m_at);
        m_at = m_bytes.size();
        return rest;
    }

private:
    // Borrowed, and null when reading from memory; the two members below serve only that case.
    QIODevice *m_device = nullptr;
    QByteArray m_bytes;
    qsizetype m_at = 0;
};

// The snapshot in `lines`, with its first `earlyTitles` titles handed to `early` first; with `startOnly`,
// those alone.
std::optional<CatalogSnapshot> read(Lines &&lines, const Reading &reading)
{
    try {
        QByteArray head = lines.next();
        // `head` has already been taken from the input, so it is put back in front of the rest
        // before the whole is parsed.
        if (!head.endsWith(titlesOpening))
            return decodeWhole(head + lines.rest(), reading);
        // Without its line end and closed by `]}`, the first line is a complete object with an
        // empty list of titles, so it can be parsed before any title is read.
        head.chop(1);
        const auto object = json::parseObject(head + titlesEnd);
        if (!object || !json::strict::array(*object, u"titles").isEmpty())
            return std::nullopt;
        CatalogSnapshot snapshot = decodeHead(*object);
        // Whether another title may follow: each but the last ends in a comma.
        bool more = true;
        for (;;) {
            QByteArray line = lines.next();
            if (line == titlesEnd && lines.atEnd())
                break;
            // A line after a title without a comma is refused, and so is one without a line end.
            // At the end of a cut-off file `next` returns an empty line, which fails here too, so
            // the loop cannot run on forever.
            if (!more || !line.endsWith('\n'))
                throw json::JsonError("the titles end before their list does");
            // `{"id":7},` loses two characters with its line end and promises another title;
            // `{"id":7}` loses one and must be the last.
            more = line.endsWith(",\n");
            line.chop(more ? 2 : 1);
            const auto title = json::parseObject(line);
            if (!title)
                throw json::JsonError("a title is not a JSON object");
            snapshot.titles.append(Anime::fromJson(*title));
            // The count passes this value once, so `early` is called here at most once. With
            // `startOnly` the lines after it are neither read nor checked.
            if (reading.stepped() && snapshot.titles.size() == reading.earlyTitles) {
                if (reading.early && *reading.early)
                    (*reading.early)(snapshot);
                if (reading.startOnly)
                    return snapshot;
            }
        }
        // `more` starts out true, so an empty list has to be let through explicitly.
        if (more && !snapshot.titles.isEmpty())
            throw json::JsonError("the list of titles ends in a comma");
        // Fewer titles than the early ones are handed on as the whole.
        if (reading.stepped() && snapshot.titles.size() < reading.earlyTitles && reading.early && *reading.early)
            (*reading.early)(snapshot);
        return snapshot;
    } catch (const json::JsonError &error) {
        qCWarning(lcSnapshot) << "ignored an unreadable catalogue snapshot:" << error.what();
        return std::nullopt;
    }
}

} // namespace

std::optional<CatalogSnapshot> decodeCatalogSnapshot(const QByteArray &bytes)
{
    return read(Lines(bytes), {});
}

std::optional<CatalogSnapshot> decodeCatalogSnapshot(const QByteArray &bytes, qsizetype earlyTitles,
                                                     const std::function<void(const CatalogSnapshot &)> &early)
{
    return read(Lines(bytes), {earlyTitles, &early, false});
}

std::optional<CatalogSnapshot> decodeCatalogSnapshotStart(const QByteArray &bytes, qsizetype titles)
{
    return read(Lines(bytes), {titles, nullptr, true});
}

std::optional<CatalogSnapshot> readCatalogSnapshot(QIODevice &device)
{
    return read(Lines(device), {});
}

std::optional<CatalogSnapshot> readCatalogSnapshot(QIODevice &device, qsizetype earlyTitles,
                                                   const std::function<void(const CatalogSnapshot &)> &early)
{
    return read(Lines(device), {earlyTitles, &early, false});
}

std::optional<CatalogSnapshot> readCatalogSnapshotStart(QIODevice &device, qsizetype titles)
{
    return read(Lines(device), {titles, nullptr, true});
}

bool writeCatalogSnapshot(const CatalogSnapshot &snapshot, QIODevice &device)
{
    QJsonObject head{
        {QStringLiteral("trending"), encodeList(snapshot.trending)},
        {QStringLiteral("seasonal"), encodeList(snapshot.seasonal)},
        {QStringLiteral("date"), double(referenceDate.msecsTo(snapshot.date)) / 1000.0},
    };
    // Absent values are left out, so that they are read back as absent rather than as empty or
    // false.
    if (snapshot.source)
        head.insert(QStringLiteral("source"), *snapshot.source);
    if (snapshot.backup)
        head.insert(QStringLiteral("backup"), *snapshot.backup);
    // Compact JSON holds no raw line breaks, as those inside strings are escaped. `read` relies on
    // this to take each line as one title.
    QByteArray line = QJsonDocument(head).toJson(QJsonDocument::Compact);
    // Removes the closing brace, so that the titles become the last member of the same object. The
    // members above are there in every case, so the comma that follows is valid.
    line.chop(1);
    line += titlesOpening;
    bool written = device.write(line) == line.size();
    for (qsizetype i = 0; written && i < snapshot.titles.size(); ++i) {
        line = QJsonDocument(snapshot.titles[i].toJson()).toJson(QJsonDocument::Compact);
        // Of three titles, the first two end in a comma and the third does not, which is what
        // `read` checks.
        line += i + 1 < snapshot.titles.size() ? ",\n" : "\n";
        written = device.write(line) == line.size();
    }
    // A short write counts as a failure and stops the writing. The end is then left out, so a full
    // read of such a file yields nothing.
    return written && device.write(titlesEnd) == titlesEnd.size();
}

QByteArray encodeCatalogSnapshot(const CatalogSnapshot &snapshot)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    writeCatalogSnapshot(snapshot, buffer);
    return bytes;
}

} // namespace orvane
