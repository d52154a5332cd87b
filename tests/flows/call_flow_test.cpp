// The call room in the real window against the stand-in: opened from a chat's phone button, a note is
// started with a click and sent with Space, and reaches the conversation; a photo picked through the
// desktop's chooser goes as a picture; the other person's voice note in the chat plays from its bubble.
// The recorder listens to a source the flow feeds, and the chooser is a stand-in portal.

#include "flow_support.h"
#include "portal_standin.h"
#include "test_support.h"
#include "tests/call/tone_source.h"

#include "app/chat/chat_screen.h"
#include "app/chat/chat_screens.h"
#include "app/client/api_client.h"
#include "app/navigation/navigation_stack.h"
#include "app/navigation/navigator.h"
#include "platform/audio_data_url.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

class CallFlow : public Flow
{
protected:
    QStringList launchArguments() const override
    {
        return Flow::launchArguments() << QStringLiteral("--file-chooser-portal=") + portal->service();
    }
    void SetUp() override
    {
        ChatServices::voiceSource = toneSources(gate);
        portal = std::make_unique<PortalStandin>(QUrl());
        ASSERT_TRUE(portal->registered());
        Flow::SetUp();
    }
    void TearDown() override
    {
        Flow::TearDown();
        portal.reset();
        ChatServices::voiceSource = desktopAudioSource;
    }
    ChatScreen *chat()
    {
        NavigationStackModel *stack = root->navigator().currentStack();
        return stack && stack->current() ? qobject_cast<ChatScreen *>(stack->current()) : nullptr;
    }
    QList<QJsonObject> posts() const
    {
        QList<QJsonObject> bodies;
        for (const QJsonObject &request : standin->requests(QStringLiteral("service"), "/api/messages")) {
            if (request.value(u"method").toString() == u"POST")
                bodies.append(request.value(u"body").toObject());
        }
        return bodies;
    }

    std::shared_ptr<ToneGate> gate = std::make_shared<ToneGate>();
    std::unique_ptr<PortalStandin> portal;
};

} // namespace

