#include "composition_root.h"

#include "destinations.h"
#include "layout_chooser.h"
#include "phone_root.h"
#include "rows_report.h"
#include "shell_model.h"
#include "window_placement.h"

#include "qml_services.h"

#include "app/account/account_screens.h"
#include "app/alert-screens/alert_screens.h"
#include "app/alert-shelves/alert_shelves.h"
#include "app/alerts/alert_services.h"
#include "app/alerts/background_launch.h"
#include "app/anilist/anilist_sync_model.h"
#include "app/appearance-settings/appearance_types.h"
#include "app/banners/banners.h"
#include "app/browse/browse_catalog.h"
#include "app/browse/browse_screens.h"
#include "app/browse/recent_searches.h"
#include "app/chat/chat_screens.h"
#include "app/client/anime_library.h"
#include "app/client/api_client.h"
#include "app/client/catalog_model.h"
#include "app/client/connectivity.h"
#include "app/collection-screens/collection_screens.h"
#include "app/credits/credit_store.h"
#include "app/decoration-screens/decoration_screens.h"
#include "app/decorations/decoration_favourites.h"
#include "app/decorations/view/decoration_chooser.h"
#include "app/decorations/view/decoration_clock.h"
#include "app/designer/designer_screens.h"
#include "app/designer/studio_presets.h"
#include "app/detail-extras/extras_services.h"
#include "app/detail-extras/extras_window.h"
#include "app/download-options/download_options.h"
#include "app/download-screens/download_screens.h"
#include "app/downloads/download_live_status.h"
#include "app/downloads/downloads.h"
#include "app/home/home_context.h"
#include "app/home/home_layout.h"
#include "app/home/home_screens.h"
#include "app/information/information_screens.h"
#include "app/kit/accessible_states.h"
#include "app/kit/boot_animation.h"
#include "app/kit/kit_types.h"
#include "app/kit/remote_images.h"
#include "app/kit/symbols.h"
#include "app/lab-screens/lab_screens.h"
#include "app/lab/lab_stores.h"
#include "app/lab/storage_store.h"
#include "app/library-screens/anilist_models.h"
#include "app/library-screens/library_screens.h"
#include "app/links/link_router.h"
#include "app/links/search_routing.h"
#include "app/links/spotlight_indexer.h"
#include "app/manga-screens/manga_screens.h"
#include "app/manga/mangadex_client.h"
#include "app/messages/messages_screens.h"
#include "app/navigation/navigation_install.h"
#include "app/navigation/navigator.h"
#include "app/navigation/window_cover.h"
#include "app/people/people_screens.h"
#include "app/playback/now_playing.h"
#include "app/playback/playback.h"
#include "app/player-options/player_options_types.h"
#include "app/player/player_bench_run.h"
#include "app/player/player_presenter.h"
#include "app/player/player_types.h"
#include "app/profile-edit/profile_screens.h"
#include "app/profile-look/profile_look_types.h"
#include "app/profile-look/view/profile_look_views.h"
#include "app/profile/profile_hub.h"
#include "app/profile/profile_rules.h"
#include "app/settings/settings_screens.h"
#include "app/shell/linked_detail_sheet.h"
#include "app/stats-cards/stats_cards.h"
#include "app/theme/app_icon_store.h"
#include "app/theme/layout_preferences.h"
#include "app/theme/motion_settings.h"
#include "app/theme/palette_store.h"
#include "app/update-screens/update_screens.h"
#include "app/update/update_center.h"
#include "app/whats-new/whats_new.h"
#include "app/widget-setup/widget_setup.h"
#include "platform/app_info.h"
#include "platform/clock.h"
#include "platform/color_scheme.h"
#include "platform/device_class.h"
#include "platform/directories.h"
#include "platform/file_chooser.h"
#include "platform/graphics_driver.h"
#include "platform/keychain.h"
#include "platform/language.h"
#include "platform/launch_fonts.h"
#include "platform/lifecycle.h"
#include "platform/mpris.h"
#include "platform/mpv_player.h"
#include "platform/reachability.h"
#include "platform/screen_saver.h"
#include "platform/search_provider.h"
#include "platform/settings.h"
#include "platform/single_instance.h"
#include "platform/task_scope.h"
#include "platform/transfer.h"
#include "platform/user_icon.h"
#include "platform/web_sign_in.h"
#include "platform/widget_center.h"
#include "platform/worker_thread.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QProcessEnvironment>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlIncubator>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRunnable>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace orvane {

namespace {

// The app's caches folder as the storage room clears it: everything there but what lives there without
// being a cache (the search provider's index, the media authorities libmpv reads for each connection, and
// the stand-in for a missing runtime folder).
CacheFolder appCacheFolder()
{
    return CacheFolder{
        Directories::caches(),
        {SpotlightIndexer::indexFileName, MpvPlayer::authorityFileName, Directories::runtimeFallbackName}};
}

// The faces of the text that the app's first screen drew at the last launch.
QString launchFontsFile()
{
    return Directories::caches() + QStringLiteral("/launch-fonts.json");
}

// What the app's one window shows, and the window around it, made after it.
const QUrl appContentFile(QStringLiteral("qrc:/Orvane/Shell/qml/Main.qml"));
const QUrl appWindowFile(QStringLiteral("qrc:/Orvane/Shell/qml/AppWindow.qml"));

// The window of a screen the launch shows alone, which takes the screen's name.
const QUrl screenWindowFile(QStringLiteral("qrc:/Orvane/Shell/qml/ScreenWindow.qml"));

// The window of a gallery the launch shows in place of a screen, which takes the gallery's file.
const QUrl galleryWindowFile(QStringLiteral("qrc:/Orvane/Shell/qml/GalleryWindow.qml"));

// The file of each gallery, whose root fills the window.
QUrl galleryFile(LaunchOptions::Gallery gallery)
{
    using Gallery = LaunchOptions::Gallery;
    switch (gallery) {
    case Gallery::None:
        break;
    case Gallery::Decorations:
        return QStringLiteral("qrc:/Orvane/DecorationScreens/qml/DecorationSheetView.qml");
    case Gallery::AvatarArt:
        return QStringLiteral("qrc:/Orvane/Designer/qml/ArtSheetView.qml");
    case Gallery::Banners:
        return QStringLiteral("qrc:/Orvane/Banners/qml/BannerGalleryView.qml");
    }
    return {};
}

// The plugins of Qt's own modules that the app's first screen imports, as the engine finds them in Qt's QML
// folder. The app's own modules are linked in; the controls' templates are the one module it maps.
QStringList launchPlugins()
{
    const QDir templates(QLibraryInfo::path(QLibraryInfo::QmlImportsPath) + QStringLiteral("/QtQuick/Templates"));
    QStringList plugins;
    for (const QString &file : templates.entryList({QStringLiteral("lib*plugin.so")}, QDir::Files))
        plugins.append(templates.filePath(file));
    return plugins;
}

// The engine's loading thread asks the main thread to set up, for the engine, each module that it imports,
// and waits for the answer, which the main thread gives when it next delivers its posted events: the asks
// come as events of the first user type. Answered here and there while the services are built, the files
// compiling ahead go on beside them rather than waiting for the window's load.
void answerEngineLoader()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::User);
}

