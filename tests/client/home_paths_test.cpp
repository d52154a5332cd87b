// Locations kept relative to the app's support folder.

#include "test_support.h"

#include "app/client/home_paths.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace orvane;

TEST(HomePaths, StayInsideTheHomeFolder)
{
    const QString home = test::testHome() + QStringLiteral("/home");
    const QString outside = test::testHome() + QStringLiteral("/outside");
    QDir().mkpath(home + QStringLiteral("/OfflineMedia"));
    QDir().mkpath(outside);
    QFile(home + QStringLiteral("/OfflineMedia/a.mp4")).open(QIODevice::WriteOnly);
    QFile(outside + QStringLiteral("/b.mp4")).open(QIODevice::WriteOnly);
    // A link inside the home folder that leads out of it: escape/b.mp4 looks like an inner path
    // until the link is followed.
    QFile::link(outside, home + QStringLiteral("/escape"));

    // The path is tidied first: /./ goes and x/.. cancels out, although no folder x exists.
    EXPECT_EQ(homeRelativePath(home + QStringLiteral("/OfflineMedia/./x/../a.mp4"), home),
              QStringLiteral("OfflineMedia/a.mp4"));
    // The home folder itself has no relative path.
    EXPECT_FALSE(homeRelativePath(home, home));
    EXPECT_FALSE(homeRelativePath(outside + QStringLiteral("/b.mp4"), home));

    // The resolved path has the links in the home folder's own path followed.
    EXPECT_EQ(resolveHomeRelativePath(QStringLiteral("OfflineMedia/a.mp4"), home),
              QDir(home).canonicalPath() + QStringLiteral("/OfflineMedia/a.mp4"));
    // Refused in turn: a missing file, a way up, the link, an absolute path and an empty one.
    for (const QString &bad : {QStringLiteral("OfflineMedia/missing.mp4"), QStringLiteral("../outside/b.mp4"),
                               QStringLiteral("escape/b.mp4"), QStringLiteral("/etc/passwd"), QString()})
        EXPECT_FALSE(resolveHomeRelativePath(bad, home)) << bad.toStdString();
    EXPECT_FALSE(resolveHomeRelativePath(std::nullopt, home));
}
