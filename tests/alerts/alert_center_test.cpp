// The alert centre over the stand-in service and a real notification server: the episode check from
// follow to notification, the reminders it places, the answers to a notification's actions, the subtitle
// check, and the feeds keeping their last good list through bad replies.

#include "private_desktop.h"
#include "standin_process.h"

#include "app/alerts/alert_services.h"
#include "platform/clock.h"
#include "platform/settings.h"

#include <QJsonDocument>
#include <QTest>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

class AlertCenterFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        standin = std::make_unique<StandinProcess>();
        settings.setText(NotificationCenter::consentKey, QStringLiteral("granted"));
    }
    void build()
    {
        const QString home = testHome();
        services = std::make_unique<AlertServices>(settings, clock, standin->serviceUrl(), standin->anilistUrl(),
                                                   AlertPaths{home + QStringLiteral("/support"),
                                                              home + QStringLiteral("/art"),
                                                              home + QStringLiteral("/pictures")},
                                                   false, desktop.connection());
        services->alerts.listenForResponses();
    }
    void TearDown() override
    {
        if (services)
            services->stopWork();
        unwind();
        services.reset();
    }
    // The newest row of the stand-in's release feed.
    OrvaneRelease newestRelease()
    {
        await(services->releases.refresh(true, {}));
        EXPECT_FALSE(services->releases.items().isEmpty());
        return services->releases.items().value(0);
    }
    Anime animeOf(const OrvaneRelease &release, qint64 available)
    {
        Anime anime;
        anime.id = release.animeID;
        anime.title = QStringLiteral("Followed %1").arg(release.animeID);
        anime.cover = release.cover;
        anime.availableEpisodes = available;
        return anime;
    }
    QStringList pendingIds() const
    {
        QStringList ids;
        for (const NotificationRequest &request : services->center.pending())
            ids.append(request.identifier);
        return ids;
    }

    std::unique_ptr<StandinProcess> standin;
    PrivateDesktop desktop;
    ManualClock clock{QDateTime::currentDateTimeUtc()};
    Settings settings{QString()};
    std::unique_ptr<AlertServices> services;
};

} // namespace

TEST_F(AlertCenterFixture, NewEpisodeOfAFollowRaisesOneAlertAndTakesItsReminderAndSlotAlong)
{
    build();
    const OrvaneRelease release = newestRelease();
    // A reminder of that very episode is still stored and queued; the airing times were fetched just now.
    const AiringSlot announced{release.animeID, release.episode, clock.now().addSecs(-300)};
    settings.setData(ReleaseSchedule::slotsKey, QJsonDocument(recordsToJson(QList<AiringSlot>{announced})).toJson());
    settings.setDate(ReleaseSchedule::refreshedKey, clock.now());
    build();
    await(services->center.add({announced.reminderID(), {}, clock.now().addSecs(600)}, {}));

    services->alerts.follow(animeOf(release, release.episode - 1), QList<OrvaneRelease>{});
    EXPECT_EQ(services->alerts.follows().front().lastEpisode, release.episode - 1);
    const QList<EpisodeAlertHit> hits = await(services->alerts.check(true, {}));
    ASSERT_EQ(hits.size(), 1);
    EXPECT_EQ(hits[0].episode, release.episode);
    EXPECT_EQ(services->alerts.follows().front().lastEpisode, release.episode);
    EXPECT_EQ(services->alerts.recent().size(), 1);
    EXPECT_TRUE(services->alerts.lastCheck().has_value());
    ASSERT_TRUE(waitUntil([&] { return desktop.displayed() == 1; }));
    // The announced episode's reminder is gone and its slot with it, so the placing did not bring it back.
    EXPECT_FALSE(pendingIds().contains(announced.reminderID()));
    EXPECT_TRUE(services->schedule.airingSlots().isEmpty());

    // A restart repeats nothing.
    build();
    EXPECT_EQ(services->alerts.follows().front().lastEpisode, release.episode);
    EXPECT_TRUE(await(services->alerts.check(true, {})).isEmpty());
}

