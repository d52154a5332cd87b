// The app run as the desktop runs it, its own process with a window, against the stand-in: what it leaves
// in the profile once it has quit, and that a second launch draws the pictures of what it saved.

#include "private_entries.h"
#include "standin_process.h"
#include "test_support.h"

#include "app/client/catalog_model.h"

#include <QFileInfo>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QUuid>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

TEST(AppRun, EveryFileAndFolderItMakesInTheProfileIsItsUsersAlone)
{
    StandinProcess standin;
    const QString profile = testHome() + QStringLiteral("/profile");
    QProcessEnvironment env = standin.programEnvironment(profile);
    // An identifier of its own, so that no other app on the bus takes this one for a second launch.
    env.insert(QStringLiteral("ORVANE_ID_PREFIX"),
               QStringLiteral("app.orvane.run") + QUuid::createUuid().toString(QUuid::Id128).left(12));
    QProcess app;
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    app.start(QStringLiteral(ORVANE_APP_PROGRAM), {});
    ASSERT_TRUE(app.waitForStarted());

    // The catalogue's snapshot is written once the first load has come in.
    const QString snapshot = profile + QStringLiteral("/cache/orvane/") + CatalogModel::snapshotFileName;
    EXPECT_TRUE(waitUntil([&] { return QFileInfo::exists(snapshot); }, std::chrono::seconds(60)));
    app.terminate(); // as the session does at log-out: the settings are flushed on the way out
    ASSERT_TRUE(waitUntil([&] { return app.state() == QProcess::NotRunning; }, std::chrono::seconds(30)));
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);

    EXPECT_TRUE(QFileInfo::exists(profile + QStringLiteral("/config/orvane/settings.json")));
    for (const char *folder : {"config/orvane", "data/orvane", "cache/orvane"})
        EXPECT_EQ(entriesNotPrivate(profile + u'/' + QLatin1String(folder)), QStringList()) << folder;
}

namespace {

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

TEST(AppRun, ASecondLaunchAgainstTheSameServiceDrawsThePicturesItSaved)
{
    StandinProcess standin;
    const QString profile = testHome() + QStringLiteral("/profile");
    QProcessEnvironment env = standin.programEnvironment(profile);
    env.insert(QStringLiteral("ORVANE_ID_PREFIX"),
               QStringLiteral("app.orvane.again") + QUuid::createUuid().toString(QUuid::Id128).left(12));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("orvane.pictures.info=true"));
    const QString snapshot = profile + QStringLiteral("/cache/orvane/") + CatalogModel::snapshotFileName;

    // The first launch saves the catalogue and draws Home's covers.
    QProcess first;
    first.setProcessEnvironment(env);
    first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    first.start(QStringLiteral(ORVANE_APP_PROGRAM), {});
    ASSERT_TRUE(first.waitForStarted());
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(snapshot) && !coversServed(standin).isEmpty(); },
                          std::chrono::seconds(60)));
    first.terminate();
    ASSERT_TRUE(waitUntil([&] { return first.state() == QProcess::NotRunning; }, std::chrono::seconds(30)));

    // The service is started again, as a run of the app does each time, and so is the app, on its saved
    // catalogue: the covers it drew come again, and no picture is refused on the way.
    const QSet<QString> drawnBefore = coversServed(standin);
    standin.restart();
    const qsizetype since = standin.requests().size();
    env = standin.programEnvironment(profile, env);
    QProcess second;
    second.setProcessEnvironment(env);
    second.start(QStringLiteral(ORVANE_APP_PROGRAM), {});
    ASSERT_TRUE(second.waitForStarted());
    EXPECT_TRUE(
        waitUntil([&] { return coversServed(standin, since).contains(drawnBefore); }, std::chrono::seconds(60)));
    second.terminate();
    ASSERT_TRUE(waitUntil([&] { return second.state() == QProcess::NotRunning; }, std::chrono::seconds(30)));
    const QString told = QString::fromUtf8(second.readAllStandardError());
    EXPECT_FALSE(told.contains(u"is not shown")) << told.toStdString();
}
