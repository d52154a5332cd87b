/*
 * Runs the background check without a window, or hands it to an app that already holds the bus
 * name. After claiming the name itself, the process builds the stores, starts a BackgroundRun from
 * the event loop and stays for clicks on the notifications shown. A click that asks for a title or
 * an episode, or another launch, ends the loop and starts the app with matching arguments. The
 * teardown order matters: the run, the stores and the bus name must be gone before the app starts.
 */
#include "background_launch.h"

#include "alert_records.h"
#include "alert_services.h"
#include "background_run.h"

#include "platform/app_info.h"
#include "platform/clock.h"
#include "platform/directories.h"
#include "platform/language.h"
#include "platform/lifecycle.h"
#include "platform/settings.h"
#include "platform/single_instance.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QLoggingCategory>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>

#include <cstring>

namespace orvane {

namespace {

Q_LOGGING_CATEGORY(lcBackground, "orvane.background")

// The whole run, network included, must end within this; the desktop's timer allows it more.
constexpr std::chrono::seconds runBudget{150};
// How long the run stays for a click on what it showed, when nothing is left to do.
constexpr int lingerMs = 4 * 60 * 1000;

// Only the presence of the variable counts; set to an empty value it still answers true.
bool underTestRunner()
{
    return QProcessEnvironment::systemEnvironment().contains(QStringLiteral("ORVANE_TEST_RUNNER"));
}

// Asks the running app to run the check itself. True when it answered.
bool askRunningApp(QDBusConnection bus)
{
    const QString id = appIdentifier();
    QDBusMessage call = QDBusMessage::createMethodCall(id, SingleInstance::objectPath(id),
                                                       QStringLiteral("org.freedesktop.Application"),
                                                       QStringLiteral("ActivateAction"));
    // ActivateAction takes the action's name, a list of parameters and a map of platform data; the
    // last two are sent empty, but must be there for the signature to match.
    call << backgroundCheckAction << QVariantList{} << QVariantMap{};
    // Blocks until the app answers or the timeout passes. A timeout comes back as an error message
    // too, so it counts as not answered.
    const QDBusMessage reply = bus.call(call, QDBus::Block, SingleInstance::handOverTimeoutMs);
    return reply.type() != QDBusMessage::ErrorMessage;
}

} // namespace

QString playEpisodeArgumentOf(const AlertCenter::EpisodeToPlay &play)
{
    return playEpisodeArgument + QString::number(play.animeID) + u'/' + QString::number(play.episode);
}

// Gives the first argument that reads as an episode; a malformed one is passed over and the search
// goes on. "--play-episode=21/8" gives anime 21, episode 8, while "21", "21/x", "0/8" and "21/8/3"
// after the prefix are refused.
std::optional<AlertCenter::EpisodeToPlay> episodeToPlayOf(const QStringList &arguments)
{
    for (const QString &argument : arguments) {
        if (!argument.startsWith(playEpisodeArgument))
            continue;
        const QStringList parts = argument.mid(playEpisodeArgument.size()).split(u'/');
        bool idRead = false;
        bool episodeRead = false;
        // value() gives an empty string for a missing part, which fails to parse, so "21" without
        // a slash needs no check before this point.
        const qint64 id = parts.value(0).toLongLong(&idRead);
        const qint64 episode = parts.value(1).toLongLong(&episodeRead);
        if (parts.size() == 2 && idRead && episodeRead && id >= 1 && episode >= 1)
            return AlertCenter::EpisodeToPlay{id, episode, animeLink(id)};
    }
    return std::nullopt;
}

// Works on the raw arguments because runBackgroundCheck creates the application object itself, so
// the choice has to be made before one exists. The argument must match exactly; the program's name
// at index 0 is skipped.
bool isBackgroundCheckLaunch(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--background-check") == 0)
            return true;
    }
    return false;
}