// The window a launch shows: the app, one of its screens alone, or a gallery.
QUrl windowFile(const LaunchOptions &options)
{
    if (!options.screen.isEmpty())
        return screenWindowFile;
    if (options.gallery != LaunchOptions::Gallery::None)
        return galleryWindowFile;
    return appContentFile;
}

// The decoration picker's side over a profile form's decoration: each change of what it equips goes back to
// the form.
PageLifecycle *decorationPickerOver(const QString &equipped, NavigationStackModel *navigation,
                                    DecorationChooser::Chosen chosen)
{
    DecorationPickerModel *picker = DecorationScreens::pickerOf(equipped, navigation);
    QObject::connect(picker, &DecorationPickerModel::selectedChanged, picker,
                     [picker, chosen] { chosen(picker->selected()); });
    return picker;
}

// The home screen's refresh of both feeds; the subtitle feed over the two weeks that its shelf shows.
QCoro::Task<> refreshAlertFeeds(AlertServices &alerts, bool force, std::stop_token stop)
{
    co_await alerts.releases.refresh(force, stop);
    co_await alerts.subtitles.refresh(force, HomeAlertShelves::feedDays, stop);
}

} // namespace

// What each module's QML reaches, put in place together once every service exists; gone before them.
struct CompositionRoot::ModuleInstalls
{
    NavigationInstall navigation;
    KitInstall kit;
    ProfileLookInstall profileLook;
    ProfileLookViewsInstall profileLookViews;
    DesignerInstall designer;
    AppearanceInstall appearance;
    PlayerOptionsInstall playerOptions;
    ShellInstall shell;
    PlayerInstall player;
    DownloadScreensInstall downloadScreens;
    DownloadOptionsInstall downloadOptions;
    LibraryInstall library;
    DetailExtrasInstall detailExtras;
    BrowseInstall browse;
    StatsCardsInstall statsCards;
    AlertShelvesInstall alertShelves;
    HomeInstall home;
    DecorationClockInstall decorationClock;
    DecorationChooserInstall decorationChooser;
    DecorationInstall decorations;
    ProfileHubInstall profileHub;
    ProfileScreensInstall profileForms;
    BannerInstall banners;
    AccountInstall account;
    SettingsInstall settings;
    ChatInstall chat;
    LabInstall lab;
    CollectionsInstall collections;
    InformationInstall information;
    UpdateScreensInstall updates;
    MessagesInstall messages;
    PeopleInstall people;
    MangaInstall manga;
    WhatsNewInstall whatsNew;
    WidgetSetupInstall widgetSetup;
};

int CompositionRoot::transfersUnderWay() const
{
    return m_serviceTransfer->sending() + m_mediaTransfer->sending();
}

void CompositionRoot::releaseEngine(std::unique_ptr<QQmlApplicationEngine> &engine)
{
    if (!engine)
        return;
    // Each round makes what is due for a short while; the rounds are bounded, since a delegate may ask for
    // more as it is made.
    QQmlIncubationController *controller = engine->incubationController();
    for (int round = 0; controller && controller->incubatingObjectCount() > 0 && round < 200; ++round)
        controller->incubateFor(5);
    engine.reset();
}

CompositionRoot::StoredCatalogue CompositionRoot::readStoredCatalogue()
{
    // The first frame shows the first titles of each list: the rest decode once it is on screen, when the
    // catalogue's load lets them go on, rather than beside the window's making and in its memory.
    return CatalogModel::readSnapshot(Directories::caches() + u'/' + CatalogModel::snapshotFileName, true);
}

CompositionRoot::StoredSettings CompositionRoot::readStoredSettings()
{
    // The history is read on the settings' own thread, as soon as they are: every thread of the shared pool
    // may be held until the first frame.
    QFuture<Settings::Stored> settings = Settings::readAhead(Directories::settingsFile());
    QFuture<AnimeLibrary::StoredHistory> history
        = settings.then(QtFuture::Launch::Sync, [](const Settings::Stored &stored) {
              return AnimeLibrary::readHistory(stored.data(AnimeLibrary::historyKey));
          });
    return {std::move(settings), std::move(history)};
}

std::unique_ptr<GraphicsDriverPreload> CompositionRoot::loadGraphicsDriver(const QStringList &arguments)
{
    const LaunchParse parse
        = parseLaunchOptions(arguments, namedScreenNames(), QProcessEnvironment::systemEnvironment());
    if (!parse.options || parse.options->searchProvider)
        return nullptr;
    return std::make_unique<GraphicsDriverPreload>(launchPlugins());
}

CompositionRoot::Launch CompositionRoot::launch(const QStringList &arguments, QQmlApplicationEngine &engine,
                                                StoredCatalogue storedCatalogue, Clock *clock,
                                                std::unique_ptr<GraphicsDriverPreload> graphicsDriver,
                                                StoredSettings storedSettings)
{
    LaunchParse parse = parseLaunchOptions(arguments, namedScreenNames(), QProcessEnvironment::systemEnvironment());
    if (!parse.options) {
        std::fputs(qPrintable(parse.message + u'\n'), parse.exitCode == 0 ? stdout : stderr);
        return {nullptr, parse.exitCode};
    }
    auto instance = std::make_unique<SingleInstance>(appIdentifier());
    switch (instance->claim(parse.options->links)) {
    case SingleInstance::Role::Primary:
        break;
    case SingleInstance::Role::Secondary:
        // The stored catalogue's read, held for a window that will not be made, ends.
        storedCatalogue.cancel();
        return {};
    case SingleInstance::Role::Unreachable:
        storedCatalogue.cancel();
        return {nullptr, 1};
    }
    return {std::unique_ptr<CompositionRoot>(new CompositionRoot(
                std::move(instance), std::move(*parse.options), engine, std::move(storedCatalogue),
                clock ? *clock : SystemClock::instance(), std::move(graphicsDriver), std::move(storedSettings))),
            0};
}