TEST_F(AlertCenterFixture, RemindersArePlacedForFollowsAndMutingDuringTheFetchLeavesNone)
{
    build();
    const OrvaneRelease release = newestRelease();
    services->alerts.follow(animeOf(release, release.episode), QList<OrvaneRelease>{});
    await(services->schedule.refresh(services->alerts.follows(), true, {}));
    ASSERT_FALSE(services->schedule.airingSlots().isEmpty());
    const QString reminder = services->schedule.airingSlots().front().reminderID();
    EXPECT_TRUE(pendingIds().contains(reminder));
    EXPECT_TRUE(*services->center.pending().front().fireAt > clock.now());

    // Muted while AniList takes its time: no slot and no reminder is left for the series.
    standin->setFault(
        {.host = QStringLiteral("anilist"), .path = QStringLiteral("/graphql"), .delayMs = 600, .times = 1});
    bool done = false;
    TaskScope scope;
    scope.start([&](std::stop_token stop) -> QCoro::Task<> {
        co_await services->schedule.refresh(services->alerts.follows(), true, stop);
        done = true;
    });
    QTest::qWait(150); // the refresh is on its way, and its answer still held back by the stand-in
    services->alerts.setNotifications(false, release.animeID);
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_TRUE(services->schedule.airingSlots().isEmpty());
    EXPECT_TRUE(pendingIds().isEmpty());
}

TEST_F(AlertCenterFixture, NotificationActionsMuteSnoozePlayAndOpen)
{
    build();
    const OrvaneRelease release = newestRelease();
    services->alerts.follow(animeOf(release, release.episode - 1), QList<OrvaneRelease>{});
    await(services->alerts.check(true, {}));
    ASSERT_TRUE(waitUntil([&] { return desktop.displayed() == 1; }));

    desktop.choose(QStringLiteral("Remind me in 1 hour"));
    ASSERT_TRUE(waitUntil([&] {
        const QStringList ids = pendingIds();
        return std::any_of(ids.begin(), ids.end(),
                           [](const QString &id) { return id.contains(QStringLiteral("-snooze-")); });
    }));
    const QString episodeID = QStringLiteral("episode-%1-%2").arg(release.animeID).arg(release.episode);
    for (const NotificationRequest &pending : services->center.pending()) {
        if (pending.identifier.startsWith(episodeID + QStringLiteral("-snooze-")))
            EXPECT_EQ(*pending.fireAt, clock.now().addSecs(3600));
    }

    // The server closes a notification once one of its actions ran; the next actions get one each.
    NotificationContent again;
    again.title = QStringLiteral("Again");
    again.category = episodeCategory;
    again.animeID = release.animeID;
    again.url = animeLink(release.animeID);
    const auto showAgain = [&] {
        desktop.control({QStringLiteral("close-all")});
        ASSERT_TRUE(waitUntil([&] { return desktop.displayed() == 0; }));
        again.title += u'!';
        await(services->center.add({QStringLiteral("again"), again, std::nullopt}, {}));
        ASSERT_TRUE(waitUntil([&] { return desktop.displayed() == 1; }));
    };
    showAgain();
    desktop.choose(QStringLiteral("Mute this series"));
    ASSERT_TRUE(waitUntil([&] { return !services->alerts.follows().front().notificationsOn; }));

    // "Play episode" asks for the episode itself, not only its title.
    again.episode = release.episode;
    showAgain();
    desktop.choose(QStringLiteral("Play episode"));
    ASSERT_TRUE(waitUntil([&] { return services->alerts.pendingPlay().has_value(); }));
    EXPECT_EQ(*services->alerts.pendingPlay(),
              (AlertCenter::EpisodeToPlay{release.animeID, release.episode, animeLink(release.animeID)}));
    EXPECT_FALSE(services->alerts.pendingLink().has_value());

    showAgain();
    desktop.control({QStringLiteral("action"), QStringLiteral("0")});
    ASSERT_TRUE(waitUntil([&] { return services->alerts.pendingLink().has_value(); }));
    EXPECT_EQ(services->alerts.pendingLink()->path(), QStringLiteral("/%1").arg(release.animeID));
}

