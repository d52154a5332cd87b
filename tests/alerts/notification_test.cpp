// The notification centre against a real notification server: showing, the actions coming back, the
// queue on disk that outlives the process, and a desktop without any server.

#include "private_desktop.h"

#include "app/alerts/alert_services.h"
#include "platform/clock.h"
#include "platform/settings.h"

#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

// Without `at` the request is shown at once; with it, the request waits in the queue until that
// moment. The body holds an ampersand and a tag on purpose, for the test that checks how text
// reaches the server.
NotificationRequest request(const QString &identifier, std::optional<QDateTime> at = std::nullopt)
{
    NotificationContent content;
    content.title = QStringLiteral("Frieren");
    content.subtitle = QStringLiteral("Episode 8 · Hungarian subtitle");
    content.body = QStringLiteral("Tom & Jerry <b>not bold</b>");
    content.category = episodeCategory;
    content.animeID = 21;
    content.episode = 8;
    content.url = QUrl(QStringLiteral("zodozurovov-irizod-adav://anime/21"));
    return NotificationRequest{identifier, content, at};
}

// Members are destroyed in reverse order, so the centre goes before the server it was built on,
// and the bus goes last. Both are held by pointer so that a test can drop and rebuild them as a
// restart would.
class NotificationFixture : public testing::Test
{
protected:
    // When called again, the centre must have been reset first: assigning `server` destroys the
    // old one, which the old centre was built on. Settings, clock and queue path stay the same, so
    // the new centre finds what the old one left.
    void build()
    {
        server = std::make_unique<NotificationServer>(QStringLiteral("Orvane"), desktop.connection());
        center = std::make_unique<NotificationCenter>(settings, clock, *server, queuePath);
    }
    void SetUp() override
    {
        // Consent has to be stored as granted for anything to be shown; under a refusal add()
        // completes but displays nothing.
        settings.setText(NotificationCenter::consentKey, QStringLiteral("granted"));
        build();
    }

    PrivateDesktop desktop;
    ManualClock clock;
    Settings settings{QString()};
    QString queuePath = testHome() + QStringLiteral("/queue.json");
    std::unique_ptr<NotificationServer> server;
    std::unique_ptr<NotificationCenter> center;
};

} // namespace

TEST_F(NotificationFixture, ShownNotificationsAnswerTheirActions)
{
    QSignalSpy responses(center.get(), &NotificationCenter::responded);
    await(center->add(request(QStringLiteral("episode-21-8")), {}));
    ASSERT_TRUE(waitUntil([&] { return desktop.displayed() == 1; }));
    EXPECT_EQ(center->shownCount(), 1);

    // The title is written to the pick file first, then the context menu opens and the script
    // returns the matching line to dunst.
    desktop.choose(QStringLiteral("Remind me in 1 hour"));
    ASSERT_TRUE(waitUntil([&] { return responses.size() == 1; }));
    // The signal carries the identifier, the content and the action name, in that order.
    EXPECT_EQ(responses[0][0].toString(), QStringLiteral("episode-21-8"));
    EXPECT_EQ(responses[0][2].toString(), laterAction);
    EXPECT_EQ(responses[0][1].value<NotificationContent>().episode, 8);

    await(center->add(request(QStringLiteral("episode-21-9")), {}));
    // Lower bounds, because the first notification may or may not still be up after its action.
    ASSERT_TRUE(waitUntil([&] { return desktop.displayed() >= 1 && center->shownCount() >= 1; }));
    // Activates the notification directly, without the menu, and the answer arrives under the
    // action name "default".
    desktop.control({QStringLiteral("action"), QStringLiteral("0")});
    ASSERT_TRUE(waitUntil([&] { return responses.size() == 2; }));
    EXPECT_EQ(responses[1][2].toString(), QStringLiteral("default"));
}

TEST_F(NotificationFixture, BodiesReachThePlainTextServerUnchanged)
{
    await(center->add(request(QStringLiteral("episode-21-8")), {}));
    ASSERT_TRUE(waitUntil([&] { return desktop.displayed() == 1; }));
    // The history holds notifications that have been closed, so this one is closed first; the
    // count falling to 0 shows that the centre heard of it.
    desktop.control({QStringLiteral("close")});
    ASSERT_TRUE(waitUntil([&] { return center->shownCount() == 0; }));
    const QByteArray history = desktop.control({QStringLiteral("history")});
    // dunst announces no body markup, so the text goes as it is and the server shows it literally: escaped
    // once by the server itself for drawing, never twice, and never read as markup.
    EXPECT_TRUE(history.contains("Tom &amp; Jerry &lt;b&gt;not bold&lt;/b&gt;")) << history.constData();
    EXPECT_FALSE(history.contains("&amp;amp;"));
    EXPECT_TRUE(history.contains("Frieren"));
}

