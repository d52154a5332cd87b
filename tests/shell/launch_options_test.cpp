// Reading the command line into the launch's options: values, refusals and the help.

#include "app/shell/destinations.h"
#include "app/shell/launch_options.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Parses as a launch from the shell would: the program's own name goes in front, because the
// parser takes the whole argument list, and the names --screen may take are the app's real ones.
// The list comes in by value, so the caller's stays as it was.
LaunchParse parse(QStringList arguments)
{
    arguments.prepend(QStringLiteral("orvane"));
    return parseLaunchOptions(arguments, namedScreenNames());
}

} // namespace

// Three launches are read: one with hardly any arguments, which pins the defaults, one with many
// switches at once, which shows that they don't disturb each other, and one with a gallery.
TEST(LaunchOptions, ReadsValuesLinksAndSwitches)
{
    const LaunchParse plain = parse({QStringLiteral("orvane://anime/21"), QStringLiteral("not a link")});
    ASSERT_TRUE(plain.options);
    EXPECT_EQ(plain.options->links, QStringList{QStringLiteral("orvane://anime/21")});
    EXPECT_TRUE(plain.options->screen.isEmpty());
    EXPECT_EQ(plain.options->gallery, LaunchOptions::Gallery::None);
    EXPECT_FALSE(plain.options->queueFirstTitle);
    EXPECT_FALSE(plain.options->announceLevel);
    EXPECT_FALSE(plain.options->partyLobby);
    EXPECT_TRUE(plain.options->partyRoom.isEmpty());
    // The splash is the one switch here that is on by default; the others start off or empty.
    EXPECT_TRUE(plain.options->bootAnimation);

    const LaunchParse full = parse({QStringLiteral("--screen=PlayerOptions"), QStringLiteral("--player-options-tab=2"),
                                    QStringLiteral("--queue-first-title"), QStringLiteral("--level-up"),
                                    QStringLiteral("--play-episode=21/8"), QStringLiteral("--browse-query=Frieren"),
                                    QStringLiteral("--kit-gallery"), QStringLiteral("--kit-gallery-show=sheet"),
                                    QStringLiteral("--bench-player=cpu"), QStringLiteral("--wide-phone-qa"),
                                    QStringLiteral("--search-provider"), QStringLiteral("--party-lobby"),
                                    QStringLiteral("--party-room=AB12CD")});
    // Stops here with the parser's own message if the line was refused, since everything below
    // reads through options.
    ASSERT_TRUE(full.options) << full.message.toStdString();
    const LaunchOptions &options = *full.options;
    // The screen takes the window, in the states asked for.
    EXPECT_EQ(options.screen, QStringLiteral("PlayerOptions"));
    // --kit-gallery was given as well, but it sets a switch of its own, kitGallery, and leaves
    // this choice between the named galleries at None.
    EXPECT_EQ(options.gallery, LaunchOptions::Gallery::None);
    EXPECT_EQ(options.playerOptionsTab, 2);
    EXPECT_TRUE(options.queueFirstTitle);
    EXPECT_TRUE(options.announceLevel);
    // The value is split at its slash: "21/8" becomes anime 21, episode 8. An optional holds the
    // pair, so it has to be there before its parts are read.
    ASSERT_TRUE(options.playEpisode);
    EXPECT_EQ(options.playEpisode->animeID, 21);
    EXPECT_EQ(options.playEpisode->episode, 8);
    EXPECT_EQ(options.browseQuery, QStringLiteral("Frieren"));
    EXPECT_TRUE(options.kitGallery);
    EXPECT_EQ(options.kitGalleryLayer, QStringLiteral("sheet"));
    EXPECT_EQ(options.benchPlayer, QStringLiteral("cpu"));
    EXPECT_TRUE(options.widePhone);
    EXPECT_TRUE(options.searchProvider);
    EXPECT_TRUE(options.partyLobby);
    EXPECT_EQ(options.partyRoom, QStringLiteral("AB12CD"));
    EXPECT_FALSE(options.cardGallery);
    // True for the plain launch above, so among these arguments is at least one that turns the
    // splash off.
    EXPECT_FALSE(options.bootAnimation);

    EXPECT_FALSE(options.reportLaunch);
    EXPECT_FALSE(options.underTestRunner);
    EXPECT_EQ(parse({QStringLiteral("--file-chooser-portal=org.example.Chooser")}).options->fileChooserPortal,
              QStringLiteral("org.example.Chooser"));

    // A gallery in place of a screen, its name given as a separate argument.
    const LaunchParse gallery = parse({QStringLiteral("--gallery"), QStringLiteral("AvatarArt")});
    ASSERT_TRUE(gallery.options) << gallery.message.toStdString();
    EXPECT_EQ(gallery.options->gallery, LaunchOptions::Gallery::AvatarArt);
    EXPECT_TRUE(gallery.options->screen.isEmpty());
}

