/*
 * Loads the upcoming episodes for one widget family and lays them out as a first card, rows and
 * short texts. reload() obtains an entry, show() builds the cards from it and publishes their
 * pictures, and the time of the next reload follows from the nearest airing. The text getters read
 * what show() left behind, so they describe the last entry shown. Pictures published for an entry
 * are withdrawn once the next one has taken its place, or when the timeline is destroyed.
 */
#include "airings_timeline.h"

#include "widgets/core/links.h"
#include "widgets/core/load_runner.h"

#include "platform/numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvane::widgets {

namespace {

constexpr double cacheMaxAge = 10800;
// These three are seconds: 21 minutes when nothing lies ahead, otherwise between 20 minutes and 2
// hours.
constexpr qint64 reloadWithoutAiring = 1260;
constexpr qint64 reloadAtLeast = 1200;
constexpr qint64 reloadAtMost = 7200;

// Rows below the card: the medium family has room for two, the large ones for three.
int rowLimit(Family family)
{
    switch (family) {
    case Family::Medium:
        return 2;
    case Family::Large:
    case Family::ExtraLarge:
        return 3;
    default:
        return 0;
    }
}

double secondsNow(const Clock &clock)
{
    return clock.secondsSince1970();
}

} // namespace

// Counts the items an entry keeps, the first card included, and is not the number of rows: a large
// widget keeps five but draws the card and three rows. The circular label counts them all.
int airingItemLimit(Family family)
{
    switch (family) {
    case Family::Small:
        return 1;
    case Family::Medium:
        return 2;
    case Family::Large:
        return 5;
    default:
        return 9;
    }
}

qint64 airingReloadDelay(const QList<AiringItem> &items, double now)
{
    double nearest = std::numeric_limits<double>::infinity();
    for (const AiringItem &item : items) {
        const double ahead = item.airedAt - now;
        // An episode airing at this very second counts as aired, so it does not set the delay.
        if (ahead > 0)
            nearest = std::min(nearest, ahead);
    }
    if (!std::isfinite(nearest))
        return reloadWithoutAiring;
    // One minute after the nearest airing, within the bounds: 1500.2 s ahead gives 1501 + 60 =
    // 1561, 300 s gives 360 and is raised to 1200, 10000 s is cut to 7200. The saturating steps
    // keep a very distant date from overflowing before the clamp.
    return std::clamp<qint64>(saturatingAdd(saturatingTruncate(std::ceil(nearest)), 60), reloadAtLeast, reloadAtMost);
}

ProviderSpec<AiringItem> airingsProviderSpec()
{
    ProviderSpec<AiringItem> spec;
    spec.cacheName = QStringLiteral("upcoming-v1");
    spec.cacheMaxAge = cacheMaxAge;
    spec.fetch = [](WidgetClient &client, QDateTime now, std::stop_token stop) {
        return client.upcomingAirings(double(now.toMSecsSinceEpoch()) / 1000.0, stop);
    };
    // A saved list whose first episode has aired is no longer worth showing.
    spec.acceptCache = [](const QList<AiringItem> &items, const QDateTime &now) {
        // Needs a list with at least one item, and relies on the earliest episode standing first.
        return items.first().airedAt > double(now.toMSecsSinceEpoch()) / 1000.0;
    };
    spec.itemLimit = airingItemLimit;
    spec.artworkPixelSize = artworkPixelSize;
    spec.accents = true;
    return spec;
}

AiringsTimeline::AiringsTimeline(WidgetContext &context, Family family, QObject *parent)
    : WidgetTimeline(kinds::latestEpisodes, family, parent), m_context(context)
{
}

AiringsTimeline::~AiringsTimeline()
{
    withdrawArtwork();
}

QCoro::Task<QDateTime> AiringsTimeline::reload(std::stop_token stop)
{
    ProviderServices &services = m_context.services;
    // readEntryLoad reads the bytes that writeEntryLoad produces in airingsKind(), so both have to
    // agree on the item type.
    const WidgetEntry<AiringItem> entry = co_await runLoad<WidgetEntry<AiringItem>>(
        m_context.loads, kind(), family(), readEntryLoad<AiringItem>,
        [&services, family = family()] { return cachedEntry(airingsProviderSpec(), services, family); }, stop);
    show(entry);
    const QDateTime now = m_context.services.clock.now();
    // Counted from the time after the load, not from the entry's own date, which for a saved entry
    // may lie well back.
    co_return now.addSecs(airingReloadDelay(entry.items, secondsNow(m_context.services.clock)));
}

void AiringsTimeline::showEmpty()
{
    WidgetEntry<AiringItem> entry;
    entry.date = m_context.services.clock.now();
    // Goes through show() so that the pictures of the previous entry are withdrawn as well.
    show(entry);
}