TEST_F(CallFlow, SendsAVoiceNoteFromTheCallRoomAndPlaysOneInTheChat)
{
    APIClient &api = root->api();
    ASSERT_TRUE(waitUntil([&] { return api.cookiesRestored() && api.authKind() != APIClient::AuthKind::Unknown; }));
    await(api.signIn(standin->demoEmail(), standin->demoPassword(), {}));
    standin->seedSocial(QJsonObject{
        {"users", QJsonArray{QJsonObject{{"username", "mira"}, {"password", "mira-secret-1"}}}},
        {"messages", QJsonArray{QJsonObject{{"from", "mira"}, {"to", "demo"}, {"image", audioDataUrl(toneNote(1.2))}}}},
    });
    ASSERT_TRUE(root->navigator().openScreenAbout(QStringLiteral("Chat"), QStringLiteral("mira")));
    ASSERT_TRUE(waitUntil([&] { return chat() && chat()->isShown() && !chat()->loading(); }));

    // Her note shows as a bubble without a text bubble, and plays from its button.
    ASSERT_EQ(chat()->messageCount(), 1);
    const qint64 hers = chat()->messages().first().id;
    const QString play = QStringLiteral("voice.play.") + QString::number(hers);
    EXPECT_EQ(reportedName(window, play), QStringLiteral("Play voice note"));
    EXPECT_FALSE(findShownItem(window->contentItem(), QStringLiteral("chat.bubble.") + QString::number(hers)));
    click(play);
    VoiceNote *note = chat()->voiceNote(hers);
    ASSERT_TRUE(note);
    ASSERT_TRUE(waitUntil([&] { return note->playing(); }));
    EXPECT_EQ(reportedName(window, play), QStringLiteral("Stop voice note"));
    click(play);
    EXPECT_FALSE(note->playing());

    // The phone button opens the room; a click starts a note, Space on the focused button sends it.
    EXPECT_EQ(reportedName(window, QStringLiteral("chat.call")), QStringLiteral("Voice call"));
    click(QStringLiteral("chat.call"));
    ASSERT_TRUE(waitUntil([&] { return chat()->callRoom() != nullptr; }));
    CallRoom *room = chat()->callRoom();
    ASSERT_TRUE(waitForRest(QStringLiteral("call.talk")));
    EXPECT_EQ(control(QStringLiteral("call.name"))->property("text").toString(), QStringLiteral("mira"));
    EXPECT_EQ(reportedName(window, QStringLiteral("call.talk")), QStringLiteral("Talk"));
    click(QStringLiteral("call.talk"));
    ASSERT_TRUE(waitUntil([&] { return room->recording(); }));
    EXPECT_EQ(control(QStringLiteral("call.status"))->property("text").toString(), QStringLiteral("Release to send"));
    EXPECT_EQ(reportedName(window, QStringLiteral("call.talk")), QStringLiteral("Send voice note"));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ASSERT_TRUE(control(QStringLiteral("call.talk"))->hasActiveFocus());
    QTest::keyClick(window, Qt::Key_Space);
    ASSERT_TRUE(waitUntil([&] { return posts().size() == 1; }));
    EXPECT_TRUE(posts().first().value(u"image").toString().startsWith(u"data:audio/mp4;base64,"));
    EXPECT_EQ(posts().first().value(u"to").toString(), u"mira");
    ASSERT_TRUE(waitUntil([&] { return !room->recording(); }));

    // Camera asks the desktop's chooser, and the picked photo goes as a chat picture.
    QImage image(320, 200, QImage::Format_RGB32);
    image.fill(QColor(40, 120, 200));
    const QString photo = testHome() + QStringLiteral("/evening.png");
    ASSERT_TRUE(image.save(photo));
    portal->setAnswer(QUrl::fromLocalFile(photo));
    EXPECT_EQ(reportedName(window, QStringLiteral("call.camera")), QStringLiteral("Camera"));
    click(QStringLiteral("call.camera"));
    ASSERT_TRUE(waitUntil([&] { return posts().size() == 2; }));
    EXPECT_TRUE(posts().last().value(u"image").toString().startsWith(u"data:image/jpeg;base64,"));

    // Mute is a toggle that tells its state and turns the talk button off.
    click(QStringLiteral("call.mute"));
    EXPECT_TRUE(room->muted());
    EXPECT_TRUE(control(QStringLiteral("call.mute"))->property("checked").toBool());
    EXPECT_FALSE(control(QStringLiteral("call.talk"))->isEnabled());
    EXPECT_EQ(control(QStringLiteral("call.status"))->property("text").toString(),
              QStringLiteral("Muted — the button is off"));

    // Hang up closes the room; the chat, which kept polling under it, shows the sent note.
    click(QStringLiteral("call.hangUp"));
    ASSERT_TRUE(waitUntil([&] { return chat()->callRoom() == nullptr; }));
    ASSERT_TRUE(waitUntil([&] { return chat()->messageCount() == 3; }, std::chrono::seconds(15)));
    const ChatMessage sent = chat()->messages().at(1);
    EXPECT_TRUE(sent.mine);
    ASSERT_TRUE(waitUntil([&] {
        return findShownItem(window->contentItem(), QStringLiteral("voice.play.") + QString::number(sent.id));
    }));
}

// A note's waveform goes with its row: the thread opens on its end, so the rows first made at its start (a
// note among them) are let go, and they are made again when the viewer scrolls back. Neither logs a thing.
TEST_F(CallFlow, NotesScrolledAwayAndBackTakeTheirWaveformsQuietly)
{
    APIClient &api = root->api();
    ASSERT_TRUE(waitUntil([&] { return api.cookiesRestored() && api.authKind() != APIClient::AuthKind::Unknown; }));
    await(api.signIn(standin->demoEmail(), standin->demoPassword(), {}));
    const QString note = audioDataUrl(toneNote(0.5));
    QJsonArray messages{QJsonObject{{"from", "mira"}, {"to", "demo"}, {"image", note}}};
    for (int i = 0; i < 40; ++i)
        messages.append(QJsonObject{{"from", "mira"}, {"to", "demo"}, {"body", QStringLiteral("line %1").arg(i)}});
    messages.append(QJsonObject{{"from", "mira"}, {"to", "demo"}, {"image", note}});
    standin->seedSocial(QJsonObject{
        {"users", QJsonArray{QJsonObject{{"username", "mira"}, {"password", "mira-secret-1"}}}},
        {"messages", messages},
    });
    ASSERT_TRUE(root->navigator().openScreenAbout(QStringLiteral("Chat"), QStringLiteral("mira")));
    ASSERT_TRUE(waitUntil([&] { return chat() && chat()->isShown() && chat()->messageCount() == 42; }));
    const QString newest = QStringLiteral("voice.play.") + QString::number(chat()->messages().last().id);
    const QString oldest = QStringLiteral("voice.play.") + QString::number(chat()->messages().first().id);
    ASSERT_TRUE(waitForRest(newest));
    EXPECT_FALSE(findShownItem(window->contentItem(), oldest));

    reveal(control(QStringLiteral("chat.list")), oldest);
    EXPECT_EQ(reportedName(window, oldest), QStringLiteral("Play voice note"));
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return !chat(); }));
}
