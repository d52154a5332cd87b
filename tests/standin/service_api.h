#pragma once
// The routes of the stand-in service host: accounts and sessions, watchlist, comments, credit codes, the AniList
// link, friends and messages, watch parties, the live home feed, the Hungarian catalogue, stream resolution, the
// metadata proxy, covers by service path, and the control paths that set and clear faults and seed people.

#include "accounts.h"
#include "anilist_link.h"
#include "artwork.h"
#include "catalog.h"
#include "comments.h"
#include "faults.h"
#include "profile_decoration.h"
#include "profiles.h"
#include "reply.h"
#include "social.h"
#include "title_json.h"
#include "update_package.h"
#include "watch_party.h"

#include <httplib.h>

#include <QDateTime>

#include <functional>
#include <map>

namespace standin {

class ServiceApi
{
public:
    // `say` prints a line for the person running the stand-in (the mailed verification codes).
    ServiceApi(const Catalog &catalog, Accounts &accounts, FaultTable &faults, Artwork &artwork,
               const Addresses &addresses, double videoSeconds, std::function<void(const QString &)> say);

    Reply handle(const httplib::Request &request);

private:
    Reply me(const httplib::Request &request, qint64 now);
    Reply login(const httplib::Request &request, qint64 now);
    Reply registerAccount(const httplib::Request &request, qint64 now);
    Reply logout(const httplib::Request &request);
    Reply watchlist(const httplib::Request &request, qint64 now);
    Reply redeem(const httplib::Request &request, qint64 now);
    Reply homeLive(qint64 now) const;
    Reply huCatalog(qint64 now) const;
    Reply resolveStream(const httplib::Request &request, qint64 now) const;
    Reply metadataProxy(const httplib::Request &request, qint64 now) const;
    Reply faultControl(const httplib::Request &request);
    // POST stores how far the account got in a title; GET lists what was stored.
    Reply watchProgress(const httplib::Request &request, qint64 now);

    // A public profile also tells the viewer's relation to its user and what that user watches.
    void addSocialProfile(const httplib::Request &request, std::optional<qint64> viewer, qint64 now, Reply &reply);

    std::optional<qint64> signedIn(const httplib::Request &request, qint64 now);
    Reply signedInReply(qint64 accountId, qint64 now);

    const Catalog &m_catalog;
    Accounts &m_accounts;
    FaultTable &m_faults;
    Artwork &m_artwork;
    const Addresses &m_addresses;
    double m_videoSeconds;
    std::function<void(const QString &)> m_say;
    // The linked AniList account wears the first title's cover.
    AniListLink m_anilist{QStringLiteral(ORVANE_STANDIN_APP_SCHEME),
                          m_addresses.media + QStringLiteral("/covers/%1.jpg").arg(m_catalog.titles().front().id)};
    Comments m_comments{m_catalog};
    ProfileDecorations m_decorations;
    Profiles m_profiles{m_say};
    Social m_social{m_catalog, m_accounts, m_addresses, QDateTime::currentSecsSinceEpoch()};
    WatchParties m_parties{m_catalog};
    UpdateManifest m_updateManifest{m_addresses.media};
    // The last progress post per account and title.
    std::map<qint64, std::map<qint64, QJsonObject>> m_progress;
};

// The value of the session cookie in a request, if it carries one.
QString sessionCookie(const httplib::Request &request);

} // namespace standin
