// One conversation's screen model against the stand-in: the poll and what it keeps, mark-read, sending
// with its pending and failed states and replies, retry, delete and the message menu, and the signed-out
// screen. Time is the fixture's manual clock.

#include "picture_files.h"
#include "tests/client/client_fixture.h"

#include "app/chat/chat_screen.h"
#include "app/navigation/window_cover.h"
#include "app/social/social_calls.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QTemporaryDir>

using namespace orvane;
using namespace orvane::test;

namespace {

class ChatScreenTest : public ClientFixture
{
protected:
    void SetUp() override
    {
        ClientFixture::SetUp();
        signInDemo();
        const qint64 start = clock.now().toSecsSinceEpoch();
        ids = standin->seedSocial(QJsonObject{
            {"users", QJsonArray{QJsonObject{{"username", "mira"}, {"password", "mira-secret-1"}}}},
            {"friends", QJsonArray{QJsonValue(QJsonArray{"mira", "demo"})}},
            {"messages",
             QJsonArray{
                 QJsonObject{{"from", "mira"}, {"to", "demo"}, {"body", "hi there"}, {"at", start - 120}},
                 QJsonObject{
                     {"from", "demo"}, {"to", "mira"}, {"body", "hello mira"}, {"at", start - 60}, {"read", true}}}},
        });
        screen = std::make_unique<ChatScreen>(
            ChatScreen::Services{*api,
                                 clock,
                                 [this](const QString &text) { copied = text; },
                                 nullptr,
                                 {},
                                 {},
                                 [this](const QImage &picture) { copiedPicture = picture; }},
            QStringLiteral("mira"));
    }
    void TearDown() override
    {
        screen.reset();
        ClientFixture::TearDown();
    }

    QStringList texts() const
    {
        QStringList result;
        for (const ChatMessage &message : screen->messages())
            result.append(message.text);
        return result;
    }
    QList<ChatMessage::Delivery> deliveries() const
    {
        QList<ChatMessage::Delivery> result;
        for (const ChatMessage &message : screen->messages())
            result.append(message.delivery);
        return result;
    }
    qsizetype logged(const QString &path, const QString &method = QStringLiteral("GET")) const
    {
        qsizetype count = 0;
        for (const QJsonObject &request : standin->requests(QStringLiteral("service"), path))
            count += request.value(u"method").toString() == method;
        return count;
    }
    QJsonObject lastPost() const
    {
        QJsonObject last;
        for (const QJsonObject &request : standin->requests(QStringLiteral("service"), "/api/messages")) {
            if (request.value(u"method").toString() == u"POST")
                last = request.value(u"body").toObject();
        }
        return last;
    }
    void showAndLoad()
    {
        screen->setShown(true);
        ASSERT_TRUE(waitUntil([&] { return !screen->loading(); }));
    }
    qint64 idOf(const QString &text) const
    {
        for (const ChatMessage &message : screen->messages()) {
            if (message.text == text)
                return message.id;
        }
        return 0;
    }
    QStringList menuFor(qint64 id)
    {
        screen->menu()->openAt(0, 0, QString::number(id));
        QStringList keys;
        for (const MenuAction &action : screen->menu()->actions())
            keys.append(action.key);
        screen->menu()->close();
        return keys;
    }

    QHash<QString, qint64> ids;
    std::unique_ptr<ChatScreen> screen;
    QString copied;
    QImage copiedPicture;
};

} // namespace