OvCard AiringsTimeline::cardOf(const AiringItem &item, const WidgetEntry<AiringItem> &entry, double now)
{
    OvCard card;
    card.key = QString::number(item.id);
    card.title = item.title;
    card.episode = item.episode;
    card.caption = countdownText(item.airedAt, now);
    // Only a starting value: show() clears it on rows and replaces it on the medium card.
    card.badge = card.caption.toUpper();
    if (const std::optional<QUrl> link = animeLink(item.id))
        card.link = link->toString();
    if (const auto art = entry.artwork.constFind(item.id); art != entry.artwork.cend()) {
        const QUrl picture = m_context.images.publish(*art);
        // Each published address is noted here, as this list is what show() and withdrawArtwork()
        // later withdraw.
        m_published.append(picture);
        card.picture = picture.toString();
    }
    // -1 stands for an item without an accent.
    card.rgb = entry.accent.value(item.id, -1);
    return card;
}

void AiringsTimeline::show(const WidgetEntry<AiringItem> &entry)
{
    // The old addresses are set aside and withdrawn only at the end, after the new entry has been
    // announced. Withdrawn earlier, they could still be in use by the cards on screen.
    const QList<QUrl> previous = std::exchange(m_published, {});
    const double now = secondsNow(m_context.services.clock);
    m_items = entry.items;
    m_first = m_items.isEmpty() ? OvCard{} : cardOf(m_items.first(), entry, now);
    // The small and large heroes offer "WATCH"; the medium one is the smaller card beside its rows.
    m_first.showsAction = family() != Family::Medium;
    QList<OvCard> rows;
    // Items after the first, as far as the family has room; an item without a link has no row.
    for (qsizetype i = 1; i < m_items.size() && i <= rowLimit(family()); ++i) {
        // The loop is bounded by index, so a skipped item uses up its place and no later item
        // moves up.
        if (m_items[i].id >= 1)
            rows.append(cardOf(m_items[i], entry, now));
    }
    // Rows carry no badge; the medium hero's reads "NEXT".
    for (OvCard &row : rows)
        row.badge.clear();
    // The caption still carries the countdown, so the medium card loses nothing by this.
    if (family() == Family::Medium && !m_items.isEmpty())
        m_first.badge = QStringLiteral("NEXT");
    m_rows.setItems(rows);
    entryShown(entry.date, entry.saved);
    for (const QUrl &url : previous)
        m_context.images.withdraw(url);
}

void AiringsTimeline::withdrawArtwork()
{
    // The list is emptied as it is taken, so a second call withdraws nothing twice.
    for (const QUrl &url : std::exchange(m_published, {}))
        m_context.images.withdraw(url);
}

QString AiringsTimeline::brandTrailing() const
{
    // A saved entry is marked as such in every family, ahead of the family's own wording.
    if (saved())
        return QStringLiteral("SAVED");
    return family() == Family::Medium ? QStringLiteral("UPCOMING") : QStringLiteral("NEXT EPISODES");
}

QString AiringsTimeline::circularLabel() const
{
    if (m_items.isEmpty())
        return QStringLiteral("No upcoming episodes");
    // Title and caption go in through one arg() call, so a title that itself contains "%3" is not
    // taken for a placeholder.
    return QStringLiteral("%1 upcoming episodes, next %2 %3").arg(m_items.size()).arg(m_first.title, m_first.caption);
}

QString AiringsTimeline::inlineText() const
{
    if (m_items.isEmpty())
        return QStringLiteral("OrvaneAnime: latest airings");
    return QStringLiteral("EP %1 %2: %3").arg(m_first.episode).arg(m_first.title, m_first.caption);
}

QString AiringsTimeline::rectangularDetail() const
{
    if (m_items.isEmpty())
        return QStringLiteral("No airing data yet");
    return QStringLiteral("EP %1 · %2").arg(m_first.episode).arg(m_first.caption);
}

QString AiringsTimeline::rectangularHeading() const
{
    return m_items.isEmpty() ? QStringLiteral("ORVANE ANIME") : QStringLiteral("ORVANE · NEXT");
}

QString AiringsTimeline::homeLink() const
{
    return widgetHomeUrl().toString();
}

QString AiringsTimeline::widgetLink() const
{
    // Small and rectangular open the first title, and have an empty link when there is no item.
    // Medium, circular and inline give no link here.
    switch (family()) {
    case Family::Small:
    case Family::Rectangular:
        return m_first.link;
    case Family::Large:
    case Family::ExtraLarge:
        return widgetHomeUrl().toString();
    default:
        return {};
    }
}

WidgetKind airingsKind()
{
    // The timeline and the load function below both use airingsProviderSpec(), so a fetched entry
    // and a cached one follow the same limits.
    return {kinds::latestEpisodes,
            QStringLiteral("Latest airings"),
            QStringLiteral("Recent anime airings with cover art, plus a lock screen version. Airing data does not "
                           "guarantee a playable stream or Hungarian subtitles."),
            {allFamilies.begin(), allFamilies.end()},
            QUrl(QStringLiteral("qrc:/Orvane/Widgets/Airings/qml/AiringsWidget.qml")),
            [](WidgetContext &context, Family family, QObject *parent) -> WidgetTimeline * {
                return new AiringsTimeline(context, family, parent);
            },
            [](ProviderServices &services, Family family, std::stop_token stop) -> QCoro::Task<QByteArray> {
                co_return writeEntryLoad(kinds::latestEpisodes,
                                         co_await loadEntry(airingsProviderSpec(), services, family, stop));
            }};
}

} // namespace orvane::widgets
