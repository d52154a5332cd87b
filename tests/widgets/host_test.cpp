// The host's gallery and placements: adding and removing widgets keeps the settings true, a restart puts
// them back where they were, and the login switch writes and removes the autostart entry.

#include "widgets/core/load_runner.h"
#include "widgets/host/gallery_model.h"
#include "widgets/host/kind_registry.h"
#include "widgets/host/login_entry.h"
#include "widgets/host/widget_host.h"

#include "platform/clock.h"
#include "platform/settings.h"

#include "tests/support/test_support.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickView>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

// Runs a real widget host and gallery model in process and reads the stored placement list back,
// so a change made through the model can be checked in its rows and in the settings alike. Hosts
// made by the fixture share one settings object, engine and context, which lets a second host
// stand for the next start of the program. Window moves and loads arrive through the event loop,
// so their results are awaited rather than read at once. The login entry's test uses no fixture
// and works on files alone.
Q_IMPORT_QML_PLUGIN(Orvane_Widgets_CorePlugin)
Q_IMPORT_QML_PLUGIN(Orvane_Widgets_HostPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_Widgets_KitPlugin)

using namespace orvane::widgets;
using orvane::test::waitUntil;

namespace {

class Host : public testing::Test
{
protected:
    void SetUp() override
    {
        folder = orvane::test::testHome() + QStringLiteral("/host-")
            + QString::fromLatin1(testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run left; this deletes the folder itself, so it has to be made
        // again before the cache uses it.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        engine.addImportPath(QStringLiteral("qrc:/"));
        // Addresses that refuse at once: every widget shows its empty state.
        services = std::make_unique<ProviderServices>(ProviderServices{
            clock,
            WidgetCache(folder),
            WidgetEndpoints{QStringLiteral("https://127.0.0.1:9"), QUrl(QStringLiteral("https://127.0.0.1:9/graphql"))},
            {}});
        // The order matters: the loads dereference the services, and the context dereferences
        // both.
        loads = std::make_unique<InProcessLoads>(*services, registeredKinds());
        context = std::make_unique<WidgetContext>(WidgetContext{*services, images, *loads});
    }
    std::unique_ptr<WidgetHost> makeHost()
    {
        return std::make_unique<WidgetHost>(registeredKinds(), engine, *context, settings);
    }
    // A key that was never stored reads as an empty list, so sizes can be compared without a
    // separate check.
    QJsonArray placements() const { return settings.list(WidgetHost::placementsKey).value_or(QJsonArray()); }

    QString folder;
    orvane::ManualClock clock{QDateTime::currentDateTimeUtc()};
    orvane::Settings settings{QString()};
    ArtworkImages images;
    QQmlEngine engine;
    // Members are destroyed in reverse order, so the context goes before the loads, and the loads
    // before the services and the engine. Keep this order when adding members.
    std::unique_ptr<ProviderServices> services;
    std::unique_ptr<InProcessLoads> loads;
    std::unique_ptr<WidgetContext> context;
};

TEST_F(Host, GalleryAddsAndRemovesAndARestartPutsThemBack)
{
    auto host = makeHost();
    // The login entry points into the test's folder, which keeps the user's own autostart folder
    // out of reach.
    GalleryModel gallery(*host, *context, LoginEntry(folder + QStringLiteral("/autostart"), QStringLiteral("/bin/x")));
    // Every kind in every family it offers, each with a preview.
    int rows = 0;
    // A kind offering three families counts as three rows. The total comes from the registered
    // kinds, so a new kind needs no change here.
    for (const WidgetKind &kind : host->kinds())
        rows += int(kind.families.size());
    ASSERT_EQ(gallery.rowCount(), rows);
    ASSERT_GT(rows, 0);
    // Takes the first large row of whichever kind comes first; -1 means none, and the assertion
    // below stops the test before it is used as a row.
    const int large = [&] {
        for (int row = 0; row < gallery.rowCount(); ++row) {
            if (gallery.index(row).data(GalleryModel::FamilyRole) == QStringLiteral("large"))
                return row;
        }
        return -1;
    }();
    ASSERT_GE(large, 0);
    EXPECT_TRUE(gallery.index(large).data(GalleryModel::TimelineRole).value<WidgetTimeline *>());

    // The same row is added twice on purpose: one kind and family may be placed repeatedly, and
    // the row counts its placements.
    gallery.add(large);
    gallery.add(large);
    EXPECT_EQ(gallery.index(large).data(GalleryModel::PlacedRole).toInt(), 2);
    ASSERT_EQ(placements().size(), 2);
    // The newest widget is last in the host's list and in the stored one, so moving this window
    // must change the last record.
    QQuickView *const window = host->placed().back()->window();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->size(), familySize(Family::Large));
    EXPECT_TRUE(window->flags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(window->flags() & Qt::WindowStaysOnBottomHint);
    window->setPosition(300, 200);
    ASSERT_TRUE(waitUntil([&] { return placements().last().toObject().value(u"x").toInt() == 300; }));

    // Removal names a row, not a window. Which of the two goes is not assumed: the expected
    // position is read from the record that remains.
    gallery.remove(large);
    EXPECT_EQ(gallery.index(large).data(GalleryModel::PlacedRole).toInt(), 1);
    ASSERT_EQ(placements().size(), 1);

    // The next start restores the one left, where it was, with its family's size.
    const QJsonObject kept = placements().first().toObject();
    // The record was copied out first, and it must outlive the old host in the settings for the
    // new one to find it.
    host.reset();
    auto restarted = makeHost();
    EXPECT_EQ(restarted->restore(), 1);
    ASSERT_EQ(restarted->placed().size(), 1u);
    EXPECT_EQ(restarted->placed().front()->window()->position(),
              QPoint(kept.value(u"x").toInt(), kept.value(u"y").toInt()));
    // A first entry is shown even with the service unreachable: the empty one.
    EXPECT_TRUE(waitUntil([&] { return restarted->placed().front()->timeline()->loads() >= 2; }));
}

TEST_F(Host, RestoreLeavesOutWhatThisBuildDoesNotHave)
{
    // Three different reasons to be left out: an unknown kind with a valid family, a known kind
    // with an unknown family, and a value that is no object.
    settings.setList(WidgetHost::placementsKey,
                     QJsonArray{QJsonObject{{QStringLiteral("kind"), QStringLiteral("OrvaneRetired")},
                                            {QStringLiteral("family"), QStringLiteral("small")}},
                                QJsonObject{{QStringLiteral("kind"), QStringLiteral("OrvaneLatestEpisodes")},
                                            {QStringLiteral("family"), QStringLiteral("huge")}},
                                QStringLiteral("not a placement")});
    auto host = makeHost();
    EXPECT_EQ(host->restore(), 0);
    EXPECT_TRUE(host->placed().empty());
}

TEST(LoginEntry, SwitchWritesAndRemovesTheAutostartEntry)
{
    const QString folder = orvane::test::testHome() + QStringLiteral("/login/autostart");
    QDir(folder).removeRecursively();
    // The space in the path calls for the quotes and the dollar sign for the backslash, so one
    // path exercises both rules.
    const LoginEntry entry(folder, QStringLiteral("/opt/orvane $test/bin/orvane-widgets"));
    EXPECT_FALSE(entry.enabled());
    // The folder was removed above and not remade, so switching on has to create it as well.
    ASSERT_TRUE(entry.setEnabled(true));
    EXPECT_TRUE(entry.enabled());
    QFile file(entry.filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral("[Desktop Entry]\n")));
    // The path is quoted, its reserved characters escaped, as the entry's Exec key asks.
    EXPECT_TRUE(text.contains(QStringLiteral("Exec=\"/opt/orvane \\$test/bin/orvane-widgets\"\n")))
        << text.toStdString();
    ASSERT_TRUE(entry.setEnabled(false));
    EXPECT_FALSE(QFile::exists(entry.filePath()));
    // Switching off when the entry is already gone still counts as success.
    EXPECT_TRUE(entry.setEnabled(false));
}

} // namespace