// The hooks that runners and the launch benchmark set in the environment are read with the command line,
// and a launch under the benchmark keeps the splash that the viewer's launch shows.
TEST(LaunchOptions, ReadsTheEnvironmentsHooks)
{
    // Each row sets one variable and gives the three switches expected from it. HOME is the
    // control: an ordinary variable changes nothing. The XCTest variable turns off the splash but
    // does not set underTestRunner, while ORVANE_TEST_RUNNER does the reverse.
    const struct
    {
        const char *variable;
        bool reportLaunch;
        bool underTestRunner;
        bool bootAnimation;
    } cases[] = {
        {"HOME", false, false, true},
        {"ORVANE_REPORT_LAUNCH", true, false, true},
        {"ORVANE_TEST_RUNNER", false, true, true},
        {"XCTestConfigurationFilePath", false, false, false},
    };
    for (const auto &c : cases) {
        // Starts empty instead of copying the process's own environment, so a variable set for the
        // test run itself can't leak into a case.
        QProcessEnvironment environment;
        environment.insert(QString::fromLatin1(c.variable), QStringLiteral("1"));
        const LaunchParse read = parseLaunchOptions({QStringLiteral("orvane")}, namedScreenNames(), environment);
        ASSERT_TRUE(read.options) << c.variable;
        EXPECT_EQ(read.options->reportLaunch, c.reportLaunch) << c.variable;
        EXPECT_EQ(read.options->underTestRunner, c.underTestRunner) << c.variable;
        EXPECT_EQ(read.options->bootAnimation, c.bootAnimation) << c.variable;
    }
}

// Either of the list benchmarks' variables asks for the report of a screen's first rows: the view it names
// (none for any list) and the seconds of rest to watch after them (none for an end at once).
TEST(LaunchOptions, ReadsTheRowsReportFromEitherOfItsVariables)
{
    // A view of nullopt means that no report is asked for at all, while an empty QString means a
    // report for any list. ORVANE_REPORT_REST alone is enough to ask for one, and its negative
    // value, -3, is read as 0 seconds and not refused.
    const struct
    {
        QList<std::pair<const char *, const char *>> variables;
        std::optional<QString> view;
        int restSeconds;
    } cases[] = {
        {{}, std::nullopt, 0},
        {{{"ORVANE_REPORT_ROWS", "comments.list"}}, QStringLiteral("comments.list"), 0},
        {{{"ORVANE_REPORT_ROWS", ""}}, QString(), 0},
        {{{"ORVANE_REPORT_REST", "10"}}, QString(), 10},
        {{{"ORVANE_REPORT_REST", "-3"}}, QString(), 0},
        {{{"ORVANE_REPORT_ROWS", "chat.thread"}, {"ORVANE_REPORT_REST", "5"}}, QStringLiteral("chat.thread"), 5},
    };
    for (const auto &c : cases) {
        QProcessEnvironment environment;
        // The first case has no variables, so it parses an empty environment and must come back
        // without a report.
        for (const auto &[name, value] : c.variables)
            environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
        const LaunchParse read = parseLaunchOptions({QStringLiteral("orvane")}, namedScreenNames(), environment);
        ASSERT_TRUE(read.options);
        // Has to match before the block below reads through reportRows. The number of variables is
        // printed to help tell which row failed.
        ASSERT_EQ(read.options->reportRows.has_value(), c.view.has_value()) << c.variables.size();
        // Without a report there is nowhere to read the seconds from, so the 0 in the first row is
        // not compared.
        if (c.view) {
            EXPECT_EQ(read.options->reportRows->view, *c.view);
            EXPECT_EQ(read.options->reportRows->restSeconds, c.restSeconds);
        }
    }
}

