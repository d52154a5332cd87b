// One conversation in the real window against the stand-in: opened by the navigator about a username,
// a text typed and sent shows "Sending…" until the service has it and then its time, a message answered
// by its menu and by a drag to the right carries the quote, and an own message is deleted from its menu.
// An episode shared from the share menu's picker arrives as its card, which opens the title on the chat's
// own stack; an invite sent from its sheet arrives as a party card, which opens the watch-party lobby
// with its code on that stack too.

#include "flow_support.h"
#include "test_support.h"

#include "app/chat/chat_screen.h"
#include "app/client/api_client.h"
#include "app/client/catalog_model.h"
#include "app/detail/detail_screen.h"
#include "app/navigation/navigation_stack.h"
#include "app/navigation/navigator.h"
#include "app/navigation/window_layers.h"
#include "app/party-views/linked_party_screen.h"
#include "app/party-views/party_screen.h"
#include "app/party/watch_party_model.h"
#include "app/shell/linked_detail_sheet.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

class ChatFlow : public Flow
{
protected:
    // A click waits for its target to stand still: a menu rises, and the list moves to its end.
    void type(const QString &text)
    {
        for (const QChar c : text)
            QTest::keyClick(window, c.toLatin1());
    }
    ChatScreen *chat()
    {
        NavigationStackModel *stack = root->navigator().currentStack();
        return stack && stack->current() ? qobject_cast<ChatScreen *>(stack->current()) : nullptr;
    }
    qint64 idOf(const QString &text)
    {
        for (const ChatMessage &message : chat()->messages()) {
            if (message.text == text)
                return message.id;
        }
        return 0;
    }
};

} // namespace

TEST_F(ChatFlow, ReturnSendsAndShiftReturnBreaksTheLine)
{
    APIClient &api = root->api();
    ASSERT_TRUE(waitUntil([&] { return api.cookiesRestored() && api.authKind() != APIClient::AuthKind::Unknown; }));
    await(api.signIn(standin->demoEmail(), standin->demoPassword(), {}));
    standin->seedSocial(
        QJsonObject{{"users", QJsonArray{QJsonObject{{"username", "mira"}, {"password", "mira-secret-1"}}}}});
    ASSERT_TRUE(root->navigator().openScreenAbout(QStringLiteral("Chat"), QStringLiteral("mira")));
    ASSERT_TRUE(waitUntil([&] { return chat() && chat()->isShown() && !chat()->loading(); }));
    click(QStringLiteral("chat.field"));
    ASSERT_TRUE(waitUntil([&] { return control(QStringLiteral("chat.field"))->hasActiveFocus(); }));

    // Return with nothing typed sends nothing and adds no line.
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(textOf(QStringLiteral("chat.field")), QString());
    type(QStringLiteral("see you"));
    QTest::keyClick(window, Qt::Key_Return, Qt::ShiftModifier);
    type(QStringLiteral("at eight"));
    EXPECT_EQ(chat()->messageCount(), 0) << "Shift+Return only breaks the line";
    EXPECT_EQ(chat()->draft(), QStringLiteral("see you\nat eight"));
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return idOf(QStringLiteral("see you\nat eight")) > 0; }));
    EXPECT_EQ(chat()->messageCount(), 1);
    EXPECT_EQ(textOf(QStringLiteral("chat.field")), QString());
    // The keypad's Enter sends as well.
    type(QStringLiteral("ok"));
    QTest::keyClick(window, Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_TRUE(waitUntil([&] { return idOf(QStringLiteral("ok")) > 0; }));
}

