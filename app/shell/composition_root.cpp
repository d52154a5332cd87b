#include "composition_root.h"

#include "layout_chooser.h"
#include "phone_root.h"
#include "shell_model.h"

#include "qml_services.h"

#include "app/alert-screens/alert_screens.h"
#include "app/alerts/alert_services.h"
#include "app/alerts/background_launch.h"
#include "app/anilist/anilist_sync_model.h"
#include "app/appearance-settings/appearance_types.h"
#include "app/client/anime_library.h"
#include "app/client/api_client.h"
#include "app/client/catalog_model.h"
#include "app/client/connectivity.h"
#include "app/credits/credit_store.h"
#include "app/kit/boot_animation.h"
#include "app/kit/kit_types.h"
#include "app/kit/remote_images.h"
#include "app/kit/symbols.h"
#include "app/library-screens/anilist_models.h"
#include "app/library-screens/library_screens.h"
#include "app/links/link_router.h"
#include "app/links/search_routing.h"
#include "app/links/spotlight_indexer.h"
#include "app/playback/now_playing.h"
#include "app/playback/playback.h"
#include "app/player-options/player_options_types.h"
#include "app/player/player_presenter.h"
#include "app/player/player_types.h"
#include "app/theme/app_icon_store.h"
#include "app/theme/layout_preferences.h"
#include "app/theme/motion_settings.h"
#include "app/theme/palette_store.h"
#include "platform/app_info.h"
#include "platform/clock.h"
#include "platform/color_scheme.h"
#include "platform/device_class.h"
#include "platform/directories.h"
#include "platform/keychain.h"
#include "platform/language.h"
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

#include <QCoreApplication>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QProcessEnvironment>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QWindow>

