// The app run as the desktop runs it, its own process with a window, against the stand-in: what it leaves
// in the profile once it has quit.

#include "private_entries.h"
#include "standin_process.h"
#include "test_support.h"

#include "app/client/catalog_model.h"

#include <QFileInfo>
#include <QProcess>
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