CompositionRoot::CompositionRoot(std::unique_ptr<SingleInstance> instance, LaunchOptions options,
                                 QQmlApplicationEngine &engine, StoredCatalogue storedCatalogue, Clock &clock,
                                 std::unique_ptr<GraphicsDriverPreload> graphicsDriver, StoredSettings storedSettings)
    : m_clock(clock), m_instance(std::move(instance)), m_options(std::move(options)),
      m_windowWanted(!m_options.searchProvider), m_windowFile(windowFile(m_options))
{
    // The GL driver, the longest single step of the launch, loads on a thread of its own (from here on,
    // unless it started earlier) while the services are built and the window's content is made, so that the
    // window's render loop finds it ready.
    if (m_windowWanted)
        m_graphicsDriver
            = graphicsDriver ? std::move(graphicsDriver) : std::make_unique<GraphicsDriverPreload>(launchPlugins());
    // The app's modules live in its resources. The window's file and the modules it imports compile on the
    // engine's own thread while the services below are built; the window is made from them in start().
    m_engine = &engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    if (m_windowWanted)
        compileAhead(m_windowFile);
    // The stored catalogue is read beside the services built before it.
    const QString catalogSnapshot = Directories::caches() + u'/' + CatalogModel::snapshotFileName;
    CatalogModel::PendingSnapshot snapshot
        = storedCatalogue.isValid() ? std::move(storedCatalogue) : CatalogModel::readSnapshot(catalogSnapshot, true);
    // A launch without a window has no first frame to wait for.
    if (!m_windowWanted)
        snapshot.resume();
    Transfer::trustConfiguredAuthority();
    m_settings = storedSettings.settings.isValid() ? std::make_unique<Settings>(std::move(storedSettings.settings))
                                                   : std::make_unique<Settings>(Directories::settingsFile());
    setLanguageSettings(m_settings.get());
    // The root that suits the window's first width compiles next, and the window that takes the content in
    // after it: the content's loader and the window would otherwise each wait for the engine's thread to
    // read their files and the modules they import.
    m_layout = std::make_unique<LayoutPreferences>(*m_settings);
    const QScreen *screen = QGuiApplication::primaryScreen();
    m_layoutChooser = std::make_unique<LayoutChooser>(*m_layout, m_options, deviceIdiom(screen),
                                                      screen ? screen->availableSize() : QSize());
    m_placement = std::make_unique<WindowPlacement>(*m_settings);
    if (m_windowWanted && m_windowFile == appContentFile) {
        // The content is made for the width the window opens at: the one the last launch left, if any.
        const QSize preferred(m_layoutChooser->preferredWidth(), m_layoutChooser->preferredHeight());
        m_layoutChooser->setWindowWidth(
            screen ? placeWindow(preferred, m_placement->stored(), screen->availableGeometry(), {}).width()
                   : preferred.width());
        compileAhead(appContentFile.resolved(m_layoutChooser->rootFile()));
        compileAhead(appWindowFile);
        m_launchFonts = launch_fonts::read(launchFontsFile());
    }
    m_serviceTransfer = std::make_unique<Transfer>();
    m_mediaTransfer = std::make_unique<Transfer>();
    m_mangadex = std::make_unique<MangaDexClient>(*m_mediaTransfer, QUrl(mangadexUrl()));
    m_keychain = std::make_unique<SecretServiceKeychain>(appIdentifier(), formerKeychainService());
    m_reachability = std::make_unique<Reachability>();
    m_connectivity = std::make_unique<Connectivity>(*m_reachability);
    m_library = storedSettings.history.isValid()
        ? std::make_unique<AnimeLibrary>(*m_settings, clock, storedSettings.history.result())
        : std::make_unique<AnimeLibrary>(*m_settings, clock);
    answerEngineLoader();
    m_api = std::make_unique<APIClient>(
        QUrl(serviceBaseUrl()), QUrl(anilistUrl()),
        APIClient::Services{*m_serviceTransfer, *m_keychain, *m_connectivity, clock, *m_library});
    m_credits = std::make_unique<CreditStore>(*m_settings, clock, *m_library);
    // The planner's keep-awake switch holds the screen with a cookie of its own, so that neither it nor the
    // player releases the other's hold. Its store is made now: a switch left on holds from the launch on,
    // and only while the app is in front.
    m_keepAwake = std::make_unique<ScreenSaverInhibitor>(QStringLiteral("Orvane"), QDBusConnection::sessionBus(),
                                                         QString::fromLatin1(ScreenSaverInhibitor::defaultService),
                                                         QStringLiteral("Keeping the screen awake"));
    m_labStores = std::make_unique<LabStores>(
        *m_settings, LabStores::Network{clock, *m_serviceTransfer, QUrl(serviceBaseUrl())}, m_keepAwake.get());
    m_updates = std::make_unique<UpdateCenter>(UpdateCenter::Services{
        *m_settings, clock, *m_serviceTransfer, serviceBaseUrl(), Directories::support() + QStringLiteral("/Updates"),
        appVersion(), parseInstalledBuild(appBuild())});
    m_updateSheet = std::make_unique<UpdateSheetModel>(UpdateSheetModel::Services{
        *m_updates, clock, [](const QUrl &url) { QDesktopServices::openUrl(url); },
        [](const QString &text) { QGuiApplication::clipboard()->setText(text); }, QUrl(signerPageUrl()),
        QUrl(serviceBaseUrl() + QStringLiteral("/api/app/source.json"))});
    m_labStores->setAppActive(qGuiApp->applicationState() == Qt::ApplicationActive);
    m_labStores->session();
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, m_labStores.get(),
            [this](Qt::ApplicationState state) { m_labStores->setAppActive(state == Qt::ApplicationActive); });
    // The ledger's balance never falls below the account's.
    connect(m_api.get(), &APIClient::accountLoaded, m_credits.get(), &CreditStore::syncBalance);
    // A completed episode goes to the AniList list through the service, without anyone waiting for it.
    connect(m_credits.get(), &CreditStore::aniListProgressDue, this, [this](qint64 animeId, qint64 episode) {
        if (m_tasks)
            m_tasks->start(
                [animeId, episode](std::stop_token stop) { return reportAniListProgress(animeId, episode, stop); });
    });
    // What does not need the catalogue is made, and the fonts are read, while the stored catalogue's decoding,
    // which the catalogue below waits for, ends.
    // Alerts: the notification centre delivers queued reminders while the app runs; a tapped notification
    // opens its title through the router; the windowless run asks a running app to check for itself.
    answerEngineLoader();
    m_alerts = std::make_unique<AlertServices>(*m_settings, clock, QUrl(serviceBaseUrl()), QUrl(anilistUrl()),
                                               AlertPaths::standard(), m_options.underTestRunner);
    connect(&m_alerts->alerts, &AlertCenter::pendingLinkChanged, this, [this] {
        if (const auto link = m_alerts->alerts.pendingLink()) {
            m_alerts->alerts.clearPendingLink();
            m_links->open(*link);
            bringForward();
        }
    });
    // "Play episode": the title opens as for a click, and its episode plays over it.
    connect(&m_alerts->alerts, &AlertCenter::pendingPlayChanged, this, [this] {
        if (const auto play = m_alerts->alerts.pendingPlay()) {
            m_alerts->alerts.clearPendingPlay();
            playFromAlert(*play, true);
        }
    });
    m_desktop = std::make_unique<DesktopAppearance>();
    m_palette = std::make_unique<OrvanePaletteStore>(*m_settings, m_desktop.get());
    m_motion = std::make_unique<MotionSettings>(*m_settings, m_desktop.get());
    m_userIcon = std::make_unique<UserAppIcon>(appIdentifier());
    m_icons = std::make_unique<AppIconStore>(*m_settings, *m_userIcon);
    m_appearanceScreen = std::make_unique<AppearanceScreenModel>(*m_palette, *m_motion, *m_icons);
    m_studio = std::make_unique<Studio8>(*m_settings, m_palette.get());
    m_presets = std::make_unique<StudioPresetStore8>(*m_settings, *m_studio);
    m_playerSettings = std::make_unique<PlayerSettings>(*m_settings);
    answerEngineLoader();
    loadAppFonts();
    m_catalog = std::make_unique<CatalogModel>(
        CatalogModel::Services{*m_api, *m_connectivity, clock, *m_settings, *m_mediaTransfer}, catalogSnapshot,
        std::move(snapshot));
    // The download engine resolves its sources through the catalogue and starts its queue at once; the
    // activity of the running batch follows every change of its items.
    answerEngineLoader();
    m_downloads = std::make_unique<Downloads>(Downloads::Services{*m_mediaTransfer, clock, *m_connectivity},
                                              OfflineStore(Directories::support()));
    m_downloads->setSourceResolver(
        [catalog = m_catalog.get()](Anime anime, int episode, QString language, std::stop_token stop) {
            return catalog->resolveDownloadSource(std::move(anime), episode, std::move(language), stop);
        });
    m_liveStatus = std::make_unique<DownloadLiveStatus>(clock);
    m_liveStatus->exportOn(QDBusConnection::sessionBus(), DownloadLiveStatus::objectPath(appIdentifier()));
    connect(m_downloads.get(), &Downloads::itemsChanged, m_liveStatus.get(),
            [this] { m_liveStatus->sync(m_downloads->items(), m_downloads->activeItem()); });
    // The queue goes on whenever the app becomes active again.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, m_downloads.get(), [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            m_downloads->pumpQueue();
    });
    m_downloads->pumpQueue();
    m_downloadsSheet = std::make_unique<PresentationModel>();
    m_alertScreens = std::make_unique<AlertScreensInstall>(*m_alerts, *m_catalog, *m_api, clock);
    connect(m_instance.get(), &SingleInstance::actionActivated, this, [this](const QString &name) {
        if (name != backgroundCheckAction)
            return;
        runAlertChecks();
        // The desktop's timer that asked has elapsed; the next due notification needs it booked again.
        if (m_tasks)
            m_tasks->start([this](std::stop_token stop) { return m_alerts->wakeup.renew(stop); });
    });
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            runAlertChecks();
    });
    // The player: what the desktop shows as playing, the screen kept awake while a video plays, and the
    // one presenter of the full-screen player. Its watched time goes to the ledger.
    m_mpris = std::make_unique<MprisService>(QStringLiteral("Orvane"), appIdentifier());
    m_screenSaver = std::make_unique<ScreenSaverInhibitor>(QStringLiteral("Orvane"));
    m_nowPlaying = std::make_unique<NowPlaying>(clock, m_mpris.get(), m_screenSaver.get());
    answerEngineLoader();
    m_player = std::make_unique<PlayerPresenter>(
        PlayerScreenModel::Services{*m_settings, clock, *m_library, *m_mediaTransfer, *m_nowPlaying, m_downloads.get(),
                                    m_api.get()},
        [] { return std::make_unique<MpvPlayer>(); }, [] { return MpvPlayer::prepare(); });
    connect(m_player.get(), &PlayerPresenter::screenChanged, this, [this] {
        if (PlayerScreenModel *screen = m_player->screen())
            connect(screen->playback(), &Playback::watchReported, m_credits.get(), &CreditStore::recordWatch);
    });
    if (!m_options.benchPlayer.isEmpty())
        m_playerBench = std::make_unique<PlayerBenchRun>(m_options.benchPlayer, *m_catalog, *m_player,
                                                         [this] { return transfersUnderWay(); });
    m_navigator = std::make_unique<Navigator>(nullptr);
    answerEngineLoader();
    defineDestinations();
    // Every root first shows home, whose page its section makes from a line of QML once the root is made:
    // the page's file and what it uses compile on the engine's thread from here, rather than then.
    if (m_windowWanted && m_windowFile == appContentFile)
        compileAhead(m_navigator->sectionPageFile(QStringLiteral("Home")));
    if (m_options.screen == u"PlayerOptions")
        m_optionsPreview = std::make_unique<PlayerOptionsPreview>(PlayerOptionsPreview::Services{
            *m_catalog, *m_settings, clock, *m_library, *m_mediaTransfer, m_api->base(), m_options.playerOptionsTab});
    m_tasks = std::make_unique<TaskScope>();
    m_whatsNew = std::make_unique<WhatsNewPresenter>(
        WhatsNewPresenter::Services{*m_settings, *m_serviceTransfer, serviceBaseUrl(), appVersion(), m_options.greets});
    answerEngineLoader();
    m_phoneRoot = std::make_unique<PhoneRootModel>(
        PhoneRootModel::Services{*m_catalog, *m_api, *m_connectivity, clock, *m_tasks,
                                 [](const QStringList &kinds) { WidgetCenter().reloadTimelines(kinds); }});
    m_shell = std::make_unique<ShellModel>(*m_catalog);
    // Whichever root appears asks for What's New, which comes up unless this version's notes were seen.
    connect(m_phoneRoot.get(), &PhoneRootModel::appeared, m_whatsNew.get(), &WhatsNewPresenter::rootShown);
    connect(m_shell.get(), &ShellModel::appeared, m_whatsNew.get(), &WhatsNewPresenter::rootShown);
    // The sidebar counts the followed series.
    connect(&m_alerts->alerts, &AlertCenter::followsChanged, m_shell.get(),
            [this] { m_shell->setFollowed(m_alerts->alerts.follows().size()); });
    m_shell->setFollowed(m_alerts->alerts.follows().size());
    // A language chosen in the settings relabels the rail and the sidebar while they stay on screen.
    connect(m_settings.get(), &Settings::changed, m_shell.get(), [this](const QString &key) {
        if (key == QLatin1String(languageKey))
            m_shell->retranslate();
    });
    // The Profile section first, for screenshots of it.
    if (m_options.profileTab) {
        for (const PhoneTab &tab : phoneTabs())
            if (QLatin1String(tab.title) == u"Profile")
                m_phoneRoot->select(tab.index);
        m_shell->select(QStringLiteral("Profile"));
    }
    // The home layout lives as long as the app; the home and For You screens read it, the editor changes it.
    m_homeLayout = std::make_unique<HomeLayout8>(*m_settings);
    answerEngineLoader();
    m_homeContext = std::make_unique<HomeContext>(HomeContext::Services{*m_catalog, *m_library, *m_homeLayout, clock});
    const auto followLayout
        = [this] { m_homeContext->setWidePhone(m_layoutChooser->mode() == OrvaneLayoutMode::WidePhone); };
    connect(m_layoutChooser.get(), &LayoutChooser::modeChanged, m_homeContext.get(), followLayout);
    followLayout();
    // The home screen leaves out the viewer's watch activity while the profile look hides it.
    const auto followActivity = [this] { m_homeContext->setHideActivity(m_studio->hideActivity()); };
    connect(m_studio.get(), &Studio8::changed, m_homeContext.get(), followActivity);
    followActivity();
    // The home screen shelves the two alert feeds while they have rows, and refreshes them.
    const auto feedRows = [this] {
        m_homeContext->setFeedRows(!m_alerts->releases.items().isEmpty(), !m_alerts->subtitles.drops().isEmpty());
    };
    connect(&m_alerts->releases, &ReleaseFeed::changed, m_homeContext.get(), feedRows);
    connect(&m_alerts->subtitles, &SubtitleFeed::changed, m_homeContext.get(), feedRows);
    feedRows();
    // Their requests bring the network and its TLS up, so a refresh asked for before the window's first
    // frame waits for that frame.
    m_homeContext->setFeedRefresh([this](bool force, std::stop_token stop) -> QCoro::Task<> {
        if (!m_windowDrawn) {
            m_feedsWaiting = m_feedsWaiting.value_or(false) || force;
            co_return;
        }
        co_await refreshAlertFeeds(*m_alerts, force, std::move(stop));
    });
    // Behind the player the home screens stop following the history it writes.
    connect(m_player.get(), &PlayerPresenter::screenChanged, m_homeContext.get(),
            [this] { m_homeContext->setCovered(m_player->isPresenting()); });
    // The full-screen player and What's New each hide the whole window: the pages that poll pause under them.
    m_windowCover = std::make_unique<WindowCover>();
    const auto followCovers
        = [this] { m_windowCover->setCovered(m_player->isPresenting() || m_whatsNew->cover()->isPresented()); };
    connect(m_player.get(), &PlayerPresenter::screenChanged, m_windowCover.get(), followCovers);
    connect(m_whatsNew->cover(), &PresentationModel::presentedChanged, m_windowCover.get(), followCovers);
    m_boot = std::make_unique<BootAnimation>(m_options.bootAnimation, clock);
    m_windowLook = std::make_unique<WindowLook>(*m_palette, *m_player, *m_boot);
    // The splash covers the root until well after the first frame, which then need not wait for the root.
    if (m_boot->showing() && m_windowFile == appContentFile)
        m_layoutChooser->holdRootUntilDrawn();
    // A new theme brings its icon along when the viewer asked for that.
    connect(m_palette.get(), &OrvanePaletteStore::themeSelected, m_icons.get(), &AppIconStore::followTheme);

    answerEngineLoader();
    m_links = std::make_unique<LinkRouter>(LinkHosts::configured());
    // A title link shows in a sheet over the root; one that comes while the player is open waits under it.
    m_linkedDetail = std::make_unique<LinkedDetailSheet>(*m_links, *m_navigator, *m_catalog);
    connect(m_player.get(), &PlayerPresenter::screenChanged, m_linkedDetail.get(),
            [this] { m_linkedDetail->setCovered(m_player->isPresenting()); });
    const QString searchIndex = Directories::caches() + u'/' + SpotlightIndexer::indexFileName;
    m_spotlight = std::make_unique<SpotlightIndexer>(*m_settings, clock, searchIndex);
    m_searchProvider = std::make_unique<SearchProvider>(searchIndex, appIdentifier());
    m_searchProvider->exportOn(QDBusConnection::sessionBus(), SearchProvider::objectPath(appIdentifier()));
    routeSearchResults(*m_searchProvider, *m_links);

    // Whatever reaches the app from outside brings its window forward, even a link it does not understand.
    connect(m_instance.get(), &SingleInstance::activated, this, &CompositionRoot::bringForward);
    // A browser sign-in waiting for the app to be reached again takes its link first.
    m_webSignIn = std::make_unique<WebSignIn>(urlScheme());
    m_fileChooser = m_options.fileChooserPortal.isEmpty()
        ? std::make_unique<PortalFileChooser>()
        : std::make_unique<PortalFileChooser>(QDBusConnection::sessionBus(), m_options.fileChooserPortal);
    answerEngineLoader();
    m_anilistModels = std::make_unique<AniListModels>(QUrl(serviceBaseUrl()), urlScheme(), *m_webSignIn, clock);
    m_browseCatalog = std::make_unique<CatalogBrowseSource>(*m_catalog);
    m_recents = std::make_unique<RecentSearches>(*m_settings);
    m_favourites = std::make_unique<DecorationFavourites>(*m_settings);
    // With the blocks alone in the window, a title chosen from a shelf shows its blocks on a page of its own.
    if (m_options.screen == u"DetailExtras")
        m_navigator->define(
            Navigator::Kind::Title, QStringLiteral("Orvane.DetailExtras"), QStringLiteral("DetailExtrasPage"),
            [](const Navigator::Request &request) -> PageLifecycle * { return new ExtrasPage(request.anime); });
    connect(m_instance.get(), &SingleInstance::linksOpened, this, [this](const QList<QUrl> &links) {
        for (const QUrl &link : links) {
            if (!m_webSignIn->offer(link))
                m_links->open(link);
        }
        bringForward();
    });
    connect(m_searchProvider.get(), &SearchProvider::resultActivated, this, &CompositionRoot::bringForward);
    connect(m_searchProvider.get(), &SearchProvider::searchLaunched, this, &CompositionRoot::bringForward);

    // Started for the search alone, the process ends when the desktop has stopped asking for a while.
    m_idleQuit.setSingleShot(true);
    m_idleQuit.setInterval(searchProviderIdleMs);
    connect(&m_idleQuit, &QTimer::timeout, this, [this] {
        if (!m_windowWanted)
            QCoreApplication::quit();
    });
    connect(m_searchProvider.get(), &SearchProvider::queried, &m_idleQuit, qOverload<>(&QTimer::start));
}

