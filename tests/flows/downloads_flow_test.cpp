// The download screens in the real window against the stand-in: queuing an episode from the options sheet
// by mouse and keyboard, watching it arrive in the library and playing it from disk; and the phone root
// showing the saved episodes in place of Home when the service cannot be reached.

#include "flow_support.h"
#include "private_entries.h"
#include "test_support.h"

#include "app/client/catalog_model.h"
#include "app/downloads/downloads.h"
#include "app/links/link_router.h"
#include "app/playback/playback.h"
#include "app/player/player_presenter.h"
#include "platform/app_info.h"
#include "platform/directories.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

class DownloadOptionsFlow : public Flow
{
protected:
    QStringList launchArguments() const override
    {
        return Flow::launchArguments() << QStringLiteral("--screen=DownloadOptions");
    }
    void click(const QString &name) { QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(name)); }
};

// Nothing under the sheet shows through it: the page under it painted another colour leaves every pixel
// inside the sheet as it was, its "Done" button's included.
TEST_F(DownloadOptionsFlow, WhatLiesUnderTheSheetDoesNotShowThroughIt)
{
    QQuickItem *done = waitForRest(QStringLiteral("downloadOptions.done"));
    ASSERT_TRUE(done);
    QQuickItem *panel = control(QStringLiteral("sheet.panel"));
    ASSERT_TRUE(panel);
    const int corner = panel->property("radius").toInt();
    const QRect inside = panel->mapRectToScene(QRectF(0, 0, panel->width(), panel->height()))
                             .toAlignedRect()
                             .adjusted(corner, corner, -corner, -corner)
                             .intersected(QRect(QPoint(0, 0), window->size()));
    ASSERT_TRUE(inside.contains(done->mapToScene(QPointF(done->width() / 2, done->height() / 2)).toPoint()));
    QQuickItem *page = findShownItem(window->contentItem(), QStringLiteral("page.0"));
    ASSERT_TRUE(page);
    const QImage before = window->grabWindow().copy(inside);
    page->setProperty("background", QColor(Qt::magenta));
    const QImage after = window->grabWindow().copy(inside);
    ASSERT_EQ(before.size(), after.size());
    int changed = 0;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x)
            changed += before.pixel(x, y) != after.pixel(x, y) ? 1 : 0;
    }
    EXPECT_EQ(changed, 0);
}

TEST_F(DownloadOptionsFlow, QueuesFromTheSheetAndPlaysTheSavedEpisode)
{
    ASSERT_TRUE(control(QStringLiteral("downloadOptions.confirm")));
    click(QStringLiteral("downloadOptions.language.1"));
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    ASSERT_TRUE(tabTo(QStringLiteral("downloadOptions.confirm")));
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_TRUE(waitUntil(
        [&] { return textOf(QStringLiteral("downloadOptions.message")) == u"1 episode added to Downloads."; }));
    ASSERT_EQ(root->downloads().items().size(), 1);
    const DownloadItem queued = root->downloads().items().first();
    EXPECT_EQ(queued.language, QStringLiteral("eng"));
    EXPECT_EQ(queued.animeID, root->catalog().titles().first().id);
    click(QStringLiteral("downloadOptions.done"));
    // The sheet takes the clicks until it has gone.
    ASSERT_TRUE(
        waitUntil([&] { return !findShownItem(window->contentItem(), QStringLiteral("downloadOptions.done")); }));
    // A later change of the catalogue's titles leaves the closed sheet closed.
    emit root->catalog().titlesChanged();
    unwind();
    EXPECT_FALSE(findShownItem(window->contentItem(), QStringLiteral("downloadOptions.done")));

    ASSERT_TRUE(waitUntil([&] { return root->downloads().items().first().state == DownloadItem::State::Downloaded; },
                          std::chrono::seconds(60)));
    ASSERT_TRUE(control(QStringLiteral("downloads.row.0.play")));
    click(QStringLiteral("downloads.row.0.play"));
    ASSERT_TRUE(waitUntil([&] { return root->player().isPresenting(); }));
    const PlaybackRoute &route = *root->player().route();
    EXPECT_TRUE(route.url.isLocalFile());
    EXPECT_EQ(route.key, routeKey(queued.animeID, 1));
    ASSERT_TRUE(route.subtitleURL);
    EXPECT_TRUE(route.subtitleURL->isLocalFile());
    root->player().dismiss();
    // The saved episode, its captions and its folders are the user's alone, like the rest of the profile.
    for (const QString &folder : {Directories::support(), Directories::caches(), Directories::config()})
        EXPECT_EQ(entriesNotPrivate(folder), QStringList()) << folder.toStdString();

    // Removal takes the row and its files away.
    const QString folder = root->downloads().store().mediaRoot() + u'/' + queued.id;
    // The player's cover leaves the window as the app's event loop deletes it.
    ASSERT_TRUE(waitUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !root->player().isPresenting() && !findShownItem(window->contentItem(), QStringLiteral("player.video"));
    }));
    click(QStringLiteral("downloads.row.0.remove"));
    EXPECT_TRUE(waitUntil([&] { return root->downloads().items().isEmpty(); }));
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(control(QStringLiteral("downloads.empty")));
}

