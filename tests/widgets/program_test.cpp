// The widget program itself against the stand-in: it restores its widgets from its own settings, fetches
// without cookies into its own caches, each load in a child that writes it whole while the program itself
// never maps the TLS libraries, reloads by kind when asked over the session bus, reloads every widget when
// the machine wakes from a suspend, and ends within a second of SIGTERM whatever it is doing, its children
// with it.

#include "platform/widget_center.h"

#include "tests/support/standin_process.h"
#include "tests/support/test_support.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

using orvane::WidgetCenter;
using orvane::test::waitUntil;

namespace {

// A field of /proc/PID/stat after the program's name: 0 for the state, 1 for the parent.
QByteArray statField(qint64 pid, int field)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray stat = file.readAll();
    return stat.mid(stat.lastIndexOf(')') + 2).split(' ').value(field);
}

QList<qint64> childrenOf(qint64 pid)
{
    QList<qint64> children;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 each = entry.toLongLong(&number);
        if (number && statField(each, 1).toLongLong() == pid)
            children.append(each);
    }
    return children;
}

// Gone, or ended and waiting for its new parent to reap it.
bool ended(qint64 pid)
{
    const QByteArray state = statField(pid, 0);
    return state.isEmpty() || state == "Z" || state == "X";
}

// The TLS libraries `pid` has mapped.
QStringList mappedTls(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    EXPECT_TRUE(maps.open(QIODevice::ReadOnly));
    QStringList found;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        if ((line.contains("libssl") || line.contains("libcrypto")) && !found.contains(QString::fromUtf8(line)))
            found.append(QString::fromUtf8(line.mid(line.lastIndexOf(' ') + 1)));
    }
    found.removeDuplicates();
    return found;
}

class WidgetProgram : public testing::Test
{
protected:
    void SetUp() override
    {
        home = orvane::test::testHome() + QStringLiteral("/widget-program-")
            + QString::fromLatin1(testing::UnitTest::GetInstance()->current_test_info()->name());
        QDir(home).removeRecursively();
        QDir().mkpath(home + QStringLiteral("/config/orvane-widgets"));
    }
    void TearDown() override
    {
        if (program.state() != QProcess::NotRunning) {
            program.terminate();
            program.waitForFinished(10000);
        }
        if (bus.state() != QProcess::NotRunning) {
            QDBusConnection::disconnectFromBus(QStringLiteral("own"));
            bus.terminate();
            bus.waitForFinished();
        }
    }
    // A bus of the test's own, which the program takes for both its session and its system bus, so that no
    // other test's app reaches it while it runs; the test speaks on it as `own()`.
    QProcessEnvironment startOwnBus()
    {
        bus.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!bus.waitForReadyRead(10000))
            return environment;
        const QString address = QString::fromUtf8(bus.readLine()).trimmed();
        QDBusConnection::connectToBus(address, QStringLiteral("own"));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), address);
        return environment;
    }
    static QDBusConnection own() { return QDBusConnection(QStringLiteral("own")); }
    void place(const QJsonArray &placements)
    {
        const QJsonObject settings{
            {QStringLiteral("version"), 1},
            {QStringLiteral("values"),
             QJsonObject{{QStringLiteral("widgets.placements"), QJsonObject{{QStringLiteral("list"), placements}}}}}};
        QFile file(home + QStringLiteral("/config/orvane-widgets/settings.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(settings).toJson());
    }
    void start(QProcessEnvironment environment = QProcessEnvironment::systemEnvironment(),
               const QStringList &arguments = {})
    {
        program.setProcessEnvironment(standin.programEnvironment(home, std::move(environment)));
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QStringLiteral(ORVANE_WIDGETS_PROGRAM), arguments);
        ASSERT_TRUE(program.waitForStarted());
    }
    qsizetype airingRequests() const
    {
        qsizetype count = 0;
        for (const QJsonObject &request : standin.requests(QStringLiteral("anilist"), QStringLiteral("/graphql"))) {
            if (request.value(u"body").toObject().value(u"query").toString().contains(u"airingSchedules"))
                ++count;
        }
        return count;
    }
    void placeOneWidget()
    {
        place({QJsonObject{{QStringLiteral("kind"), QStringLiteral("OrvaneLatestEpisodes")},
                           {QStringLiteral("family"), QStringLiteral("large")},
                           {QStringLiteral("x"), 10},
                           {QStringLiteral("y"), 20}}});
    }
    static bool onBus() { return own().interface()->isServiceRegistered(WidgetCenter::busName()).value(); }

    orvane::test::StandinProcess standin;
    QString home;
    QProcess bus;
    QProcess program;
};

