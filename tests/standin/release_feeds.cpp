/*
 * Turns the catalogue's airing times into JSON lists, worked out from `now` on each call with
 * nothing kept in between. The two subtitle feeds gather rows through rowsOf(), weekAirings()
 * makes its own, and all three hand them to newestFirst() to be sorted and cut to a limit.
 * airingCache() wraps one week of weekAirings() in the nested shape of its reply. Times are
 * counted in seconds throughout, except the `ts` member of the feeds.
 */
#include "release_feeds.h"

#include <algorithm>

namespace standin {

namespace {

// The Hungarian subtitle goes live this long after the broadcast, the English one sooner.
constexpr qint64 hungarianDelay = 50 * 60;
// For a broadcast at second 10000 the English row is dated 11200 and the Hungarian one 13000.
constexpr qint64 englishDelay = 20 * 60;
constexpr int episodeFeedDays = 4;
constexpr int episodeFeedRows = 40;

// One item of a list on its way to newestFirst(), with the keys it is sorted by; `at` and `order`
// do not reach the reply.
struct Row
{
    QJsonObject json;
    qint64 at = 0;
    size_t order = 0; // keeps rows of one moment in the order they were made
};

// Every aired episode of `title` whose subtitle went live within the window.
template<typename Make>
void rowsOf(const Title &title, qint64 now, qint64 delay, qint64 since, std::vector<Row> &rows, Make make)
{
    // Goes from the newest episode back, so the live times fall and the first one before `since`
    // ends the search.
    for (int episode = title.airedEpisodes(now); episode >= 1; --episode) {
        const qint64 live = title.firstAiring + (episode - 1) * title.interval + delay;
        if (live < since)
            break;
        // An episode that has aired but whose delay has not passed yet is left out, while the loop
        // goes on to older ones.
        if (live <= now)
            rows.push_back(Row{make(episode, live), live, rows.size()});
    }
}

QJsonArray newestFirst(std::vector<Row> rows, size_t limit)
{
    // std::sort does not keep equal elements in order, so `order` settles ties and the same rows
    // always come out alike.
    std::sort(rows.begin(), rows.end(),
              [](const Row &a, const Row &b) { return a.at != b.at ? a.at > b.at : a.order < b.order; });
    QJsonArray items;
    for (size_t i = 0; i < std::min(limit, rows.size()); ++i)
        items.append(rows[i].json);
    return items;
}

// Gives the fallback for a parameter that is missing, empty or not a whole number; range limits
// are left to the caller.
qint64 parameter(const httplib::Request &request, const char *name, qint64 fallback)
{
    if (!request.has_param(name))
        return fallback;
    bool ok = false;
    const qint64 value = QString::fromStdString(request.get_param_value(name)).toLongLong(&ok);
    return ok ? value : fallback;
}

} // namespace

Reply episodeFeed(const Catalog &catalog, qint64 now)
{
    std::vector<Row> rows;
    for (const Title &title : catalog.titles()) {
        if (!title.hasHungarian)
            continue;
        rowsOf(title, now, hungarianDelay, now - episodeFeedDays * 86400, rows, [&](int episode, qint64 live) {
            const QString name
                = episode == 1 ? title.displayTitle() + QStringLiteral(" — NEW SERIES") : title.displayTitle();
            // The feed gives its times in milliseconds since 1970.
            const qint64 ts = live * 1000;
            // Made from title and episode alone, so an episode keeps its id from one request to
            // the next, for example "ep-12-3".
            return QJsonObject{{QStringLiteral("id"), QStringLiteral("ep-%1-%2").arg(title.id).arg(episode)},
                               {QStringLiteral("aid"), title.id},
                               {QStringLiteral("ep"), episode},
                               {QStringLiteral("title"), name},
                               {QStringLiteral("ts"), ts}};
        });
    }
    return jsonReply(200,
                     QJsonObject{{QStringLiteral("ok"), true},
                                 {QStringLiteral("items"), newestFirst(std::move(rows), episodeFeedRows)}});
}

Reply subtitleFeed(const Catalog &catalog, const httplib::Request &request, qint64 now)
{
    // Numbers out of range are pulled to the nearest bound, not refused: days=0 becomes 1 and
    // days=500 becomes 60.
    const qint64 days = std::clamp<qint64>(parameter(request, "days", 14), 1, 60);
    const qint64 limit = std::clamp<qint64>(parameter(request, "limit", 80), 1, 200);
    std::vector<Row> rows;
    for (const Title &title : catalog.titles()) {
        // Gives the row maker for one language. The maker holds `title` by reference, so it must
        // be used within this pass of the loop.
        const auto drop = [&](const char *lang) {
            return [&title, lang](int episode, qint64 live) {
                return QJsonObject{
                    {QStringLiteral("id"), QStringLiteral("sub-%1-%2-%3").arg(title.id).arg(episode).arg(lang)},
                    {QStringLiteral("aid"), title.id},
                    {QStringLiteral("ep"), episode},
                    {QStringLiteral("lang"), QString::fromLatin1(lang)},
                    {QStringLiteral("title"), title.displayTitle()},
                    {QStringLiteral("ts"), live * 1000}};
            };
        };
        // Both languages go into the same `rows`, so the sorting and the limit apply to them
        // together.
        rowsOf(title, now, englishDelay, now - days * 86400, rows, drop("en"));
        if (title.hasHungarian)
            rowsOf(title, now, hungarianDelay, now - days * 86400, rows, drop("hu"));
    }
    return jsonReply(200,
                     QJsonObject{{QStringLiteral("ok"), true},
                                 {QStringLiteral("items"), newestFirst(std::move(rows), size_t(limit))}});
}

QJsonArray weekAirings(const Catalog &catalog, const Addresses &addresses, qint64 now, qint64 after, qint64 before,
                       size_t limit)
{
    std::vector<Row> rows;
    for (const Title &title : catalog.titles()) {
        if (title.firstAiring == 0 || title.status == u"FINISHED")
            continue;
        // A title with no known length is given 12 episodes beyond those aired, so the loop below
        // has an end.
        const int last = title.episodes.value_or(title.airedEpisodes(now) + 12);
        // Starts at the latest aired episode, not the next one, so a broadcast that has just begun
        // can still fall within the window.
        for (int episode = std::max(1, title.airedEpisodes(now)); episode <= last; ++episode) {
            const qint64 at = title.firstAiring + (episode - 1) * title.interval;
            if (at >= before)
                break;
            if (at <= after)
                continue;
            // The time is negated because newestFirst() puts the largest first: broadcasts at 100
            // and 200 become -100 and -200, and the one at 100 leads.
            rows.push_back(Row{QJsonObject{{QStringLiteral("episode"), episode},
                                           {QStringLiteral("airingAt"), at},
                                           {QStringLiteral("media"), anilistMedia(addresses, title, now)}},
                               -at, rows.size()});
        }
    }
    // Earliest first.
    return newestFirst(std::move(rows), limit);
}

Reply airingCache(const Catalog &catalog, const Addresses &addresses, const httplib::Request &request, qint64 now)
{
    if (request.get_param_value("op") != "airing" || request.get_param_value("q") != "week")
        return errorReply(400, QStringLiteral("Unknown cache query."));
    // weekAirings() leaves out both bounds, so the extra second on each side takes in broadcasts
    // from exactly 30 minutes ago to exactly 7 days ahead.
    const QJsonArray schedules = weekAirings(catalog, addresses, now, now - 1801, now + 7 * 86400 + 1, 50);
    return jsonReply(200,
                     QJsonObject{{QStringLiteral("data"),
                                  QJsonObject{{QStringLiteral("Page"),
                                               QJsonObject{{QStringLiteral("airingSchedules"), schedules}}}}}});
}

QJsonArray upcomingNodes(const Title &title, qint64 now, int count)
{
    QJsonArray nodes;
    if (title.firstAiring == 0 || title.status == u"FINISHED")
        return nodes;
    const int aired = title.airedEpisodes(now);
    for (int episode = aired + 1; episode <= aired + count; ++episode) {
        // Ends the list at a known length: with 11 of 12 episodes aired and a count of 3, only
        // episode 12 is given.
        if (title.episodes && episode > *title.episodes)
            break;
        nodes.append(QJsonObject{{QStringLiteral("episode"), episode},
                                 {QStringLiteral("airingAt"), title.firstAiring + (episode - 1) * title.interval}});
    }
    return nodes;
}

} // namespace standin
