#pragma once
// Builds the process-wide services once, in dependency order, and wires the signals that would otherwise
// point upwards. Everything it owns lives as long as the process.

#include "app/alerts/alert_center.h"
#include "app/client/anime_library.h"
#include "app/client/catalog_snapshot.h"
#include "app/shell/launch_options.h"
#include "platform/graphics_driver.h"
#include "platform/settings.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <optional>
#include <vector>

class QQmlApplicationEngine;
class QQmlComponent;
class QQuickWindow;

namespace orvane {

class AlertServices;
struct AlertScreensInstall;
class AniListModels;
class APIClient;
class AppearanceScreenModel;
class AppIconStore;
class BootAnimation;
class WindowLook;
class BrowseCatalog;
class DesktopAppearance;
class LayoutPreferences;
class MangaDexClient;
class MotionSettings;
class OrvanePaletteStore;
class PhoneRootModel;
class PlayerOptionsPreview;
class PlayerSettings;
class ShellModel;
class Studio8;
class StudioPresetStore8;
class LayoutChooser;
class WindowPlacement;
class UserAppIcon;
class WindowCover;
class CatalogModel;
class Clock;
class Connectivity;
class CreditStore;
class LabStores;
class DownloadLiveStatus;
class PresentationModel;
struct ProfileHubInstall;
class Downloads;
class HomeContext;
class HomeLayout8;
class DecorationClock;
class DecorationFavourites;
class Keychain;
class LinkRouter;
class LinkedDetailSheet;
class MprisService;
class Navigator;
class NowPlaying;
class PlayerBenchRun;
class PlayerPresenter;
class ScreenSaverInhibitor;
class PortalFileChooser;
class Reachability;
class RecentSearches;
class SearchProvider;
class RemoteImageProvider;
class SingleInstance;
class SpotlightIndexer;
class TaskScope;
class Transfer;
class UpdateCenter;
class UpdateSheetModel;
class WebSignIn;
class WhatsNewPresenter;

class CompositionRoot : public QObject
{
    Q_OBJECT
public:
    // The outcome of a launch: the root of the app, or none when this process should end with `exitCode`
    // (a running app took its links over, or could not be reached).
    struct Launch
    {
        std::unique_ptr<CompositionRoot> root;
        int exitCode = 0;
    };

    // Started for the desktop's search alone, the process ends after a quiet while if nobody asks for a
    // window.
    static constexpr int searchProviderIdleMs = 120000;

    // The stored catalogue as it is being read and decoded on a thread of its own.
    using StoredCatalogue = QFuture<std::optional<CatalogSnapshot>>;
    // The user's settings as they are being read and decoded on a thread of their own, and the watch history
    // they hold, read from them on the same thread.
    struct StoredSettings
    {
        QFuture<Settings::Stored> settings;
        QFuture<AnimeLibrary::StoredHistory> history;
    };

    // Reads `arguments` (the process's command line; "--help" lists what it takes), claims the single
    // instance and builds the app, or hands the launch's links over to the running app. A command line it
    // cannot read, and "--help", end the process with what they print. The window's QML starts compiling on
    // `engine`'s loader thread while the services are built; the engine must go before the root, since its
    // singletons point into the root. The stored catalogue is read here unless the process started reading it
    // earlier. Every store and screen takes its time from `clock`, the system's unless a test gives its own; the
    // clock must outlive the root.
    // A launch that shows a window takes the GL driver's load as it is under way since loadGraphicsDriver(),
    // or starts it itself. The settings are read here unless the process started reading them earlier.
    static Launch launch(const QStringList &arguments, QQmlApplicationEngine &engine,
                         StoredCatalogue storedCatalogue = {}, Clock *clock = nullptr,
                         std::unique_ptr<GraphicsDriverPreload> graphicsDriver = {},
                         StoredSettings storedSettings = {});
    // Starts reading the stored catalogue, for a process that has other work to do before its launch.
    static StoredCatalogue readStoredCatalogue();
    // Starts reading the user's settings, likewise: a watch history written long runs to megabytes.
    static StoredSettings readStoredSettings();
    // Starts loading the GL driver, the longest single step of a launch, as soon as the application object is
    // there, for a command line that may show a window; none for one that cannot.
    static std::unique_ptr<GraphicsDriverPreload> loadGraphicsDriver(const QStringList &arguments);
    // Destroys `engine` once the objects it is still making (a view's delegates made ahead of the scroll)
    // are made, so that none is left half made when it goes. Every engine of a root goes this way.
    static void releaseEngine(std::unique_ptr<QQmlApplicationEngine> &engine);

