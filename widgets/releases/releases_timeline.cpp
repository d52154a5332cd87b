/*
 * Loads the list of releases, turns it into the texts, rows and links of one widget family, and
 * hands the result to the shared feed view. releasesProviderSpec describes the load, and both
 * loadReleases and ReleasesTimeline::reload are built on it. A load and the empty state alike go
 * through show, which has releasesFace compose a FeedFace and passes that to present. releasesFace
 * gets the time and the host as arguments, so one clock reading serves every text in a face.
 */
#include "releases_timeline.h"

#include "widgets/core/links.h"
#include "widgets/core/load_runner.h"

#include <memory>

namespace orvane::widgets {

namespace {

constexpr double cacheMaxAge = 86400;
// Used with addSecs, so 1200 is 20 minutes.
constexpr qint64 reloadDelay = 1200;

const QString newSeriesMark = QStringLiteral("ÚJ SOROZAT");

// The colon keeps pairs apart: anime 1 episode 23 gives "1:23" and anime 12 episode 3 gives
// "12:3", where plain digits would both read "123".
QString cardKey(const ReleaseItem &item)
{
    return QString::number(item.animeID) + QLatin1Char(':') + QString::number(item.episode);
}

// Dividing by 1000.0 keeps the milliseconds: 1500 ms becomes 1.5.
double seconds(const QDateTime &moment)
{
    return double(moment.toMSecsSinceEpoch()) / 1000.0;
}

// An item's time, which today's count reads.
double timeOf(const ReleaseItem &item)
{
    return item.airedAt;
}

} // namespace

// The default covers extra large and the lock-screen families. Extra large keeps 7 items, though
// releasesFace gives it only the big card and three rows.
int releaseItemLimit(Family family)
{
    switch (family) {
    case Family::Small:
        return 1;
    case Family::Medium:
        return 2;
    case Family::Large:
        return 4;
    default:
        return 7;
    }
}

QString cleanReleaseTitle(const QString &title)
{
    QString clean = title;
    // The forms with a dash must go first. Removing the bare mark first would turn "Title — ÚJ
    // SOROZAT" into "Title —", since trimming takes only the white space.
    clean.remove(QStringLiteral(" \u2014 ") + newSeriesMark);
    clean.remove(QStringLiteral(" - ") + newSeriesMark);
    clean.remove(newSeriesMark);
    return clean.trimmed();
}

bool isNewSeries(const QString &title)
{
    return title.contains(newSeriesMark);
}

ProviderSpec<ReleaseItem> releasesProviderSpec(std::function<void(const QList<ReleaseItem> &)> whole)
{
    ProviderSpec<ReleaseItem> spec;
    spec.cacheName = QStringLiteral("releases-v2");
    spec.cacheMaxAge = cacheMaxAge;
    // The captured `whole` lives in the closure, not in the coroutine's frame, and is read after
    // the co_await. The spec's fetch function must therefore outlive the task it returns, as must
    // `client`, which is held by reference.
    spec.fetch = [whole](WidgetClient &client, QDateTime now, std::stop_token stop) -> QCoro::Task<QList<ReleaseItem>> {
        QList<ReleaseItem> items = co_await client.latestReleases(seconds(now), stop);
        // An empty std::function throws when called, and empty is the default argument.
        if (whole)
            whole(items);
        co_return items;
    };
    // Any list read back that is not empty will do; the road has already refused an empty one.
    spec.acceptCache = [whole](const QList<ReleaseItem> &items, const QDateTime &) {
        // A list read back never passes through fetch, so `whole` has to be told here as well.
        if (whole)
            whole(items);
        return true;
    };
    spec.itemLimit = releaseItemLimit;
    spec.artworkPixelSize = artworkPixelSize;
    spec.accents = true;
    return spec;
}

QCoro::Task<ReleasesLoad> loadReleases(ProviderServices &services, Family family, std::stop_token stop)
{
    return loadFeed<ReleaseItem>(releasesProviderSpec, timeOf, services, family, std::move(stop));
}

FeedFace releasesFace(const ReleasesLoad &load, Family family, const QDateTime &now, const QString &serviceHost)
{
    const WidgetEntry<ReleaseItem> &entry = load.entry;
    FeedFace face;
    const double at = seconds(now);
    for (const ReleaseItem &item : entry.items) {
        FeedCard feed;
        OvCard &card = feed.card;
        card.key = cardKey(item);
        card.title = cleanReleaseTitle(item.title);
        card.episode = item.episode;
        card.caption = agoText(item.airedAt, at);
        // Judged on the raw title, because the cleaned one no longer holds the mark.
        const bool fresh = isNewSeries(item.title);
        // The hero's badge; a row carries only "NEW".
        card.badge = fresh ? QStringLiteral("NEW") : QStringLiteral("HU");
        // -1 stands for an item without an accent.
        card.rgb = entry.accent.value(item.key(), -1);
        // Without a link this becomes an empty string, and present then leaves the item out of the
        // rows. As the first item it is still shown.
        card.link = animeLink(item.animeID).value_or(QUrl()).toString();
        if (const auto art = entry.artwork.constFind(item.key()); art != entry.artwork.cend())
            feed.artwork = *art;
        face.items.append(feed);
    }
    // Starts at 1 so that the big card keeps its "HU"; rows lose theirs and show "NEW" or nothing.
    for (qsizetype i = 1; i < face.items.size(); ++i) {
        if (face.items[i].card.badge != QStringLiteral("NEW"))
            face.items[i].card.badge.clear();
    }
    face.rowsFrom = 1;
    // The end is exclusive: 4 draws items 1, 2 and 3, and 1 draws no rows. Medium's 3 allows items
    // 1 and 2, but present stops at the end of the list, so the two items kept for medium give one
    // row.
    face.rowsUpTo = family == Family::Medium ? 3 : (family == Family::Large || family == Family::ExtraLarge) ? 4 : 1;
    face.emptyHeadline = QStringLiteral("New in Hungarian");
    face.emptyDetail = QStringLiteral("Waiting for the next release.");
    const QString today = QString::number(load.todayCount);
    face.brandTrailing = QStringLiteral("HU · ") + today + QStringLiteral(" TODAY");
    face.largeBrandTrailing = true;
    // Counts the items left after the family's cut, while `today` counts the whole list, so the
    // two numbers can differ.
    face.statusLine = QString::number(entry.items.size()) + QStringLiteral(" fresh");
    face.footerStatus = entry.saved ? QStringLiteral("Saved copy ·") : QStringLiteral("Updated");
    face.footerTime = relativeTimeText(entry.date, now);
    face.footerHost = serviceHost;
    face.largeHeroHeight = 118;
    face.circularTag = QStringLiteral("HU");
    face.circularCount = today;
    face.circularLabel = load.todayCount != 0 ? today + QStringLiteral(" new Hungarian episodes today")
                                              : QStringLiteral("No new Hungarian episodes today");
    if (face.items.isEmpty()) {
        face.rectangularHeader = QStringLiteral("ORVANE ANIME");
        face.rectangularDetail = QStringLiteral("No new Hungarian episodes yet");
        face.inlineText = QStringLiteral("OrvaneAnime: new Hungarian episodes");
    } else {
        const OvCard &first = face.items.first().card;
        face.rectangularHeader = QStringLiteral("ORVANE · NEW IN HU");
        face.rectangularTitle = first.title;
        face.rectangularDetail = QStringLiteral("EP ") + first.episodeText() + QStringLiteral(" · ") + first.caption;
        face.inlineText = QStringLiteral("HU: EP ") + first.episodeText() + QLatin1Char(' ') + first.title;
    }
    const QUrl firstLink = face.items.isEmpty() ? QUrl() : QUrl(face.items.first().card.link);
    // Families that fall to the default, such as medium, get no link for the whole widget. An
    // empty rectangular widget has none either, while an empty small one leads home.
    switch (family) {
    case Family::Small:
        face.widgetLink = face.items.isEmpty() ? widgetHomeUrl() : firstLink;
        break;
    case Family::Large:
    case Family::ExtraLarge:
        face.widgetLink = widgetHomeUrl();
        break;
    case Family::Rectangular:
        face.widgetLink = firstLink;
        break;
    default:
        break;
    }
    // Must follow the texts and the link above: widgetLinkLabel reads both, and gives nothing when
    // the link is empty.
    face.widgetLinkLabel = widgetLinkLabel(face, family);
    face.mediumFills = false;
    return face;
}

ReleasesTimeline::ReleasesTimeline(WidgetContext &context, Family family, QObject *parent)
    : FeedTimeline(kinds::newReleases, family, context.images, parent), m_context(context)
{
}

// Uses members after the co_await, so the timeline must stay alive until the task has finished.
QCoro::Task<QDateTime> ReleasesTimeline::reload(std::stop_token stop)
{
    ProviderServices &services = m_context.services;
    const ReleasesLoad load = co_await runLoad<ReleasesLoad>(
        m_context.loads, kind(), family(), readFeedLoad<ReleaseItem>,
        [&services, family = family()] {
            return cachedFeed<ReleaseItem>(releasesProviderSpec, timeOf, services, family);
        },
        stop);
    show(load);
    // The clock is read again after the load, so the delay runs from its end: a load done at 12:00
    // returns 12:20, however long it took.
    co_return m_context.services.clock.now().addSecs(reloadDelay);
}

// Sends a load without items down the same path as a real one. The date is set to the present so
// that the footer's relative time has a moment to work from.
void ReleasesTimeline::showEmpty()
{
    ReleasesLoad load;
    load.entry.date = m_context.services.clock.now();
    show(load);
}

void ReleasesTimeline::show(const ReleasesLoad &load)
{
    const QDateTime now = m_context.services.clock.now();
    present(releasesFace(load, family(), now, QUrl(m_context.services.endpoints.serviceBase).host()), load.entry.date,
            load.entry.saved);
}

WidgetKind releasesKind()
{
    return {kinds::newReleases,
            QStringLiteral("New in Hungarian"),
            QStringLiteral("The newest Hungarian-subtitled episodes that OrvaneAnime published, with cover art and a "
                           "lock screen version."),
            {allFamilies.begin(), allFamilies.end()},
            QUrl(QStringLiteral("qrc:/qt-project.org/imports/Orvane/Widgets/Releases/qml/FeedWidget.qml")),
            [](WidgetContext &context, Family family, QObject *parent) -> WidgetTimeline * {
                // A raw pointer that Qt's parent-child ownership deletes along with `parent`, if
                // one is given.
                return new ReleasesTimeline(context, family, parent);
            },
            [](ProviderServices &services, Family family, std::stop_token stop) -> QCoro::Task<QByteArray> {
                co_return writeFeedLoad(kinds::newReleases, co_await loadReleases(services, family, stop));
            }};
}

} // namespace orvane::widgets