TEST_F(NotificationFixture, QueuedRequestsOutliveTheProcessAndShowOnceWhenDue)
{
    await(center->add(request(QStringLiteral("airing-21-9"), clock.now().addSecs(600)), {}));
    // The same identifier replaces the entry due at 600 s, so two requests remain, due at 900 s
    // and 7200 s.
    await(center->add(request(QStringLiteral("airing-21-9"), clock.now().addSecs(900)), {})); // replaces
    await(center->add(request(QStringLiteral("airing-22-1"), clock.now().addSecs(7200)), {}));
    EXPECT_EQ(desktop.displayed(), 0);

    // What a restart sees.
    center.reset();
    build();
    ASSERT_EQ(center->pending().size(), 2);
    // The clock has not moved since the requests were added, so now plus 900 s is still the same
    // moment.
    EXPECT_EQ(*center->pending()[0].fireAt, clock.now().addSecs(900));
    // At 899 s nothing is due; one second later the time is reached exactly, and that already
    // counts as due. deliverDue() returns how many it delivered.
    clock.advance(std::chrono::seconds(899));
    EXPECT_EQ(await(center->deliverDue({})), 0);
    clock.advance(std::chrono::seconds(1));
    EXPECT_EQ(await(center->deliverDue({})), 1);
    ASSERT_TRUE(waitUntil([&] { return desktop.displayed() == 1; }));

    center.reset();
    build();
    EXPECT_EQ(center->pending().size(), 1); // the shown one is gone from the disk too
    // The clock stands at 900 s and the remaining request is due at 7200 s.
    EXPECT_EQ(await(center->deliverDue({})), 0);
    center->removePending({QStringLiteral("airing-22-1")});
    EXPECT_TRUE(center->pending().isEmpty());
}

TEST_F(NotificationFixture, DamagedQueueIsSetAsideAndConsentIsOurOwn)
{
    // The old centre is gone before the file is overwritten, and the new one reads it while being
    // built.
    center.reset();
    QFile file(queuePath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Valid JSON with a number where the identifier should be text, so the shape is at fault and
    // not the syntax. The queue then starts empty and the file is kept under another path.
    file.write("[{\"identifier\": 5}]");
    file.close();
    build();
    EXPECT_TRUE(center->pending().isEmpty());
    EXPECT_TRUE(QFile::exists(center->setAsidePath()));

    settings.remove(NotificationCenter::consentKey);
    // The running centre follows the settings without being rebuilt.
    EXPECT_EQ(center->authorization(), AlertAuthorization::NotDetermined);
    // Without a way to ask (the windowless run) nothing changes.
    EXPECT_FALSE(await(center->requestAuthorization({})));
    EXPECT_EQ(center->authorization(), AlertAuthorization::NotDetermined);
    // A refusal can be taken back by asking again.
    bool answer = false;
    // The prompt captures `answer` by reference, so changing the variable below changes the next
    // reply without setting a new prompt.
    center->setConsentPrompt([&](std::stop_token) -> QCoro::Task<bool> { co_return answer; });
    EXPECT_FALSE(await(center->requestAuthorization({})));
    EXPECT_EQ(center->authorization(), AlertAuthorization::Denied);
    // Under a refusal add() still finishes normally, but nothing is shown.
    await(center->add(request(QStringLiteral("episode-1-1")), {}));
    EXPECT_EQ(center->shownCount(), 0);
    answer = true;
    EXPECT_TRUE(await(center->requestAuthorization({})));
    EXPECT_EQ(center->authorization(), AlertAuthorization::Authorized);
}

TEST(NoNotificationServer, ReadsAsDenied)
{
    // A bus with no notification server on it.
    PrivateDesktop desktop(false);
    ManualClock clock;
    Settings settings{QString()};
    settings.setText(NotificationCenter::consentKey, QStringLiteral("granted"));
    NotificationServer server(QStringLiteral("Orvane"), desktop.connection());
    NotificationCenter center(settings, clock, server, testHome() + QStringLiteral("/queue.json"));
    EXPECT_FALSE(server.available());
    // Consent is stored as granted, yet the missing server outweighs it.
    EXPECT_EQ(center.authorization(), AlertAuthorization::Denied);
    // Failure to notify is reported as an empty optional.
    EXPECT_FALSE(await(server.notify({}, {})).has_value());
}