TEST_F(ChatFlow, SendsRepliesToAndDeletesMessages)
{
    APIClient &api = root->api();
    ASSERT_TRUE(waitUntil([&] { return api.cookiesRestored() && api.authKind() != APIClient::AuthKind::Unknown; }));
    await(api.signIn(standin->demoEmail(), standin->demoPassword(), {}));
    standin->seedSocial(QJsonObject{
        {"users", QJsonArray{QJsonObject{{"username", "mira"}, {"password", "mira-secret-1"}}}},
        {"messages", QJsonArray{QJsonObject{{"from", "mira"}, {"to", "demo"}, {"body", "are we watching tonight?"}}}},
    });
    ASSERT_TRUE(root->navigator().openScreenAbout(QStringLiteral("Chat"), QStringLiteral("mira")));
    ASSERT_TRUE(waitUntil([&] { return chat() && chat()->isShown() && !chat()->loading(); }));
    const qint64 theirs = idOf(QStringLiteral("are we watching tonight?"));
    ASSERT_GT(theirs, 0);
    const QString theirBubble = QStringLiteral("chat.bubble.") + QString::number(theirs);
    ASSERT_TRUE(waitForRest(theirBubble));
    EXPECT_EQ(reportedName(window, theirBubble), QStringLiteral("are we watching tonight?"));
    EXPECT_FALSE(control(QStringLiteral("chat.send"))->isEnabled());

    // Typed and sent: "Sending…" while the service holds the answer back, then the delivered copy.
    standin->setFault({.path = QStringLiteral("/api/messages"), .delayMs = 1500, .times = 1});
    click(QStringLiteral("chat.field"));
    type(QStringLiteral("yes, at eight"));
    ASSERT_TRUE(waitUntil([&] { return control(QStringLiteral("chat.send"))->isEnabled(); }));
    click(QStringLiteral("chat.send"));
    ASSERT_TRUE(waitUntil([&] { return chat()->messageCount() == 2; }));
    const qint64 pending = chat()->messages().last().id;
    ASSERT_LT(pending, 0);
    const QString pendingStatus = QStringLiteral("chat.status.") + QString::number(pending);
    EXPECT_EQ(textOf(pendingStatus), QStringLiteral("Sending…"));
    EXPECT_EQ(textOf(QStringLiteral("chat.field")), QString());
    ASSERT_TRUE(waitUntil([&] { return idOf(QStringLiteral("yes, at eight")) > 0; }));
    const qint64 mine = idOf(QStringLiteral("yes, at eight"));
    const QString mineStatus = QStringLiteral("chat.status.") + QString::number(mine);
    ASSERT_TRUE(control(mineStatus));
    EXPECT_NE(textOf(mineStatus), QStringLiteral("Sending…"));
    EXPECT_FALSE(textOf(mineStatus).isEmpty());

    // Answered from the menu of a right click: the banner quotes it, and the send carries the quote. The list
    // moved to its end for the new message: the click waits for the bubble to stand still.
    ASSERT_TRUE(waitForRest(theirBubble));
    QTest::mouseClick(window, Qt::RightButton, {}, centreOf(theirBubble));
    ASSERT_TRUE(control(QStringLiteral("menu.reply")));
    EXPECT_FALSE(findShownItem(window->contentItem(), QStringLiteral("menu.delete")));
    click(QStringLiteral("menu.reply"));
    ASSERT_TRUE(control(QStringLiteral("chat.replyBanner")));
    EXPECT_EQ(textOf(QStringLiteral("chat.replyQuote")), QStringLiteral("are we watching tonight?"));
    click(QStringLiteral("chat.field"));
    type(QStringLiteral("bring snacks"));
    click(QStringLiteral("chat.send"));
    ASSERT_TRUE(waitUntil([&] { return idOf(QStringLiteral("> are we watching tonight?\nbring snacks")) > 0; }));
    EXPECT_FALSE(findShownItem(window->contentItem(), QStringLiteral("chat.replyBanner")));

    // A drag of a bubble far enough to the right answers it too; "Cancel reply" takes that back.
    ASSERT_TRUE(waitForRest(theirBubble));
    const QPoint start = centreOf(theirBubble);
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    for (int dx = 10; dx <= 90; dx += 10)
        QTest::mouseMove(window, start + QPoint(dx, 2), 16);
    QTest::mouseRelease(window, Qt::LeftButton, {}, start + QPoint(90, 2), 16);
    ASSERT_TRUE(control(QStringLiteral("chat.replyBanner")));
    click(QStringLiteral("chat.cancelReply"));
    EXPECT_TRUE(waitUntil([&] { return !findShownItem(window->contentItem(), QStringLiteral("chat.replyBanner")); }));

    // A double click pops the heart over the bubble, here only, and it goes again by itself.
    const QString heart = QStringLiteral("chat.heart.") + QString::number(theirs);
    const auto posts = [&] {
        qsizetype count = 0;
        for (const QJsonObject &request : standin->requests(QStringLiteral("service"), QStringLiteral("/api/messages")))
            count += request.value(u"method").toString() != u"GET";
        return count;
    };
    const qsizetype postsBefore = posts();
    QTest::mouseDClick(window, Qt::LeftButton, {}, centreOf(theirBubble));
    ASSERT_TRUE(waitUntil([&] { return findShownItem(window->contentItem(), heart) != nullptr; }));
    EXPECT_TRUE(waitUntil([&] { return findShownItem(window->contentItem(), heart) == nullptr; }));
    EXPECT_TRUE(waitForAnswers());
    EXPECT_EQ(posts(), postsBefore);

    // An own delivered message offers Delete, by the keyboard's menu key too; it goes once the service agrees.
    control(QStringLiteral("chat.bubble.") + QString::number(mine))->forceActiveFocus();
    QTest::keyClick(window, Qt::Key_Menu);
    ASSERT_TRUE(control(QStringLiteral("menu.delete")));
    click(QStringLiteral("menu.delete"));
    ASSERT_TRUE(waitUntil([&] { return idOf(QStringLiteral("yes, at eight")) == 0; }));
    EXPECT_TRUE(waitUntil(
        [&] { return !findShownItem(window->contentItem(), QStringLiteral("chat.bubble.") + QString::number(mine)); }));
    EXPECT_TRUE(waitForAnswers());
}

