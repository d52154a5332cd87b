/*
 * Turns a command line and the environment's hooks into one LaunchParse: the options of the
 * launch, or a text to print with the code to end with. The parser gets its whole set of switches
 * first, since both parsing and the help text draw on it, and only then reads the arguments. The
 * values are then copied into LaunchOptions, and the first that fails its check ends the function
 * through refused, so a caller gets either complete options or none. Nothing here prints or ends
 * the process itself.
 */
#include "launch_options.h"

#include "rows_report.h"

#include "app/alerts/background_launch.h"
#include "app/kit/boot_animation.h"
#include "platform/lifecycle.h"
#include "platform/single_instance.h"

#include <QCommandLineParser>
#include <QProcessEnvironment>

#include <algorithm>

namespace orvane {

namespace {

// The galleries "--gallery" shows, by name.
struct GalleryName
{
    const char *name;
    LaunchOptions::Gallery gallery;
};
// Names are compared exactly, case included, so "banners" finds nothing. Gallery::None has no row,
// because it stays the sign that no name matched. The help text of --gallery lists the same names
// by hand and has to follow a change here.
constexpr GalleryName galleries[] = {
    {"Decorations", LaunchOptions::Gallery::Decorations},
    {"AvatarArt", LaunchOptions::Gallery::AvatarArt},
    {"Banners", LaunchOptions::Gallery::Banners},
};

// Switches that only tell who started the app; each still keeps the boot animation off.
constexpr const char *markerSwitches[][2] = {
    {"flow-test", "Started by the flow tests."},
    {"screenshots", "Started by the screenshot script."},
};

// Answers a command line that cannot be used: no options, the reason, a blank line, the help, and
// exit code 1. The help is made from the switches the parser knows at that moment, so call this
// only after all of them have been added.
LaunchParse refused(const QCommandLineParser &parser, const QString &why)
{
    return {std::nullopt, why + QStringLiteral("\n\n") + parser.helpText(), 1};
}

} // namespace

// The checks run in a fixed order and the first to fail decides the message: the parser's own
// errors, the help, the episode, the screen, the gallery, then the tab. A line with both a wrong
// screen and a wrong tab is therefore told of the screen alone. The default environment is empty,
// so the variables read below then count as unset.
LaunchParse parseLaunchOptions(const QStringList &arguments, const QStringList &screens,
                               const QProcessEnvironment &environment)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Watches anime with Hungarian and English subtitles."));
    // The returned option stands for the short and long help switches. Qt registers --help-all
    // along with it, which has to be asked for by name after parsing.
    const QCommandLineOption help = parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("links"), QStringLiteral("Links of the app's scheme to open."),
                                 QStringLiteral("[links...]"));
    // The names come from the caller's list, the same one the value is checked against below, so
    // the help and the check cannot drift apart.
    const QCommandLineOption screen(QStringLiteral("screen"),
                                    QStringLiteral("Opens the screen of that name alone in the window: %1.")
                                        .arg(screens.join(QStringLiteral(", "))),
                                    QStringLiteral("NAME"));
    const QCommandLineOption gallery(
        QStringLiteral("gallery"),
        QStringLiteral("Shows a gallery that no screen shows alone in place of a screen: Decorations (every "
                       "decoration), AvatarArt (every avatar outline with every ring, and every pattern), Banners "
                       "(every banner preset)."),
        QStringLiteral("NAME"));
    const QCommandLineOption browseQuery(
        QStringLiteral("browse-query"),
        QStringLiteral("Types the text into the field of the browse screen opened alone (--screen=Search, "
                       "HungarianSubs, Seasonal or Movies)."),
        QStringLiteral("TEXT"));
    const QCommandLineOption playerOptionsTab(
        QStringLiteral("player-options-tab"),
        QStringLiteral("The tab the player's options sheet opens on (--screen=PlayerOptions)."), QStringLiteral("N"));
    const QCommandLineOption queueFirstTitle(
        QStringLiteral("queue-first-title"),
        QStringLiteral("Queues the first three episodes of the catalogue's first title for download once the "
                       "catalogue has loaded (--screen=Downloads)."));
    const QCommandLineOption levelUp(
        QStringLiteral("level-up"),
        QStringLiteral("Announces the level reached over the statistics cards (--screen=StatsCards)."));
    const QCommandLineOption searchProvider(
        QStringLiteral("search-provider"),
        QStringLiteral("Serves the desktop's search without a window until someone asks for one."));
    // Registered so that parsing accepts it and the help lists it. LaunchOptions has no field for
    // it, so the result does not tell that it was given.
    const QCommandLineOption backgroundCheck(
        QStringLiteral("background-check"),
        QStringLiteral("Runs the check for new episodes and subtitles without a window, then ends."));
    const QCommandLineOption playEpisode(QStringLiteral("play-episode"),
                                         QStringLiteral("Plays that episode of that title, as a notification asks."),
                                         QStringLiteral("ID/EPISODE"));
    const QCommandLineOption exitAfterFirstFrame(QStringLiteral("exit-after-first-frame"),
                                                 QStringLiteral("Reports the window's first frame, then ends."));
    const QCommandLineOption playFirstTitle(
        QStringLiteral("play-first-title"),
        QStringLiteral("Plays episode 1 of the catalogue's first title once the catalogue has loaded."));
    const QCommandLineOption partyLobby(
        QStringLiteral("party-lobby"),
        QStringLiteral("Raises the watch party's lobby once the first title plays (--play-first-title)."));
    const QCommandLineOption partyRoom(
        QStringLiteral("party-room"),
        QStringLiteral("Joins the watch party of that code once the first title plays (--play-first-title) and "
                       "shows its room."),
        QStringLiteral("CODE"));
    const QCommandLineOption openFirstTitle(
        QStringLiteral("open-first-title"),
        QStringLiteral("Opens the page of the catalogue's first title once the catalogue has loaded."));
    const QCommandLineOption profileTab(QStringLiteral("profile-tab"), QStringLiteral("Selects the Profile section."));
    const QCommandLineOption widePhone(QStringLiteral("wide-phone-qa"),
                                       QStringLiteral("Shows the wide-phone root whatever the window's width."));
    const QCommandLineOption cardGallery(QStringLiteral("card-gallery"),
                                         QStringLiteral("Shows the gallery of the shared cards in place of a root."));
    const QCommandLineOption kitGallery(QStringLiteral("kit-gallery"),
                                        QStringLiteral("Shows the gallery of the navigation kit in place of a root."));
    const QCommandLineOption kitGalleryShow(
        QStringLiteral("kit-gallery-show"),
        QStringLiteral("Opens one layer of the kit's gallery at once: confirmation, sheet, cover, menu, share, "
                       "detail, overlays."),
        QStringLiteral("LAYER"));
    const QCommandLineOption chatWith(QStringLiteral("chat-with"),
                                      QStringLiteral("The person whose conversation --screen=Chat shows."),
                                      QStringLiteral("USERNAME"));
    const QCommandLineOption profileOf(QStringLiteral("profile-of"),
                                       QStringLiteral("The user whose public profile --screen=PublicProfile shows."),
                                       QStringLiteral("ID"));
    const QCommandLineOption benchPlayer(QStringLiteral("bench-player"),
                                         QStringLiteral("Runs the player benchmark: first-frame, cpu or cycles=N."),
                                         QStringLiteral("MODE"));
    const QCommandLineOption fileChooserPortal(
        QStringLiteral("file-chooser-portal"),
        QStringLiteral("Asks the file chooser portal of that bus name in place of the desktop's."),
        QStringLiteral("NAME"));
    // A switch left out of this list is unknown to the parser, which then fails on it although its
    // option object exists above. A new switch needs its declaration, its place here and a line
    // below that reads its value.
    parser.addOptions({screen,         gallery,        browseQuery,     playerOptionsTab,  queueFirstTitle,
                       levelUp,        searchProvider, backgroundCheck, playEpisode,       exitAfterFirstFrame,
                       playFirstTitle, openFirstTitle, profileTab,      widePhone,         cardGallery,
                       kitGallery,     kitGalleryShow, benchPlayer,     fileChooserPortal, chatWith,
                       profileOf,      partyLobby,     partyRoom});
    // Registering them keeps parsing from failing on them; nothing below asks the parser whether
    // they were given.
    for (const auto &marker : markerSwitches)
        parser.addOption({QString::fromLatin1(marker[0]), QString::fromLatin1(marker[1])});

    // Unlike process(), parse() neither prints nor ends the program, so errors and help are both
    // handled by hand. Errors come first: "--help --nonsense" is refused with 1 instead of being
    // answered with 0.
    if (!parser.parse(arguments))
        return refused(parser, parser.errorText());
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all")))
        return {std::nullopt, parser.helpText(), 0};

    LaunchOptions options;
    // The parser leaves the program's name out of the positional arguments. It is put back in
    // front so that linkArguments receives a list shaped like a full command line, with the
    // program first.
    options.links = SingleInstance::linkArguments(QStringList{arguments.value(0)} + parser.positionalArguments());
    if (parser.isSet(playEpisode)) {
        // The parser has split the value from its switch, while episodeToPlayOf reads whole
        // arguments, so the argument is put together again: the value "12/3" is passed as
        // playEpisodeArgument followed by "12/3". A value it cannot read gives no episode, and the
        // launch is refused.
        options.playEpisode = episodeToPlayOf({playEpisodeArgument + parser.value(playEpisode)});
        if (!options.playEpisode)
            return refused(parser, QStringLiteral("No episode is named \"%1\".").arg(parser.value(playEpisode)));
    }
    options.searchProvider = parser.isSet(searchProvider);
    options.exitAfterFirstFrame = parser.isSet(exitAfterFirstFrame);
    options.playFirstTitle = parser.isSet(playFirstTitle);
    options.openFirstTitle = parser.isSet(openFirstTitle);
    // A switch that matters only beside another is stored without looking for the other:
    // --party-lobby without --play-first-title is not refused. Only --screen and --gallery are
    // checked against each other.
    options.partyLobby = parser.isSet(partyLobby);
    // For a switch that was not given, value() returns an empty string, which the text fields use
    // for none. Given twice, the last value counts. The text is stored as typed, with no check of
    // the code here.
    options.partyRoom = parser.value(partyRoom);
    options.profileTab = parser.isSet(profileTab);
    options.widePhone = parser.isSet(widePhone);
    options.cardGallery = parser.isSet(cardGallery);
    options.kitGallery = parser.isSet(kitGallery);
    options.kitGalleryLayer = parser.value(kitGalleryShow);
    options.benchPlayer = parser.value(benchPlayer);
    options.chatWith = parser.value(chatWith);
    // Text that is not a number converts to 0, the same value as without the switch, and does not
    // refuse the launch.
    options.profileOf = parser.value(profileOf).toLongLong();
    options.fileChooserPortal = parser.value(fileChooserPortal);
    // This and the next line work from the raw arguments, not from what the parser made of them.
    options.bootAnimation = bootAnimationEnabled(arguments, environment);
    options.greets = !launchedWithSwitch(arguments);
    options.installPrefix = environment.value(QStringLiteral("ORVANE_INSTALL_PREFIX"));
    options.reportLaunch = environment.contains(QString::fromLatin1(reportLaunchVariable));
    // Either variable alone asks for the report; the other then reads as an empty string. The rest
    // value never goes below 0: "2000" gives 2000, while "-5", "abc" and an unset variable all
    // give 0.
    if (environment.contains(QString::fromLatin1(reportRowsVariable))
        || environment.contains(QString::fromLatin1(reportRestVariable)))
        options.reportRows
            = RowsReport{environment.value(QString::fromLatin1(reportRowsVariable)),
                         std::max(0, environment.value(QString::fromLatin1(reportRestVariable)).toInt())};
    // Presence alone counts, not the value: ORVANE_TEST_RUNNER=0 still turns this on.
    options.underTestRunner = environment.contains(QStringLiteral("ORVANE_TEST_RUNNER"));

    if (parser.isSet(screen)) {
        options.screen = parser.value(screen);
        // The match is exact, so "settings" is refused where the list has "Settings". An empty
        // "--screen=" is refused too unless the list holds an empty name, which lets the gallery's
        // check below take an empty screen to mean that none was asked for.
        if (!screens.contains(options.screen))
            return refused(parser, QStringLiteral("No screen is named \"%1\".").arg(options.screen));
    }
    if (parser.isSet(gallery)) {
        const QString name = parser.value(gallery);
        for (const GalleryName &known : galleries) {
            if (name == QLatin1String(known.name))
                options.gallery = known.gallery;
        }
        // The field starts as None and only a matching row changes it, so None after the loop
        // means an unknown name. A row that mapped to None would be refused here as well.
        if (options.gallery == LaunchOptions::Gallery::None)
            return refused(parser, QStringLiteral("No gallery is named \"%1\".").arg(name));
        // One of them fills the window; asked for both, the launch cannot say which.
        if (!options.screen.isEmpty())
            return refused(parser, QStringLiteral("Only one of --screen and --gallery can fill the window."));
    }
    options.browseQuery = parser.value(browseQuery);
    options.queueFirstTitle = parser.isSet(queueFirstTitle);
    options.announceLevel = parser.isSet(levelUp);
    if (parser.isSet(playerOptionsTab)) {
        bool read = false;
        options.playerOptionsTab = parser.value(playerOptionsTab).toInt(&read);
        // The flag tells a real 0 from text that is no number, since toInt returns 0 for both. "0"
        // and "2" pass, "two" fails on the flag and "-1" on its sign. There is no upper limit
        // here, as the number of tabs is not known to this code.
        if (!read || options.playerOptionsTab < 0)
            return refused(parser, QStringLiteral("No tab is numbered \"%1\".").arg(parser.value(playerOptionsTab)));
    }
    return {std::move(options), {}, 0};
}

} // namespace orvane