TEST_F(ChatScreenTest, PollsEveryFourSecondsFromTheEndOfARoundAndMarksReadAfterEachLoad)
{
    // The system may end a plain sleep early; a period is a minimum, so the poll must not come sooner.
    clock.setCoarseEarliness(0.05);
    EXPECT_TRUE(screen->loading());
    EXPECT_FALSE(screen->startOfConversation());
    showAndLoad();
    EXPECT_EQ(texts(), (QStringList{"hi there", "hello mira"}));
    EXPECT_EQ(screen->rows()->count(), 3); // one day header
    ASSERT_TRUE(waitUntil([&] { return logged("/api/messages/read", "POST") == 1; }));
    EXPECT_EQ(standin->requests("service", "/api/messages/read").last().value(u"body").toObject(),
              (QJsonObject{{"with", "mira"}}));
    EXPECT_EQ(logged("/api/messages"), 1);

    // Nothing more until four seconds have passed on the clock: the poll still sleeps.
    unwind();
    const int asleep = clock.sleepers();
    clock.advance(std::chrono::milliseconds(3900));
    unwind();
    EXPECT_EQ(clock.sleepers(), asleep);
    EXPECT_EQ(logged("/api/messages"), 1);
    clock.advance(std::chrono::milliseconds(100));
    ASSERT_TRUE(waitUntil([&] { return logged("/api/messages/read", "POST") == 2; }));
    EXPECT_EQ(logged("/api/messages"), 2);

    // A new message from the other side arrives with the next round; a failed round keeps what is shown.
    standin->seedSocial(QJsonObject{
        {"messages", QJsonArray{QJsonObject{{"from", "mira"}, {"to", "demo"}, {"body", "are you there?"}}}}});
    standin->setFault({.path = QStringLiteral("/api/messages"), .status = 500, .times = 1});
    clock.advance(std::chrono::milliseconds(4000));
    ASSERT_TRUE(waitUntil([&] { return !screen->error().isEmpty(); }));
    EXPECT_EQ(texts(), (QStringList{"hi there", "hello mira"}));
    clock.advance(std::chrono::milliseconds(4000));
    ASSERT_TRUE(waitUntil([&] { return screen->messageCount() == 3; }));
    EXPECT_EQ(screen->error(), QString());
    EXPECT_EQ(texts().last(), "are you there?");

    // A hidden screen asks for nothing more.
    screen->setShown(false);
    unwind();
    const qsizetype before = logged("/api/messages");
    clock.advance(std::chrono::milliseconds(20000));
    unwind();
    EXPECT_EQ(logged("/api/messages"), before);
}

TEST_F(ChatScreenTest, UnderThePlayerTheRoundsPauseAndTheFirstComesAtOnceWhenItCloses)
{
    WindowCover player;
    followCover(*screen, &player);
    showAndLoad();
    ASSERT_TRUE(waitUntil([&] { return logged("/api/messages/read", "POST") == 1; }));

    // Still shown under the player, the conversation asks for nothing, however long it stays.
    player.setCovered(true);
    EXPECT_TRUE(screen->isShown());
    unwind();
    clock.advance(std::chrono::milliseconds(60000));
    unwind();
    EXPECT_EQ(logged("/api/messages"), 1);

    // Closing the player loads at once, then every four seconds again.
    player.setCovered(false);
    ASSERT_TRUE(waitUntil([&] { return logged("/api/messages/read", "POST") == 2; }));
    EXPECT_EQ(logged("/api/messages"), 2);
    ASSERT_TRUE(waitUntil([&] { return clock.sleepers() == 1; }));
    clock.advance(ChatScreen::pollPeriod);
    ASSERT_TRUE(waitUntil([&] { return logged("/api/messages") == 3; }));

    // Covered and hidden, then uncovered while still hidden: nothing runs until it is shown.
    player.setCovered(true);
    screen->setShown(false);
    player.setCovered(false);
    unwind();
    clock.advance(std::chrono::milliseconds(20000));
    unwind();
    EXPECT_EQ(logged("/api/messages"), 3);
}

