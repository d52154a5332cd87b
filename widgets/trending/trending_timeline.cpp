/*
 * Loads the trending entry for one shown widget, publishes its pictures as addresses and builds
 * the faces that the view reads from them. Both reload and showEmpty end in show, which replaces
 * items, addresses and faces before it withdraws the previous addresses. The kind at the end gives
 * the host a factory for these timelines and a load callback that returns the loaded entry as
 * bytes.
 */
#include "trending_timeline.h"

#include "trending_feed.h"

#include "widgets/core/load_runner.h"

namespace orvane::widgets {

// Faces built from no items give the view something to read before the first reload.
TrendingTimeline::TrendingTimeline(WidgetContext &context, Family family, QObject *parent)
    : WidgetTimeline(kinds::trending, family, parent), m_context(context), m_faces(trendingFaces({}, {}, family))
{
}

TrendingTimeline::~TrendingTimeline()
{
    // The context is held by reference, so its image store must still exist here.
    withdrawArtwork();
}

QCoro::Task<QDateTime> TrendingTimeline::reload(std::stop_token stop)
{
    ProviderServices &services = m_context.services;
    const WidgetEntry<TrendItem> entry = co_await runLoad<WidgetEntry<TrendItem>>(
        m_context.loads, kind(), family(), readEntryLoad<TrendItem>,
        [&services, family = family()] { return cachedEntry(trendingProvider(), services, family); }, stop);
    show(entry);
    // The clock is read after the load: a reload begun at 10:00 that takes 2 minutes asks for
    // 10:47.
    co_return m_context.services.clock.now().addSecs(reloadAfterSeconds);
}

void TrendingTimeline::showEmpty()
{
    WidgetEntry<TrendItem> empty;
    empty.date = m_context.services.clock.now();
    show(empty);
}

void TrendingTimeline::show(const WidgetEntry<TrendItem> &entry)
{
    // The old pictures go once the new faces no longer name them.
    const QHash<qint64, QUrl> old = std::exchange(m_artwork, {});
    // The exchange above left the map empty, so it ends up with this entry's addresses alone.
    for (auto it = entry.artwork.cbegin(); it != entry.artwork.cend(); ++it)
        m_artwork.insert(it.key(), m_context.images.publish(it.value()));
    m_items = entry.items;
    m_faces = trendingFaces(m_items, m_artwork, family());
    // Called once items and faces are set, so that a reader of faces() who responds to it gets the
    // new ones.
    entryShown(entry.date, entry.saved);
    for (const QUrl &address : old)
        m_context.images.withdraw(address);
}

void TrendingTimeline::withdrawArtwork()
{
    // The exchange empties the map, so a second call withdraws nothing twice.
    for (const QUrl &address : std::exchange(m_artwork, {}))
        m_context.images.withdraw(address);
}

WidgetKind trendingKind()
{
    return WidgetKind{
        .kind = kinds::trending,
        .displayName = QStringLiteral("Trending now"),
        .description
        = QStringLiteral("What the OrvaneAnime catalogue is watching right now, ranked, with a lock screen family."),
        .families = {Family::Small, Family::Medium, Family::Large, Family::ExtraLarge, Family::Circular,
                     Family::Rectangular, Family::Inline},
        .view = QUrl(QStringLiteral("qrc:/Orvane/Widgets/Trending/qml/TrendingWidgetView.qml")),
        .makeTimeline = [](WidgetContext &context, Family family, QObject *parent) -> WidgetTimeline * {
            return new TrendingTimeline(context, family, parent);
        },
        .load = [](ProviderServices &services, Family family, std::stop_token stop) -> QCoro::Task<QByteArray> {
            co_return writeEntryLoad(kinds::trending, co_await loadEntry(trendingProvider(), services, family, stop));
        },
    };
}

} // namespace orvane::widgets
