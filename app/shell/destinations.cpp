// Which screen makes each destination a screen may ask the navigator for, and each section's first page.
// A section left out here shows an empty page until its screen exists.

#include "destinations.h"

#include "composition_root.h"

#include "app/alerts/alert_services.h"
#include "app/browse/browse_screens.h"
#include "app/chat/chat_screens.h"
#include "app/client/api_client.h"
#include "app/collection-screens/collection_screens.h"
#include "app/detail/detail_screen.h"
#include "app/information/information_screens.h"
#include "app/manga-screens/manga_screens.h"
#include "app/messages/messages_screens.h"
#include "app/navigation/navigation_stack.h"
#include "app/navigation/navigator.h"
#include "app/party-views/linked_party_screen.h"
#include "app/people/people_screens.h"
#include "app/player/player_presenter.h"
#include "app/profile/profile_hub.h"
#include "app/whats-new/whats_new.h"
#include "layout_chooser.h"
#include "linked_title_screen.h"

#include <QDesktopServices>

namespace orvane {

namespace {

constexpr NamedScreen screens[] = {
    {"Watchlist", "Orvane.LibraryScreens", "NativeWatchlist"},
    {"History", "Orvane.LibraryScreens", "NativeHistory"},
    {"AniList", "Orvane.LibraryScreens", "NativeAniList"},
    {"HistorySearch", "Orvane.Browse", "History8View"},
    {"HomeLayout", "Orvane.Home", "HomeLayout8View"},
    {"Downloads", "Orvane.DownloadScreens", "NativeDownloads"},
    {"Alerts", "Orvane.AlertScreens", "NativeAlerts"},
    {"Releases", "Orvane.AlertScreens", "NativeReleases"},
    {"NotificationSettings", "Orvane.AlertScreens", "NativeNotificationSettings"},
    {"SubtitleRadar", "Orvane.AlertScreens", "NativeSubtitleRadar"},
    {"Schedule", "Orvane.AlertScreens", "NativeSchedule"},
    {"Manga", "Orvane.MangaScreens", "NativeManga"},
    {"Statistics", "Orvane.DecorationScreens", "NativeStatsView"},
    {"CreditShop", "Orvane.DecorationScreens", "NativeDecorationShop"},
    {"Decorations", "Orvane.DecorationScreens", "NativeDecorations"},
    {"ForYou", "Orvane.Home", "NativeRadar"},
    {"CaptionStudio", "Orvane.PlayerOptions", "CaptionStudioPage"},
    {"PlaybackExtras", "Orvane.PlayerOptions", "PlaybackExtrasPage"},
    {"Appearance", "Orvane.AppearanceSettings", "AppearancePage"},
    {"Settings", "Orvane.Settings", "NativeSettings"},
    {"Designer", "Orvane.Designer", "Studio8View"},
    {"EditProfile", "Orvane.ProfileEdit", "NativeEditProfile"},
    {"ProfileStudio", "Orvane.ProfileEdit", "NativeProfileStudio"},
    {"Lab", "Orvane.LabScreens", "NativeLab"},
    {"LabTaste", "Orvane.LabScreens", "TasteEngine15View"},
    {"LabQueue", "Orvane.LabScreens", "SmartQueue15View"},
    {"LabSession", "Orvane.LabScreens", "PlaybackLab15View"},
    {"LabCollections", "Orvane.CollectionScreens", "Collections15View"},
    // Opened about a list's id; alone in a window, the first list.
    {"LabCollection", "Orvane.CollectionScreens", "Collection15Detail"},
    // Opened about a title's catalogue id.
    {"LabCollectionTitle", "Orvane.CollectionScreens", "Collection15Title"},
    {"LabHealth", "Orvane.LabScreens", "ServiceHealth15View"},
    {"LabReading", "Orvane.LabScreens", "ReadingComfort15View"},
    {"LabStorage", "Orvane.LabScreens", "StorageLab15View"},
    {"LabShortcuts", "Orvane.LabScreens", "Shortcuts15View"},
    {"LabTimeMachine", "Orvane.LabScreens", "TimeMachine15View"},
    // The browse screens in each mode, and pieces and states of screens that a launch shows alone: the
    // statistics cards, the library with the options sheet over the first title, the player's options
    // sheet, the blocks under the first title, home's alert shelves and the sign-in sheet.
    {"Search", "Orvane.Browse", "NativeBrowse"},
    {"HungarianSubs", "Orvane.Browse", "HungarianBrowse"},
    {"Seasonal", "Orvane.Browse", "SeasonalBrowse"},
    {"Movies", "Orvane.Browse", "MoviesBrowse"},
    {"StatsCards", "Orvane.Browse", "StatsCardsPage"},
    {"DownloadOptions", "Orvane.DownloadScreens", "DownloadOptionsPage"},
    {"PlayerOptions", "Orvane.PlayerOptions", "PlayerOptionsPage"},
    {"DetailExtras", "Orvane.DetailExtras", "DetailExtrasPage"},
    {"AlertShelves", "Orvane.AlertShelves", "AlertShelvesPage"},
    {"SignIn", "Orvane.Account", "SignInPage"},
    // Opened about a username (Navigator.openScreenAbout); alone in a window, about "--chat-with".
    {"Chat", "Orvane.Chat", "ChatThreadView"},
    // Opened about a page's kind; alone in a window, the FAQ.
    {"Information", "Orvane.Information", "NativeInformation"},
    {"Messages", "Orvane.Messages", "NativeMessages"},
    // Opened about a user id; alone in a window, about "--profile-of".
    {"PublicProfile", "Orvane.People", "NativePublicProfile"},
    {"Friends", "Orvane.People", "NativeFriends"},
    {"WidgetSetup", "Orvane.WidgetSetup", "NativeWidgetSetup"},
    // What's New alone in a window, for the screenshots; in the app it covers the roots.
    {"WhatsNew", "Orvane.WhatsNew", "WhatsNewView"},
};

} // namespace

std::span<const NamedScreen> namedScreens()
{
    return screens;
}

QStringList namedScreenNames()
{
    QStringList names;
    for (const NamedScreen &screen : screens)
        names << QString::fromLatin1(screen.name);
    return names;
}

void CompositionRoot::defineDestinations()
{
    Navigator &navigator = *m_navigator;
    // Browsing: three sections in their fixed modes, and a screen in any mode for whoever asks.
    navigator.defineSection(QStringLiteral("Search"), QStringLiteral("Orvane.Browse"), QStringLiteral("NativeBrowse"));
    navigator.defineSection(QStringLiteral("HU Subs"), QStringLiteral("Orvane.Browse"),
                            QStringLiteral("HungarianBrowse"));
    navigator.defineSection(QStringLiteral("Seasonal"), QStringLiteral("Orvane.Browse"),
                            QStringLiteral("SeasonalBrowse"));
    navigator.define(Navigator::Kind::Browse, QStringLiteral("Orvane.Browse"), QStringLiteral("NativeBrowse"),
                     [](const Navigator::Request &request) -> PageLifecycle * {
                         return BrowseScreens::make(browseModeOfNumber(request.mode), request.genre);
                     });
    navigator.defineSection(QStringLiteral("Downloads"), QStringLiteral("Orvane.DownloadScreens"),
                            QStringLiteral("NativeDownloads"));
    navigator.defineSection(QStringLiteral("Alerts"), QStringLiteral("Orvane.AlertScreens"),
                            QStringLiteral("NativeAlerts"));
    navigator.defineSection(QStringLiteral("Subtitles"), QStringLiteral("Orvane.AlertScreens"),
                            QStringLiteral("NativeSubtitleRadar"));
    navigator.defineSection(QStringLiteral("Home"), QStringLiteral("Orvane.Home"), QStringLiteral("NativeHome"));
    navigator.defineSection(QStringLiteral("For You"), QStringLiteral("Orvane.Home"), QStringLiteral("NativeRadar"));
    navigator.defineSection(QStringLiteral("Profile"), QStringLiteral("Orvane.Profile"),
                            QStringLiteral("NativeProfile"));
    // Screens opened by name, from the profile and from each other.
    for (const NamedScreen &screen : namedScreens())
        navigator.defineScreen(QString::fromLatin1(screen.name), QString::fromLatin1(screen.module),
                               QString::fromLatin1(screen.type));
    // A title known by its id alone loads on the stack it was opened on, where its own page then takes the
    // loading page's place.
    navigator.defineScreen(
        Navigator::titleByIdScreen, QStringLiteral("Orvane.Shell"), QStringLiteral("LinkedTitlePage"),
        [this](const Navigator::Request &request) -> PageLifecycle * {
            const QPointer<NavigationStackModel> stack = m_navigator->currentStack();
            return new LinkedTitleScreen(
                *m_catalog, request.subject.toLongLong(),
                [this, stack](LinkedTitleScreen &loading, const Anime &anime) {
                    if (!stack)
                        return false;
                    const Navigator::Page title = m_navigator->make({Navigator::Kind::Title, anime, 1, 0, {}, {}, {}});
                    return title.component && stack->replaceTop(&loading, title.component, title.lifecycle);
                });
        });
    // A party card's lobby is made for the card's code, on a party of its own that belongs to nothing.
    navigator.defineScreen(LinkedPartyScreen::screenName, QStringLiteral("Orvane.PartyViews"),
                           QStringLiteral("LinkedPartyPage"),
                           [this](const Navigator::Request &request) -> PageLifecycle * {
                               return new LinkedPartyScreen(m_clock, request.subject);
                           });
    // A conversation is made for the person it was opened about.
    navigator.defineScreen(
        QStringLiteral("Chat"), QStringLiteral("Orvane.Chat"), QStringLiteral("ChatThreadView"),
        [](const Navigator::Request &request) -> PageLifecycle * { return ChatScreens::make(request.subject); });
    // An information page is made for its kind; a subject that names no kind shows the FAQ, like a page
    // shown alone.
    navigator.defineScreen(
        QStringLiteral("Information"), QStringLiteral("Orvane.Information"), QStringLiteral("NativeInformation"),
        [](const Navigator::Request &request) -> PageLifecycle * { return InformationScreens::make(request.subject); });
    navigator.defineScreen(QStringLiteral("Messages"), QStringLiteral("Orvane.Messages"),
                           QStringLiteral("NativeMessages"),
                           [](const Navigator::Request &) -> PageLifecycle * { return MessagesScreens::make(); });
    // A public profile is made for the user id it was opened about; the friends screen for each visit.
    navigator.defineScreen(QStringLiteral("PublicProfile"), QStringLiteral("Orvane.People"),
                           QStringLiteral("NativePublicProfile"),
                           [](const Navigator::Request &request) -> PageLifecycle * {
                               return PeopleScreens::makeProfile(request.subject);
                           });
    navigator.defineScreen(QStringLiteral("Friends"), QStringLiteral("Orvane.People"), QStringLiteral("NativeFriends"),
                           [](const Navigator::Request &) -> PageLifecycle * { return PeopleScreens::makeFriends(); });
    // A manga title's chapters and a chapter's reader are made about what the screen before them chose.
    navigator.defineScreen(
        MangaScreens::chaptersName, QStringLiteral("Orvane.MangaScreens"), QStringLiteral("NativeMangaDetail"),
        [](const Navigator::Request &request) { return MangaScreens::makeChapters(request.subject); });
    navigator.defineScreen(MangaScreens::readerName, QStringLiteral("Orvane.MangaScreens"),
                           QStringLiteral("NativeMangaReader"),
                           [](const Navigator::Request &request) { return MangaScreens::makeReader(request.subject); });
    // The Collections+ room; a list's screen is made for the list's id, a title's for its catalogue id.
    navigator.defineScreen(QStringLiteral("LabCollections"), QStringLiteral("Orvane.CollectionScreens"),
                           QStringLiteral("Collections15View"),
                           [](const Navigator::Request &) -> PageLifecycle * { return CollectionScreens::makeRoom(); });
    navigator.defineScreen(QStringLiteral("LabCollection"), QStringLiteral("Orvane.CollectionScreens"),
                           QStringLiteral("Collection15Detail"),
                           [](const Navigator::Request &request) -> PageLifecycle * {
                               return CollectionScreens::makeList(request.subject);
                           });
    navigator.defineScreen(QStringLiteral("LabCollectionTitle"), QStringLiteral("Orvane.CollectionScreens"),
                           QStringLiteral("Collection15Title"),
                           [](const Navigator::Request &request) -> PageLifecycle * {
                               return CollectionScreens::makeTitle(request.subject);
                           });
    // Every title opens its page; the page hands the episodes it starts to the full-screen player.
    navigator.define(
        Navigator::Kind::Title, QStringLiteral("Orvane.Detail"), QStringLiteral("NativeDetail"),
        [this](const Navigator::Request &request) -> PageLifecycle * {
            DetailScreen::Services services{
                *m_catalog,
                *m_api,
                *m_library,
                *m_credits,
                [this](std::optional<PlaybackRoute> &route) { m_player->present(route); },
                m_api->base(),
                &m_alerts->alerts,
                [this] { m_player->prepare(); },
                [this](const QUrl &stream, std::stop_token stop) { m_player->openAhead(stream, std::move(stop)); }};
            return new DetailScreen(std::move(services), request.anime, request.episode);
        });
}

ProfileHubInstall CompositionRoot::profileHubInstall()
{
    // The hub reads the shared models when its page is made, once the window's models all exist.
    auto *layoutMode = new ProfileLayoutMode(
        [this] { return m_layoutChooser ? m_layoutChooser->mode() : OrvaneLayoutMode::Phone; }, this);
    return ProfileHubInstall([this, layoutMode]() -> ProfileScreen::Services {
        connect(m_layoutChooser.get(), &LayoutChooser::modeChanged, layoutMode, &ProfileLayoutMode::refresh,
                Qt::UniqueConnection);
        layoutMode->refresh();
        HubNavigation navigation{
            [this](const QString &name) { return m_navigator->hasScreen(name); },
            [this](const QString &name) { m_navigator->openScreen(name); },
            [this](const QString &name, const QString &subject) { m_navigator->openScreenAbout(name, subject); },
            [this] { m_navigator->openBrowse(int(BrowseMode::Movies)); },
            [](const QUrl &url) { QDesktopServices::openUrl(url); },
            [this] { m_whatsNew->reopen(); },
        };
        return {*m_api,
                *m_catalog,
                *m_library,
                *m_credits,
                *m_studio,
                *m_motion,
                *m_layout,
                *layoutMode,
                m_palette.get(),
                m_settings.get(),
                std::move(navigation),
                {},
                {},
                {}};
    });
}

} // namespace orvane