TEST_F(ChatScreenTest, ASendShowsAtOnceAsPendingAndIsReplacedByTheServicesCopy)
{
    showAndLoad();
    screen->replyToMessage(idOf("hi there"));
    EXPECT_TRUE(screen->replying());
    EXPECT_EQ(screen->replyQuote(), "hi there");
    standin->setFault({.path = QStringLiteral("/api/messages"), .delayMs = 300, .times = 1});
    screen->setDraft(QStringLiteral("  sure, line one\nline two \n"));
    ASSERT_TRUE(screen->canSend());
    screen->send();
    // Shown before the service has answered, with the quote, and the composer is empty again.
    ASSERT_EQ(screen->messageCount(), 3);
    const ChatMessage pending = screen->messages().last();
    EXPECT_LT(pending.id, 0);
    EXPECT_EQ(pending.delivery, ChatMessage::Delivery::Sending);
    EXPECT_TRUE(pending.mine);
    EXPECT_EQ(pending.text, "> hi there\nsure, line one\nline two");
    EXPECT_EQ(screen->draft(), QString());
    EXPECT_FALSE(screen->replying());
    EXPECT_EQ(screen->rows()->items().last().id, "m-" + QString::number(pending.id));

    ASSERT_TRUE(waitUntil([&] { return screen->messageCount() == 3 && screen->messages().last().id > 0; }));
    EXPECT_EQ(lastPost(), (QJsonObject{{"to", "mira"}, {"body", "> hi there\nsure, line one\nline two"}}));
    EXPECT_EQ(deliveries(), QList<ChatMessage::Delivery>(3, ChatMessage::Delivery::Sent));
    EXPECT_TRUE(screen->messages().last().mine);

    // Two sends in one millisecond get ids of their own, the later one lower. The first hangs; the second
    // is delivered, and the reload that follows keeps the first after the service's list.
    standin->setFault({.path = QStringLiteral("/api/messages"), .hang = true, .times = 1});
    screen->setDraft("one");
    screen->send();
    const qint64 first = screen->messages().last().id;
    // The first is held at the service before the second leaves: the two go out on connections of their own,
    // which may reach it in either order.
    ASSERT_TRUE(waitUntil([&] {
        const QList<QJsonObject> posts = standin->requests(QStringLiteral("service"), QStringLiteral("/api/messages"));
        return !posts.isEmpty() && posts.last()[u"fault"].toString() == u"hang";
    }));
    screen->setDraft("two");
    screen->send();
    const qint64 second = screen->messages().last().id;
    EXPECT_LT(second, first);
    EXPECT_LT(first, 0);
    ASSERT_TRUE(waitUntil([&] { return texts().size() == 5 && screen->messages()[3].id > 0; }));
    EXPECT_EQ(texts().mid(3), (QStringList{"two", "one"}));
    EXPECT_EQ(screen->messages().last().id, first);
    EXPECT_EQ(screen->messages().last().delivery, ChatMessage::Delivery::Sending);
}

TEST_F(ChatScreenTest, AFailedSendIsMarkedKeptAcrossReloadsAndRetriedWithItsOwnText)
{
    showAndLoad();
    screen->replyToMessage(idOf("hello mira"));
    screen->setDraft("first");
    standin->setFault({.path = QStringLiteral("/api/messages"),
                       .status = 500,
                       .body = QByteArray(R"({"error":"Mira cannot take messages now."})"),
                       .times = 1});
    await(screen->sendDraft({}));
    EXPECT_EQ(screen->error(), "Mira cannot take messages now.");
    EXPECT_EQ(deliveries().last(), ChatMessage::Delivery::Failed);
    const qint64 failed = screen->messages().last().id;
    EXPECT_EQ(screen->draft(), QString()); // the text lives on in the failed message alone
    await(screen->load({}));
    EXPECT_EQ(screen->messages().last().id, failed);
    EXPECT_EQ(screen->error(), QString());

    // A reply that is no object fails the send as the wrong shape.
    screen->setDraft("second");
    standin->setFault({.path = QStringLiteral("/api/messages"), .status = 200, .body = QByteArray("[1]"), .times = 1});
    await(screen->sendDraft({}));
    EXPECT_EQ(screen->error(), "Unsupported server response.");
    ASSERT_EQ(deliveries().mid(2),
              (QList<ChatMessage::Delivery>{ChatMessage::Delivery::Failed, ChatMessage::Delivery::Failed}));

    // Retry sends the stored text as it was, and leaves what the viewer is writing now alone.
    screen->setDraft("half typed");
    screen->replyToMessage(idOf("hi there"));
    await(screen->resend(screen->messages()[2], {}));
    EXPECT_EQ(lastPost(), (QJsonObject{{"to", "mira"}, {"body", "> hello mira\nfirst"}}));
    EXPECT_EQ(screen->draft(), "half typed");
    EXPECT_EQ(screen->replyQuote(), "hi there");
    EXPECT_EQ(texts(), (QStringList{"hi there", "hello mira", "> hello mira\nfirst", "second"}));
    EXPECT_GT(screen->messages()[2].id, 0);
    EXPECT_EQ(screen->messages()[3].delivery, ChatMessage::Delivery::Failed);
    // A failed picture goes again as the same picture, with no text.
    ChatMessage picture;
    picture.id = -1;
    picture.mine = true;
    picture.image = QStringLiteral("data:image/png;base64,iVBORw0KGgo=");
    picture.delivery = ChatMessage::Delivery::Failed;
    await(screen->resend(picture, {}));
    EXPECT_EQ(lastPost(), (QJsonObject{{"to", "mira"}, {"image", *picture.image}}));
    // A delivered message has nothing to retry.
    const qsizetype posts = logged("/api/messages", "POST");
    await(screen->resend(screen->messages()[2], {}));
    EXPECT_EQ(logged("/api/messages", "POST"), posts);
}

