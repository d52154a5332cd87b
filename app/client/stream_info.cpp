/*
 * Decodes the service's answer about one episode's stream and draws the player's decisions from
 * it: the address to open, the sentence to show when there is none, and the subtitle track for a
 * language. Decoding is strict, and JSON errors leave it as DecodingFailure with the cause kept in
 * the detail. It checks kinds only; whether an address is acceptable is decided later, when
 * playableURL or pickSubtitleTrack is called.
 */
#include "stream_info.h"

#include "service_url.h"
#include "subtitle_language.h"

#include "platform/json.h"
#include "platform/text.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QJsonArray>
#include <QLocale>

#include <algorithm>

namespace orvane {

namespace {

namespace strict = json::strict;

StreamInfo::Skip::Segment decodeSegment(const QJsonObject &object)
{
    // A segment that is present needs both ends; one alone fails the decoding.
    return {strict::number(object, u"start"), strict::number(object, u"end")};
}

std::optional<StreamInfo::Skip::Segment> optionalSegment(const QJsonObject &object, QStringView key)
{
    const QJsonValue value = object.value(key);
    // Absent and null both mean no segment, while any other kind that is not an object goes on to
    // the strict reader and throws.
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    return decodeSegment(strict::asObject(value));
}

std::optional<StreamInfo::Skip> optionalSkip(const QJsonObject &object)
{
    const QJsonValue value = object.value(u"skip");
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    const QJsonObject skip = strict::asObject(value);
    return StreamInfo::Skip{optionalSegment(skip, u"intro"), optionalSegment(skip, u"outro")};
}

std::optional<QList<SubtitleTrack>> optionalTracks(const QJsonObject &object)
{
    const QJsonValue value = object.value(u"tracks");
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    const QJsonArray items = strict::array(object, u"tracks");
    QList<SubtitleTrack> tracks;
    // Of 250 tracks the first 200 are decoded. A malformed one among them fails the whole reply,
    // while one at index 200 or later is never looked at.
    const qsizetype kept = std::min(items.size(), StreamInfo::trackLimit);
    tracks.reserve(kept);
    for (qsizetype i = 0; i < kept; ++i)
        tracks.append(SubtitleTrack::decode(strict::asObject(items[i])));
    return tracks;
}

bool isEmbedType(const QString &lowered)
{
    return lowered == u"embed" || lowered == u"iframe" || lowered == u"html";
}

QString airingText(qint64 nextEpisode, qint64 airingAt)
{
    // Shown in the device's time zone, with English month names whatever the locale.
    const QDateTime airing = QDateTime::fromSecsSinceEpoch(airingAt, Qt::LocalTime);
    // A time that cannot be represented gives an empty text, which makes unavailableMessage fall
    // back to its general sentence.
    if (!airing.isValid())
        return {};
    return QStringLiteral("Episode %1 has not aired yet. It arrives %2.")
        .arg(nextEpisode)
        .arg(QLocale::c().toString(airing, QStringLiteral("MMM d, HH:mm")));
}

} // namespace

SubtitleTrack SubtitleTrack::decode(const QJsonObject &object)
{
    try {
        // Only the label is shortened; the file stays as sent, since prepared captions are looked
        // up by it.
        return {strict::text(object, u"file"), elideGraphemes(strict::text(object, u"label"), labelLimit)};
    } catch (const json::JsonError &error) {
        throw DecodingFailure(QString::fromUtf8(error.what()));
    }
}

QJsonObject SubtitleTrack::toJson() const
{
    return {{QStringLiteral("file"), file}, {QStringLiteral("label"), label}};
}

size_t qHash(const SubtitleTrack &track, size_t seed)
{
    // Hashes the same two members that equality compares, so equal tracks get equal hashes under
    // one seed.
    return qHashMulti(seed, track.file, track.label);
}

StreamInfo StreamInfo::decode(const QJsonObject &object)
{
    try {
        StreamInfo info;
        info.found = strict::optionalFlag(object, u"found");
        info.streamUrl = strict::optionalText(object, u"streamUrl");
        info.type = strict::optionalText(object, u"type");
        info.tracks = optionalTracks(object);
        info.downloadAllowed = strict::optionalFlag(object, u"downloadAllowed");
        info.downloadUrl = strict::optionalText(object, u"downloadUrl");
        info.skip = optionalSkip(object);
        info.notReleased = strict::optionalFlag(object, u"notReleased");
        info.nextEpisode = strict::optionalInteger(object, u"nextEpisode");
        info.airingAt = strict::optionalInteger(object, u"airingAt");
        return info;
    } catch (const json::JsonError &error) {
        throw DecodingFailure(QString::fromUtf8(error.what()));
    }
}

std::optional<QUrl> StreamInfo::playableURL() const
{
    // An absent flag counts as not found, so the service has to confirm the source before its
    // address is used.
    if (!found.value_or(false))
        return std::nullopt;
    // A missing type becomes an empty text, which is no embed type, so the stream is still tried;
    // "IFRAME" is lowered first and refused.
    if (isEmbedType(type.value_or(QString()).toLower()))
        return std::nullopt;
    if (!streamUrl)
        return std::nullopt;
    return secureRemoteURL(*streamUrl);
}

QString StreamInfo::unavailableMessage() const
{
    // Tested first, so an unaired episode gets its airing sentence even when the reply also says
    // that no source was found.
    if (notReleased.value_or(false)) {
        // The date needs both the episode number and a positive time; an airingAt of 0 leads to
        // the sentence without a date.
        if (nextEpisode && airingAt && *airingAt > 0) {
            if (QString text = airingText(*nextEpisode, *airingAt); !text.isEmpty())
                return text;
        }
        return QStringLiteral("This episode has not aired yet.");
    }
    // Only an explicit false matches; an absent value is not equal to false and goes on to the
    // sentences below.
    if (found == false)
        return QStringLiteral("The source is not answering for this episode. Try again in a moment.");
    if (type && type->toLower() == u"embed")
        return QStringLiteral("This episode only has an embed source, so it plays in OrvanePlayer.");
    return QStringLiteral("No playable source was returned for this episode. Try again.");
}

std::optional<SubtitleTrack> StreamInfo::pickSubtitleTrack(QStringView languageCode) const
{
    if (!tracks)
        return std::nullopt;
    const QRegularExpression &pattern = subtitleLanguagePattern(languageCode);
    for (const SubtitleTrack &track : *tracks) {
        // The reply's order decides between several matches, and a matching label with a refused
        // address is passed over for the next one. Without a match there is no fallback to another
        // language.
        if (isSecureTrackAddress(track.file) && pattern.match(track.label).hasMatch())
            return track;
    }
    return std::nullopt;
}

} // namespace orvane
