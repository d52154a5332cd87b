/*
 * Builds an Anime from a service's JSON, stores it as JSON of its own and reads that back.
 * Anime::parse is lenient: it tries several member names for most facts, falls back to defaults
 * and refuses only an object without a usable id. It also works out how many episodes are out at
 * the given time, and toJson stores that result, so fromJson restores the count as it was then and
 * does not work it out again. The rest serves display, QML values, hashing and synopsis clean-up.
 */
#include "anime.h"

#include "service_url.h"

#include "platform/json.h"
#include "platform/numbers.h"
#include "platform/text.h"

#include <QHashFunctions>
#include <QJsonArray>
#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace orvane {

namespace {

// Statuses are compared with these words exactly, letter case included.
constexpr auto notYetReleased = u"NOT_YET_RELEASED";
constexpr auto cancelled = u"CANCELLED";
constexpr auto finished = u"FINISHED";
constexpr double averageScoreScale = 10.0; // AniList scores out of 100, the app out of 10
constexpr double averageScoreMaximum = 100.0;

// The explicit AniList id wins over a numeric "id", and a textual "id" comes last. There the
// prefix is dropped before parsing, so "al:123" gives 123.
std::optional<qint64> parseId(const QJsonObject &object)
{
    if (const auto id = json::integer(object, u"anilistId"))
        return id;
    if (const auto id = json::integer(object, u"id"))
        return id;
    if (auto text = json::text(object, u"id"))
        return parseDecimalInteger(text->remove(QStringLiteral("al:")));
    return std::nullopt;
}

QString parseTitle(const QJsonObject &object)
{
    if (auto title = json::text(object, u"title"))
        return *title;
    if (const auto titles = json::object(object, u"title")) {
        if (auto english = json::text(*titles, u"english"))
            return *english;
        if (auto romaji = json::text(*titles, u"romaji"))
            return *romaji;
    }
    return QStringLiteral("Untitled");
}

// The first text found decides, even when it is empty or refused.
std::optional<QString> coverText(const QJsonObject &object)
{
    if (auto cover = json::text(object, u"cover"))
        return cover;
    // "coverImage" may be plain text or an object of sizes, so it is tried as both, with the
    // largest size first.
    if (auto cover = json::text(object, u"coverImage"))
        return cover;
    if (const auto images = json::object(object, u"coverImage")) {
        if (auto large = json::text(*images, u"extraLarge"))
            return large;
        return json::text(*images, u"large");
    }
    return std::nullopt;
}

// Presence decides, not the value: a present false or empty text in the first argument still beats
// the second.
template<typename T>
std::optional<T> firstOf(std::optional<T> a, std::optional<T> b)
{
    return a ? a : b;
}

// The order of the keys is their priority. A zero that was read counts as found and ends the
// search.
std::optional<qint64> firstInteger(const QJsonObject &object, std::initializer_list<QStringView> keys)
{
    for (const QStringView key : keys) {
        if (const auto value = json::integer(object, key))
            return value;
    }
    return std::nullopt;
}

std::optional<double> parseScore(const QJsonObject &object)
{
    // An average of 85 becomes 8.5. Zero, a negative or anything above 100 is not taken as a
    // score, and "score" is then used as it stands, without scaling.
    if (const auto average = json::number(object, u"averageScore");
        average && *average > 0 && *average <= averageScoreMaximum)
        return *average / averageScoreScale;
    return json::number(object, u"score");
}

// Episode numbers of the schedule nodes that aired at or before `now`.
std::optional<qint64> latestAiredScheduleEpisode(const QJsonObject &object, double now)
{
    const auto schedule = json::object(object, u"airingSchedule");
    if (!schedule)
        return std::nullopt;
    const auto nodes = json::objects(*schedule, u"nodes");
    if (!nodes)
        return std::nullopt;
    // Stays empty until an aired node has an episode number, so "nothing known" differs from
    // episode 0. With now at 1000 and nodes 3 at 900, 4 at 1000 and 5 at 1100, the result is 4.
    // Nodes may come in any order, since the largest number is kept.
    std::optional<qint64> latest;
    for (const QJsonObject &node : *nodes) {
        const auto airingAt = json::number(node, u"airingAt");
        if (!airingAt || *airingAt > now)
            continue;
        if (const auto episode = json::integer(node, u"episode"))
            latest = latest ? std::max(*latest, *episode) : *episode;
    }
    return latest;
}

// What Anime::parse gathered for workOutAvailableEpisodes. The optional members stay empty when
// the source said nothing, so that they are left out of the count instead of weighing in as zero.
struct EpisodeFacts
{
    QString status;
    qint64 rawEpisodes = 0; // before flooring; the finished rule needs the sign
    std::optional<qint64> aired;
    std::optional<qint64> latestScheduled;
    std::optional<qint64> nextEpisode;
    std::optional<double> nextEpisodeAt;
};

// Gives the number of episodes out at `now`, or nothing when no fact tells. Status settles the
// clear cases first; otherwise the highest of the usable facts wins and is capped by the planned
// total.
std::optional<qint64> workOutAvailableEpisodes(const EpisodeFacts &facts, double now)
{
    if (facts.status == notYetReleased || facts.status == cancelled)
        return 0;
    // A finished title without a positive total falls through to the other facts.
    if (facts.status == finished && facts.rawEpisodes > 0)
        return facts.rawEpisodes;

    std::optional<qint64> best;
    const auto consider = [&best](qint64 candidate) { best = best ? std::max(*best, candidate) : candidate; };
    if (facts.aired && *facts.aired >= 0)
        consider(*facts.aired);
    if (facts.latestScheduled && *facts.latestScheduled >= 0)
        consider(*facts.latestScheduled);
    // Both the number and its time are needed here. If episode 8 airs later than `now`, 7 are out;
    // once its time has come, 8 are. An upcoming episode 0 would give -1, so the result is floored
    // at 0.
    if (facts.nextEpisode && facts.nextEpisodeAt) {
        const qint64 out = now < *facts.nextEpisodeAt ? saturatingSub(*facts.nextEpisode, 1) : *facts.nextEpisode;
        consider(std::max<qint64>(out, 0));
    }
    // Only a known total may cap: with a total of 12, a best of 13 becomes 12, while a total of 0
    // means unknown and would wrongly wipe the count.
    if (best && facts.rawEpisodes >= 1)
        best = std::min(*best, facts.rawEpisodes);
    return best;
}

QJsonValue optionalValue(const std::optional<QUrl> &url)
{
    return url ? QJsonValue(url->toString(QUrl::FullyEncoded)) : QJsonValue(QJsonValue::Undefined);
}

// An absent member is allowed and gives nothing, but a present one that is invalid or relative
// throws.
std::optional<QUrl> strictUrl(const QJsonObject &object, QStringView key)
{
    const auto text = json::strict::optionalText(object, key);
    if (!text)
        return std::nullopt;
    // Stored addresses were written fully encoded by us, so the quick tolerant parser reads them exactly.
    QUrl url(*text, QUrl::TolerantMode);
    if (!url.isValid() || url.isRelative())
        throw json::JsonError("member must be an absolute address");
    return url;
}

// An empty optional becomes an invalid QVariant, which QML sees as undefined, so a missing value
// can be told from zero.
template<typename T>
QVariant variantOf(const std::optional<T> &value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

} // namespace

// `nowSeconds` is compared directly with the airing times in the JSON, so both must count from the
// same epoch in the same unit.
std::optional<Anime> Anime::parse(const QJsonObject &object, double nowSeconds)
{
    const auto id = parseId(object);
    if (!id || *id < 1)
        return std::nullopt;

    Anime anime;
    anime.id = *id;
    anime.title = elideGraphemes(parseTitle(object), titleLimit);
    anime.cover = resolveServiceURL(coverText(object));
    anime.banner = resolveServiceURL(firstOf(json::text(object, u"bannerImage"), json::text(object, u"banner")));
    anime.synopsis = elideGraphemes(
        firstOf(json::text(object, u"synopsis"), json::text(object, u"description")).value_or(QString()),
        synopsisLimit);
    anime.status = sharedWord(json::text(object, u"status").value_or(QStringLiteral("UNKNOWN")));

    EpisodeFacts facts;
    facts.status = anime.status;
    // The raw total goes to the facts with its sign, while the title's own count is floored: a raw
    // -1 is stored as 0 episodes.
    facts.rawEpisodes = firstInteger(object, {u"totalPlannedEpisodes", u"totalEpisodes", u"episodes"}).value_or(0);
    anime.episodes = std::max<qint64>(facts.rawEpisodes, 0);

    // The airing object and the top-level members fall back independently of each other.
    const auto next = json::object(object, u"nextAiringEpisode").value_or(QJsonObject());
    anime.nextEpisode = firstOf(json::integer(next, u"episode"), json::integer(object, u"nextEpisode"));
    anime.nextEpisodeAt = firstOf(json::number(next, u"airingAt"), json::number(object, u"nextEpisodeAt"));
    facts.nextEpisode = anime.nextEpisode;
    facts.nextEpisodeAt = anime.nextEpisodeAt;
    facts.aired = firstInteger(object, {u"airedEpisodes", u"currentEpisodes"});
    facts.latestScheduled = latestAiredScheduleEpisode(object, nowSeconds);

    anime.genres = sharedWords(json::texts(object, u"genres").value_or(QStringList()));
    anime.hasHungarian
        = firstOf(json::flag(object, u"hasHungarianSubtitles"), json::flag(object, u"hasHungarianSub")).value_or(false);
    anime.score = parseScore(object);
    anime.year = firstInteger(object, {u"seasonYear", u"year"});
    if (auto format = json::text(object, u"format"))
        anime.format = sharedWord(*format);
    // Must come after the status and every fact are filled in, because it reads them all.
    anime.availableEpisodes = workOutAvailableEpisodes(facts, nowSeconds);
    return anime;
}

// Optional members that are empty are left out, and fromJson reads a missing key back as empty.
// The key names here must match those in fromJson, which differ in part from the ones parse
// accepts.
QJsonObject Anime::toJson() const
{
    QJsonObject object;
    object.insert(u"id", id);
    object.insert(u"title", title);
    if (cover)
        object.insert(u"cover", optionalValue(cover));
    if (banner)
        object.insert(u"banner", optionalValue(banner));
    object.insert(u"synopsis", synopsis);
    object.insert(u"episodes", episodes);
    if (availableEpisodes)
        object.insert(u"availableEpisodes", *availableEpisodes);
    object.insert(u"genres", QJsonArray::fromStringList(genres));
    object.insert(u"hasHungarian", hasHungarian);
    object.insert(u"status", status);
    if (score)
        object.insert(u"score", *score);
    if (year)
        object.insert(u"year", *year);
    if (format)
        object.insert(u"format", *format);
    if (nextEpisode)
        object.insert(u"nextEpisode", *nextEpisode);
    if (nextEpisodeAt)
        object.insert(u"nextEpisodeAt", *nextEpisodeAt);
    return object;
}

// Reads only what toJson wrote, with no alternative names or defaults. A key renamed in one of the
// two must be renamed in the other, and titles stored earlier would still carry the old name.
Anime Anime::fromJson(const QJsonObject &object)
{
    namespace strict = json::strict;
    Anime anime;
    anime.id = strict::integer(object, u"id");
    anime.title = strict::text(object, u"title");
    anime.cover = strictUrl(object, u"cover");
    anime.banner = strictUrl(object, u"banner");
    anime.synopsis = strict::text(object, u"synopsis");
    anime.episodes = strict::integer(object, u"episodes");
    anime.availableEpisodes = strict::optionalInteger(object, u"availableEpisodes");
    anime.genres = sharedWords(strict::texts(object, u"genres"));
    anime.hasHungarian = strict::flag(object, u"hasHungarian");
    anime.status = sharedWord(strict::text(object, u"status"));
    anime.score = strict::optionalNumber(object, u"score");
    anime.year = strict::optionalInteger(object, u"year");
    if (auto format = strict::optionalText(object, u"format"))
        anime.format = sharedWord(*format);
    anime.nextEpisode = strict::optionalInteger(object, u"nextEpisode");
    anime.nextEpisodeAt = strict::optionalNumber(object, u"nextEpisodeAt");
    return anime;
}

// With 5 episodes out, an unknown total gives "5 released" and a total of 12 gives text starting
// with "5 / ". An unknown released count is said outright, not shown as 0.
QString Anime::releaseSummary() const
{
    if (!availableEpisodes)
        return QStringLiteral("Released count unavailable");
    if (episodes < 1)
        return QString::number(*availableEpisodes) + QStringLiteral(" released");
    return QString::number(*availableEpisodes) + QStringLiteral(" / ")
        + countedNoun(episodes, QStringLiteral("episode"), QStringLiteral("episodes"));
}

QVariant Anime::availableEpisodesValue() const
{
    return variantOf(availableEpisodes);
}

QVariant Anime::scoreValue() const
{
    return variantOf(score);
}

QVariant Anime::yearValue() const
{
    return variantOf(year);
}

QVariant Anime::nextEpisodeValue() const
{
    return variantOf(nextEpisode);
}

QVariant Anime::nextEpisodeAtValue() const
{
    return variantOf(nextEpisodeAt);
}

namespace {
// Presence is hashed along with the value, so an absent number and a present zero feed different
// input.
template<typename T>
size_t hashOptional(const std::optional<T> &value, size_t seed)
{
    return value ? qHashMulti(seed, true, *value) : ::qHash(false, seed);
}
} // namespace

// Each step's result seeds the next, so every field listed affects the final hash. Values that
// compare equal must hash alike, so a field that equality ignores must not be added here.
size_t qHash(const Anime &anime, size_t seed)
{
    seed = qHashMulti(seed, anime.id, anime.title);
    seed = hashOptional(anime.cover, seed);
    seed = hashOptional(anime.banner, seed);
    seed = qHashMulti(seed, anime.synopsis, anime.episodes);
    seed = hashOptional(anime.availableEpisodes, seed);
    seed = qHashMulti(seed, anime.genres, anime.hasHungarian, anime.status);
    seed = hashOptional(anime.score, seed);
    seed = hashOptional(anime.year, seed);
    seed = hashOptional(anime.format, seed);
    seed = hashOptional(anime.nextEpisode, seed);
    return hashOptional(anime.nextEpisodeAt, seed);
}

QString cleanSynopsis(const QString &synopsis)
{
    // A break tag is a line break, unless the text breaks the line there already; every other tag goes.
    // "[^>]" matches line breaks too, so a tag split over lines goes as a whole.
    static const QRegularExpression lineBreak(QStringLiteral("<br\\s*/?>(?!\\r?\\n)"),
                                              QRegularExpression::CaseInsensitiveOption);
    // Needs at least one character between the brackets, so "<>" stays, as does a lone "<" with no
    // ">" after it.
    static const QRegularExpression tag(QStringLiteral("<[^>]+>"));
    QString text = synopsis;
    // Breaks must be replaced before tags are removed, or the tag pattern would swallow them and
    // join the lines. "a<br>b" becomes two lines here. In "a<br>" followed by a line break the tag
    // is skipped here and removed by the next step, which leaves one break instead of two.
    text.replace(lineBreak, QStringLiteral("\n"));
    text.remove(tag);
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    text.replace(QLatin1String("&#039;"), QLatin1String("'"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    return text;
}

} // namespace orvane
