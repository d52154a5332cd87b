/*
 * Turns subtitle lists into the face of the radar widget and runs its reloads. radarKind offers
 * two ways in: a function that runs loadRadar and writes the result as bytes, and a maker of
 * RadarTimeline, whose reload gets a load through runLoad with the cache as fallback. The load's
 * count is taken over the whole list, not just the items the family shows. show passes the load
 * through radarFace, which reads no clock itself, and presents the face.
 */
#include "radar_timeline.h"

#include "widgets/core/links.h"
#include "widgets/core/load_runner.h"

#include <memory>

namespace orvane::widgets {

namespace {

constexpr double cacheMaxAge = 86400;
// In seconds, as `addSecs` takes it: 20 minutes.
constexpr qint64 reloadDelay = 1200;

double seconds(const QDateTime &moment)
{
    return double(moment.toMSecsSinceEpoch()) / 1000.0;
}

bool isEnglish(const QString &lang)
{
    // Letters compared without case, as English has it; the same answer as the English locale's lower
    // case, without its case data.
    return lang.compare(u"en", Qt::CaseInsensitive) == 0;
}

// An item's time, which today's count reads.
double timeOf(const SubtitleItem &item)
{
    return item.at;
}

} // namespace

int radarItemLimit(Family family)
{
    switch (family) {
    case Family::Small:
        return 1;
    case Family::Medium:
        return 3;
    case Family::Large:
        return 5;
    default:
        return 9;
    }
}

int radarArtworkPixelSize(Family family)
{
    switch (family) {
    case Family::Small:
        return 380;
    case Family::Medium:
        return 240;
    default:
        return 150;
    }
}

QString subtitleLanguageCode(const QString &lang)
{
    // Only the bare code counts as English: `EN` does, while `en-US` or an empty string reads as
    // Hungarian.
    return isEnglish(lang) ? QStringLiteral("EN") : QStringLiteral("HU");
}

QString subtitleLanguageName(const QString &lang)
{
    return isEnglish(lang) ? QStringLiteral("English") : QStringLiteral("Hungarian");
}

ProviderSpec<SubtitleItem> radarProviderSpec(std::function<void(const QList<SubtitleItem> &)> whole)
{
    ProviderSpec<SubtitleItem> spec;
    spec.cacheName = QStringLiteral("subtitles-v3");
    spec.cacheMaxAge = cacheMaxAge;
    // A coroutine lambda reads its captures from the closure, not from its own frame, so the spec
    // holding it has to outlive the task, or `whole` dangles.
    spec.fetch = [whole](WidgetClient &client, QDateTime, std::stop_token stop) -> QCoro::Task<QList<SubtitleItem>> {
        QList<SubtitleItem> items = co_await client.subtitleRadar(radarDays, stop);
        if (whole)
            whole(items);
        co_return items;
    };
    // The receiver is called here too, since a list read back does not pass through `fetch`;
    // without this, today's count would miss cached items.
    spec.acceptCache = [whole](const QList<SubtitleItem> &items, const QDateTime &) {
        if (whole)
            whole(items);
        return true;
    };
    spec.itemLimit = radarItemLimit;
    spec.artworkPixelSize = radarArtworkPixelSize;
    spec.accents = true;
    return spec;
}

QCoro::Task<RadarLoad> loadRadar(ProviderServices &services, Family family, std::stop_token stop)
{
    return loadFeed<SubtitleItem>(radarProviderSpec, timeOf, services, family, std::move(stop));
}

FeedFace radarFace(const RadarLoad &load, Family family, const QDateTime &now)
{
    const WidgetEntry<SubtitleItem> &entry = load.entry;
    FeedFace face;
    const double at = seconds(now);
    // The loop variable must stay a reference: the hero's caption is chosen by comparing addresses
    // with the first item, and a copy would match nothing.
    for (const SubtitleItem &item : entry.items) {
        FeedCard feed;
        OvCard &card = feed.card;
        card.key = QString::number(item.id);
        card.title = item.title;
        card.episode = item.episode;
        const QString ago = agoText(item.at, at);
        // The hero's caption carries the language's name, each row only its ago text; both carry the code.
        card.caption = &item == &entry.items.first()
            ? (family == Family::Medium ? subtitleLanguageName(item.lang)
                                        : subtitleLanguageName(item.lang) + QStringLiteral(" · ") + ago)
            : ago;
        card.badge = subtitleLanguageCode(item.lang);
        // Accents and artwork are looked up by `item.key()`, not by the id digits in `card.key`;
        // -1 is the card's mark for no accent.
        card.rgb = entry.accent.value(item.key(), -1);
        card.link = animeLink(item.animeID).value_or(QUrl()).toString();
        if (const auto art = entry.artwork.constFind(item.key()); art != entry.artwork.cend())
            feed.artwork = *art;
        face.items.append(feed);
    }
    face.rowsFrom = 1;
    face.rowsUpTo = family == Family::Medium ? 3 : (family == Family::Large || family == Family::ExtraLarge) ? 4 : 1;
    face.emptyHeadline = QStringLiteral("Subtitle radar");
    face.emptyDetail = QStringLiteral("No subtitle published yet.");
    const QString today = QString::number(load.todayCount);
    face.brandTrailing = entry.saved ? QStringLiteral("SAVED") : QStringLiteral("HU · EN");
    face.largeBrandTrailing = false;
    face.countChip = load.todayCount >= 1 ? today + QStringLiteral(" TODAY") : QString();
    face.largeHeroHeight = 114;
    face.circularSymbol = QStringLiteral("captions.bubble.fill");
    face.circularCount = today;
    if (load.todayCount != 0) {
        face.circularLabel = today + QStringLiteral(" subtitles today, newest ");
        // A load read back from its written form carries the count apart from the items, so a
        // count above 0 does not promise a first item.
        if (!entry.items.isEmpty())
            face.circularLabel += entry.items.first().title;
    } else {
        face.circularLabel = QStringLiteral("No subtitle today");
    }
    // `first()` needs a non-empty list, so the texts built from the newest item sit in the other
    // branch. Episode 5 in English gives the inline text `EN EP 5` followed by the title.
    if (entry.items.isEmpty()) {
        face.rectangularHeader = QStringLiteral("ORVANE ANIME");
        face.rectangularDetail = QStringLiteral("No subtitle yet");
        face.rectangularLabel = QStringLiteral("No subtitle yet");
        face.inlineText = QStringLiteral("OrvaneAnime subtitle radar");
    } else {
        const SubtitleItem &first = entry.items.first();
        const QString code = subtitleLanguageCode(first.lang);
        const QString episode = QString::number(first.episode);
        face.rectangularHeader = QStringLiteral("ORVANE · ") + code + QStringLiteral(" SUB");
        face.rectangularTitle = first.title;
        face.rectangularDetail = QStringLiteral("EP ") + episode + QStringLiteral(" · ") + agoText(first.at, at);
        face.rectangularLabel
            = code + QStringLiteral(" subtitle, ") + first.title + QStringLiteral(", episode ") + episode;
        face.inlineText = code + QStringLiteral(" EP ") + episode + QLatin1Char(' ') + first.title;
    }
    switch (family) {
    case Family::Small:
        // Small holds one item, so the whole widget opens that item. The loop above made one card
        // for each entry item, so this test covers `face.items.first()` as well.
        face.widgetLink = entry.items.isEmpty() ? widgetHomeUrl() : QUrl(face.items.first().card.link);
        break;
    case Family::Medium:
    case Family::Large:
    case Family::ExtraLarge:
        face.widgetLink = widgetHomeUrl();
        break;
    default:
        break;
    }
    // Comes after the items, texts and link, because it is handed the face as filled so far.
    face.widgetLinkLabel = widgetLinkLabel(face, family);
    face.mediumFills = true;
    return face;
}

// The context is kept by reference and read again in each reload, so it has to outlive the
// timeline.
RadarTimeline::RadarTimeline(WidgetContext &context, Family family, QObject *parent)
    : FeedTimeline(kinds::subtitleRadar, family, context.images, parent), m_context(context)
{
}

QCoro::Task<QDateTime> RadarTimeline::reload(std::stop_token stop)
{
    ProviderServices &services = m_context.services;
    // readFeedLoad is the counterpart of writeFeedLoad in radarKind, so the two must agree on the
    // form. The lambda is the fallback that makes a load from the cache without the network.
    const RadarLoad load = co_await runLoad<RadarLoad>(
        m_context.loads, kind(), family(), readFeedLoad<SubtitleItem>,
        [&services, family = family()] {
            return cachedFeed<SubtitleItem>(radarProviderSpec, timeOf, services, family);
        },
        stop);
    show(load);
    // The clock is read after the load, so a slow load moves the returned time back.
    co_return m_context.services.clock.now().addSecs(reloadDelay);
}

void RadarTimeline::showEmpty()
{
    // A default load has no items and a count of 0, which leads radarFace to its empty texts.
    RadarLoad load;
    load.entry.date = m_context.services.clock.now();
    show(load);
}

void RadarTimeline::show(const RadarLoad &load)
{
    // Ages are measured from the clock now, not from the load's date, so a load shown late still
    // reads its items' true ages.
    present(radarFace(load, family(), m_context.services.clock.now()), load.entry.date, load.entry.saved);
}

WidgetKind radarKind()
{
    return {kinds::subtitleRadar,
            QStringLiteral("Subtitle radar"),
            QStringLiteral("The newest Hungarian and English subtitles in one widget, with the language on every row "
                           "and a lock screen version."),
            {allFamilies.begin(), allFamilies.end()},
            QUrl(QStringLiteral("qrc:/qt-project.org/imports/Orvane/Widgets/Releases/qml/FeedWidget.qml")),
            [](WidgetContext &context, Family family, QObject *parent) -> WidgetTimeline * {
                return new RadarTimeline(context, family, parent);
            },
            [](ProviderServices &services, Family family, std::stop_token stop) -> QCoro::Task<QByteArray> {
                co_return writeFeedLoad(kinds::subtitleRadar, co_await loadRadar(services, family, stop));
            }};
}

} // namespace orvane::widgets
