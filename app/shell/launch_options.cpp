#include "launch_options.h"

#include "app/alerts/background_launch.h"
#include "app/browse/browse_rules.h"
#include "app/kit/boot_animation.h"
#include "platform/lifecycle.h"
#include "platform/single_instance.h"

#include <QCommandLineParser>
#include <QProcessEnvironment>

namespace orvane {

namespace {

// The previews, each under a switch of its own.
struct PreviewSwitch
{
    const char *name;
    LaunchOptions::Preview preview;
    const char *description;
};
constexpr PreviewSwitch previewSwitches[] = {
    {"player-options", LaunchOptions::Preview::PlayerOptions,
     "Shows the player's options sheet over the catalogue's first title."},
    {"download-options", LaunchOptions::Preview::DownloadOptions,
     "Shows the downloads library with the options sheet over the catalogue's first title."},
    {"downloads", LaunchOptions::Preview::Downloads,
     "Shows the downloads library with the first title's first three episodes queued."},
    {"decoration-sheet", LaunchOptions::Preview::DecorationSheet, "Shows every decoration on one sheet."},
    {"designer-sheet", LaunchOptions::Preview::DesignerSheet,
     "Shows every avatar outline with every ring, and every pattern, on one sheet."},
    {"stats-cards", LaunchOptions::Preview::StatsCards, "Shows the statistics cards."},
    {"level-up", LaunchOptions::Preview::LevelUp, "Shows the statistics cards under the level-up overlay."},
    {"banners", LaunchOptions::Preview::Banners, "Shows every banner preset."},
    {"alert-shelves", LaunchOptions::Preview::AlertShelves, "Shows the home screen's alert shelves."},
    {"detail-extras", LaunchOptions::Preview::DetailExtras, "Shows the blocks under the catalogue's first title."},
    {"sign-in", LaunchOptions::Preview::SignIn, "Shows the sign-in screen."},
};

// Switches that only tell who started the app; each still keeps the boot animation off.
constexpr const char *markerSwitches[][2] = {
    {"flow-test", "Started by the flow tests."},
    {"screenshots", "Started by the screenshot script."},
};

LaunchParse refused(const QCommandLineParser &parser, const QString &why)
{
    return {std::nullopt, why + QStringLiteral("\n\n") + parser.helpText(), 1};
}

} // namespace

LaunchParse parseLaunchOptions(const QStringList &arguments, const QStringList &screens,
                               const QProcessEnvironment &environment)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Watches anime with Hungarian and English subtitles."));
    const QCommandLineOption help = parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("links"), QStringLiteral("Links of the app's scheme to open."),
                                 QStringLiteral("[links...]"));
    const QCommandLineOption screen(QStringLiteral("screen"),
                                    QStringLiteral("Opens the screen of that name alone in the window: %1.")
                                        .arg(screens.join(QStringLiteral(", "))),
                                    QStringLiteral("NAME"));
    const QCommandLineOption browse(QStringLiteral("browse"),
                                    QStringLiteral("Shows a browse screen in that mode: Search, HU Subs, Seasonal, "
                                                   "Movies."),
                                    QStringLiteral("MODE"));
    const QCommandLineOption browseQuery(QStringLiteral("browse-query"),
                                         QStringLiteral("Types the text into the browse screen's field."),
                                         QStringLiteral("TEXT"));
    const QCommandLineOption playerOptionsTab(QStringLiteral("player-options-tab"),
                                              QStringLiteral("The tab the player's options sheet opens on."),
                                              QStringLiteral("N"));
    const QCommandLineOption searchProvider(
        QStringLiteral("search-provider"),
        QStringLiteral("Serves the desktop's search without a window until someone asks for one."));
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
    const QCommandLineOption benchPlayer(QStringLiteral("bench-player"),
                                         QStringLiteral("Runs the player benchmark: first-frame, cpu or cycles=N."),
                                         QStringLiteral("MODE"));
    const QCommandLineOption fileChooserPortal(
        QStringLiteral("file-chooser-portal"),
        QStringLiteral("Asks the file chooser portal of that bus name in place of the desktop's."),
        QStringLiteral("NAME"));
    parser.addOptions({screen, browse, browseQuery, playerOptionsTab, searchProvider, backgroundCheck, playEpisode,
                       exitAfterFirstFrame, playFirstTitle, openFirstTitle, profileTab, widePhone, cardGallery,
                       kitGallery, kitGalleryShow, benchPlayer, fileChooserPortal});
    for (const PreviewSwitch &preview : previewSwitches)
        parser.addOption({QString::fromLatin1(preview.name), QString::fromLatin1(preview.description)});
    for (const auto &marker : markerSwitches)
        parser.addOption({QString::fromLatin1(marker[0]), QString::fromLatin1(marker[1])});

    if (!parser.parse(arguments))
        return refused(parser, parser.errorText());
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all")))
        return {std::nullopt, parser.helpText(), 0};

    LaunchOptions options;
    options.links = SingleInstance::linkArguments(QStringList{arguments.value(0)} + parser.positionalArguments());
    if (parser.isSet(playEpisode)) {
        options.playEpisode = episodeToPlayOf({playEpisodeArgument + parser.value(playEpisode)});
        if (!options.playEpisode)
            return refused(parser, QStringLiteral("No episode is named \"%1\".").arg(parser.value(playEpisode)));
    }
    options.searchProvider = parser.isSet(searchProvider);
    options.exitAfterFirstFrame = parser.isSet(exitAfterFirstFrame);
    options.playFirstTitle = parser.isSet(playFirstTitle);
    options.openFirstTitle = parser.isSet(openFirstTitle);
    options.profileTab = parser.isSet(profileTab);
    options.widePhone = parser.isSet(widePhone);
    options.cardGallery = parser.isSet(cardGallery);
    options.kitGallery = parser.isSet(kitGallery);
    options.kitGalleryLayer = parser.value(kitGalleryShow);
    options.benchPlayer = parser.value(benchPlayer);
    options.fileChooserPortal = parser.value(fileChooserPortal);
    options.bootAnimation = bootAnimationEnabled(arguments, environment);
    options.reportLaunch = environment.contains(QString::fromLatin1(reportLaunchVariable));
    options.underTestRunner = environment.contains(QStringLiteral("ORVANE_TEST_RUNNER"));

    if (parser.isSet(screen)) {
        options.screen = parser.value(screen);
        if (!screens.contains(options.screen))
            return refused(parser, QStringLiteral("No screen is named \"%1\".").arg(options.screen));
    }
    // One preview fills the window; asked for two, the launch cannot say which.
    QStringList shown;
    for (const PreviewSwitch &preview : previewSwitches) {
        if (parser.isSet(QString::fromLatin1(preview.name))) {
            options.preview = preview.preview;
            shown << QStringLiteral("--") + QString::fromLatin1(preview.name);
        }
    }
    if (parser.isSet(browse)) {
        options.browseMode = parser.value(browse);
        if (!browseModeNamed(options.browseMode))
            return refused(parser, QStringLiteral("No browse mode is named \"%1\".").arg(options.browseMode));
        options.preview = LaunchOptions::Preview::Browse;
        shown << QStringLiteral("--browse");
    }
    if (shown.size() > 1)
        return refused(parser, QStringLiteral("Only one of %1 can fill the window.").arg(shown.join(u", ")));
    options.browseQuery = parser.value(browseQuery);
    if (parser.isSet(playerOptionsTab)) {
        bool read = false;
        options.playerOptionsTab = parser.value(playerOptionsTab).toInt(&read);
        if (!read || options.playerOptionsTab < 0)
            return refused(parser, QStringLiteral("No tab is numbered \"%1\".").arg(parser.value(playerOptionsTab)));
    }
    return {std::move(options), {}, 0};
}

} // namespace orvane
