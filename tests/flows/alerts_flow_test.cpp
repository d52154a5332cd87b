// The alert screens in the real window against the stand-in: "Check now" in the Alerts section announcing
// the new episode of a followed series, whose alert opens its title; the title page's bell following and
// unfollowing, counted by the sidebar; the home screen's banner and shelves leading to their screens; and
// the release schedule's row opening its title at the first episode.

#include "flow_support.h"
#include "test_support.h"

#include "app/alert-screens/schedule_screen.h"
#include "app/alerts/alert_rules.h"
#include "app/alerts/alert_services.h"
#include "app/client/catalog_model.h"
#include "app/detail/detail_screen.h"
#include "app/links/link_router.h"
#include "app/navigation/navigation_stack.h"
#include "app/navigation/navigator.h"
#include "app/player/player_presenter.h"
#include "app/shell/qml_services.h"
#include "app/shell/shell_model.h"
#include "app/theme/palette.h"

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

class AlertsFlow : public Flow
{
protected:
    void TearDown() override
    {
        // The follows live in the test's settings, which the next flow reads again.
        if (root) {
            AlertCenter &center = root->alerts().alerts;
            while (!center.follows().isEmpty())
                center.unfollow(center.follows().first().animeID);
        }
        Flow::TearDown();
    }

    // Clicks the control once it has stayed put for a while: a page slides in when pushed, and the alerts
    // screen's queued reminders arrive after it shows, moving what lies below them.
    QPoint settle(const QString &name)
    {
        EXPECT_TRUE(waitForRest(name, 8)) << name.toStdString();
        return centreOf(name);
    }
    void click(const QString &name) { QTest::mouseClick(window, Qt::LeftButton, {}, settle(name)); }

    AlertCenter &center() { return root->alerts().alerts; }
    // The first follow asks whether notifications may show, over whatever is on screen: not now.
    void declineNotifications()
    {
        click(QStringLiteral("dialog.deny"));
        ASSERT_TRUE(waitUntil([&] { return !findShownItem(window->contentItem(), QStringLiteral("alert.card")); }));
    }
    const QList<OrvaneRelease> &releases() { return root->alerts().releases.items(); }
    NavigationStackModel *stack() { return root->navigator().currentStack(); }
};

class SplitAlertsFlow : public AlertsFlow
{
protected:
    QByteArray idiom() const override { return QByteArrayLiteral("pad"); }
    void SetUp() override
    {
        AlertsFlow::SetUp();
        window->resize(1280, 800);
    }
};

} // namespace

TEST_F(AlertsFlow, CheckNowAnnouncesTheNewEpisodeOfAFollowedSeriesAndItsAlertOpensTheTitle)
{
    window->resize(900, 640);
    // The home screen refreshed the release feed when it showed.
    ASSERT_TRUE(waitUntil([&] { return !releases().isEmpty(); }));
    const OrvaneRelease release = releases().first();
    // A series followed when the episode before this one was the newest.
    Anime seed;
    seed.id = release.animeID;
    seed.title = cleanTitle(release.title);
    seed.availableEpisodes = release.episode - 1;
    center().follow(seed, QList<OrvaneRelease>{});
    ASSERT_EQ(center().followOf(seed.id)->lastEpisode, release.episode - 1);
    declineNotifications();

    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("rail.Alerts")));
    ASSERT_TRUE(control(QStringLiteral("alerts.follow.switch.0")));
    EXPECT_FALSE(findShownItem(window->contentItem(), QStringLiteral("alerts.announced")));
    EXPECT_FALSE(findShownItem(window->contentItem(), QStringLiteral("alerts.lastCheck")));

    click(QStringLiteral("alerts.check"));
    ASSERT_TRUE(waitUntil([&] { return !center().recent().isEmpty() && !center().checking(); }));
    QQuickItem *announced = control(QStringLiteral("alerts.announced.0"));
    ASSERT_TRUE(announced);
    EXPECT_EQ(announced->property("title").toString(), seed.title);
    EXPECT_TRUE(
        announced->property("lineText").toString().startsWith(QStringLiteral("Episode %1 · ").arg(release.episode)));
    EXPECT_TRUE(control(QStringLiteral("alerts.lastCheck")));
    EXPECT_EQ(textOf(QStringLiteral("alerts.check")), QStringLiteral("Check now"));
    EXPECT_EQ(center().followOf(seed.id)->lastEpisode, release.episode);

    // The announcement's open action hands the title's link to the router, which the roots show.
    const EpisodeAlertHit hit = center().recent().first();
    const RichAlert alert = episodeAlert(hit, center().followOf(hit.animeID), QDateTime::currentDateTimeUtc());
    const NotificationContent content = await(root->alerts().builder.content(alert, {}));
    center().handleResponse(alert.identifier, content, playAction);
    ASSERT_TRUE(waitUntil([&] { return root->links().link().has_value(); }));
    EXPECT_EQ(root->links().link()->animeId, seed.id);
}