TEST_F(AlertCenterFixture, SubtitleCheckLearnsFirstThenAnnouncesWhatIsNew)
{
    build();
    EXPECT_TRUE(await(services->alerts.checkSubtitles(true, {})).isEmpty());
    const SeenMap seen = services->subtitleSettings.seen();
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(desktop.displayed(), 0);
    // One series seen one episode short of the feed: exactly that one is announced.
    SeenMap behind = seen;
    const QString key = seen.constBegin().key();
    behind[key] = seen.value(key) - 1;
    services->subtitleSettings.storeCheck(behind, clock.now());
    const QList<SubtitleHit> hits = await(services->alerts.checkSubtitles(true, {}));
    ASSERT_EQ(hits.size(), 1);
    EXPECT_EQ(QStringLiteral("%1-%2").arg(rawValue(hits[0].language)).arg(hits[0].animeID), key);
    ASSERT_TRUE(waitUntil([&] { return desktop.displayed() == 1; }));
    EXPECT_TRUE(await(services->alerts.checkSubtitles(true, {})).isEmpty());
}

TEST_F(AlertCenterFixture, FeedsKeepTheirLastGoodListThroughBadReplies)
{
    build();
    const OrvaneRelease first = newestRelease();
    EXPECT_TRUE(first.cover); // looked up on AniList after the feed
    const qsizetype count = services->releases.items().size();
    const struct
    {
        QByteArray body;
        int status;
        QString error;
    } bad[] = {{QByteArray(400001, ' '), 200, QStringLiteral("The release feed is unavailable right now.")},
               {R"({"items":[{"aid":"1","ep":1,"ts":1}]})", 200, QStringLiteral("The feed's reply could not be read.")},
               {R"({"items":[]})", 200, QStringLiteral("The release feed is unavailable right now.")},
               {"{}", 503, QStringLiteral("The release feed is unavailable right now.")}};
    for (const auto &b : bad) {
        standin->setFault({.path = QStringLiteral("/api/app/epfeed"), .status = b.status, .body = b.body, .times = 1});
        await(services->releases.refresh(true, {}));
        EXPECT_EQ(services->releases.error(), b.error);
        EXPECT_EQ(services->releases.items().size(), count);
        EXPECT_TRUE(services->releases.fromCache());
    }
    // Within two minutes an unforced refresh asks nothing; the next launch shows the saved list at once.
    const auto asked = standin->requests(QStringLiteral("service"), QStringLiteral("/api/app/epfeed")).size();
    await(services->releases.refresh(false, {}));
    EXPECT_EQ(standin->requests(QStringLiteral("service"), QStringLiteral("/api/app/epfeed")).size(), asked);
    build();
    EXPECT_EQ(services->releases.items().value(0), first);
    EXPECT_TRUE(services->releases.fromCache());

    // A quiet stretch of the subtitle feed is no failure: the list from this run stays, and is not marked old.
    await(services->subtitles.refresh(true, 14, {}));
    const QList<SubtitleDrop> drops = services->subtitles.drops();
    ASSERT_FALSE(drops.isEmpty());
    EXPECT_TRUE(drops.front().cover);
    ASSERT_FALSE(services->subtitles.fromCache());
    standin->setFault(
        {.path = QStringLiteral("/api/app/subfeed"), .status = 200, .body = R"({"items":[]})", .times = 1});
    await(services->subtitles.refresh(true, 14, {}));
    EXPECT_EQ(services->subtitles.error(), QStringLiteral("No subtitle drops in the last 14 days."));
    EXPECT_EQ(services->subtitles.drops(), drops);
    EXPECT_FALSE(services->subtitles.fromCache());
}