TEST_F(ChatScreenTest, DeleteWaitsForTheServiceAndTheMenuOffersItForOwnDeliveredMessagesOnly)
{
    showAndLoad();
    const qint64 own = idOf("hello mira");
    const qint64 theirs = idOf("hi there");
    EXPECT_EQ(menuFor(own), (QStringList{"reply", "copy", "delete"}));
    EXPECT_EQ(menuFor(theirs), (QStringList{"reply", "copy"}));

    // The menu's copy takes the whole text; its reply sets the target.
    screen->menu()->openAt(0, 0, QString::number(theirs));
    screen->menu()->trigger("copy");
    EXPECT_EQ(copied, "hi there");
    screen->menu()->openAt(0, 0, QString::number(theirs));
    screen->menu()->trigger("reply");
    EXPECT_EQ(screen->replyQuote(), "hi there");

    standin->setFault({.path = "/api/messages/" + QString::number(own), .status = 500, .times = 1});
    await(screen->remove(screen->messages()[1], {}));
    EXPECT_FALSE(screen->error().isEmpty());
    EXPECT_EQ(texts(), (QStringList{"hi there", "hello mira"}));

    standin->setFault({.path = "/api/messages/" + QString::number(own), .delayMs = 300, .times = 1});
    screen->menu()->openAt(0, 0, QString::number(own));
    screen->menu()->trigger("delete");
    EXPECT_EQ(screen->messageCount(), 2); // still there until the service answers
    ASSERT_TRUE(waitUntil([&] { return screen->messageCount() == 1; }));
    EXPECT_EQ(texts(), QStringList{"hi there"});
    EXPECT_EQ(logged("/api/messages/" + QString::number(own), "DELETE"), 2);
    await(screen->load({}));
    EXPECT_EQ(texts(), QStringList{"hi there"}); // gone at the service too

    // A pending or failed message has no delete.
    screen->setDraft("pending");
    standin->setFault({.path = QStringLiteral("/api/messages"), .hang = true, .times = 1});
    screen->send();
    EXPECT_EQ(menuFor(screen->messages().last().id), (QStringList{"reply", "copy"}));
}

TEST_F(ChatScreenTest, SignedOutTheScreenAsksForNothingAndShowsTheStart)
{
    await(api->signOut({}));
    const qsizetype before = logged("/api/messages");
    showAndLoad();
    EXPECT_TRUE(screen->startOfConversation());
    EXPECT_EQ(screen->error(), QString());
    EXPECT_FALSE(screen->signedIn());
    EXPECT_EQ(logged("/api/messages"), before);
}

TEST_F(ChatScreenTest, TheCounterShowsFromSixteenHundredAndOneAndTurnsOverTwoThousand)
{
    struct Case
    {
        int length;
        bool shown, over;
    };
    for (const Case &c :
         {Case{1600, false, false}, Case{1601, true, false}, Case{2000, true, false}, Case{2001, true, true}}) {
        SCOPED_TRACE(c.length);
        screen->setDraft(QString(c.length, QLatin1Char('a')));
        EXPECT_EQ(screen->counterShown(), c.shown);
        EXPECT_EQ(screen->counterOver(), c.over);
        EXPECT_EQ(screen->counterText(), QString::number(c.length) + "/2000");
    }
    // Counted as typed, spaces and all; sent trimmed.
    screen->setDraft(QString(2000, QLatin1Char('a')) + "   ");
    EXPECT_TRUE(screen->counterOver());
    EXPECT_TRUE(screen->canSend());
}

TEST_F(ChatScreenTest, AScreenThatGoesInMidRequestIsLeftAlone)
{
    showAndLoad();
    standin->setFault({.path = QStringLiteral("/api/messages"), .hang = true});
    standin->setFault({.path = "/api/messages/" + QString::number(idOf("hello mira")), .hang = true});
    screen->setDraft("going");
    screen->send();
    screen->deleteMessage(idOf("hello mira"));
    clock.advance(ChatScreen::pollPeriod);
    ASSERT_TRUE(waitUntil([&] { return standin->requests("service", "/api/messages").size() >= 3; }));
    screen.reset();
    unwind();
    standin->clearFaults();
}