int runBackgroundCheck(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvane"));
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The connection is tested first, since without one there is no bus interface to ask.
    if (bus.isConnected() && bus.interface()->isServiceRegistered(appIdentifier()).value()) {
        qCInfo(lcBackground) << "the app is running; it runs the check itself";
        return askRunningApp(bus) ? 0 : 1;
    }
    // The name may have been taken since the check above. Whoever holds it now has the settings to
    // itself, so this process leaves before opening them.
    auto instance = std::make_unique<SingleInstance>(appIdentifier(), bus);
    if (instance->claim({}) != SingleInstance::Role::Primary)
        return 0;
    quitOnTerminationSignals();
    Transfer::trustConfiguredAuthority();

    Settings settings(Directories::settingsFile());
    setLanguageSettings(&settings);
    Clock &clock = SystemClock::instance();
    auto services = std::make_unique<AlertServices>(settings, clock, QUrl(serviceBaseUrl()), QUrl(anilistUrl()),
                                                    AlertPaths::standard(), underTestRunner(), bus);
    services->alerts.listenForResponses();
    auto run = std::make_unique<BackgroundRun>(services->alerts, services->center, services->schedule, services->wakeup,
                                               clock, runBudget);

    int exitCode = 0;
    QStringList handOver;
    bool handingOver = false;
    QTimer linger;
    linger.setSingleShot(true);
    linger.setInterval(lingerMs);
    // Queued, so that an end that comes before the event loop runs is not lost.
    const auto quit = [] { QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection); };
    QObject::connect(&linger, &QTimer::timeout, &app, quit);
    // Both conditions are needed: a notification closed during the run must not end it, and a
    // finished run stays while something it showed can still be clicked. The linger timer bounds
    // that stay.
    const auto quitWhenQuiet = [&] {
        if (run->isFinished() && services->center.shownCount() == 0)
            quit();
    };
    // Someone launched the app meanwhile, or a notification asked for a title: the app takes over.
    const auto startApp = [&](const QStringList &links) {
        // The quit is only queued, so a second request may still arrive before the loop ends; its
        // arguments then replace the first ones.
        handingOver = true;
        handOver = links;
        quit();
    };
    QObject::connect(run.get(), &BackgroundRun::completed, &app, [&](bool success) {
        qCInfo(lcBackground) << "background run completed"
                             << (success ? "in time" : "unsuccessfully: its time ran out");
        exitCode = success ? 0 : 1;
        // Written now and not only at the end, because the process may stay for minutes after the
        // run is done.
        settings.flush();
        linger.start();
        // Called directly because a run that showed nothing may get no shownChanged signal, and
        // would otherwise wait out the whole linger time.
        quitWhenQuiet();
    });
    QObject::connect(&services->center, &NotificationCenter::shownChanged, &app, quitWhenQuiet);
    QObject::connect(&services->alerts, &AlertCenter::pendingLinkChanged, &app, [&] {
        if (const auto link = services->alerts.pendingLink())
            startApp({link->toString(QUrl::FullyEncoded)});
    });
    QObject::connect(&services->alerts, &AlertCenter::pendingPlayChanged, &app, [&] {
        if (const auto play = services->alerts.pendingPlay())
            startApp({playEpisodeArgumentOf(*play)});
    });
    QObject::connect(instance.get(), &SingleInstance::activated, &app, [&] { startApp({}); });
    QObject::connect(instance.get(), &SingleInstance::linksOpened, &app, [&](const QList<QUrl> &links) {
        QStringList texts;
        for (const QUrl &link : links)
            texts.append(link.toString(QUrl::FullyEncoded));
        startApp(texts);
    });
    // Started from the event loop, once all the connections above are in place.
    QTimer::singleShot(0, run.get(), &BackgroundRun::start);
    QCoreApplication::exec();

    // The loop can end before the run reports, through a handover or a termination signal; without
    // this the code would still be 0, as if the run had completed. A handover during the linger
    // time keeps the run's own 0 or 1.
    if (!run->isFinished())
        exitCode = 2;
    // Everything is written and the name is given up before the app may start. The stopped work unwinds
    // while the stores it was working on still exist.
    run.reset();
    services->stopWork();
    // The event loop has ended, so calls still queued for this thread are delivered by hand, here
    // while the stores exist and again after they are destroyed.
    for (int round = 0; round < 4; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    services.reset();
    for (int round = 0; round < 4; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    settings.flush();
    // The settings are local to this function, so the pointer given to the language code must not
    // outlive them.
    setLanguageSettings(nullptr);
    // Gives up the bus name before the app is started; a new process that found it taken would
    // treat this one as the running app.
    instance.reset();
    if (handingOver && !QProcess::startDetached(QCoreApplication::applicationFilePath(), handOver))
        qCWarning(lcBackground) << "could not start the app";
    return exitCode;
}

} // namespace orvane
