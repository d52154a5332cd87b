// The app run as the desktop runs it, its own process with a window, against the stand-in: what it leaves
// in the profile once it has quit, and that a second launch draws the pictures of what it saved.

#include "private_entries.h"
#include "standin_process.h"
#include "test_support.h"

#include "app/client/catalog_model.h"
#include "platform/launch_fonts.h"

#include <QFileInfo>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QUuid>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

// The environment of the app on `profile` against `standin`, with an identifier of its own, so that no
// other app on the bus takes this one for a second launch.
QProcessEnvironment appEnvironment(const StandinProcess &standin, const QString &profile)
{
    QProcessEnvironment env = standin.programEnvironment(profile);
    env.insert(QStringLiteral("ORVANE_ID_PREFIX"),
               QStringLiteral("app.orvane.run") + QUuid::createUuid().toString(QUuid::Id128).left(12));
    return env;
}

void start(QProcess &app, const QProcessEnvironment &env)
{
    app.setProcessEnvironment(env);
    app.start(QStringLiteral(ORVANE_APP_PROGRAM), {});
    ASSERT_TRUE(app.waitForStarted());
}

// Ends the app as the session does at log-out, which flushes what it holds on the way out.
void stop(QProcess &app)
{
    app.terminate();
    ASSERT_TRUE(waitUntil([&] { return app.state() == QProcess::NotRunning; }, std::chrono::seconds(30)));
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
}

QString snapshotFile(const QString &profile)
{
    return profile + QStringLiteral("/cache/orvane/") + CatalogModel::snapshotFileName;
}

// The covers the media host has served since its `since`th request, by path.
QSet<QString> coversServed(const StandinProcess &standin, qsizetype since = 0)
{
    QSet<QString> paths;
    for (const QJsonObject &request : standin.requests().mid(since)) {
        const QString path = request.value(u"path").toString();
        if (request.value(u"host").toString() == u"media" && request.value(u"status").toInt() == 200
            && path.startsWith(u"/covers/"))
            paths.insert(path);
    }
    return paths;
}

} // namespace

TEST(AppRun, EveryFileAndFolderItMakesInTheProfileIsItsUsersAlone)
{
    StandinProcess standin;
    const QString profile = testHome() + QStringLiteral("/profile");
    QProcess app;
    app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    start(app, appEnvironment(standin, profile));

    // The catalogue's snapshot is written once the first load has come in.
    EXPECT_TRUE(waitUntil([&] { return QFileInfo::exists(snapshotFile(profile)); }, std::chrono::seconds(60)));
    stop(app);

    EXPECT_TRUE(QFileInfo::exists(profile + QStringLiteral("/config/orvane/settings.json")));
    for (const char *folder : {"config/orvane", "data/orvane", "cache/orvane"})
        EXPECT_EQ(entriesNotPrivate(profile + u'/' + QLatin1String(folder)), QStringList()) << folder;
}

TEST(AppRun, ASecondLaunchAgainstTheSameServiceDrawsThePicturesItSaved)
{
    StandinProcess standin;
    const QString profile = testHome() + QStringLiteral("/profile");
    QProcessEnvironment env = appEnvironment(standin, profile);
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("orvane.pictures.info=true"));

    // The first launch saves the catalogue and draws Home's covers.
    QProcess first;
    first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    start(first, env);
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(snapshotFile(profile)) && !coversServed(standin).isEmpty(); },
                          std::chrono::seconds(60)));
    stop(first);
    // It also leaves the faces its first screen drew, for the next launch to make ahead: home's own.
    const QStringList faces = launch_fonts::read(profile + QStringLiteral("/cache/orvane/launch-fonts.json"));
    EXPECT_FALSE(faces.filter(QRegularExpression(QStringLiteral("^Inter,"))).isEmpty())
        << faces.join(u'\n').toStdString();

    // The service is started again, as a run of the app does each time, and so is the app, on its saved
    // catalogue: the covers it drew come again, and no picture is refused on the way.
    const QSet<QString> drawnBefore = coversServed(standin);
    standin.restart();
    const qsizetype since = standin.requests().size();
    QProcess second;
    start(second, standin.programEnvironment(profile, env));
    EXPECT_TRUE(
        waitUntil([&] { return coversServed(standin, since).contains(drawnBefore); }, std::chrono::seconds(60)));
    stop(second);
    const QString told = QString::fromUtf8(second.readAllStandardError());
    EXPECT_FALSE(told.contains(u"is not shown")) << told.toStdString();
}