TEST_F(WidgetProgram, ReloadsByKindOverTheSessionBus)
{
    const QProcessEnvironment environment = startOwnBus();
    ASSERT_TRUE(own().isConnected());
    const WidgetCenter center(own());
    // Without the program nobody answers, and asking neither starts it nor fails.
    center.reloadTimelines(WidgetCenter::appReloadOrder());
    QTest::qWait(200);
    EXPECT_FALSE(onBus());

    place({QJsonObject{{QStringLiteral("kind"), QStringLiteral("OrvaneLatestEpisodes")},
                       {QStringLiteral("family"), QStringLiteral("large")},
                       {QStringLiteral("x"), 10},
                       {QStringLiteral("y"), 20}},
           // A kind this build does not have is left out.
           QJsonObject{{QStringLiteral("kind"), QStringLiteral("OrvaneRetired")},
                       {QStringLiteral("family"), QStringLiteral("small")}}});
    start(environment);
    const QString cacheFile = home + QStringLiteral("/cache/orvane-widgets/orvane-widget-upcoming-v1.json");
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(cacheFile) && onBus(); }, std::chrono::seconds(30)));
    ASSERT_EQ(airingRequests(), 1);
    // Its own folders only, and no cookie on any request.
    EXPECT_FALSE(QDir(home + QStringLiteral("/cache/orvane")).exists());
    for (const QJsonObject &request : standin.requests())
        EXPECT_FALSE(request.value(u"hasCookie").toBool()) << request.value(u"path").toString().toStdString();

    // A kind no widget on the desktop has reloads nothing; the kind of the placed one reloads it.
    center.reloadTimelines({QStringLiteral("OrvaneNewReleases"), QStringLiteral("orvanelatestepisodes")});
    QTest::qWait(500);
    EXPECT_EQ(airingRequests(), 1);
    center.reloadTimelines(WidgetCenter::appReloadOrder());
    EXPECT_TRUE(waitUntil([&] { return airingRequests() == 2; }, std::chrono::seconds(20)));

    // Its place is kept: the settings still hold the one known widget where it was put.
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(10000));
    QFile file(home + QStringLiteral("/config/orvane-widgets/settings.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonArray kept = QJsonDocument::fromJson(file.readAll())
                                .object()
                                .value(u"values")
                                .toObject()
                                .value(u"widgets.placements")
                                .toObject()
                                .value(u"list")
                                .toArray();
    ASSERT_GE(kept.size(), 1);
    EXPECT_EQ(kept.first().toObject().value(u"kind").toString(), QStringLiteral("OrvaneLatestEpisodes"));
}

TEST_F(WidgetProgram, TheLoadSwitchWritesOneWholeLoadOfItsKindAndFamily)
{
    QProcess load;
    load.setProcessEnvironment(standin.programEnvironment(home));
    load.start(QStringLiteral(ORVANE_WIDGETS_PROGRAM),
               {QStringLiteral("--load"), QStringLiteral("OrvaneNewReleases"), QStringLiteral("medium")});
    ASSERT_TRUE(load.waitForFinished(30000));
    EXPECT_EQ(load.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(load.exitCode(), 0);
    const QJsonObject form = QJsonDocument::fromJson(load.readAllStandardOutput()).object();
    EXPECT_EQ(form.value(u"version").toInt(), 1);
    EXPECT_EQ(form.value(u"kind").toString(), QStringLiteral("OrvaneNewReleases"));
    EXPECT_TRUE(form.value(u"today").isDouble());
    const QJsonObject entry = form.value(u"entry").toObject();
    EXPECT_FALSE(entry.value(u"saved").toBool(true));
    // The medium family keeps two, each with its thumbnail and accent.
    const QJsonArray items = entry.value(u"items").toArray();
    ASSERT_EQ(items.size(), 2);
    for (const QJsonValue &item : items) {
        EXPECT_FALSE(item.toObject().value(u"item").toObject().value(u"title").toString().isEmpty());
        EXPECT_GT(QByteArray::fromBase64(item.toObject().value(u"artwork").toString().toLatin1()).size(), 100);
        EXPECT_TRUE(item.toObject().value(u"accent").isDouble());
    }
    // The child saved the whole list where the program reads it back after a failure.
    EXPECT_TRUE(QFile::exists(home + QStringLiteral("/cache/orvane-widgets/orvane-widget-releases-v2.json")));

    // A kind without the family, or no kind at all, loads nothing.
    for (const QStringList &arguments :
         {QStringList{QStringLiteral("--load"), QStringLiteral("OrvaneNewReleases"), QStringLiteral("huge")},
          QStringList{QStringLiteral("--load"), QStringLiteral("OrvaneRetired"), QStringLiteral("small")}}) {
        load.start(QStringLiteral(ORVANE_WIDGETS_PROGRAM), arguments);
        ASSERT_TRUE(load.waitForFinished(30000));
        EXPECT_EQ(load.exitCode(), 2);
        EXPECT_TRUE(load.readAllStandardOutput().isEmpty());
    }
}

TEST_F(WidgetProgram, LoadsInChildrenAndNeverMapsTheTlsLibrariesItself)
{
    const QProcessEnvironment environment = startOwnBus();
    placeOneWidget();
    start(environment);
    const QString cacheFile = home + QStringLiteral("/cache/orvane-widgets/orvane-widget-upcoming-v1.json");
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(cacheFile) && onBus(); }, std::chrono::seconds(30)));
    WidgetCenter(own()).reloadTimelines(WidgetCenter::appReloadOrder());
    ASSERT_TRUE(waitUntil([&] { return airingRequests() == 2; }, std::chrono::seconds(20)));
    // Both loads went over TLS, and the child of each is reaped once it is in.
    EXPECT_TRUE(waitUntil([&] { return childrenOf(program.processId()).isEmpty(); }, std::chrono::seconds(20)));
    EXPECT_EQ(mappedTls(program.processId()), QStringList());
}