// An encrypted package saved from the stand-in plays from disk with its captions; its end panel offers the
// repair buttons, and "Download again" queues it afresh.
TEST_F(DownloadOptionsFlow, APackagePlaysFromDiskAndIsFetchedAgainFromTheEndPanel)
{
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    ASSERT_TRUE(waitUntil([&] { return !root->catalog().titles().isEmpty(); }));
    const qint64 id = root->catalog().titles().first().id;
    const QString media = standin->mediaUrl().toString();
    const QJsonObject reply{
        {QStringLiteral("found"), true},
        {QStringLiteral("type"), QStringLiteral("hls")},
        {QStringLiteral("streamUrl"), media + QStringLiteral("/package/short/master.m3u8")},
        {QStringLiteral("tracks"),
         QJsonArray{QJsonObject{{QStringLiteral("file"), media + QStringLiteral("/captions/%1/1/en.vtt").arg(id)},
                                {QStringLiteral("label"), QStringLiteral("English")}}}}};
    standin->setFault({.path = QStringLiteral("/api/stream/resolve"),
                       .status = 200,
                       .body = QJsonDocument(reply).toJson(QJsonDocument::Compact)});
    click(QStringLiteral("downloadOptions.language.1"));
    click(QStringLiteral("downloadOptions.confirm"));
    click(QStringLiteral("downloadOptions.done"));
    ASSERT_TRUE(
        waitUntil([&] { return !findShownItem(window->contentItem(), QStringLiteral("downloadOptions.done")); }));
    ASSERT_TRUE(waitUntil(
        [&] {
            return root->downloads().items().size() == 1
                && root->downloads().items().first().state == DownloadItem::State::Downloaded;
        },
        std::chrono::seconds(60)));
    ASSERT_EQ(root->downloads().items().first().mediaKind, DownloadItem::MediaKind::Package);
    click(QStringLiteral("downloads.row.0.play"));
    ASSERT_TRUE(waitUntil([&] { return root->player().screen() != nullptr; }));
    Playback *playback = root->player().screen()->playback();
    ASSERT_TRUE(waitUntil([&] { return playback->phase() == playback_phase::PlaybackPhase::Playing; },
                          std::chrono::seconds(30)));
    EXPECT_TRUE(waitUntil([&] { return playback->position() > 1; }, std::chrono::seconds(20)));
    EXPECT_GT(playback->duration(), 30);
    EXPECT_TRUE(waitUntil([&] { return !playback->subtitle().isEmpty(); }, std::chrono::seconds(15)));

    PlayerEpisodeEnd *end = root->player().screen()->episodeEnd();
    EXPECT_TRUE(end->repair()->offerRemove());
    EXPECT_TRUE(end->repair()->offerDownloadAgain());
    end->downloadAgain();
    EXPECT_TRUE(root->downloads().items().first().isPending()
                || root->downloads().items().first().state == DownloadItem::State::Downloaded);
    EXPECT_TRUE(waitUntil([&] { return !root->player().isPresenting(); }));
    EXPECT_TRUE(waitUntil([&] { return root->downloads().items().first().state == DownloadItem::State::Downloaded; },
                          std::chrono::seconds(60)));
}