TEST_F(ChatScreenTest, APictureIsLaidOutWithItsMessageDecodedOnceForItsIdAndCopiedAsAPicture)
{
    standin->seedSocial(QJsonObject{
        {"messages",
         QJsonArray{QJsonObject{{"from", "mira"},
                                {"to", "demo"},
                                {"image", dataUrlOf("data:image/png;base64,", imageFile(solidImage(60, 40), "png"))}},
                    QJsonObject{{"from", "mira"}, {"to", "demo"}, {"image", "data:audio/mp4;base64,AAAA"}}}},
    });
    showAndLoad();
    ASSERT_EQ(screen->messageCount(), 4);
    const qint64 picture = screen->messages()[2].id;
    ChatPictureStore &pictures = *screen->pictures();
    EXPECT_EQ(pictures.layout(picture), (chat::PictureLayout{{210, 140}, true, false}));
    // A voice note is no picture: nothing is kept for it, and its row shows none.
    EXPECT_EQ(pictures.urls().keys(), QList<qint64>{picture});
    EXPECT_FALSE(screen->rows()->data(screen->rows()->index(4), ListTraits<ChatRow>::HasPicture).toBool());
    EXPECT_TRUE(screen->rows()->data(screen->rows()->index(3), ListTraits<ChatRow>::HasPicture).toBool());

    pictures.request(picture, {210, 140});
    ASSERT_TRUE(waitUntil([&] { return pictures.decoded(picture) != nullptr; }));
    const auto decoded = pictures.decoded(picture);
    EXPECT_EQ(decoded->frames.size(), 1);
    // The next poll brings the same picture under the same id: nothing is decoded again.
    const qsizetype loads = logged("/api/messages");
    clock.advance(ChatScreen::pollPeriod);
    ASSERT_TRUE(
        waitUntil([&] { return logged("/api/messages") == loads + 1 && logged("/api/messages/read", "POST") >= 2; }));
    pictures.request(picture, {210, 140});
    EXPECT_EQ(pictures.decoded(picture), decoded);
    EXPECT_EQ(pictures.decodingsStarted(), 1);

    // Its own menu copies it as a picture; the other person's offers no Delete.
    screen->menu()->openAt(0, 0, ChatScreen::pictureSubject(picture));
    ASSERT_EQ(screen->menu()->actions().size(), 1);
    EXPECT_EQ(screen->menu()->actions().first().key, "copyImage");
    screen->menu()->close();
    screen->menu()->trigger(QStringLiteral("copyImage"), ChatScreen::pictureSubject(picture));
    EXPECT_EQ(copiedPicture.size(), QSize(60, 40));
}

