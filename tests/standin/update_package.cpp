/*
 * Serves generated update packages and the manifest that describes one. A package request is
 * judged once by asked: either streamedUpdatePackage returns a body whose bytes are made piece by
 * piece as they are needed, or it returns nothing and updatePackageError gives the reply for the
 * same request. UpdateManifest holds the current status and body behind a mutex, so that control
 * can replace them while answer is read from other threads.
 */
#include "update_package.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

#include <algorithm>
#include <chrono>
#include <thread>

namespace standin {

namespace {

// The first factor is 64-bit so that the product, 4294967296, does not overflow an int. A package
// of exactly this size is still accepted.
constexpr qint64 largestPackage = qint64(4) * 1024 * 1024 * 1024;
constexpr qint64 slowPiece = 64 * 1024;
constexpr int defaultPieceDelayMs = 20;
constexpr qint64 streamPiece = 256 * 1024;
constexpr qint64 maximumDelayMs = 10000;

// A value that is not a whole number counts as absent: "size=abc" gives the default size, not an
// error.
qint64 queryInteger(const httplib::Request &request, const char *name, qint64 fallback)
{
    if (!request.has_param(name))
        return fallback;
    bool ok = false;
    const qint64 value = QString::fromStdString(request.get_param_value(name)).toLongLong(&ok);
    return ok ? value : fallback;
}

} // namespace

bool handlesUpdatePackage(const QString &path)
{
    return path.startsWith(QLatin1String("/updates/"));
}

namespace {

// With an error set, size and mode are not to be used: they may hold values that failed the
// checks.
struct PackageAsked
{
    qint64 size = defaultUpdatePackageSize;
    std::string mode = "normal";
    std::optional<Reply> error;
};

PackageAsked asked(const httplib::Request &request)
{
    PackageAsked asked;
    asked.size = queryInteger(request, "size", defaultUpdatePackageSize);
    if (request.has_param("mode"))
        asked.mode = request.get_param_value("mode");
    // The first check that matches decides the reply. The redirect comes before the size and mode
    // checks, so those parameters have no effect on it.
    if (request.method != "GET")
        asked.error = errorReply(405, QStringLiteral("Method not allowed."));
    else if (request.path == "/updates/redirect")
        asked.error = Reply{302, {}, "text/plain", {{"Location", request.get_param_value("to")}}};
    else if (asked.size < 0 || asked.size > largestPackage)
        asked.error = errorReply(400, QStringLiteral("No package of that size."));
    else if (asked.mode == "missing")
        asked.error = Reply{404,
                            QByteArrayLiteral("<!doctype html><title>404</title><p>No such package.</p>\n"),
                            "text/html; charset=utf-8",
                            {}};
    else if (asked.mode != "normal" && asked.mode != "slow" && asked.mode != "chunked" && asked.mode != "cut"
             && asked.mode != "corrupt")
        asked.error = errorReply(400, QStringLiteral("Unknown mode."));
    return asked;
}

} // namespace

// Judges the request anew, so it needs nothing from the earlier streamedUpdatePackage call. The
// fallback reply is for a request that has no error.
Reply updatePackageError(const httplib::Request &request)
{
    return asked(request).error.value_or(errorReply(400, QStringLiteral("Not an error.")));
}

std::optional<StreamedBody> streamedUpdatePackage(const httplib::Request &request)
{
    const PackageAsked package = asked(request);
    // Errors leave before the delay below, so they are answered at once.
    if (package.error)
        return std::nullopt;
    // A distant host: the answer starts this long after the request.
    if (const qint64 delayMs = queryInteger(request, "delayMs", 0); delayMs > 0 && delayMs <= maximumDelayMs)
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    // Out-of-range values are pulled to the nearest limit, -5 to 0 and 99999 to 10000, whereas a
    // delayMs outside its range means no delay at all.
    const int pieceDelayMs
        = int(std::clamp<qint64>(queryInteger(request, "pieceDelayMs", defaultPieceDelayMs), 0, maximumDelayMs));
    const qint64 size = package.size;
    StreamedBody body;
    body.size = package.mode == "chunked" ? -1 : size;
    // Only the production stops at half; body.size still tells the whole length. For 1 MiB the cut
    // lies at byte 524288.
    const qint64 cutAt = package.mode == "cut" ? size / 2 : size;
    const bool slow = package.mode == "slow";
    const bool corrupt = package.mode == "corrupt";
    // The values are captured by copy because the function is called after this one has returned.
    // It returns the number of bytes written, 0 at the end of the package and -1 at the cut.
    body.produce = [size, cutAt, slow, corrupt, pieceDelayMs](qint64 offset, char *room, qint64 roomSize) -> qint64 {
        if (offset >= size)
            return 0;
        if (offset >= cutAt)
            return -1;
        // The first piece goes out without a wait. At full 64 KiB pieces, 1 MiB takes 16 pieces
        // and 15 waits, at least 300 ms with the default delay.
        if (slow && offset > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(pieceDelayMs));
        // The distance to cutAt is one of the bounds, so no piece runs past the cut or the end.
        const qint64 length = std::min({roomSize, cutAt - offset, slow ? slowPiece : streamPiece});
        fillUpdatePackage(offset, room, length);
        const qint64 middle = size / 2;
        // The middle byte falls into one piece however the package is split, and inverting its
        // bits changes it whatever its value. A read that starts beyond the middle has no changed
        // byte.
        if (corrupt && middle >= offset && middle < offset + length)
            room[middle - offset] = char(~room[middle - offset]);
        return length;
    };
    return body;
}

// m_body is built from m_media, so m_media must stay declared before m_body in the class: members
// are initialised in the order of declaration.
UpdateManifest::UpdateManifest(QString media) : m_media(std::move(media)), m_body(defaultBody()) {}

// Takes no lock, because control calls it with the mutex already held. The digest is computed from
// the same generator that fills the served packages, and the address has no query, so it leads to
// the default size and mode that the manifest describes.
QByteArray UpdateManifest::defaultBody() const
{
    const QByteArray digest
        = QCryptographicHash::hash(updatePackageBytes(defaultUpdatePackageSize), QCryptographicHash::Sha256).toHex();
    const QJsonObject ios{
        {QStringLiteral("version"), QStringLiteral("2.2.4")},
        {QStringLiteral("build"), 224},
        {QStringLiteral("minOS"), QStringLiteral("26.0")},
        {QStringLiteral("url"), m_media + QStringLiteral("/updates/OrvaneAnime-2.2.4.ipa")},
        {QStringLiteral("size"), defaultUpdatePackageSize},
        {QStringLiteral("sha256"), QString::fromLatin1(digest)},
        {QStringLiteral("releasedAt"), QStringLiteral("2026-12-01T09:00:00Z")},
        {QStringLiteral("notes"),
         QJsonArray{QStringLiteral("\U0001F1ED\U0001F1FA Magyar"),
                    QStringLiteral("\u2022 \u00daj ikon: v\u00e1laszthat\u00f3 alkalmaz\u00e1sikonok"),
                    QStringLiteral("\u2022 Gyorsabb let\u00f6lt\u00e9s: a csomagok folytathat\u00f3k"),
                    QStringLiteral("\U0001F1EC\U0001F1E7 English"),
                    QStringLiteral("\u2022 New icon: pick the app's icon"),
                    QStringLiteral("\u2022 Faster downloads: packages resume")}},
    };
    return QJsonDocument(QJsonObject{{QStringLiteral("generatedAt"), QStringLiteral("2026-12-01T09:00:00Z")},
                                     {QStringLiteral("ios"), ios}})
        .toJson(QJsonDocument::Compact);
}

Reply UpdateManifest::answer()
{
    // Status and body are copied under one lock, so a reply never pairs an old status with a new
    // body.
    const std::lock_guard lock(m_mutex);
    return {m_status, m_body, "application/json", {}};
}

Reply UpdateManifest::control(const httplib::Request &request)
{
    const std::lock_guard lock(m_mutex);
    if (request.method == "DELETE") {
        m_status = 200;
        m_body = defaultBody();
        return jsonReply(200, QJsonObject{{QStringLiteral("ok"), true}});
    }
    if (request.method != "POST")
        return errorReply(405, QStringLiteral("Method not allowed."));
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(request.body));
    const QJsonObject control = document.object();
    const QJsonValue status = control.value(u"status");
    const QJsonValue manifest = control.value(u"manifest");
    const QJsonValue raw = control.value(u"raw");
    // Exactly one of "manifest" and "raw" must be present: the two isUndefined results are equal
    // when both or neither are. A manifest of null counts as present. A refused request leaves the
    // current answer as it was.
    if (!document.isObject() || (!status.isUndefined() && !status.isDouble())
        || manifest.isUndefined() == raw.isUndefined() || (!raw.isUndefined() && !raw.isString()))
        return errorReply(400, QStringLiteral("Send {\"status\", \"manifest\"} or {\"status\", \"raw\"}."));
    m_status = status.isUndefined() ? 200 : status.toInt();
    // A QJsonDocument holds only an object or an array at its top, so a manifest of any JSON type
    // is wrapped in an array and the brackets are cut off: 5 is written as "[5]" and stored as
    // "5".
    if (raw.isString())
        m_body = raw.toString().toUtf8();
    else
        m_body = QJsonDocument::fromVariant(QVariantList{manifest.toVariant()})
                     .toJson(QJsonDocument::Compact)
                     .mid(1)
                     .chopped(1);
    return jsonReply(200, QJsonObject{{QStringLiteral("ok"), true}});
}

} // namespace standin