CompositionRoot::~CompositionRoot()
{
    // Take the services away from QML, stop the work, then drop the services in the reverse order of their
    // creation.
    m_installs.reset();
    m_playerBench.reset();
    m_linkedDetail.reset();
    m_player.reset();
    m_phoneRoot.reset();
    m_shell.reset();
    m_whatsNew.reset();
    m_optionsPreview.reset();
    m_tasks.reset();
    m_anilistModels.reset();
    m_alertScreens.reset();
    if (m_alerts)
        m_alerts->stopWork();
    // Stopped tasks resume on a later turn of the event loop to unwind: let them, while the services they
    // were working on still exist.
    for (int round = 0; round < 4; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    m_searchProvider.reset();
    m_liveStatus.reset();
    m_downloads.reset();
    m_alerts.reset();
    m_catalog.reset();
    m_api.reset();
    setLanguageSettings(nullptr);
}

void CompositionRoot::start()
{
    answerEngineLoader();
    QQmlApplicationEngine &engine = *m_engine;
    m_navigator->setEngine(&engine);
    // The engine owns the provider; the transfer it uses is ours and outlives the engine. Its pictures are
    // asked for once the window's first frame is on screen.
    m_images = new RemoteImageProvider(*m_mediaTransfer, m_clock, true);
    engine.addImageProvider(QLatin1String(RemoteImageProvider::providerId), m_images);
    // The storage room measures and empties the caches folder and the decoded pictures.
    m_labStores->setDevice({appCacheFolder(),
                            [images = QPointer(m_images)] { return images ? images->cachedBytes() : 0; },
                            [images = QPointer(m_images)] {
                                if (images)
                                    images->clearCache();
                            }});
    installAccessibleStates();
    m_alerts->alerts.configure();
    m_alerts->center.deliverWhileRunning(true);
    // The queue may have been written by a run that could not book the desktop's timer.
    m_tasks->start([this](std::stop_token stop) { return m_alerts->wakeup.renew(stop); });
    connect(m_links.get(), &LinkRouter::downloadsRequestedChanged, this, &CompositionRoot::answerDownloadsLink);
    m_decorationClock = std::make_unique<DecorationClock>(m_motion.get(), m_clock);
    Clock &clock = m_clock;
    const QScreen *primary = QGuiApplication::primaryScreen();
    m_installs.reset(new ModuleInstalls{
        .navigation = NavigationInstall(*m_navigator, *m_fileChooser,
                                        m_options.kitGallery ? std::optional(m_options.kitGalleryLayer) : std::nullopt),
        .kit = KitInstall(*m_palette, *m_motion, *m_boot),
        .profileLook = ProfileLookInstall(*m_studio, *m_palette),
        .profileLookViews = ProfileLookViewsInstall(*m_studio, *m_credits),
        .designer = DesignerInstall(*m_studio, *m_settings, *m_credits, *m_presets, *m_api),
        .appearance = AppearanceInstall(*m_appearanceScreen),
        .playerOptions = PlayerOptionsInstall(*m_playerSettings, m_optionsPreview.get()),
        .shell = ShellInstall(*m_catalog, *m_api, *m_links, *m_linkedDetail, *m_phoneRoot, *m_shell, *m_layoutChooser,
                              *m_windowLook),
        .player = PlayerInstall(*m_player),
        .downloadScreens = DownloadScreensInstall(
            *m_catalog, *m_downloads,
            [player = m_player.get()](PlaybackRoute route) { player->show(std::move(route)); }, *m_downloadsSheet),
        .downloadOptions = DownloadOptionsInstall(*m_downloads),
        .library = LibraryInstall(*m_api, *m_catalog, *m_library, *m_anilistModels, QUrl(anilistSiteUrl())),
        .detailExtras = DetailExtrasInstall(*m_api, *m_catalog, clock, *m_tasks, QUrl(trailerSiteUrl())),
        .browse = BrowseInstall(*m_browseCatalog, *m_recents, *m_settings, clock, *m_library, m_options.browseQuery),
        .statsCards = StatsCardsInstall(*m_credits, *m_library, clock, m_options.announceLevel),
        .alertShelves = AlertShelvesInstall(*m_alerts, clock),
        .home = HomeInstall(*m_homeContext),
        .decorationClock = DecorationClockInstall(*m_decorationClock),
        .decorationChooser = DecorationChooserInstall(decorationPickerOver),
        .decorations
        = DecorationInstall(*m_credits, *m_favourites, *m_api, clock, *m_palette, m_options.screen == u"Decorations"),
        .profileHub = profileHubInstall(),
        .profileForms = ProfileScreensInstall(
            {m_api.get(), m_credits.get(), &clock, m_tasks.get(), primary ? primary->devicePixelRatio() : 1.0}),
        .banners = BannerInstall(*m_api, *m_catalog),
        .account = AccountInstall(*m_api, *m_tasks),
        .settings = SettingsInstall(*m_settings, *m_library),
        .chat = ChatInstall(*m_api, clock, *m_catalog, *m_windowCover, m_options.chatWith),
        .lab = LabInstall(
            *m_labStores, *m_credits, *m_catalog, [this](const QString &name) { return m_navigator->hasScreen(name); },
            [this](const QString &name) { m_navigator->openScreen(name); }),
        .collections = CollectionsInstall(
            *m_labStores, *m_catalog,
            [this](const QString &screen, const QString &subject) { m_navigator->openScreenAbout(screen, subject); }),
        .information = InformationInstall(ProfileHub::contactAddress(), QUrl(contactLink(ProfileHub::contactAddress())),
                                          [](const QUrl &url) { QDesktopServices::openUrl(url); }),
        .updates = UpdateScreensInstall(*m_updateSheet),
        .messages = MessagesInstall(*m_api, clock, *m_windowCover),
        .people = PeopleInstall(
            *m_api, clock, *m_keychain,
            [this](const QString &screen, const QString &subject) { m_navigator->openScreenAbout(screen, subject); },
            m_options.profileOf),
        .manga = MangaInstall(*m_api, *m_mangadex, *m_settings, clock, *m_mediaTransfer),
        .whatsNew = WhatsNewInstall(*m_whatsNew),
        .widgetSetup = WidgetSetupInstall(m_options.installPrefix.isEmpty() ? installPrefix() : m_options.installPrefix,
                                          appIdentifier()),
    });
    // The launch's own links wait in the router for the root that shows them.
    for (const QString &link : m_options.links)
        m_links->open(QUrl(link, QUrl::StrictMode));
    // A windowless run hands over the episode of a notification whose "Play episode" was chosen.
    if (m_options.playEpisode)
        playFromAlert(*m_options.playEpisode, false);
    if (m_windowWanted)
        showWindow();
    else
        m_idleQuit.start();
}

void CompositionRoot::answerDownloadsLink()
{
    if (!m_links->downloadsRequested() || !m_windowLoaded)
        return;
    if (m_layoutChooser->mode() == OrvaneLayoutMode::Phone) {
        m_downloadsSheet->present();
    } else {
        // The shells show the library as a section, which lies under any sheet: a title opened by a link
        // gives way, so that the library is what the viewer sees.
        m_links->dismissLink();
        m_shell->select(QStringLiteral("Downloads"));
    }
    m_links->acknowledgeDownloads();
}

void CompositionRoot::runAlertChecks()
{
    if (!m_tasks)
        return;
    m_tasks->start([this](std::stop_token stop) -> QCoro::Task<> {
        co_await m_alerts->center.deliverDue(stop);
        co_await m_alerts->alerts.check(true, stop);
    });
    m_tasks->start(
        [this](std::stop_token stop) -> QCoro::Task<> { co_await m_alerts->alerts.checkSubtitles(true, stop); });
}

void CompositionRoot::playFromAlert(const AlertCenter::EpisodeToPlay &play, bool running)
{
    m_links->open(play.link);
    if (running)
        bringForward();
    if (!m_tasks || play.episode > std::numeric_limits<int>::max())
        return;
    m_tasks->start([this, play](std::stop_token stop) -> QCoro::Task<> {
        std::optional<Anime> known;
        for (const Anime &anime : m_catalog->titles()) {
            if (anime.id == play.animeID)
                known = anime;
        }
        try {
            const Anime anime = co_await m_catalog->fetchDetail(play.animeID, known, stop);
            // Notifications announce Hungarian episodes and subtitles; the title page offers the rest.
            co_await m_player->presentEpisode(*m_catalog, anime, int(play.episode), QStringLiteral("hun"), stop);
        } catch (const Failure &failure) {
            // An episode that has not aired, or one that fails to start: the title's page says why.
            m_linkedDetail->showPlaybackFailure(play.animeID, failure.text());
        }
    });
}

void CompositionRoot::bringForward()
{
    m_windowWanted = true;
    m_idleQuit.stop();
    showWindow();
    for (QObject *object : m_engine ? m_engine->rootObjects() : QList<QObject *>{}) {
        if (auto *window = qobject_cast<QWindow *>(object)) {
            // Not show(): it shows the window normal, taking a maximised or full-screen one out of that
            // state. A minimised window comes back in the state it had; a hidden one shows as it was.
            window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
            window->setVisible(true);
            window->raise();
            window->requestActivate();
        }
    }
}

QQuickWindow *CompositionRoot::window() const
{
    for (QObject *object : m_engine ? m_engine->rootObjects() : QList<QObject *>{}) {
        if (auto *window = qobject_cast<QQuickWindow *>(object))
            return window;
    }
    return nullptr;
}

void CompositionRoot::compileAhead(const QUrl &file)
{
    m_compiling.push_back(std::make_unique<QQmlComponent>(m_engine, file, QQmlComponent::Asynchronous));
}

void CompositionRoot::showWindow()
{
    if (m_windowLoaded || !m_engine)
        return;
    m_windowLoaded = true;
    // A window's render loop asks the driver for its configurations at once: it waits for the load on the
    // other thread to end rather than setting the display up a second time beside it. The app's content is
    // made before its window, while that load still runs, and for the width the window opens at.
    const bool content = m_windowFile == appContentFile;
    if (!content)
        m_graphicsDriver.reset();
    // A stored catalogue decoded by now shows in the first frame rather than in the next.
    m_catalog->takeDecodedSnapshot();
    // The files compiling since the launch are taken from the engine's cache, once they are complete. A
    // screen's window is told which screen it shows, a gallery's which gallery.
    if (!m_options.screen.isEmpty())
        m_engine->setInitialProperties({{QStringLiteral("screen"), m_options.screen}});
    else if (m_options.gallery != LaunchOptions::Gallery::None)
        m_engine->setInitialProperties({{QStringLiteral("gallery"), galleryFile(m_options.gallery)}});
    m_engine->load(m_windowFile);
    m_engine->setInitialProperties({});
    // The window waits for the driver; until the driver has loaded, the main thread makes the engines of
    // the fonts that the root will lay out, which it would otherwise make while the splash shows alone.
    if (content && m_graphicsDriver) {
        for (const QString &face : std::as_const(m_launchFonts)) {
            if (!m_graphicsDriver->loading())
                break;
            launch_fonts::prepare(face);
        }
    }
    m_graphicsDriver.reset();
    auto *made = content && !m_engine->rootObjects().isEmpty()
        ? qobject_cast<QQuickItem *>(m_engine->rootObjects().constLast())
        : nullptr;
    if (made) {
        m_engine->setInitialProperties({{QStringLiteral("content"), QVariant::fromValue(made)}});
        m_engine->load(appWindowFile);
        m_engine->setInitialProperties({});
    }
    QQuickWindow *window = this->window();
    if (window && made)
        m_placement->attach(window, QSize(m_layoutChooser->preferredWidth(), m_layoutChooser->preferredHeight()));
    if (window && m_options.exitAfterFirstFrame)
        reportFirstFrameAndQuit(*window);
    else if (window && m_options.reportRows)
        reportRowsDrawn(*window, *m_options.reportRows);
    else if (window && m_options.reportLaunch)
        reportLaunch(*window);
    if (window && m_playerBench)
        m_playerBench->start(*window);
    // The window draws from the stored catalogue first; the roots' refresh, with the network and its TLS
    // set-up, waits until that first frame is on screen.
    const auto drawn = static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection);
    if (!window) {
        windowDrawn();
    } else if (m_layoutChooser->rootWanted()) {
        connect(window, &QQuickWindow::frameSwapped, this, &CompositionRoot::windowDrawn, drawn);
    } else {
        // Under the splash the root is made while the first frame, which shows the splash alone, is drawn:
        // once the scene has taken that frame in, the root changes only the next. The work that follows
        // the first frame waits for the frame that shows the root, so that none of it slows the root's making.
        connect(
            window, &QQuickWindow::afterSynchronizing, this,
            [this, window] {
                // The render thread, idle while the root is made, makes its own engines of the root's
                // fonts meanwhile, rather than in the first synchronisation that shows it.
                if (!m_launchFonts.isEmpty())
                    window->scheduleRenderJob(QRunnable::create([faces = m_launchFonts] {
                                                  for (const QString &face : faces)
                                                      launch_fonts::prepare(face);
                                              }),
                                              QQuickWindow::NoStage);
                m_layoutChooser->releaseRoot();
                connect(window, &QQuickWindow::frameSwapped, this, &CompositionRoot::windowDrawn, drawn);
            },
            drawn);
    }
}

