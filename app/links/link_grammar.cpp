/*
 * Reads a URL into a request for a title, the downloads library or Home. routeLink checks the
 * scheme first, then the host of a web link, and only then takes the segments apart, so a foreign
 * address never reaches the id parser. Title ids from links and from search identifiers pass
 * through the same positiveDecimal, which keeps zero, negative and malformed ids out.
 */
#include "link_grammar.h"

#include "platform/app_info.h"
#include "platform/numbers.h"

namespace orvane {

namespace {

constexpr QStringView webScheme = u"https";
constexpr QStringView titleSegment = u"anime";
constexpr QStringView watchSegment = u"watch";
constexpr QStringView downloadsHost = u"downloads";
constexpr QStringView downloadHost = u"download"; // the singular names the same library
constexpr QStringView homeHost = u"home";
constexpr QStringView homeSuffix = u"://home";
constexpr QStringView spotlightPrefix = u"anime-";

bool isWebLinkOfService(const QUrl &url, const LinkHosts &hosts)
{
    // Without the first test, a link with no host would match a service address that has none
    // either.
    return !url.host().isEmpty() && url.host() == hosts.serviceHost;
}

// "anime/21" or "watch/21/...": the id in the second segment.
std::optional<qint64> titleFromSegments(const QStringList &segments)
{
    // Segments after the id are ignored: "watch/21/3" gives 21 and drops the 3, while "anime"
    // alone gives nothing.
    if (segments.size() < 2 || (segments[0] != titleSegment && segments[0] != watchSegment))
        return std::nullopt;
    return positiveDecimal(segments[1]);
}

std::optional<LinkTarget> titleTarget(std::optional<qint64> id)
{
    if (!id)
        return std::nullopt;
    return LinkTarget{LinkTarget::Kind::Title, *id};
}

} // namespace

LinkHosts LinkHosts::configured()
{
    return {urlScheme(), QUrl(serviceBaseUrl()).host()};
}

std::optional<qint64> positiveDecimal(QStringView text)
{
    // A negative number is never above 0; "-0" is no exception.
    const auto value = parseDecimalInteger(text);
    if (!value || *value < 1 || text.startsWith(u'-'))
        return std::nullopt;
    return value;
}

QStringList linkSegments(const QUrl &url, const LinkHosts &hosts)
{
    // The path is decoded before it is split, so an encoded slash separates segments as a plain
    // one does.
    QStringList segments = url.path(QUrl::FullyDecoded).split(u'/', Qt::SkipEmptyParts);
    if (url.scheme() == hosts.scheme && !url.host().isEmpty())
        segments.prepend(url.host(QUrl::FullyDecoded));
    return segments;
}

std::optional<LinkTarget> routeLink(const QUrl &url, const LinkHosts &hosts, LinkRules rules)
{
    if (!url.isValid())
        return std::nullopt;
    const QString scheme = url.scheme();
    const bool appLink = scheme == hosts.scheme;
    if (!appLink && scheme != webScheme)
        return std::nullopt;
    if (!appLink) {
        if (!isWebLinkOfService(url, hosts))
            return std::nullopt;
        if (rules == LinkRules::Phone && (!url.userName().isEmpty() || !url.password().isEmpty()))
            return std::nullopt;
    }
    if (appLink && (url.host() == downloadsHost || url.host() == downloadHost))
        return LinkTarget{LinkTarget::Kind::Downloads, 0};
    if (rules == LinkRules::Phone) {
        // The phone rules look at the host alone, so a path or query after "home" still goes Home.
        if (appLink && url.host() == homeHost)
            return LinkTarget{LinkTarget::Kind::Home, 0};
        return titleTarget(titleFromSegments(linkSegments(url, hosts)));
    }
    // The title is tried before the suffix test, so a title link whose query happens to end in
    // "://home" still opens its title.
    if (const auto title = titleTarget(titleFromSegments(linkSegments(url, hosts))))
        return title;
    if (appLink && url.toString(QUrl::FullyEncoded).endsWith(homeSuffix))
        return LinkTarget{LinkTarget::Kind::Home, 0};
    return std::nullopt;
}

std::optional<qint64> animeIdFromLink(const QUrl &url, const LinkHosts &hosts)
{
    // Only the app's own links and the service's pages name titles; an address of any other scheme that
    // happens to contain "/anime/21" is not one of ours.
    if (!url.isValid() || (url.scheme() != hosts.scheme && url.scheme() != webScheme))
        return std::nullopt;
    if (url.scheme() == webScheme && !isWebLinkOfService(url, hosts))
        return std::nullopt;
    return titleFromSegments(linkSegments(url, hosts));
}

QString spotlightIdentifier(qint64 animeId)
{
    return spotlightPrefix.toString() + QString::number(animeId);
}

std::optional<qint64> animeIdFromSpotlightIdentifier(const QString &identifier)
{
    if (!identifier.startsWith(spotlightPrefix))
        return std::nullopt;
    // "anime-21" leaves "21" and gives 21; "anime-" leaves an empty text and "anime--4" leaves
    // "-4", and both give nothing.
    return positiveDecimal(QStringView(identifier).sliced(spotlightPrefix.size()));
}

} // namespace orvane
