/*
 * Builds the request for the service's manifest and turns the reply into values, in two
 * independent readings. readAppManifest() goes through readRelease() and the throwing json::strict
 * calls, and gives up the whole manifest at the first bad member. readAppManifestNotes() avoids
 * the strict calls, so a bad version or size does not cost the notes.
 */
#include "update_manifest.h"

#include "platform/json.h"

namespace orvane {

namespace {

AppRelease readRelease(const QJsonObject &object)
{
    namespace strict = json::strict;
    AppRelease release;
    release.version = strict::text(object, u"version");
    release.build = strict::integer(object, u"build");
    release.minOS = strict::optionalText(object, u"minOS");
    release.url = strict::text(object, u"url");
    release.size = strict::optionalInteger(object, u"size");
    release.sha256 = strict::optionalText(object, u"sha256");
    release.releasedAt = strict::optionalText(object, u"releasedAt");
    // A missing or null "notes" leaves the list absent; anything else must pass the strict reading
    // or the manifest is refused.
    const QJsonValue notes = object.value(u"notes");
    if (!notes.isUndefined() && !notes.isNull())
        release.notes = strict::texts(object, u"notes");
    return release;
}

} // namespace

// Feeds the download's size cap, progress and length check, so a manifest size of 0 or -1 acts
// there as if none were given.
std::optional<qint64> AppRelease::shownSize() const
{
    if (size && *size >= 1)
        return size;
    return std::nullopt;
}

std::optional<AppManifestFile> readAppManifest(const QByteArray &body)
{
    const std::optional<QJsonObject> object = json::parseObject(body);
    if (!object)
        return std::nullopt;
    try {
        AppManifestFile manifest;
        const QJsonValue ios = object->value(u"ios");
        if (!ios.isUndefined() && !ios.isNull())
            manifest.ios = readRelease(json::strict::asObject(ios));
        manifest.generatedAt = json::strict::optionalText(*object, u"generatedAt");
        return manifest;
    } catch (const json::JsonError &) {
        // Also reached when only generatedAt is wrong: the release read before it is dropped with
        // the rest.
        return std::nullopt;
    }
}

std::optional<QStringList> readAppManifestNotes(const QByteArray &body)
{
    const std::optional<QJsonObject> object = json::parseObject(body);
    if (!object)
        return std::nullopt;
    const std::optional<QJsonObject> ios = json::object(*object, u"ios");
    if (!ios)
        return std::nullopt;
    return json::texts(*ios, u"notes");
}

QUrl appManifestAddress(const QString &serviceBase)
{
    QString base = serviceBase;
    // Drops every trailing slash, so a base ending in "//" still joins the path with a single one.
    while (base.endsWith(u'/'))
        base.chop(1);
    return QUrl(base + QStringLiteral("/api/app/version"));
}

TransferRequest appManifestRequest(const QString &serviceBase, std::chrono::milliseconds timeout)
{
    TransferRequest request;
    request.url = appManifestAddress(serviceBase);
    request.idleTimeout = timeout;
    request.totalTimeout = timeout;
    request.maxBytes = appManifestMaxBytes;
    request.cookies = false;
    return request;
}

} // namespace orvane