TEST_F(ChatFlow, SharesAnEpisodeAsACardThatOpensItsTitle)
{
    APIClient &api = root->api();
    ASSERT_TRUE(waitUntil([&] { return api.cookiesRestored() && api.authKind() != APIClient::AuthKind::Unknown; }));
    await(api.signIn(standin->demoEmail(), standin->demoPassword(), {}));
    ASSERT_TRUE(waitUntil([&] { return root->catalog().titles().size() >= 2; }));
    standin->seedSocial(QJsonObject{
        {"users", QJsonArray{QJsonObject{{"username", "mira"}, {"password", "mira-secret-1"}}}},
    });
    ASSERT_TRUE(root->navigator().openScreenAbout(QStringLiteral("Chat"), QStringLiteral("mira")));
    ASSERT_TRUE(waitUntil([&] { return chat() && chat()->isShown() && !chat()->loading(); }));
    EXPECT_EQ(reportedName(window, QStringLiteral("chat.share")), QStringLiteral("Share or call"));

    // "Close" only closes the picker.
    click(QStringLiteral("chat.share"));
    click(QStringLiteral("menu.episode"));
    ASSERT_TRUE(waitForRest(QStringLiteral("chat.sheet.close")));
    click(QStringLiteral("chat.sheet.close"));
    ASSERT_TRUE(waitUntil([&] { return !chat()->sharing()->pickerSheet()->isPresented(); }));
    EXPECT_EQ(chat()->messageCount(), 0);

    // The share menu's first entry raises the picker; a search narrows it to one title.
    click(QStringLiteral("chat.share"));
    ASSERT_TRUE(control(QStringLiteral("menu.episode")));
    click(QStringLiteral("menu.episode"));
    const Anime shared = root->catalog().titles().at(1);
    const QString row = QStringLiteral("sharePicker.row.") + QString::number(shared.id);
    ASSERT_TRUE(waitForRest(row));
    click(QStringLiteral("sharePicker.search"));
    type(shared.title.left(6));
    ASSERT_TRUE(waitUntil([&] { return chat()->sharing()->picker()->query() == shared.title.left(6); }));
    ASSERT_TRUE(waitForRest(row));
    EXPECT_TRUE(reportedName(window, row).startsWith(shared.title));
    click(row);

    // The card shows at once as the viewer's own message, with its text below it, and stays once delivered.
    const QString body = QStringLiteral("@ep:%1/1#%2").arg(shared.id).arg(shared.title);
    ASSERT_TRUE(waitUntil([&] { return idOf(body) > 0; }));
    const QString card = QStringLiteral("chat.card.") + QString::number(idOf(body));
    ASSERT_TRUE(waitForRest(card));
    EXPECT_EQ(reportedName(window, card), shared.title + QStringLiteral(". Episode 1 · tap to open"));
    EXPECT_TRUE(findShownItem(window->contentItem(), QStringLiteral("chat.bubble.") + QString::number(idOf(body))));
    EXPECT_FALSE(root->linkedDetail().sheet()->isPresented());

    // A tap on the card loads the title by its id on the chat's own stack, where the title's page takes
    // the loading page's place: one page over the conversation, and no sheet.
    NavigationStackModel *stack = root->navigator().currentStack();
    ASSERT_TRUE(stack);
    const int depth = stack->depth();
    // The shared title's page, shown one page over the conversation on the chat's stack, and no sheet.
    const auto titlePageOnTheChatsStack = [&] {
        ASSERT_TRUE(waitUntil([&] {
            const auto *title = qobject_cast<DetailScreen *>(stack->current());
            return title && title->isShown() && title->currentAnime().id == shared.id;
        }));
        EXPECT_EQ(stack->depth(), depth + 1);
        EXPECT_EQ(root->navigator().currentStack(), stack);
        EXPECT_FALSE(root->linkedDetail().sheet()->isPresented());
        EXPECT_TRUE(waitUntil([&] {
            QQuickItem *title = findShownItem(window->contentItem(), QStringLiteral("detail.title"));
            return title && title->property("text").toString() == shared.title;
        }));
    };
    click(card);
    titlePageOnTheChatsStack();
    // Back leads to the conversation, as from any page pushed over it.
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return chat() && chat()->isShown(); }));
    EXPECT_EQ(stack->depth(), depth);

    // A title that does not load stays on its failure, on the chat's stack, until its Retry loads it.
    standin->setFault({.host = QStringLiteral("anilist"),
                       .path = QStringLiteral("/graphql"),
                       .status = 200,
                       .body = R"({"data":{"Media":null}})",
                       .times = 1});
    click(card);
    QQuickItem *error = control(QStringLiteral("linkedDetail.error"));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->property("text").toString(), QStringLiteral("Anime metadata unavailable."));
    EXPECT_EQ(stack->depth(), depth + 1);
    QQuickItem *retry = findShownItem(error, QStringLiteral("error.retry"));
    ASSERT_TRUE(retry && waitForRest(retry));
    QTest::mouseClick(window, Qt::LeftButton, {}, retry->mapToScene(retry->boundingRect().center()).toPoint());
    titlePageOnTheChatsStack();
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return chat() && chat()->isShown(); }));
    EXPECT_TRUE(waitForAnswers());
}