    ~CompositionRoot() override;

    Settings &settings() { return *m_settings; }
    APIClient &api() { return *m_api; }
    CatalogModel &catalog() { return *m_catalog; }
    LabStores &labStores() { return *m_labStores; }
    AnimeLibrary &library() { return *m_library; }
    CreditStore &credits() { return *m_credits; }
    Connectivity &connectivity() { return *m_connectivity; }
    LinkRouter &links() { return *m_links; }
    LinkedDetailSheet &linkedDetail() { return *m_linkedDetail; }
    WebSignIn &webSignIn() { return *m_webSignIn; }
    PortalFileChooser &fileChooser() { return *m_fileChooser; }
    PlayerPresenter &player() { return *m_player; }
    Navigator &navigator() { return *m_navigator; }
    NowPlaying &nowPlaying() { return *m_nowPlaying; }
    AniListModels &anilistModels() { return *m_anilistModels; }
    Downloads &downloads() { return *m_downloads; }
    AlertServices &alerts() { return *m_alerts; }
    Studio8 &studio() { return *m_studio; }
    HomeLayout8 &homeLayout() { return *m_homeLayout; }
    StudioPresetStore8 &presets() { return *m_presets; }
    // The requests to the service and for media still waiting for their answers.
    int transfersUnderWay() const;

    // Shows the window (unless started for the search alone) and starts the first catalogue load.
    void start();
    // The window the launch shows, once it is made: the app's window around its content, or the window of
    // the screen or gallery the launch opened alone.
    QQuickWindow *window() const;

private:
    CompositionRoot(std::unique_ptr<SingleInstance> instance, LaunchOptions options, QQmlApplicationEngine &engine,
                    StoredCatalogue storedCatalogue, Clock &clock,
                    std::unique_ptr<GraphicsDriverPreload> graphicsDriver, StoredSettings storedSettings);
    // Loads the window when it is not there yet and brings it to the front.
    void bringForward();
    // Starts compiling a file of the window on the engine's thread; the window is later made from the cache.
    void compileAhead(const QUrl &file);
    void showWindow();
    void windowDrawn();
    void rememberLaunchFonts();
    void reportLaunch(QQuickWindow &window);
    // A "downloads" link: the phone root shows the library in its sheet, the shells select its section.
    void answerDownloadsLink();
    // Says which screen makes each destination and each section's first page (destinations.cpp).
    void defineDestinations();
    // The profile hub's install: what its page is made with, read when a hub is made.
    ProfileHubInstall profileHubInstall();
    // The episode and subtitle checks, as on every activation of the window.
    void runAlertChecks();
    // Opens the title of `play` and plays its episode; `running` brings the window forward first.
    void playFromAlert(const AlertCenter::EpisodeToPlay &play, bool running);

