#pragma once
// What the command line asks of a launch, read once by `parseLaunchOptions` and documented by "--help",
// with the few hooks that test runners and the launch benchmark set in the environment. Everything past
// the links is for screenshots, flows and benchmarks: a screen opened alone by its navigator name and the
// states it starts in, a gallery of drawings that no screen shows alone, and the benchmark hooks.

#include "app/alerts/alert_center.h"
#include "rows_report.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

namespace orvane {

struct LaunchOptions
{
    // A sheet of every drawing of one kind, which no screen shows alone: the window shows it in place of a
    // screen.
    enum class Gallery {
        None,
        Decorations, // every decoration
        AvatarArt,   // every avatar outline with every ring, and every pattern
        Banners,     // every banner preset, with two profile cards
    };

    // The links to open (positional arguments with a scheme).
    QStringList links;
    // The episode a notification's "Play episode" handed over.
    std::optional<AlertCenter::EpisodeToPlay> playEpisode;
    // Started by the session bus for the desktop's search: no window until someone asks for one.
    bool searchProvider = false;
    // The launch benchmark: report the window's first frame, then end.
    bool exitAfterFirstFrame = false;
    // The navigator's name of the screen shown alone in the window ("Settings"), or empty; or the gallery
    // shown in its place. The two cannot be asked for together.
    QString screen;
    Gallery gallery = Gallery::None;
    // The person whose conversation the "Chat" screen shows alone.
    QString chatWith;
    // The user whose public profile the "PublicProfile" screen shows alone.
    qint64 profileOf = 0;
    // The states a screen opened alone starts in: the tab the player's options sheet opens on, the text
    // typed into the first browse screen's field, the first title's first three episodes queued for the
    // downloads, and the level reached announced over the statistics cards.
    int playerOptionsTab = 0;
    // The watch party's sheet raised once the first title plays: its lobby, or the room of that code.
    bool partyLobby = false;
    QString partyRoom;
    QString browseQuery;
    bool queueFirstTitle = false;
    bool announceLevel = false;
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
    // Whether What's New may greet the launch: not one with a switch.
    bool greets = true;
    // The folder the app is installed in, whose bin/ and share/ the widget help looks in
    // (ORVANE_INSTALL_PREFIX, for tests); empty for the parent of the program's own folder.
    QString installPrefix;
    // Under the launch benchmark (its environment variable, so that the launch has no switch and shows the
    // splash as the viewer's does): report the first frame and the frame that draws home, then end.
    bool reportLaunch = false;
    // Under a list benchmark (either of its variables): report the frame that draws the first rows of the
    // screen's list, then what the window does at rest, then end.
    std::optional<RowsReport> reportRows;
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
