#pragma once
// The one grammar of the links that open the app: its own scheme ("anime/21", "watch/21/1", "downloads",
// "home") and the title and watch pages of the service's web host. Anything else is no link and is
// ignored without a word.

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace orvane {

// What an accepted link asks for.
struct LinkTarget
{
    enum class Kind {
        Title,     // open the title `animeId` in the linked-detail sheet
        Downloads, // open the downloads library
        Home,      // go to Home
    };
    Kind kind = Kind::Home;
    qint64 animeId = 0; // above 0 for Title, else 0

    friend bool operator==(const LinkTarget &, const LinkTarget &) = default;
};

// The two roots read opened links slightly differently. The phone root refuses web links that carry a user
// name or password and closes an open title when going home; the shells take the title of such a link, keep
// the sheet when going home, and recognise Home by the link ending in "://home".
enum class LinkRules { Phone, Shell };

// The facts the grammar needs: the app's scheme and the host of the service's web pages.
struct LinkHosts
{
    QString scheme;
    QString serviceHost;

    // This build's scheme and the host of the configured service address.
    static LinkHosts configured();
};

// A whole decimal number above 0: an optional "+" or "-", then ASCII digits only, within the signed 64-bit
// range. "+21" reads as 21; "0", "-4", "21a", "21 " and "" read as nothing.
std::optional<qint64> positiveDecimal(QStringView text);

// The link's path parts without the empty ones; for the app's scheme its host comes first.
QStringList linkSegments(const QUrl &url, const LinkHosts &hosts);

// What an opened link asks for under `rules`, or nothing for a link outside the grammar.
std::optional<LinkTarget> routeLink(const QUrl &url, const LinkHosts &hosts, LinkRules rules);

// The title a link names, or nothing: the extractor the shells use for opened links and for a tapped
// alert's link. Unlike the phone root's rules it does not look at a web link's user name or password.
std::optional<qint64> animeIdFromLink(const QUrl &url, const LinkHosts &hosts);

// The search entry identifier of a title ("anime-21") and the title it names.
QString spotlightIdentifier(qint64 animeId);
std::optional<qint64> animeIdFromSpotlightIdentifier(const QString &identifier);

} // namespace orvane