    Clock &m_clock;
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<Transfer> m_serviceTransfer;
    std::unique_ptr<Transfer> m_mediaTransfer;
    // MangaDex, over the media transfer: another host than the service's, and never sent its cookies.
    std::unique_ptr<MangaDexClient> m_mangadex;
    std::unique_ptr<Keychain> m_keychain;
    std::unique_ptr<Reachability> m_reachability;
    std::unique_ptr<Connectivity> m_connectivity;
    std::unique_ptr<AnimeLibrary> m_library;
    std::unique_ptr<CreditStore> m_credits;
    // The lab rooms' stores, each made when its room first opens.
    std::unique_ptr<ScreenSaverInhibitor> m_keepAwake; // before the lab's stores, which hold it
    std::unique_ptr<LabStores> m_labStores;
    // The self-update: the launch check, the package download, and the banner's and sheet's model.
    std::unique_ptr<UpdateCenter> m_updates;
    std::unique_ptr<UpdateSheetModel> m_updateSheet;
    std::unique_ptr<DecorationFavourites> m_favourites;
    // The one clock of moving decorations, made once the motion settings exist.
    std::unique_ptr<DecorationClock> m_decorationClock;
    std::unique_ptr<APIClient> m_api;
    std::unique_ptr<CatalogModel> m_catalog;
    // The download engine and the activity it publishes for the widget program.
    std::unique_ptr<Downloads> m_downloads;
    std::unique_ptr<DownloadLiveStatus> m_liveStatus;
    std::unique_ptr<PresentationModel> m_downloadsSheet;
    // The alert stores, which outlive every screen and task that uses them.
    std::unique_ptr<AlertServices> m_alerts;
    std::unique_ptr<AlertScreensInstall> m_alertScreens;
    // Every other module's install, made in start().
    struct ModuleInstalls;
    std::unique_ptr<ModuleInstalls> m_installs;
    std::unique_ptr<MprisService> m_mpris;
    std::unique_ptr<ScreenSaverInhibitor> m_screenSaver;
    std::unique_ptr<NowPlaying> m_nowPlaying;
    std::unique_ptr<PlayerPresenter> m_player;
    // On while the player covers the window; the pages that poll the service pause under it.
    std::unique_ptr<WindowCover> m_windowCover;
    // Where screens ask for other screens; outlives the roots, whose stacks tell it when they go.
    std::unique_ptr<Navigator> m_navigator;
    // Only under the player benchmark's switch.
    std::unique_ptr<PlayerBenchRun> m_playerBench;
    std::unique_ptr<HomeLayout8> m_homeLayout;
    std::unique_ptr<HomeContext> m_homeContext;
    std::unique_ptr<SingleInstance> m_instance;
    std::unique_ptr<LinkRouter> m_links;
    // The sheet of a title opened by a link, over every root.
    std::unique_ptr<LinkedDetailSheet> m_linkedDetail;
    std::unique_ptr<WebSignIn> m_webSignIn;
    // The desktop's file chooser, which the screens' "Choose …" buttons open.
    std::unique_ptr<PortalFileChooser> m_fileChooser;
    // The AniList screens' models, which outlive their screen while an operation of theirs runs.
    std::unique_ptr<AniListModels> m_anilistModels;
    // The browse screens' view of the catalogue and the one store of their recent searches.
    std::unique_ptr<BrowseCatalog> m_browseCatalog;
    std::unique_ptr<RecentSearches> m_recents;
    std::unique_ptr<SpotlightIndexer> m_spotlight;
    std::unique_ptr<SearchProvider> m_searchProvider;
    std::unique_ptr<DesktopAppearance> m_desktop;
    std::unique_ptr<OrvanePaletteStore> m_palette;
    std::unique_ptr<MotionSettings> m_motion;
    std::unique_ptr<LayoutPreferences> m_layout;
    std::unique_ptr<UserAppIcon> m_userIcon;
    std::unique_ptr<AppIconStore> m_icons;
    std::unique_ptr<AppearanceScreenModel> m_appearanceScreen;
    std::unique_ptr<Studio8> m_studio;
    // The designer's saved looks, which write into the look above.
    std::unique_ptr<StudioPresetStore8> m_presets;
    std::unique_ptr<PlayerSettings> m_playerSettings;
    std::unique_ptr<PlayerOptionsPreview> m_optionsPreview;
    std::unique_ptr<TaskScope> m_tasks;
    // What's New over every root, once per version.
    std::unique_ptr<WhatsNewPresenter> m_whatsNew;
    std::unique_ptr<PhoneRootModel> m_phoneRoot;
    std::unique_ptr<ShellModel> m_shell;
    std::unique_ptr<LayoutChooser> m_layoutChooser;
    std::unique_ptr<WindowPlacement> m_placement;
    std::unique_ptr<BootAnimation> m_boot;
    std::unique_ptr<WindowLook> m_windowLook;
    // What the command line asked for.
    const LaunchOptions m_options;
    QPointer<QQmlApplicationEngine> m_engine;
    // The files the window and its first screen are made of, compiling on the engine's thread since the
    // launch, in the order they are wanted; dropped once the first screen is drawn.
    std::vector<std::unique_ptr<QQmlComponent>> m_compiling;
    // The GL driver, loading since the launch; waited for before the window is made.
    std::unique_ptr<GraphicsDriverPreload> m_graphicsDriver;
    // The faces of the text that the first screen drew at the last launch, made ahead on the main and the
    // render thread; dropped once this launch's first screen is drawn.
    QStringList m_launchFonts;
    bool m_windowWanted = true;
    bool m_windowLoaded = false;
    bool m_windowDrawn = false;
    // The engine's picture provider, owned by the engine, which goes before the root.
    RemoteImageProvider *m_images = nullptr;
    // A feed refresh asked for before the first frame, and whether it was forced.
    std::optional<bool> m_feedsWaiting;
    QMetaObject::Connection m_indexAfterLoad;
    QUrl m_windowFile;
    QTimer m_idleQuit;
};

} // namespace orvane