TEST_F(ChatFlow, InvitesToAPartyWhoseCardOpensTheLobbyWithItsCode)
{
    APIClient &api = root->api();
    ASSERT_TRUE(waitUntil([&] { return api.cookiesRestored() && api.authKind() != APIClient::AuthKind::Unknown; }));
    await(api.signIn(standin->demoEmail(), standin->demoPassword(), {}));
    standin->seedSocial(QJsonObject{
        {"users", QJsonArray{QJsonObject{{"username", "mira"}, {"password", "mira-secret-1"}}}},
        {"messages", QJsonArray{QJsonObject{{"from", "mira"}, {"to", "demo"}, {"body", "@call:zz9"}}}},
    });
    ASSERT_TRUE(root->navigator().openScreenAbout(QStringLiteral("Chat"), QStringLiteral("mira")));
    ASSERT_TRUE(waitUntil([&] { return chat() && chat()->isShown() && !chat()->loading(); }));
    // A call card only points to the phone button: it takes no tap.
    const QString callCard = QStringLiteral("chat.card.") + QString::number(idOf(QStringLiteral("@call:zz9")));
    ASSERT_TRUE(waitForRest(callCard));
    EXPECT_EQ(reportedName(window, callCard), QStringLiteral("Call started. Code ZZ9 · tap the phone icon to talk"));
    EXPECT_FALSE(control(callCard)->isEnabled());

    click(QStringLiteral("chat.share"));
    click(QStringLiteral("menu.party"));
    ASSERT_TRUE(waitForRest(QStringLiteral("partyInvite.send")));
    EXPECT_FALSE(control(QStringLiteral("partyInvite.send"))->isEnabled());
    click(QStringLiteral("partyInvite.code"));
    type(QStringLiteral("  "));
    EXPECT_FALSE(control(QStringLiteral("partyInvite.send"))->isEnabled());
    type(QStringLiteral("ab12 "));
    ASSERT_TRUE(waitUntil([&] { return control(QStringLiteral("partyInvite.send"))->isEnabled(); }));
    click(QStringLiteral("partyInvite.send"));
    ASSERT_TRUE(waitUntil([&] { return idOf(QStringLiteral("@party:AB12")) > 0; }));

    const QString card = QStringLiteral("chat.card.") + QString::number(idOf(QStringLiteral("@party:AB12")));
    ASSERT_TRUE(waitForRest(card));
    EXPECT_EQ(reportedName(window, card), QStringLiteral("Watch party invite. Code AB12 · tap to join"));
    // A tap on the card pushes the watch-party lobby onto the chat's own stack, one page over the
    // conversation, with the card's code in its field; no sheet or other layer comes over the window.
    NavigationStackModel *stack = root->navigator().currentStack();
    ASSERT_TRUE(stack);
    const int depth = stack->depth();
    auto *layers = engine->singletonInstance<WindowLayers *>(qmlTypeId("Orvane.Navigation", 1, 0, "WindowLayers"));
    ASSERT_TRUE(layers);
    const auto party = [&] { return qobject_cast<LinkedPartyScreen *>(stack->current()); };
    click(card);
    ASSERT_TRUE(waitUntil([&] { return party() && party()->isShown(); }));
    EXPECT_EQ(stack->depth(), depth + 1);
    EXPECT_EQ(root->navigator().currentStack(), stack);
    EXPECT_EQ(layers->count(), 0);
    QQuickItem *page = findShownItem(stack->host(), QStringLiteral("page.") + QString::number(depth));
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitForRest(QStringLiteral("party.code")));
    EXPECT_EQ(findShownItem(page, QStringLiteral("party.code")), control(QStringLiteral("party.code")));
    EXPECT_EQ(textOf(QStringLiteral("party.code")), QStringLiteral("AB12"));
    EXPECT_TRUE(findShownItem(page, QStringLiteral("party.joinCard")));
    QQuickItem *title = findShownItem(page, QStringLiteral("navigation.title"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->property("text").toString(), PartyScreen::lobbyTitle);
    QGuiApplication::clipboard()->clear();
    click(QStringLiteral("party.copyLobbyCode"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("AB12"));
    EXPECT_TRUE(waitUntil([&] { return findShownItem(page, QStringLiteral("party.lobbyCopyNotice")); }));
    // Its party belongs to no player: joining says that an episode must play, and asks the service nothing.
    click(QStringLiteral("party.join"));
    EXPECT_TRUE(waitUntil([&] {
        QQuickItem *error = findShownItem(page, QStringLiteral("party.lobbyError"));
        return error && !error->childItems().isEmpty()
            && error->childItems().first()->property("text").toString() == WatchPartyModel::Texts::episodeRequired;
    }));
    EXPECT_TRUE(standin->requests(QStringLiteral("service"), "/api/watchparty/join").isEmpty());

    // Escape goes back to the conversation, as from any page pushed over it.
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return chat() && chat()->isShown(); }));
    EXPECT_EQ(stack->depth(), depth);
    EXPECT_EQ(layers->count(), 0);

    // "Done" does too; a second tap opens a new lobby, with the card's code again and no error.
    click(card);
    ASSERT_TRUE(waitUntil([&] { return party() && party()->isShown(); }));
    EXPECT_TRUE(party()->party()->errorText().isEmpty());
    ASSERT_TRUE(waitForRest(QStringLiteral("party.done")));
    EXPECT_EQ(textOf(QStringLiteral("party.code")), QStringLiteral("AB12"));
    click(QStringLiteral("party.done"));
    ASSERT_TRUE(waitUntil([&] { return chat() && chat()->isShown(); }));
    EXPECT_EQ(stack->depth(), depth);
    EXPECT_TRUE(waitForAnswers());
}