void CompositionRoot::rememberLaunchFonts()
{
    const QQuickWindow *shown = m_windowFile == appContentFile ? window() : nullptr;
    if (!shown)
        return;
    // The faces the first screen drew, for the next launch to make ahead; written off the main thread, and
    // only when they changed.
    QStringList faces = launch_fonts::facesUnder(*shown->contentItem());
    if (faces != std::exchange(m_launchFonts, {}))
        m_tasks->start([faces = std::move(faces)](std::stop_token stop) -> QCoro::Task<> {
            co_await onWorkerThread([faces] { return launch_fonts::write(launchFontsFile(), faces); }, std::move(stop));
        });
}

void CompositionRoot::reportLaunch(QQuickWindow &window)
{
    reportNextFrame(window, "first-frame", false);
    const auto homeDrawn = [&window] { reportNextFrame(window, "home-drawn", true); };
    if (m_homeContext->titleRowsListed())
        homeDrawn();
    else
        connect(m_homeContext.get(), &HomeContext::titleRowsListedChanged, this, homeDrawn, Qt::SingleShotConnection);
}

void CompositionRoot::windowDrawn()
{
    // The frame's queued call may still arrive while the root is going and has dropped its models.
    if (!m_phoneRoot || !m_shell)
        return;
    // The network's state is read before the first request; until now the machine counted as online.
    m_reachability->follow();
    // The daily search refresh follows the first load that reached the service.
    m_indexAfterLoad = connect(m_catalog.get(), &CatalogModel::loadingChanged, this, [this] {
        if (m_catalog->loading())
            return;
        disconnect(m_indexAfterLoad);
        if (!m_connectivity->isOffline() && !m_catalog->networkUnavailable())
            m_spotlight->index(m_catalog->titles(), false);
    });
    // Whatever the window shows, the catalogue loads once it has drawn; the roots' own refresh joins it.
    m_tasks->start([this](std::stop_token stop) -> QCoro::Task<> {
        co_await m_catalog->load(stop);
        if (m_options.queueFirstTitle && !m_catalog->titles().isEmpty())
            m_downloads->enqueue(m_catalog->titles().first(), {1, 2, 3}, QStringLiteral("eng"));
        if (m_options.playFirstTitle) {
            co_await m_player->presentFirstTitle(*m_catalog, stop);
            if (m_options.partyLobby || !m_options.partyRoom.isEmpty())
                co_await m_player->presentParty(m_options.partyRoom, stop);
        }
        if (m_options.openFirstTitle && !m_catalog->titles().isEmpty())
            m_navigator->openTitle(m_catalog->titles().first(), 1);
    });
    m_windowDrawn = true;
    // The window's icon and the desktop's entry for it, and the pictures, follow once the first frame is
    // on screen.
    m_icons->reconcile();
    if (m_images)
        m_images->release();
    // "Clean on launch": the caches folder trimmed to the storage room's cap, oldest files first, off the
    // main thread.
    if (const std::optional<qint64> cap = Storage15Store::launchTrimBytes(*m_settings))
        m_tasks->start([bytes = *cap](std::stop_token stop) -> QCoro::Task<> {
            co_await onWorkerThread(
                [bytes] {
                    appCacheFolder().trimTo(bytes);
                    return true;
                },
                std::move(stop));
        });
    if (const std::optional<bool> force = std::exchange(m_feedsWaiting, std::nullopt))
        m_tasks->start([this, force = *force](std::stop_token stop) -> QCoro::Task<> {
            co_await refreshAlertFeeds(*m_alerts, force, std::move(stop));
        });
    // The window's update check, at most every six hours; the banner and sheet follow its phase.
    m_updates->checkIfDue();
    // A root held for the first frame is made by now, under the splash, and shown before it starts its
    // refresh.
    m_layoutChooser->releaseRoot();
    m_compiling.clear();
    m_phoneRoot->windowDrawn();
    m_shell->windowDrawn();
    answerDownloadsLink();
    rememberLaunchFonts();
}

} // namespace orvane