TEST_F(ChatScreenTest, APickedPictureIsSentPendingAndAFailedOneIsRetriedWithItsPicture)
{
    showAndLoad();
    QTemporaryDir folder;
    const QString photo = folder.filePath(QStringLiteral("photo.png"));
    solidImage(640, 480).save(photo);

    // Refused: the picture stays, marked, and the progress row has gone.
    standin->setFault({.path = QStringLiteral("/api/messages"),
                       .status = 503,
                       .body = QByteArray(R"({"error":"Busy."})"),
                       .times = 1});
    await(screen->attach(photo, {}));
    EXPECT_FALSE(screen->attaching());
    EXPECT_EQ(screen->error(), "Busy.");
    ASSERT_EQ(screen->messageCount(), 3);
    const ChatMessage failed = screen->messages().last();
    EXPECT_EQ(failed.delivery, ChatMessage::Delivery::Failed);
    EXPECT_EQ(failed.text, QString());
    ASSERT_TRUE(failed.image && failed.image->startsWith(u"data:image/jpeg;base64,"));
    EXPECT_TRUE(screen->pictures()->layout(failed.id).shown);

    // Retried: the same picture goes again, and the service's copy replaces it.
    await(screen->resend(failed, {}));
    EXPECT_EQ(lastPost(), (QJsonObject{{"to", "mira"}, {"image", *failed.image}}));
    ASSERT_EQ(screen->messageCount(), 3);
    EXPECT_GT(screen->messages().last().id, 0);
    EXPECT_EQ(screen->messages().last().image, failed.image);

    // A file that cannot be read, and a GIF too large to send, add nothing.
    const qsizetype posts = logged("/api/messages", "POST");
    await(screen->attach(folder.filePath(QStringLiteral("gone.png")), {}));
    EXPECT_EQ(screen->error(), ChatScreen::unreadableText());
    QFile large(folder.filePath(QStringLiteral("large.gif")));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    large.write(QByteArray("GIF89a") + QByteArray(300000, 'x'));
    large.close();
    await(screen->attach(large.fileName(), {}));
    EXPECT_EQ(screen->error(), ChatScreen::tooLargeText());
    // A file that is no picture says so, not that it is too large.
    QFile prose(folder.filePath(QStringLiteral("notes.png")));
    ASSERT_TRUE(prose.open(QIODevice::WriteOnly));
    prose.write("Shopping: rice, nori, tea.");
    prose.close();
    await(screen->attach(prose.fileName(), {}));
    EXPECT_EQ(screen->error(), ChatScreen::notAPictureText());
    EXPECT_EQ(screen->messageCount(), 3);
    EXPECT_EQ(logged("/api/messages", "POST"), posts);
    EXPECT_FALSE(screen->attaching());
}

TEST_F(ChatScreenTest, APollReplyReadOffTheMainThreadFailsAsAnyReplyWouldAndKeepsTheMessages)
{
    showAndLoad();
    const QStringList shown = texts();
    struct Case
    {
        const char *body;
        const char *error;
    };
    for (const Case c : {Case{"[1]", "Unsupported server response."},
                         Case{"{\"messages\": [", "The server's reply could not be read."}}) {
        SCOPED_TRACE(c.body);
        standin->setFault(
            {.path = QStringLiteral("/api/messages"), .status = 200, .body = QByteArray(c.body), .times = 1});
        await(screen->load({}));
        EXPECT_EQ(screen->error(), QString::fromLatin1(c.error));
        EXPECT_EQ(texts(), shown);
    }
}

TEST_F(ChatScreenTest, AReplyTheSameByteForByteIsNotReadAgainAndTheHeadersStillTurnWithTheDay)
{
    // Only the bytes are compared: a reply that would not even parse is taken as the one shown.
    const QByteArray unreadable("{\"messages\": [");
    const ChatScreen::ReplyDigest digest = ChatScreen::ReplyDigest::of(unreadable);
    EXPECT_TRUE(ChatScreen::readPoll(unreadable, {}, {}, digest).unchanged);
    EXPECT_THROW(ChatScreen::readPoll(unreadable, {}, {}, ChatScreen::ReplyDigest::of("{}")), Failure);
    EXPECT_THROW(ChatScreen::readPoll(unreadable, {}, {}, {}), Failure);

    showAndLoad();
    const ChatScreen::ReplyDigest shown = screen->shownReply();
    EXPECT_NE(shown, ChatScreen::ReplyDigest{});
    const QString today = screen->rows()->at(0).dayLabel;
    ASSERT_EQ(today, "TODAY");

    // A day later the service sends the same conversation: the header is renamed all the same.
    const qsizetype polls = logged("/api/messages");
    clock.advance(std::chrono::hours(24));
    ASSERT_TRUE(waitUntil([&] { return logged("/api/messages") == polls + 1 && !screen->loading(); }));
    ASSERT_TRUE(waitUntil([&] { return screen->rows()->at(0).dayLabel == "YESTERDAY"; }));
    EXPECT_EQ(screen->shownReply(), shown);
    EXPECT_EQ(texts(), (QStringList{"hi there", "hello mira"}));

    // A send changes what is shown, so the reply after it is read again whatever its bytes.
    screen->setDraft("still here");
    screen->send();
    EXPECT_EQ(screen->shownReply(), ChatScreen::ReplyDigest{});
    ASSERT_TRUE(waitUntil([&] { return texts().size() == 3 && deliveries().last() == ChatMessage::Delivery::Sent; }));
    EXPECT_NE(screen->shownReply(), ChatScreen::ReplyDigest{});
    EXPECT_NE(screen->shownReply(), shown);
}