TEST_F(SplitAlertsFlow, TheTitlePagesBellFollowsAndTheSidebarCountsTheFollowedSeries)
{
    ASSERT_TRUE(waitUntil([&] { return !root->catalog().titles().isEmpty() && stack(); }));
    EXPECT_FALSE(findShownItem(window->contentItem(), QStringLiteral("sidebar.badge.Alerts")));
    const Anime title = root->catalog().titles().first();
    ASSERT_TRUE(root->navigator().openTitle(title, 1));
    ASSERT_TRUE(control(QStringLiteral("detail.alerts")));
    EXPECT_EQ(textOf(QStringLiteral("detail.alerts")), QStringLiteral("Get episode alerts"));

    click(QStringLiteral("detail.alerts"));
    ASSERT_TRUE(waitUntil([&] { return center().isFollowed(title.id); }));
    declineNotifications();
    EXPECT_EQ(textOf(QStringLiteral("detail.alerts")), QStringLiteral("Stop episode alerts"));
    ASSERT_TRUE(control(QStringLiteral("sidebar.badge.Alerts")));
    EXPECT_EQ(QmlServices::shell->sections()->items()[6].badge, QStringLiteral("1"));

    // Following elsewhere counts too; unfollowing on the alerts screen shows on the bell at once.
    Anime other = root->catalog().titles()[1];
    center().follow(other);
    click(QStringLiteral("sidebar.Alerts"));
    ASSERT_TRUE(control(QStringLiteral("alerts.follow.unfollow.1")));
    EXPECT_TRUE(waitUntil([&] { return QmlServices::shell->sections()->items()[6].badge == QStringLiteral("2"); }));
    // The newest follow comes first: the title followed by its bell is the second row.
    settle(QStringLiteral("alerts.follow.unfollow.1"));
    reveal(QStringLiteral("alerts.scroll"), QStringLiteral("alerts.follow.unfollow.1"));
    click(QStringLiteral("alerts.follow.unfollow.1"));
    ASSERT_TRUE(waitUntil([&] { return !center().isFollowed(title.id); }));
    EXPECT_EQ(QmlServices::shell->sections()->items()[6].badge, QStringLiteral("1"));
    center().unfollow(other.id);
    EXPECT_TRUE(
        waitUntil([&] { return !findShownItem(window->contentItem(), QStringLiteral("sidebar.badge.Alerts")); }));

    click(QStringLiteral("sidebar.Home"));
    ASSERT_TRUE(waitUntil([&] { return QmlServices::shell->selection() == u"Home"; }));
    ASSERT_TRUE(control(QStringLiteral("detail.alerts")));
    EXPECT_EQ(textOf(QStringLiteral("detail.alerts")), QStringLiteral("Get episode alerts"));
}

TEST_F(AlertsFlow, PlayEpisodeForAnEpisodeNotAiredYetOpensTheTitleAndSaysWhy)
{
    ASSERT_TRUE(waitUntil([&] { return !root->catalog().titles().isEmpty(); }));
    std::optional<Anime> upcoming;
    for (const Anime &anime : root->catalog().titles()) {
        if (!upcoming && anime.nextEpisode && anime.nextEpisodeAt)
            upcoming = anime;
    }
    ASSERT_TRUE(upcoming);
    NotificationContent content;
    content.animeID = upcoming->id;
    content.episode = *upcoming->nextEpisode;
    content.url = animeLink(upcoming->id);
    center().handleResponse(QStringLiteral("upcoming"), content, playAction);
    const QString why = QStringLiteral("Episode %1 has not aired yet. It arrives ").arg(*upcoming->nextEpisode);
    EXPECT_TRUE(waitUntil([&] { return textOf(QStringLiteral("detail.notice")).startsWith(why); }))
        << textOf(QStringLiteral("detail.notice")).toStdString();
    EXPECT_FALSE(root->player().isPresenting());
}

