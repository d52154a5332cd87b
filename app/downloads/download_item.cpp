/*
 * Converts a download item to and from its stored JSON object, and names its state both for
 * storage and for the viewer. One table serves both directions of the stored state words. Reading
 * throws a JsonError when the id is empty, the episode is out of range, the state is unknown or a
 * date is malformed, while several other numbers are bounded instead. toJson and fromJson share
 * their keys, so a change to one needs the same change in the other.
 */
#include "download_item.h"

#include "platform/json.h"

#include <algorithm>
#include <array>
#include <utility>

namespace orvane {

namespace {

using State = DownloadItem::State;

// These words are stored, so renaming one makes fromJson refuse items saved with the old word. A
// new state needs a row here and a larger array size; without the row stateName gives an empty
// string, which fromJson cannot turn back into a state.
const std::array<std::pair<State, QLatin1StringView>, 7> stateNames{{
    {State::Queued, QLatin1StringView("queued")},
    {State::Resolving, QLatin1StringView("resolving")},
    {State::Resuming, QLatin1StringView("resuming")},
    {State::Downloading, QLatin1StringView("downloading")},
    {State::Verifying, QLatin1StringView("verifying")},
    {State::Downloaded, QLatin1StringView("downloaded")},
    {State::Failed, QLatin1StringView("failed")},
}};

QJsonValue optionalText(const std::optional<QString> &text)
{
    // A default QJsonValue is null, which keeps "no text" distinct from an empty text in the
    // stored object.
    return text ? QJsonValue(*text) : QJsonValue();
}

std::optional<QDateTime> optionalDate(const QJsonObject &object, QStringView key)
{
    const std::optional<QString> text = json::strict::optionalText(object, key);
    // A missing or empty date means none, but other text that does not parse throws below and so
    // gives up the whole item.
    if (!text || text->isEmpty())
        return std::nullopt;
    const QDateTime date = QDateTime::fromString(*text, Qt::ISODateWithMs);
    if (!date.isValid())
        throw json::JsonError("a date member is not an ISO date");
    return date;
}

} // namespace

QString DownloadItem::stateName(State state)
{
    for (const auto &[value, name] : stateNames) {
        if (value == state)
            return name;
    }
    return {};
}

std::optional<DownloadItem::State> DownloadItem::stateFromName(const QString &name)
{
    for (const auto &[value, word] : stateNames) {
        if (name == word)
            return value;
    }
    return std::nullopt;
}

QString DownloadItem::stateText() const
{
    switch (state) {
    case State::Queued:
        return QStringLiteral("Queued");
    case State::Resolving:
        return QStringLiteral("Finding the source");
    case State::Resuming:
        return QStringLiteral("Resuming");
    case State::Downloading:
        return QStringLiteral("Downloading");
    case State::Verifying:
        return QStringLiteral("Verifying");
    case State::Downloaded:
        return QStringLiteral("Downloaded");
    case State::Failed:
        return QStringLiteral("Failed");
    }
    // Reached just by a value outside the enum. The switch has no default, which lets a compiler
    // warn when a new state lacks its text.
    return {};
}

bool DownloadItem::isActive() const
{
    // Queued is left out on purpose: isPending adds it, and the live status prefers an item in
    // work to one that merely waits.
    return state == State::Resolving || state == State::Resuming || state == State::Downloading
        || state == State::Verifying;
}

QJsonObject DownloadItem::toJson() const
{
    // Dates are written in UTC with milliseconds, so 14:00 at two hours ahead of UTC is stored as
    // 12:00 with a Z. An absent date becomes null.
    QJsonObject object{
        {QStringLiteral("id"), id},
        {QStringLiteral("animeID"), animeID},
        {QStringLiteral("title"), title},
        {QStringLiteral("episode"), episode},
        {QStringLiteral("state"), stateName(state)},
        {QStringLiteral("progress"), progress},
        {QStringLiteral("relativeLocation"), optionalText(relativeLocation)},
        {QStringLiteral("subtitlePath"), optionalText(subtitlePath)},
        {QStringLiteral("note"), note},
        {QStringLiteral("mediaKind"), mediaKind == MediaKind::Package ? QStringLiteral("hls") : QStringLiteral("file")},
        {QStringLiteral("subtitleLabel"), subtitleLabel},
        {QStringLiteral("subtitleRequired"), subtitleRequired},
        {QStringLiteral("language"), language},
        {QStringLiteral("bytesOnDisk"), bytesOnDisk},
        {QStringLiteral("imported"), imported},
        {QStringLiteral("batchID"), batchID},
        {QStringLiteral("queueRequested"), queueRequested},
        {QStringLiteral("queuedAt"),
         queuedAt.isValid() ? QJsonValue(queuedAt.toUTC().toString(Qt::ISODateWithMs)) : QJsonValue()},
        {QStringLiteral("attempts"), attempts},
        {QStringLiteral("retryAt"), retryAt ? QJsonValue(retryAt->toUTC().toString(Qt::ISODateWithMs)) : QJsonValue()},
        {QStringLiteral("remoteURL"), optionalText(remoteURL)},
    };
    // Without an anime the key is left out altogether, unlike the optional texts; fromJson takes a
    // missing key and a null alike.
    if (anime)
        object.insert(QStringLiteral("anime"), anime->toJson());
    return object;
}

DownloadItem DownloadItem::fromJson(const QJsonObject &object)
{
    namespace strict = json::strict;
    // Filled locally and returned at the end, so an exception on the way never hands the caller a
    // half-read item.
    DownloadItem item;
    item.id = strict::text(object, u"id");
    if (item.id.isEmpty())
        throw json::JsonError("an item without an id");
    item.animeID = strict::integer(object, u"animeID");
    item.title = strict::optionalText(object, u"title").value_or(QString());
    // Checked at 64 bits before it is narrowed: 4294967297 is refused here, where a plain cast to
    // int would turn it into 1.
    const qint64 episode = strict::integer(object, u"episode");
    if (episode < 1 || episode > 100000)
        throw json::JsonError("an episode number out of range");
    item.episode = int(episode);
    const std::optional<State> state = stateFromName(strict::text(object, u"state"));
    if (!state)
        throw json::JsonError("an unknown state");
    item.state = *state;
    // Out-of-range progress is bounded rather than refused: 1.3 becomes 1.0, and a missing value
    // 0.
    item.progress = qBound(0.0, strict::optionalNumber(object, u"progress").value_or(0.0), 1.0);
    item.relativeLocation = strict::optionalText(object, u"relativeLocation");
    item.subtitlePath = strict::optionalText(object, u"subtitlePath");
    item.note = strict::optionalText(object, u"note").value_or(QString());
    // Just the exact word "hls" means a package; a missing or unknown word reads as a file.
    item.mediaKind = strict::optionalText(object, u"mediaKind").value_or(QString()) == u"hls" ? MediaKind::Package
                                                                                              : MediaKind::File;
    item.subtitleLabel = strict::optionalText(object, u"subtitleLabel").value_or(QString());
    item.subtitleRequired = strict::optionalFlag(object, u"subtitleRequired").value_or(false);
    // The fallback matches the default in the struct, so an item stored without a language reads
    // like a newly made one.
    item.language = strict::optionalText(object, u"language").value_or(QStringLiteral("hun"));
    item.bytesOnDisk = qMax<qint64>(0, strict::optionalInteger(object, u"bytesOnDisk").value_or(0));
    if (object.contains(u"anime") && !object.value(u"anime").isNull())
        item.anime = Anime::fromJson(strict::object(object, u"anime"));
    item.imported = strict::optionalFlag(object, u"imported").value_or(false);
    item.batchID = strict::optionalText(object, u"batchID").value_or(QString());
    item.queueRequested = strict::optionalFlag(object, u"queueRequested").value_or(false);
    // An invalid QDateTime stands for no queue time, and toJson writes it back as null. retryAt
    // below keeps its optional instead.
    item.queuedAt = optionalDate(object, u"queuedAt").value_or(QDateTime());
    // Bounded while still 64 bits wide, so the cast cannot overflow: 5000 becomes 1000 and -3
    // becomes 0.
    item.attempts = int(std::clamp<qint64>(strict::optionalInteger(object, u"attempts").value_or(0), 0, 1000));
    item.retryAt = optionalDate(object, u"retryAt");
    item.remoteURL = strict::optionalText(object, u"remoteURL");
    return item;
}

} // namespace orvane
