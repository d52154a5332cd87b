/*
 * Feeds the home page's alert shelves and tiles from the release and subtitle feeds. An install
 * object publishes the services in static slots, from which the factory functions at the end build
 * a shelves object for a page. That object listens to the feeds and rebuilds its rows and drop
 * texts on each change, while texts about settings and follows are worked out on reading. Taps
 * take the row at an index and hand a seed title to the navigator. The install has to exist before
 * a page asks for shelves.
 */
#include "alert_shelves.h"

#include "shelf_rules.h"

#include "app/alert-rows/release_rows.h"
#include "app/alert-rows/subtitle_rows.h"
#include "app/alerts/alert_rules.h"
#include "app/alerts/alert_services.h"
#include "app/alerts/subtitle_rules.h"
#include "app/navigation/navigator.h"
#include "platform/clock.h"
#include "platform/task_scope.h"

#include <QJSEngine>

namespace orvane {

namespace {

void openSeed(qint64 animeId, const QString &title, const QUrl &cover)
{
    Navigator *navigator = Navigator::instance();
    // Without a navigator, or with an id below 1, the tap does nothing.
    if (!navigator || animeId < 1)
        return;
    Anime seed;
    seed.id = animeId;
    seed.title = title;
    // An invalid URL is not copied, so the seed's cover stays as a new Anime has it.
    if (cover.isValid())
        seed.cover = cover;
    navigator->openTitle(seed, 1);
}

void openScreen(const QString &name)
{
    if (Navigator *navigator = Navigator::instance())
        navigator->openScreen(name);
}

} // namespace

AlertShelvesInstall::AlertShelvesInstall(AlertServices &alerts, Clock &clock) : ModuleInstall("AlertShelvesInstall")
{
    // Stores plain addresses: the services are borrowed, and the task scope is this object's own
    // member.
    AlertShelfServices::alerts.set(&alerts);
    AlertShelfServices::clock.set(&clock);
    AlertShelfServices::refreshes.set(&refreshes);
}

AlertShelvesInstall::~AlertShelvesInstall()
{
    // The slots are emptied while `refreshes` still exists, since members go after this body. A
    // later refreshFeeds then finds nothing and returns.
    AlertShelfServices::alerts.clear();
    AlertShelfServices::clock.clear();
    AlertShelfServices::refreshes.clear();
}

AlertRow shelfDropRow(const SubtitleDrop &drop, const QDateTime &now)
{
    // The same identity as the subtitle screens' rows, laid out for a card.
    AlertRow row = dropRow(drop, now);
    // Saved first because the next lines shift the texts along: line takes detail, detail takes
    // pill, and pill becomes the episode, such as "EP 5". The accessible name needs the old line
    // as well as the new one.
    const QString episode = row.line;
    row.line = row.detail;
    row.detail = row.pill;
    row.pill = QStringLiteral("EP %1").arg(drop.episode);
    // One arg call with four strings fills the places in a single pass, so a "%2" inside a title
    // is left as text.
    row.accessibleName
        = QStringLiteral("%1, %2 subtitle, %3, %4").arg(drop.title, englishName(drop.language), episode, row.line);
    return row;
}

HomeAlertShelves::HomeAlertShelves(AlertServices &alerts, Clock &clock, int releaseLimit, QObject *parent)
    : QObject(parent), m_alerts(alerts), m_clock(clock), m_releaseLimit(releaseLimit)
{
    connect(&m_alerts.releases, &ReleaseFeed::changed, this, &HomeAlertShelves::rebuild);
    connect(&m_alerts.subtitles, &SubtitleFeed::changed, this, &HomeAlertShelves::rebuild);
    // Settings and follows touch no stored row or text, so passing the signal on is enough and the
    // rows are not rebuilt.
    connect(&m_alerts.subtitleSettings, &SubtitleAlertSettings::changed, this, &HomeAlertShelves::changed);
    connect(&m_alerts.alerts, &AlertCenter::followsChanged, this, &HomeAlertShelves::changed);
    rebuild();
}

int HomeAlertShelves::releaseCount() const
{
    // Counts the whole feed, not the shelf, which stops at the release limit.
    return int(m_alerts.releases.items().size());
}

QString HomeAlertShelves::alertsSummary() const
{
    // The namespace is spelled out because the bare name would find this method and not the free
    // function.
    return orvane::alertsSummary(m_alerts.subtitleSettings.preferences().enabled);
}

QString HomeAlertShelves::alertsSymbol() const
{
    return orvane::alertsSymbol(alertsSummary());
}

QString HomeAlertShelves::alertsTileLine() const
{
    return followedTileLine(m_alerts.alerts.follows().size());
}

int HomeAlertShelves::actionForm(double available, double fullWidth, double compactWidth)
{
    return actionLineForm(available, fullWidth, compactWidth);
}

double HomeAlertShelves::bannerScale(double phase, bool active)
{
    // Scale and opacity both come from bannerLook, so reading them with the same phase and state
    // gives values that belong together.
    return bannerLook(phase, active).scale;
}

double HomeAlertShelves::bannerOpacity(double phase, bool active)
{
    return bannerLook(phase, active).opacity;
}

QColor HomeAlertShelves::languageColor(const QString &code)
{
    return subtitleLanguageColor(code);
}

QColor HomeAlertShelves::dropTint() const
{
    return subtitleLanguageColor(m_dropLanguage);
}

void HomeAlertShelves::openRelease(int index)
{
    // The index is that of a shelf row, so it is checked against the model and not against the
    // longer feed.
    if (index < 0 || index >= m_releases.count())
        return;
    const AlertRow &row = m_releases.items()[index];
    openSeed(row.animeId, row.title, row.cover);
}

void HomeAlertShelves::openDrop(int index)
{
    if (index < 0 || index >= m_drops.count())
        return;
    const AlertRow &row = m_drops.items()[index];
    openSeed(row.animeId, row.title, row.cover);
}

void HomeAlertShelves::openReleases()
{
    openScreen(QStringLiteral("Releases"));
}

void HomeAlertShelves::openAlerts()
{
    openScreen(QStringLiteral("Alerts"));
}

void HomeAlertShelves::openRadar()
{
    openScreen(QStringLiteral("SubtitleRadar"));
}

void HomeAlertShelves::openNotificationSettings()
{
    openScreen(QStringLiteral("NotificationSettings"));
}

void HomeAlertShelves::rebuild()
{
    const QDateTime now = m_clock.now();
    m_releases.setItems(releaseShelfRows(m_alerts.releases.items(), now, m_releaseLimit));
    const QList<SubtitleDrop> &feed = m_alerts.subtitles.drops();
    QList<AlertRow> drops;
    // Takes drops from the front in the feed's own order. A feed shorter than the limit gives just
    // the rows it has.
    for (qsizetype i = 0; i < std::min<qsizetype>(feed.size(), dropLimit); ++i)
        drops.append(shelfDropRow(feed[i], now));
    makeKeysUnique(drops);
    m_drops.setItems(drops);

    const std::optional<SubtitleDrop> latest = m_alerts.subtitles.latestDrop();
    // Without a latest drop the fields are emptied, so nothing from an earlier feed stays on the
    // banner.
    m_dropTitle = latest ? latest->title : QString();
    m_dropLine = latest ? QStringLiteral("Episode %1 · %2").arg(latest->episode).arg(dropRelativeTime(latest->at, now))
                        : QString();
    m_dropCover = latest && latest->cover ? latest->cover->toString() : QString();
    // Set before the tile line below, which uses it; dropTint looks up its color by the same code.
    m_dropLanguage = latest ? rawValue(latest->language).toUpper() : QString();
    m_subtitlesTileLine
        = latest ? latestDropTileLine(m_dropLanguage, dropRelativeTime(latest->at, now)) : latestDropTileLine({}, {});
    // Counts in the whole feed, so the numbers can exceed the rows on the shelf.
    m_countsText = radarCountsText(dropCount(feed, SubtitleLanguage::Hungarian, countDays, now),
                                   dropCount(feed, SubtitleLanguage::English, countDays, now));
    emit changed();
}

void AlertShelves::refreshFeeds()
{
    AlertServices *alerts = AlertShelfServices::alerts;
    // Does nothing before the install or after its end.
    if (!alerts || !AlertShelfServices::refreshes)
        return;
    AlertShelfServices::refreshes->start([alerts](std::stop_token stop) -> QCoro::Task<> {
        // The feeds are refreshed one after the other, both unforced. The lambda holds the pointer
        // by value and does not read the slot again.
        co_await alerts->releases.refresh(false, stop);
        co_await alerts->subtitles.refresh(false, HomeAlertShelves::feedDays, stop);
    });
}

namespace {

HomeAlertShelves *shelvesOf(QObject *page, PageLifecycle *lifecycle, int releaseLimit)
{
    // The page becomes the parent and deletes the shelves with itself. Both slots are dereferenced
    // here, so they must be filled by now.
    auto *shelves = new HomeAlertShelves(*AlertShelfServices::alerts, *AlertShelfServices::clock, releaseLimit, page);
    // Keeps the QML engine from collecting the object, whose life is the page's business.
    QJSEngine::setObjectOwnership(shelves, QJSEngine::CppOwnership);
    // Each showing rebuilds, since relative times age even when the feeds stand still. A null
    // lifecycle leaves the feeds' signals to do it.
    if (lifecycle)
        QObject::connect(lifecycle, &PageLifecycle::shown, shelves, &HomeAlertShelves::rebuild);
    return shelves;
}

} // namespace

HomeAlertShelves *AlertShelves::shelves(QObject *page, PageLifecycle *lifecycle)
{
    // Differs from freshEpisodes in the release limit alone.
    return shelvesOf(page, lifecycle, HomeAlertShelves::homeLimit);
}

HomeAlertShelves *AlertShelves::freshEpisodes(QObject *page, PageLifecycle *lifecycle)
{
    return shelvesOf(page, lifecycle, HomeAlertShelves::freshLimit);
}

} // namespace orvane