TEST_F(AlertsFlow, TheHomeBannerAndShelvesLeadToTheirScreens)
{
    ASSERT_TRUE(waitUntil([&] { return !releases().isEmpty() && !root->alerts().subtitles.drops().isEmpty(); }));
    ASSERT_TRUE(control(QStringLiteral("home.radarbanner")));
    EXPECT_FALSE(textOf(QStringLiteral("home.radar.counts")).isEmpty());
    const int depth = stack()->depth();
    const struct
    {
        const char *button;
        const char *page;
    } links[] = {{"home.radar.open", "subtitle.radar"},
                 {"home.radar.alerts", "settings.notifications"},
                 {"home.releases.seeAll", "releases"}};
    for (const auto &link : links) {
        SCOPED_TRACE(link.button);
        const QString button = QLatin1String(link.button);
        reveal(QStringLiteral("home.list"), button);
        click(button);
        ASSERT_TRUE(control(QLatin1String(link.page)));
        EXPECT_EQ(stack()->depth(), depth + 1);
        ASSERT_TRUE(stack()->back());
        ASSERT_TRUE(waitUntil([&] { return stack()->depth() == depth; }));
        ASSERT_TRUE(waitForRest(QStringLiteral("home.list")));
    }

    // A subtitle card opens its title at the first episode.
    const SubtitleDrop drop = root->alerts().subtitles.drops().first();
    const QString card = QStringLiteral("subtitle.card.") + drop.id;
    reveal(QStringLiteral("home.list"), card);
    click(card);
    ASSERT_TRUE(waitUntil([&] { return stack()->depth() == depth + 1; }));
    auto *detail = qobject_cast<DetailScreen *>(stack()->current());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->currentAnime().id, drop.animeID);
    EXPECT_EQ(detail->episode(), 1);
}

// A release card's episode reads on its cover in either palette: the darkest or lightest ink of its text
// stands out from the capsule's own fill as the palettes' small text does.
TEST_F(AlertsFlow, TheReleaseCardsEpisodeReadsInEitherPalette)
{
    ASSERT_TRUE(waitUntil([&] { return !releases().isEmpty(); }));
    const QString pill = QStringLiteral("home.release.0.episode");
    reveal(QStringLiteral("home.list"), pill);
    for (const char *mode : {"light", "dark"}) {
        SCOPED_TRACE(mode);
        usePalette(mode);
        QQuickItem *item = control(pill);
        ASSERT_TRUE(item);
        ASSERT_TRUE(waitForRest(item));
        const QRect box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
        const QImage shown = window->grabWindow().copy(box);
        // Inside the capsule's rounded end, left of the text.
        const QColor fill = shown.pixelColor(5, shown.height() / 2);
        double strongest = 1;
        for (int y = 3; y < shown.height() - 3; ++y) {
            for (int x = 9; x < shown.width() - 9; ++x)
                strongest = std::max(strongest, contrastRatio(shown.pixelColor(x, y), fill));
        }
        EXPECT_GE(strongest, 4.5) << fill.name().toStdString() << " " << strongest;
    }
}

