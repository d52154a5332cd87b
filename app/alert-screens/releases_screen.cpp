/*
 * Turns the release feed into filtered rows and short status texts for a QML page. A change in the
 * feed, a new filter and a new showing all end in rebuild, which refills the row model and emits
 * changed so that QML reads the properties again. The texts are worked out from the feed when they
 * are read, so they need no copies here. Refreshes go to the feed, and their outcome comes back
 * through its signal.
 */
#include "releases_screen.h"

#include "app/alerts/alert_rules.h"
#include "app/alerts/release_feed.h"
#include "platform/clock.h"

#include <QLocale>

namespace orvane {

ReleasesScreen::ReleasesScreen(ReleaseFeed &feed, Clock &clock, QObject *parent)
    : PageLifecycle(parent), m_feed(feed), m_clock(clock),
      m_refresher([this](std::stop_token stop) { return m_feed.refresh(true, stop); })
{
    setTitle(QStringLiteral("New in Hungarian"));
    setLargeTitle(false);
    connect(&m_feed, &ReleaseFeed::changed, this, &ReleasesScreen::rebuild);
    rebuild();
}

QString ReleasesScreen::countLine() const
{
    return QStringLiteral("%1 published episodes").arg(m_feed.items().size());
}

QString ReleasesScreen::updatedLine() const
{
    if (!m_feed.updated())
        return {};
    return QStringLiteral("Updated ") + QLocale().toString(m_feed.updated()->toLocalTime(), QLocale::ShortFormat);
}

bool ReleasesScreen::savedCopy() const
{
    return m_feed.fromCache();
}

QStringList ReleasesScreen::filterTitles()
{
    return {QStringLiteral("All"), QStringLiteral("New series"), QStringLiteral("Today")};
}

QStringList ReleasesScreen::filterKeys()
{
    return {QStringLiteral("all"), QStringLiteral("newSeries"), QStringLiteral("today")};
}

QString ReleasesScreen::content() const
{
    // The unfiltered feed is asked first, so a filter without matches is not taken for a failed
    // load: ten releases with none under "Today" give "filterEmpty".
    if (m_feed.items().isEmpty())
        return m_feed.loading() ? QStringLiteral("loading") : QStringLiteral("failure");
    return m_rows.count() == 0 ? QStringLiteral("filterEmpty") : QStringLiteral("sections");
}

QString ReleasesScreen::errorLine() const
{
    return m_feed.error().value_or(QString());
}

void ReleasesScreen::setFilter(int filter)
{
    // The range 0 to 2 follows the three entries of filterTitles and filterKeys and keeps the cast
    // below within them. Choosing the current filter again skips the rebuild.
    if (filter < 0 || filter > 2 || filter == int(m_filter))
        return;
    m_filter = ReleaseFilter(filter);
    rebuild();
}

void ReleasesScreen::refresh()
{
    m_buttons.start([this](std::stop_token stop) { return m_feed.refresh(true, stop); });
}

void ReleasesScreen::open(qint64 animeId)
{
    for (const OrvaneRelease &release : m_feed.items()) {
        // The first release with this id supplies title and cover; an unknown id emits nothing.
        if (release.animeID != animeId)
            continue;
        Anime seed;
        seed.id = release.animeID;
        seed.title = cleanTitle(release.title);
        seed.cover = release.cover;
        emit titleRequested(seed, 1);
        return;
    }
}

QCoro::Task<> ReleasesScreen::whileShown(std::stop_token stop)
{
    // The day titles and the relative times move on with every showing.
    rebuild();
    co_await m_feed.refresh(false, stop);
}

void ReleasesScreen::rebuild()
{
    m_rows.setItems(releaseRows(m_feed.items(), m_filter, m_clock.now(), QTimeZone::systemTimeZone()));
    emit changed();
}

} // namespace orvane
