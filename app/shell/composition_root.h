#pragma once
// Builds the process-wide services once, in dependency order, and wires the signals that would otherwise
// point upwards. Everything it owns lives as long as the process.

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <memory>

class QQmlApplicationEngine;

namespace orvane {

class AlertServices;
struct AlertScreensInstall;
class AniListModels;
class APIClient;
class AppearanceScreenModel;
class AppIconStore;
class BootAnimation;
class DesktopAppearance;
class LayoutPreferences;
class MotionSettings;
class OrvanePaletteStore;
class PhoneRootModel;
class PlayerOptionsPreview;
class PlayerSettings;
class ShellModel;
class LayoutChooser;
class UserAppIcon;
class AnimeLibrary;
class CatalogModel;
class Connectivity;
class CreditStore;
class Keychain;
class LinkRouter;
class MprisService;
class NowPlaying;
class PlayerPresenter;
class ScreenSaverInhibitor;
class Reachability;
class SearchProvider;
class Settings;
class SingleInstance;
class SpotlightIndexer;
class TaskScope;
class Transfer;
class WebSignIn;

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

    // Started by the session bus for the desktop's search: no window until someone asks for one, and an
    // end after a quiet while if nobody does.
    static inline const QString searchProviderArgument = QStringLiteral("--search-provider");
    static constexpr int searchProviderIdleMs = 120000;
    // The launch benchmark's switch: report the first frame of the window, then end.
    static inline const QString exitAfterFirstFrameArgument = QStringLiteral("--exit-after-first-frame");
    // Opens the appearance settings alone in the window, for screenshots and flows, until a screen of the
    // app leads there.
    static inline const QString appearanceSettingsArgument = QStringLiteral("--appearance-settings");
    // Presents episode 1 of the catalogue's first title once the catalogue has loaded, for screenshots and
    // flows, until the title page leads to the player.
    static inline const QString playFirstTitleArgument = QStringLiteral("--play-first-title");
    // The same for the player's two settings screens.
    static inline const QString captionStudioArgument = QStringLiteral("--caption-studio");
    static inline const QString playbackExtrasArgument = QStringLiteral("--playback-extras");
    // The player's options sheet alone over the catalogue's first title; "--player-options-tab=N" picks
    // the tab it opens on.
    static inline const QString playerOptionsArgument = QStringLiteral("--player-options");
    static inline const QString playerOptionsTabArgument = QStringLiteral("--player-options-tab=");

    // Claims the single instance for `arguments` (the process's command line) and builds the app, or hands
    // the launch's links over to the running app.
    static Launch launch(const QStringList &arguments);

    ~CompositionRoot() override;

    Settings &settings() { return *m_settings; }
    APIClient &api() { return *m_api; }
    CatalogModel &catalog() { return *m_catalog; }
    AnimeLibrary &library() { return *m_library; }
    CreditStore &credits() { return *m_credits; }
    Connectivity &connectivity() { return *m_connectivity; }
    LinkRouter &links() { return *m_links; }
    WebSignIn &webSignIn() { return *m_webSignIn; }
    PlayerPresenter &player() { return *m_player; }
    NowPlaying &nowPlaying() { return *m_nowPlaying; }
    AniListModels &anilistModels() { return *m_anilistModels; }
    AlertServices &alerts() { return *m_alerts; }

    // Shows the window (unless started for the search alone) and starts the first catalogue load.
    void start(QQmlApplicationEngine &engine);

private:
    CompositionRoot(std::unique_ptr<SingleInstance> instance, const QStringList &arguments);
    // Loads the window when it is not there yet and brings it to the front.
    void bringForward();
    void showWindow();
    void windowDrawn();
    // The episode and subtitle checks, as on every activation of the window.
    void runAlertChecks();

    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<Transfer> m_serviceTransfer;
    std::unique_ptr<Transfer> m_mediaTransfer;
    std::unique_ptr<Keychain> m_keychain;
    std::unique_ptr<Reachability> m_reachability;
    std::unique_ptr<Connectivity> m_connectivity;
    std::unique_ptr<AnimeLibrary> m_library;
    std::unique_ptr<CreditStore> m_credits;
    std::unique_ptr<APIClient> m_api;
    std::unique_ptr<CatalogModel> m_catalog;
    // The alert stores, which outlive every screen and task that uses them.
    std::unique_ptr<AlertServices> m_alerts;
    std::unique_ptr<AlertScreensInstall> m_alertScreens;
    std::unique_ptr<MprisService> m_mpris;
    std::unique_ptr<ScreenSaverInhibitor> m_screenSaver;
    std::unique_ptr<NowPlaying> m_nowPlaying;
    std::unique_ptr<PlayerPresenter> m_player;
    std::unique_ptr<SingleInstance> m_instance;
    std::unique_ptr<LinkRouter> m_links;
    std::unique_ptr<WebSignIn> m_webSignIn;
    // The AniList screens' models, which outlive their screen while an operation of theirs runs.
    std::unique_ptr<AniListModels> m_anilistModels;
    std::unique_ptr<SpotlightIndexer> m_spotlight;
    std::unique_ptr<SearchProvider> m_searchProvider;
    std::unique_ptr<DesktopAppearance> m_desktop;
    std::unique_ptr<OrvanePaletteStore> m_palette;
    std::unique_ptr<MotionSettings> m_motion;
    std::unique_ptr<LayoutPreferences> m_layout;
    std::unique_ptr<UserAppIcon> m_userIcon;
    std::unique_ptr<AppIconStore> m_icons;
    std::unique_ptr<AppearanceScreenModel> m_appearanceScreen;
    std::unique_ptr<PlayerSettings> m_playerSettings;
    std::unique_ptr<PlayerOptionsPreview> m_optionsPreview;
    std::unique_ptr<TaskScope> m_tasks;
    std::unique_ptr<PhoneRootModel> m_phoneRoot;
    std::unique_ptr<ShellModel> m_shell;
    std::unique_ptr<LayoutChooser> m_layoutChooser;
    std::unique_ptr<BootAnimation> m_boot;
    QStringList m_launchLinks;
    QPointer<QQmlApplicationEngine> m_engine;
    bool m_windowWanted = true;
    bool m_windowLoaded = false;
    bool m_exitAfterFirstFrame = false;
    bool m_playFirstTitle = false;
    QMetaObject::Connection m_indexAfterLoad;
    QUrl m_windowFile;
    QTimer m_idleQuit;
};

} // namespace orvane
