/*
 * Turns catalogue titles into search entries and writes them to the index file under one domain.
 * `index` checks the list and the stored time, builds each entry through `spotlightItem`, which
 * takes its text from `spotlightDescription`, and stores the time once the write has succeeded.
 * The entries share the domain from `titleDomain`, so a later run can replace those of an earlier
 * one.
 */
#include "spotlight_indexer.h"

#include "link_grammar.h"

#include "platform/app_info.h"
#include "platform/clock.h"
#include "platform/settings.h"
#include "platform/text.h"

#include <QRegularExpression>

namespace orvane {

namespace {

constexpr int descriptionLimit = 180; // characters as the viewer sees them
constexpr qsizetype genreKeywordLimit = 4;

const QStringList &fixedKeywords()
{
    static const QStringList keywords{QStringLiteral("anime"), QStringLiteral("OrvaneAnime"),
                                      QStringLiteral("magyar felirat"), QStringLiteral("hungarian subtitles")};
    return keywords;
}

} // namespace

QString spotlightDescription(const Anime &anime)
{
    if (anime.hasHungarian)
        return QStringLiteral("Hungarian subtitles available · ") + anime.releaseSummary();
    // Needs a character between the brackets: "<>" stays, and so does a "<" that is never closed.
    static const QRegularExpression markup(QStringLiteral("<[^>]+>"));
    QString text = anime.synopsis;
    text.remove(markup);
    // One pass per entity, in this order: "&amp;quot;" becomes "&quot;" and then a quotation mark.
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    text.replace(QStringLiteral("&#039;"), QStringLiteral("'"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    // A synopsis of nothing but tags, such as "<br>", ends up empty here too.
    if (text.isEmpty())
        return QStringLiteral("Anime");
    return firstGraphemes(text, descriptionLimit);
}

SearchEntry spotlightItem(const Anime &anime, const QString &webOrigin)
{
    SearchEntry entry;
    entry.identifier = spotlightIdentifier(anime.id);
    entry.domain = SpotlightIndexer::titleDomain();
    entry.title = anime.title;
    entry.displayName = anime.title;
    entry.description = spotlightDescription(anime);
    // `first` must not be asked for more than the list holds: 2 genres give 2 keywords, 6 give 4.
    entry.keywords = fixedKeywords() + anime.genres.first(std::min(anime.genres.size(), genreKeywordLimit));
    entry.thumbnail = anime.cover.value_or(QUrl());
    const QUrl content(webOrigin + QStringLiteral("/anime/") + QString::number(anime.id), QUrl::StrictMode);
    // An empty origin leaves "/anime/7", which is a valid relative address; the scheme and host
    // checks keep it out of the entry.
    if (content.isValid() && !content.scheme().isEmpty() && !content.host().isEmpty())
        entry.contentUrl = content;
    return entry;
}

QString serviceWebOrigin()
{
    const QUrl base(serviceBaseUrl());
    // Scheme, host and port stay. The path has to go because `spotlightItem` appends its own
    // straight to the origin.
    return base.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment)
        .toString(QUrl::FullyEncoded);
}

SpotlightIndexer::SpotlightIndexer(Settings &settings, Clock &clock, QString indexPath, QString webOrigin)
    : m_settings(settings), m_clock(clock), m_file(std::move(indexPath)), m_webOrigin(std::move(webOrigin))
{
}

QString SpotlightIndexer::titleDomain()
{
    return appIdentifier(QStringLiteral("series"));
}

bool SpotlightIndexer::index(const QList<Anime> &titles, bool force)
{
    if (titles.isEmpty())
        return false;
    const double now = m_clock.secondsSince1970();
    if (!force) {
        // A missing time reads as 0 and counts as never indexed. With a stored time, a run 3600
        // seconds later is skipped and one 86400 seconds later goes ahead.
        const double last = m_settings.real(indexedAtKey).value_or(0);
        if (last > 0 && now - last < minimumIntervalSeconds)
            return false;
    }
    QList<SearchEntry> entries;
    const qsizetype count = std::min(titles.size(), maximumEntries);
    entries.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        entries.append(spotlightItem(titles[i], m_webOrigin));
    if (!m_file.replaceDomain(titleDomain(), entries))
        return false;
    m_settings.setReal(indexedAtKey, now);
    return true;
}

} // namespace orvane