TEST_F(WidgetProgram, ReloadsEveryWidgetWhenTheMachineWakesFromASuspend)
{
    // The program hears the login manager on the system bus: the test's own bus stands for it, and the test
    // plays the login manager there.
    const QProcessEnvironment environment = startOwnBus();
    QDBusConnection login = own();
    ASSERT_TRUE(login.registerService(QStringLiteral("org.freedesktop.login1")));
    const auto prepareForSleep = [&](bool starting) {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                                         QStringLiteral("org.freedesktop.login1.Manager"),
                                                         QStringLiteral("PrepareForSleep"));
        signal << starting;
        EXPECT_TRUE(login.send(signal));
    };

    placeOneWidget();
    start(environment);
    ASSERT_TRUE(waitUntil([&] { return airingRequests() == 1 && onBus(); }, std::chrono::seconds(30)));

    // Going to sleep reloads nothing; waking up reloads the widget, whose own timer slept through the
    // suspend.
    prepareForSleep(true);
    QTest::qWait(500);
    EXPECT_EQ(airingRequests(), 1);
    prepareForSleep(false);
    EXPECT_TRUE(waitUntil([&] { return airingRequests() == 2; }, std::chrono::seconds(20)));
}

TEST_F(WidgetProgram, EndsWithinASecondOfSigtermWhileBusy)
{
    const QProcessEnvironment environment = startOwnBus();
    // Every kind in two families, and the gallery with its previews open over them.
    QJsonArray placements;
    for (const QString &kind : WidgetCenter::appReloadOrder()) {
        for (const char *family : {"small", "large"})
            placements.append(
                QJsonObject{{QStringLiteral("kind"), kind}, {QStringLiteral("family"), QString::fromLatin1(family)}});
    }
    place(placements);
    start(environment, {QStringLiteral("--gallery")});
    ASSERT_TRUE(waitUntil([&] { return airingRequests() >= 2 && onBus(); }, std::chrono::seconds(30)));

    // It is kept busy reloading every widget, over and over, when the signal comes.
    const WidgetCenter center(own());
    const qsizetype before = standin.requests().size();
    for (int call = 0; call < 200; ++call)
        center.reloadTimelines(WidgetCenter::appReloadOrder());
    // Each reload gives up the one under way, so only some reach the service: the first that does is the sign.
    ASSERT_TRUE(waitUntil([&] { return standin.requests().size() > before; }, std::chrono::seconds(20)));
    // Loads are under way in children of the program.
    const QList<qint64> children = childrenOf(program.processId());
    EXPECT_FALSE(children.isEmpty());
    QElapsedTimer sinceSignal;
    sinceSignal.start();
    ASSERT_EQ(::kill(pid_t(program.processId()), SIGTERM), 0);
    // The bound is the requirement: the process has ended, by its own quit or by the signal, within it.
    EXPECT_TRUE(program.waitForFinished(1000)) << "still running " << sinceSignal.elapsed() << " ms after SIGTERM";
    // The loads it had under way end with it.
    for (const qint64 child : children)
        EXPECT_TRUE(waitUntil([&] { return ended(child); }, std::chrono::seconds(1))) << "child " << child;
}

} // namespace