namespace orvane {

namespace {

// The window a launch shows: the app, or one settings screen alone for screenshots and flows.
QUrl windowFile(const QStringList &arguments)
{
    if (arguments.contains(CompositionRoot::appearanceSettingsArgument))
        return QStringLiteral("qrc:/Orvane/AppearanceSettings/qml/AppearanceWindow.qml");
    if (arguments.contains(CompositionRoot::captionStudioArgument))
        return QStringLiteral("qrc:/Orvane/PlayerOptions/qml/CaptionStudioWindow.qml");
    if (arguments.contains(CompositionRoot::playerOptionsArgument))
        return QStringLiteral("qrc:/Orvane/PlayerOptions/qml/PlayerOptionsWindow.qml");
    if (arguments.contains(CompositionRoot::playbackExtrasArgument))
        return QStringLiteral("qrc:/Orvane/PlayerOptions/qml/PlaybackExtrasWindow.qml");
    if (!AlertScreens::launchScreenOf(arguments).isEmpty())
        return QStringLiteral("qrc:/Orvane/AlertScreens/qml/AlertScreensWindow.qml");
    if (!LibraryScreens::launchScreenOf(arguments).isEmpty())
        return QStringLiteral("qrc:/Orvane/LibraryScreens/qml/LibraryWindow.qml");
    return QStringLiteral("qrc:/Orvane/Shell/qml/Main.qml");
}

} // namespace

CompositionRoot::Launch CompositionRoot::launch(const QStringList &arguments)
{
    auto instance = std::make_unique<SingleInstance>(appIdentifier());
    switch (instance->claim(SingleInstance::linkArguments(arguments))) {
    case SingleInstance::Role::Primary:
        break;
    case SingleInstance::Role::Secondary:
        return {};
    case SingleInstance::Role::Unreachable:
        return {nullptr, 1};
    }
    return {std::unique_ptr<CompositionRoot>(new CompositionRoot(std::move(instance), arguments)), 0};
}

CompositionRoot::CompositionRoot(std::unique_ptr<SingleInstance> instance, const QStringList &arguments)
    : m_instance(std::move(instance)), m_launchLinks(SingleInstance::linkArguments(arguments)),
      m_windowWanted(!arguments.contains(searchProviderArgument)),
      m_exitAfterFirstFrame(arguments.contains(exitAfterFirstFrameArgument)),
      m_playFirstTitle(arguments.contains(playFirstTitleArgument)), m_windowFile(windowFile(arguments))
{
    Transfer::trustConfiguredAuthority();
    Clock &clock = SystemClock::instance();
    m_settings = std::make_unique<Settings>(Directories::settingsFile());
    setLanguageSettings(m_settings.get());
    m_serviceTransfer = std::make_unique<Transfer>();
    m_mediaTransfer = std::make_unique<Transfer>();
    m_keychain = std::make_unique<SecretServiceKeychain>(appIdentifier());
    m_reachability = std::make_unique<Reachability>();
    m_connectivity = std::make_unique<Connectivity>(*m_reachability);
    m_library = std::make_unique<AnimeLibrary>(*m_settings, clock);
    m_api = std::make_unique<APIClient>(
        QUrl(serviceBaseUrl()), QUrl(anilistUrl()),
        APIClient::Services{*m_serviceTransfer, *m_keychain, *m_connectivity, clock, *m_library});
    m_credits = std::make_unique<CreditStore>(*m_settings, clock, *m_library);
    // The ledger's balance never falls below the account's.
    connect(m_api.get(), &APIClient::accountLoaded, m_credits.get(), &CreditStore::syncBalance);
    // A completed episode goes to the AniList list through the service, without anyone waiting for it.
    connect(m_credits.get(), &CreditStore::aniListProgressDue, this, [this](qint64 animeId, qint64 episode) {
        if (m_tasks)
            m_tasks->start(
                [animeId, episode](std::stop_token stop) { return reportAniListProgress(animeId, episode, stop); });
    });
    m_catalog = std::make_unique<CatalogModel>(
        CatalogModel::Services{*m_api, *m_connectivity, clock, *m_settings, *m_mediaTransfer},
        Directories::caches() + u'/' + CatalogModel::snapshotFileName);
    // Alerts: the notification centre delivers queued reminders while the app runs; a tapped notification
    // opens its title through the router; the windowless run asks a running app to check for itself.
    m_alerts = std::make_unique<AlertServices>(
        *m_settings, clock, QUrl(serviceBaseUrl()), QUrl(anilistUrl()), AlertPaths::standard(),
        QProcessEnvironment::systemEnvironment().contains(QStringLiteral("ORVANE_TEST_RUNNER")));
    connect(&m_alerts->alerts, &AlertCenter::pendingLinkChanged, this, [this] {
        if (const auto link = m_alerts->alerts.pendingLink()) {
            m_alerts->alerts.clearPendingLink();
            m_links->open(*link);
            bringForward();
        }
    });
    m_alertScreens = std::make_unique<AlertScreensInstall>(*m_alerts, *m_catalog, clock);
    AlertScreenServices::launchScreen = AlertScreens::launchScreenOf(arguments);
    connect(m_instance.get(), &SingleInstance::actionActivated, this, [this](const QString &name) {
        if (name == backgroundCheckAction)
            runAlertChecks();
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
    m_player = std::make_unique<PlayerPresenter>(
        PlayerScreenModel::Services{*m_settings, clock, *m_library, *m_mediaTransfer, *m_nowPlaying},
        [] { return std::make_unique<MpvPlayer>(); });
    connect(m_player.get(), &PlayerPresenter::screenChanged, this, [this] {
        if (PlayerScreenModel *screen = m_player->screen())
            connect(screen->playback(), &Playback::watchReported, m_credits.get(), &CreditStore::recordWatch);
    });
    m_desktop = std::make_unique<DesktopAppearance>();
    m_palette = std::make_unique<OrvanePaletteStore>(*m_settings, m_desktop.get());
    m_motion = std::make_unique<MotionSettings>(*m_settings, m_desktop.get());
    m_layout = std::make_unique<LayoutPreferences>(*m_settings);
    m_userIcon = std::make_unique<UserAppIcon>(appIdentifier());
    m_icons = std::make_unique<AppIconStore>(*m_settings, *m_userIcon);
    m_appearanceScreen = std::make_unique<AppearanceScreenModel>(*m_palette, *m_motion, *m_icons);
    m_playerSettings = std::make_unique<PlayerSettings>(*m_settings);
    if (arguments.contains(playerOptionsArgument)) {
        int tab = 0;
        for (const QString &argument : arguments) {
            if (argument.startsWith(playerOptionsTabArgument))
                tab = argument.mid(playerOptionsTabArgument.size()).toInt();
        }
        m_optionsPreview = std::make_unique<PlayerOptionsPreview>(PlayerOptionsPreview::Services{
            *m_catalog, *m_settings, clock, *m_library, *m_mediaTransfer, m_api->base(), tab});
    }
    m_tasks = std::make_unique<TaskScope>();
    m_phoneRoot = std::make_unique<PhoneRootModel>(
        PhoneRootModel::Services{*m_catalog, *m_api, *m_connectivity, clock, *m_tasks});
    m_shell = std::make_unique<ShellModel>(*m_catalog);
    const QScreen *screen = QGuiApplication::primaryScreen();
    m_layoutChooser = std::make_unique<LayoutChooser>(*m_layout, arguments, deviceIdiom(screen),
                                                      screen ? screen->availableSize() : QSize());
    m_boot = std::make_unique<BootAnimation>(bootAnimationEnabled(arguments, QProcessEnvironment::systemEnvironment()),
                                             clock);
    // A new theme brings its icon along when the viewer asked for that.
    connect(m_palette.get(), &OrvanePaletteStore::themeSelected, m_icons.get(), &AppIconStore::followTheme);

    m_links = std::make_unique<LinkRouter>(LinkHosts::configured());
    const QString searchIndex = Directories::caches() + u'/' + SpotlightIndexer::indexFileName;
    m_spotlight = std::make_unique<SpotlightIndexer>(*m_settings, clock, searchIndex);
    m_searchProvider = std::make_unique<SearchProvider>(searchIndex, appIdentifier());
    m_searchProvider->exportOn(QDBusConnection::sessionBus(), SearchProvider::objectPath(appIdentifier()));
    routeSearchResults(*m_searchProvider, *m_links);

    // Whatever reaches the app from outside brings its window forward, even a link it does not understand.
    connect(m_instance.get(), &SingleInstance::activated, this, &CompositionRoot::bringForward);
    // A browser sign-in waiting for the app to be reached again takes its link first.
    m_webSignIn = std::make_unique<WebSignIn>(urlScheme());
    m_anilistModels = std::make_unique<AniListModels>(QUrl(serviceBaseUrl()), urlScheme(), *m_webSignIn, clock);
    LibraryServices::launchScreen = LibraryScreens::launchScreenOf(arguments);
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
    // Stop the work first, then drop the services in the reverse order of their creation.
    m_player.reset();
    m_phoneRoot.reset();
    m_shell.reset();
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
    m_alerts.reset();
    m_catalog.reset();
    m_api.reset();
    setLanguageSettings(nullptr);
}

void CompositionRoot::start(QQmlApplicationEngine &engine)
{
    m_engine = &engine;
    // The app's modules live in its resources.
    engine.addImportPath(QStringLiteral("qrc:/"));
    loadAppFonts();
    // The engine owns the provider; the transfer it uses is ours and outlives the engine.
    engine.addImageProvider(QLatin1String(RemoteImageProvider::providerId), new RemoteImageProvider(*m_mediaTransfer));
    KitServices::palette = m_palette.get();
    KitServices::motion = m_motion.get();
    KitServices::boot = m_boot.get();
    AppearanceServices::model = m_appearanceScreen.get();
    PlayerOptionsServices::settings = m_playerSettings.get();
    PlayerOptionsServices::preview = m_optionsPreview.get();
    m_icons->reconcile();
    // Until the title screen is reached through the navigator, a chosen row opens its title as a link does.
    AlertScreenServices::openTitle = [this](const Anime &anime) { m_links->open(animeLink(anime.id)); };
    m_alerts->alerts.configure();
    m_alerts->center.deliverWhileRunning(true);
    QmlServices::phoneRoot = m_phoneRoot.get();
    QmlServices::shell = m_shell.get();
    QmlServices::layout = m_layoutChooser.get();
    QmlServices::catalog = m_catalog.get();
    QmlServices::api = m_api.get();
    QmlServices::links = m_links.get();
    PlayerServices::presenter = m_player.get();
    LibraryServices::api = m_api.get();
    LibraryServices::catalog = m_catalog.get();
    LibraryServices::library = m_library.get();
    LibraryServices::anilist = m_anilistModels.get();
    LibraryServices::anilistSite = QUrl(anilistSiteUrl());
    // The launch's own links wait in the router for the root that shows them.
    for (const QString &link : std::as_const(m_launchLinks))
        m_links->open(QUrl(link, QUrl::StrictMode));
    if (m_windowWanted)
        showWindow();
    else
        m_idleQuit.start();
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

void CompositionRoot::bringForward()
{
    m_windowWanted = true;
    m_idleQuit.stop();
    showWindow();
    for (QObject *object : m_engine ? m_engine->rootObjects() : QList<QObject *>{}) {
        if (auto *window = qobject_cast<QWindow *>(object)) {
            window->show();
            window->raise();
            window->requestActivate();
        }
    }
}

void CompositionRoot::showWindow()
{
    if (m_windowLoaded || !m_engine)
        return;
    m_windowLoaded = true;
    m_engine->load(m_windowFile);
    QQuickWindow *window = nullptr;
    for (QObject *object : m_engine->rootObjects()) {
        if (!window)
            window = qobject_cast<QQuickWindow *>(object);
    }
    if (window && m_exitAfterFirstFrame)
        reportFirstFrameAndQuit(*window);
    // The window draws from the stored catalogue first; the roots' refresh, with the network and its TLS
    // set-up, waits until that first frame is on screen.
    if (window)
        connect(window, &QQuickWindow::frameSwapped, this, &CompositionRoot::windowDrawn,
                static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    else
        windowDrawn();
}

void CompositionRoot::windowDrawn()
{
    // The frame's queued call may still arrive while the root is going and has dropped its models.
    if (!m_phoneRoot || !m_shell)
        return;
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
        if (m_playFirstTitle)
            co_await m_player->presentFirstTitle(*m_catalog, stop);
    });
    m_phoneRoot->windowDrawn();
    m_shell->windowDrawn();
}

} // namespace orvane
