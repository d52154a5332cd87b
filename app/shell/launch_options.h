#pragma once
// What the command line asks of a launch, read once by `parseLaunchOptions` and documented by "--help",
// with the few hooks that test runners and the launch benchmark set in the environment. Everything past
// the links is for screenshots, flows and benchmarks: a screen opened alone by its navigator name, a
// preview of sheets and overlays that no screen shows alone, and the benchmark hooks.

#include "app/alerts/alert_center.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

namespace orvane {

struct LaunchOptions
{
    // A window that shows something other than a screen of the navigator alone.
    enum class Preview {
        None,
        PlayerOptions,   // the player's options sheet over the catalogue's first title
        DownloadOptions, // the downloads library with the options sheet over the first title
        Downloads,       // the downloads library with the first title's first three episodes queued
        DecorationSheet, // every decoration on one sheet
        DesignerSheet,   // every avatar outline, ring and pattern on one sheet
        StatsCards,      // the statistics cards
        LevelUp,         // the statistics cards under the level-up overlay
        Banners,         // every banner preset
        AlertShelves,    // the home screen's alert shelves
        DetailExtras,    // the blocks under the first title
        SignIn,          // the sign-in screen
        Browse,          // a browse screen in `browseMode`
    };

    // The links to open (positional arguments with a scheme).
    QStringList links;
    // The episode a notification's "Play episode" handed over.
    std::optional<AlertCenter::EpisodeToPlay> playEpisode;
    // Started by the session bus for the desktop's search: no window until someone asks for one.
    bool searchProvider = false;
    // The launch benchmark: report the window's first frame, then end.
    bool exitAfterFirstFrame = false;
    // The navigator's name of the screen shown alone in the window ("Settings"), or empty. A screen fills
    // the window before a preview; the preview's own model is still made (the player's options sheet's
    // playback, which a flow shows beside the caption studio).
    QString screen;
    Preview preview = Preview::None;
    // The tab the player's options sheet opens on.
    int playerOptionsTab = 0;
    // For the browse preview: the mode's name ("Search", "HU Subs", "Seasonal", "Movies") and the text
    // typed into its field.
    QString browseMode;
    QString browseQuery;
    // Present episode 1 of the catalogue's first title, or open its page, once the catalogue has loaded.
    bool playFirstTitle = false;
    bool openFirstTitle = false;
    // The Profile section selected first.
    bool profileTab = false;
    // The wide-phone root whatever the window's width.
    bool widePhone = false;
    // The gallery of the shared cards, or of the navigation kit (with one of its layers open), in place of
    // a root.
    bool cardGallery = false;
    bool kitGallery = false;
    QString kitGalleryLayer;
    // The player benchmark's run: "first-frame", "cpu" or "cycles=N"; empty for none.
    QString benchPlayer;
    // The bus name of the file chooser portal to ask in place of the desktop's, for the flows' own; empty
    // for the desktop's.
    QString fileChooserPortal;
    // Whether the boot animation shows: not for a launch with a switch, nor under a test runner.
    bool bootAnimation = true;
    // Under the launch benchmark (its environment variable, so that the launch has no switch and shows the
    // splash as the viewer's does): report the first frame and the frame that draws home, then end.
    bool reportLaunch = false;
    // Started by a test runner (ORVANE_TEST_RUNNER): alerts ask for no permission and schedule nothing.
    bool underTestRunner = false;
};

// The outcome of reading a command line: the options, or the text to print and the code to end with
// ("--help" ends with 0 and the help; a wrong switch with 1 and what was wrong, then the help).
struct LaunchParse
{
    std::optional<LaunchOptions> options;
    QString message;
    int exitCode = 0;
};

// Reads `arguments` (the program first, as QCoreApplication gives them) and the hooks of `environment`, the
// process's for a launch. `screens` are the names "--screen" accepts.
LaunchParse parseLaunchOptions(const QStringList &arguments, const QStringList &screens,
                               const QProcessEnvironment &environment = {});

} // namespace orvane