// A "downloads" link opens the library over the phone root, once.
TEST_F(Flow, ADownloadsLinkOpensTheLibrarySheet)
{
    EXPECT_FALSE(findShownItem(window->contentItem(), QStringLiteral("downloads.empty")));
    ASSERT_TRUE(root->links().open(QUrl(urlScheme() + QStringLiteral("://downloads"))));
    EXPECT_TRUE(control(QStringLiteral("downloads.empty")));
    EXPECT_FALSE(root->links().downloadsRequested());
}

// The wide-phone shell's Downloads section is the library, and a downloads link selects it.
class WideDownloadsFlow : public Flow
{
protected:
    QStringList launchArguments() const override
    {
        return Flow::launchArguments() << QStringLiteral("--wide-phone-qa");
    }
};

TEST_F(WideDownloadsFlow, ADownloadsLinkSelectsTheSectionOfTheLibrary)
{
    EXPECT_FALSE(findShownItem(window->contentItem(), QStringLiteral("downloads.empty")));
    ASSERT_TRUE(root->links().open(QUrl(urlScheme() + QStringLiteral("://downloads"))));
    EXPECT_TRUE(control(QStringLiteral("section.Downloads")));
    EXPECT_TRUE(control(QStringLiteral("downloads.empty")));
    EXPECT_FALSE(root->links().downloadsRequested());
}

// The service and AniList on a port where nothing listens: the device is online, the service is not.
class UnreachableServiceFlow : public Flow
{
protected:
    void SetUp() override
    {
        warnings = std::make_unique<QmlWarnings>();
        // Every request of this flow is refused at once, and Qt's HTTP reply now and then logs that it was told
        // of an error twice. The app aborts only a reply that has no error yet, and an abort's own error
        // silences that line, so the second report is Qt's own.
        warnings->passOver(
            QStringLiteral("QNetworkReplyImplPrivate::error: Internal problem, this method must only be called once."));
        qputenv("ORVANE_ID_PREFIX", "app.orvane.flow" + QUuid::createUuid().toString(QUuid::Id128).left(12).toLatin1());
        qputenv("ORVANE_IDIOM", "phone");
        standin = std::make_unique<StandinProcess>();
        standin->exportEnvironment();
        qputenv("ORVANE_SERVICE_URL", "https://127.0.0.1:9");
        qputenv("ORVANE_ANILIST_URL", "https://127.0.0.1:9/graphql");
        engine = std::make_unique<QQmlApplicationEngine>();
        auto launch = CompositionRoot::launch(launchArguments(), *engine);
        ASSERT_TRUE(launch.root);
        root = std::move(launch.root);
        root->start();
        window = root->window();
        ASSERT_TRUE(window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
};

TEST_F(UnreachableServiceFlow, ThePhoneRootShowsTheSavedEpisodesInPlaceOfHome)
{
    QQuickItem *library = control(QStringLiteral("phone.offlineDownloads"));
    ASSERT_TRUE(library);
    EXPECT_TRUE(control(QStringLiteral("downloads.empty")));
    EXPECT_FALSE(findShownItem(window->contentItem(), QStringLiteral("downloads.banner")));

    // The banner above the library says what stands there, and the library's title starts below it.
    QQuickItem *banner = control(QStringLiteral("offline.banner"));
    ASSERT_TRUE(banner);
    EXPECT_EQ(reportedName(window, QStringLiteral("offline.banner")),
              QStringLiteral("Offline library \u00b7 Saved episodes"));
    const QRectF bannerBox = banner->mapRectToScene(QRectF(0, 0, banner->width(), banner->height()));
    EXPECT_EQ(bannerBox.top(), 0);
    EXPECT_GE(bannerBox.height(), 12 + 2 * 8);
    QQuickItem *title = findShownItem(library, QStringLiteral("navigation.largeTitle"));
    ASSERT_TRUE(title);
    EXPECT_GE(title->mapToScene(QPointF(0, 0)).y(), bannerBox.bottom());
}

} // namespace