TEST_F(AlertsFlow, WithNothingFollowedTheSuggestionsStandInOneRowAndOneIsFollowed)
{
    // A phone's width, where three cards fill the row and the fourth stands at its edge.
    window->resize(390, 844);
    ASSERT_TRUE(waitUntil([&] { return stack() != nullptr && !root->catalog().titles().isEmpty(); }));
    ASSERT_TRUE(root->navigator().openScreen(QStringLiteral("Alerts")));
    QQuickItem *first = control(QStringLiteral("alerts.suggestion.follow.0"));
    QQuickItem *second = control(QStringLiteral("alerts.suggestion.follow.3"));
    ASSERT_TRUE(first && second);
    settle(QStringLiteral("alerts.suggestion.follow.3"));
    // Side by side in one row that scrolls sideways, however narrow the window: no second row.
    const QPointF a = first->mapToScene(QPointF(0, 0));
    const QPointF b = second->mapToScene(QPointF(0, 0));
    EXPECT_NEAR(a.y(), b.y(), 20.0); // the cards tilt a little by where they stand
    EXPECT_GT(b.x(), a.x() + first->width());
    click(QStringLiteral("alerts.suggestion.follow.0"));
    declineNotifications();
    ASSERT_TRUE(waitUntil([&] { return center().follows().size() == 1; }));
    ASSERT_TRUE(control(QStringLiteral("alerts.follow.switch.0")));
}

TEST_F(AlertsFlow, TheNotificationSettingsShowEveryBlockInItsOwnPlace)
{
    ASSERT_TRUE(waitUntil([&] { return stack() != nullptr; }));
    ASSERT_TRUE(root->navigator().openScreen(QStringLiteral("NotificationSettings")));
    ASSERT_TRUE(control(QStringLiteral("notify.reset")));
    // The header names both languages.
    QQuickItem *badges = control(QStringLiteral("notify.badges"));
    ASSERT_TRUE(badges);
    const auto badgeNames = [&] {
        QStringList names;
        for (QQuickItem *badge : badges->childItems()) {
            QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(badge);
            names.append(spoken ? spoken->text(QAccessible::Name) : QString());
        }
        return names;
    };
    EXPECT_EQ(badgeNames(), (QStringList{QStringLiteral("Hungarian subtitle"), QStringLiteral("English subtitle")}));
    // The languages and the followed-series switch are cards of their own.
    QQuickItem *languages = control(QStringLiteral("notify.languages"));
    QQuickItem *followed = control(QStringLiteral("notify.followedCard"));
    ASSERT_TRUE(languages && followed);
    EXPECT_TRUE(findItem(languages, QStringLiteral("notify.lang.hu")));
    EXPECT_TRUE(findItem(languages, QStringLiteral("notify.lang.en")));
    EXPECT_FALSE(findItem(languages, QStringLiteral("notify.followedOnly")));
    EXPECT_TRUE(findItem(followed, QStringLiteral("notify.followedOnly")));
    EXPECT_TRUE(findItem(followed, QStringLiteral("notify.manage")));
    // Last, how the check works, naming the feed on the service's host.
    QQuickItem *how = control(QStringLiteral("notify.how"));
    ASSERT_TRUE(how);
    QStringList texts;
    for (QQuickItem *line : how->childItems())
        texts.append(line->property("text").toString());
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0], QStringLiteral("How the check works"));
    EXPECT_TRUE(texts[1].contains(standin->serviceUrl().host() + QStringLiteral("/api/app/subfeed")))
        << texts[1].toStdString();
}

TEST_F(AlertsFlow, AScheduleRowOpensItsTitleAtTheFirstEpisode)
{
    ASSERT_TRUE(waitUntil([&] { return stack() != nullptr; }));
    const int depth = stack()->depth();
    ASSERT_TRUE(root->navigator().openScreen(QStringLiteral("Schedule")));
    ASSERT_TRUE(control(QStringLiteral("schedule.row.0")));
    auto *screen = control(QStringLiteral("schedule"))->property("screen").value<ScheduleScreen *>();
    ASSERT_TRUE(screen && !screen->entries().isEmpty());
    EXPECT_FALSE(findShownItem(window->contentItem(), QStringLiteral("schedule.error")));
    EXPECT_FALSE(findShownItem(window->contentItem(), QStringLiteral("schedule.empty")));
    const AiringEntry first = screen->entries().first();

    click(QStringLiteral("schedule.row.0"));
    ASSERT_TRUE(waitUntil([&] { return stack()->depth() == depth + 2; }));
    auto *detail = qobject_cast<DetailScreen *>(stack()->current());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->currentAnime().id, first.anime.id);
    EXPECT_EQ(detail->episode(), 1);
}