// A refused launch has no options, a message and an exit code of 1. The rows cover an unknown
// switch, unknown names, a missing value, numbers that are malformed or out of range, and two
// switches that exclude each other.
TEST(LaunchOptions, RefusesWhatItCannotReadWithTheReasonAndTheHelp)
{
    const struct
    {
        QStringList arguments;
        // A piece of the message and not all of it, so that its wording may change as long as it
        // still names what was wrong.
        const char *reason;
    } cases[] = {
        {{QStringLiteral("--appearance-settings")}, "appearance-settings"},
        {{QStringLiteral("--screen=Nowhere")}, "Nowhere"},
        {{QStringLiteral("--screen=settings")}, "settings"},
        {{QStringLiteral("--screen")}, "screen"},
        {{QStringLiteral("--gallery=Sideways")}, "Sideways"},
        {{QStringLiteral("--gallery=banners")}, "banners"},
        {{QStringLiteral("--player-options-tab=first")}, "first"},
        {{QStringLiteral("--player-options-tab=-1")}, "-1"},
        {{QStringLiteral("--play-episode=21")}, "21"},
        {{QStringLiteral("--play-episode=0/8")}, "0/8"},
        {{QStringLiteral("--screen=SignIn"), QStringLiteral("--gallery=Banners")}, "--screen and --gallery"},
    };
    // Gallery names are matched with their case: "banners" is refused here, though "Banners" is
    // one of the names that the help lists. An episode needs both of its parts and an anime above
    // zero, so "21" and "0/8" both fail.
    for (const auto &c : cases) {
        const LaunchParse refused = parse(c.arguments);
        // The arguments as they would be typed, printed with each failed check to show which row
        // it was.
        const std::string line = c.arguments.join(u' ').toStdString();
        EXPECT_FALSE(refused.options) << line;
        EXPECT_EQ(refused.exitCode, 1) << line;
        EXPECT_TRUE(refused.message.contains(QLatin1String(c.reason))) << line << ": " << refused.message.toStdString();
        EXPECT_TRUE(refused.message.contains(QLatin1String("--help"))) << line;
    }
}

// Asking for help also ends the parse without options, as a refusal does. Only the exit code, 0
// and not 1, tells the caller that nothing went wrong.
TEST(LaunchOptions, HelpListsEveryScreenAndSwitchAndEndsTheLaunchWell)
{
    const LaunchParse help = parse({QStringLiteral("--help")});
    EXPECT_FALSE(help.options);
    EXPECT_EQ(help.exitCode, 0);
    // Walks the same list that the parser was given, so a screen added later is checked here
    // without a change to this test.
    for (const QString &name : namedScreenNames())
        EXPECT_TRUE(help.message.contains(name)) << name.toStdString();
    // The placeholder in angle brackets is part of the text looked for, so a switch that takes a
    // value must show in the help that it does.
    for (const char *option : {"--screen <NAME>", "--gallery <NAME>", "Decorations", "AvatarArt", "Banners",
                               "--browse-query <TEXT>", "--player-options-tab <N>", "--queue-first-title", "--level-up",
                               "--exit-after-first-frame", "--bench-player <MODE>", "--kit-gallery-show <LAYER>"})
        EXPECT_TRUE(help.message.contains(QLatin1String(option))) << option;
}
