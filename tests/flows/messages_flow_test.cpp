// The conversation list in the real window of each layout against the stand-in: the hub's community
// rows in their order, and its "Messages" row, with its unread count, leads to the list; a row opens its chat; the new
// message sheet finds a friend by name and starts a conversation in the sheet, which the list shows once the sheet
// closes; back on the hub the count is fetched again. Under Magyar the rows say how long ago in Hungarian.

#include "layout_flow.h"

#include "app/chat/chat_screen.h"
#include "app/client/api_client.h"
#include "app/messages/messages_screen.h"
#include "app/navigation/navigation_stack.h"
#include "app/navigation/navigator.h"
#include "app/social/social_calls.h"
#include "platform/language.h"
#include "platform/settings.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace orvane;
using namespace orvane::test;

namespace {

class MessagesFlow : public LayoutFlow
{
protected:
    void clickAtRest(const QString &name)
    {
        ASSERT_TRUE(waitForRest(name)) << name.toStdString();
        click(name);
    }
    void type(const QString &text)
    {
        for (const QChar c : text)
            QTest::keyClick(window, c.toLatin1());
    }
    template<typename Screen>
    Screen *top()
    {
        NavigationStackModel *stack = root->navigator().currentStack();
        return stack ? qobject_cast<Screen *>(stack->current()) : nullptr;
    }
    qint64 threadWith(MessagesScreen *list, const QString &username)
    {
        for (const messages::ConversationRow &row : list->rows()->items()) {
            if (row.thread.username == username)
                return row.thread.id;
        }
        return 0;
    }
    void openProfile()
    {
        if (GetParam().mode == OrvaneLayoutMode::WidePhone)
            QmlServices::shell->select(QStringLiteral("Profile")); // the rail reaches below this low a window
        else
            openSection(QStringLiteral("Profile"));
    }
    qint64 unreadAtService() { return await(social::fetchUnreadTotal(root->api(), {})).value_or(-1); }
};

} // namespace

TEST_P(MessagesFlow, TheHubLeadsToTheConversationsAndTheSheetStartsOne)
{
    APIClient &api = root->api();
    ASSERT_TRUE(waitUntil([&] { return api.cookiesRestored() && api.authKind() != APIClient::AuthKind::Unknown; }));
    await(api.signIn(standin->demoEmail(), standin->demoPassword(), {}));
    const QHash<QString, qint64> ids = standin->seedSocial(QJsonObject{
        {"users", QJsonArray{QJsonObject{{"username", "mira"}}, QJsonObject{{"username", "kaito"}}}},
        {"friends", QJsonArray{QJsonValue(QJsonArray{"kaito", "demo"})}},
        {"messages",
         QJsonArray{QJsonObject{{"from", "mira"}, {"to", "demo"}, {"body", "are we watching tonight?"}},
                    QJsonObject{{"from", "mira"}, {"to", "demo"}, {"body", "episode 5?"}}}},
    });
    const qint64 unread = unreadAtService();
    ASSERT_GE(unread, 2);

    // The hub's row carries the unread count, fetched as the hub came on screen.
    openProfile();
    reveal(QStringLiteral("profile.list"), QStringLiteral("profile.messages"));
    ASSERT_TRUE(waitUntil([&] {
        return reportedName(window, QStringLiteral("profile.messages.badge"))
            == QString::number(unread) + QStringLiteral(" unread messages");
    }));

    // The whole section, in its order, with the friend requests counted on the first row.
    QStringList community{"profile.friends", "profile.messages", "profile.community.editProfile", "profile.anilist",
                          "profile.publicProfile"};
    for (const QString &name : community)
        ASSERT_TRUE(control(name)) << name.toStdString();
    const QStringList inOrder = community;
    std::sort(community.begin(), community.end(), [&](const QString &a, const QString &b) {
        return control(a)->mapToScene({}).y() < control(b)->mapToScene({}).y();
    });
    EXPECT_EQ(community, inOrder);
    const qsizetype requests = await(social::fetchFriendRequests(api, {})).size();
    EXPECT_TRUE(waitUntil([&] {
        return requests >= 1 ? reportedName(window, QStringLiteral("profile.friends.badge"))
                == QString::number(requests)
                    + (requests == 1 ? QStringLiteral(" friend request") : QStringLiteral(" friend requests"))
                             : !findShownItem(window->contentItem(), QStringLiteral("profile.friends.badge"));
    }));

    // The row opens the list; mira's conversation is on it, bright with its two unread messages.
    clickAtRest(QStringLiteral("profile.messages"));
    ASSERT_TRUE(waitUntil([&] { return top<MessagesScreen>() && !top<MessagesScreen>()->loading(); }));
    MessagesScreen *list = top<MessagesScreen>();
    const qint64 mira = threadWith(list, QStringLiteral("mira"));
    ASSERT_GT(mira, 0);
    const QString miraRow = QStringLiteral("messages.row.") + QString::number(mira);
    EXPECT_EQ(textOf(QStringLiteral("messages.preview.") + QString::number(mira)), QStringLiteral("episode 5?"));
    const QString miraUnread = QStringLiteral("messages.unread.") + QString::number(mira);
    EXPECT_TRUE(findShownItem(window->contentItem(), miraUnread));
    EXPECT_TRUE(reportedName(window, miraRow).startsWith(QStringLiteral("mira, 2 unread, episode 5?")));

    // The row opens the chat with mira, which marks it read; back on the list it reads so at once.
    clickAtRest(miraRow);
    ASSERT_TRUE(waitUntil([&] { return top<ChatScreen>() && !top<ChatScreen>()->loading(); }));
    EXPECT_EQ(top<ChatScreen>()->username(), QStringLiteral("mira"));
    ASSERT_TRUE(waitUntil([&] { return unreadAtService() == unread - 2; }));
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return top<MessagesScreen>() == list && list->isShown(); }));
    EXPECT_TRUE(waitUntil([&] { return !findShownItem(window->contentItem(), miraUnread); }));

    // "New message": the friend is found by the start of the name, and picking them opens the chat in
    // the sheet, where the first message goes.
    clickAtRest(QStringLiteral("messages.compose"));
    const QString kaitoRow = QStringLiteral("messages.new.to.") + QString::number(ids.value(QStringLiteral("kaito")));
    ASSERT_TRUE(waitForRest(kaitoRow));
    EXPECT_TRUE(control(QStringLiteral("messages.new.friend.") + QString::number(ids.value(QStringLiteral("kaito")))));
    EXPECT_FALSE(list->polling());
    clickAtRest(QStringLiteral("messages.new.search"));
    type(QStringLiteral("kait"));
    ASSERT_TRUE(waitUntil([&] { return list->newMessage()->found().size() == 1; }));
    clickAtRest(kaitoRow);
    ASSERT_TRUE(waitUntil([&] { return top<ChatScreen>() && !top<ChatScreen>()->loading(); }));
    EXPECT_EQ(top<ChatScreen>()->username(), QStringLiteral("kaito"));
    EXPECT_TRUE(list->composer()->isPresented());
    clickAtRest(QStringLiteral("chat.field"));
    type(QStringLiteral("hi kaito"));
    clickAtRest(QStringLiteral("chat.send"));
    ASSERT_TRUE(waitUntil(
        [&] { return top<ChatScreen>()->messageCount() == 1 && top<ChatScreen>()->messages().first().id > 0; }));

    // Closed, the sheet gives the list back, which loads at once and shows the new conversation first.
    QTest::keyClick(window, Qt::Key_Escape); // back to the sheet's first page
    clickAtRest(QStringLiteral("messages.new.close"));
    ASSERT_TRUE(waitUntil([&] { return !list->composer()->isPresented() && list->polling(); }));
    ASSERT_TRUE(waitUntil([&] { return threadWith(list, QStringLiteral("kaito")) > 0; }));
    EXPECT_EQ(list->rows()->at(0).thread.username, QStringLiteral("kaito"));
    const QString kaitoPreview = QStringLiteral("messages.preview.") + QString::number(threadWith(list, "kaito"));
    ASSERT_TRUE(waitUntil([&] { return textOf(kaitoPreview) == QStringLiteral("You: hi kaito"); }));
    // The keyboard is back on the button that opened the sheet.
    ASSERT_TRUE(window->activeFocusItem());
    EXPECT_EQ(window->activeFocusItem()->objectName(), QStringLiteral("messages.compose"));

    // Back on the hub the count is fetched again, without mira's two.
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !top<MessagesScreen>(); }));
    EXPECT_TRUE(waitUntil([&] {
        return unread - 2 >= 1 ? reportedName(window, QStringLiteral("profile.messages.badge"))
                == QString::number(unread - 2) + QStringLiteral(" unread messages")
                               : !findShownItem(window->contentItem(), QStringLiteral("profile.messages.badge"));
    }));
    EXPECT_TRUE(waitForAnswers());
}

// Magyar chosen in the settings, the conversation list writes how long ago the latest message came in
// Hungarian, on the row and in what it reports.
TEST_P(MessagesFlow, UnderMagyarTheConversationTimesReadInHungarian)
{
    APIClient &api = root->api();
    ASSERT_TRUE(waitUntil([&] { return api.cookiesRestored() && api.authKind() != APIClient::AuthKind::Unknown; }));
    await(api.signIn(standin->demoEmail(), standin->demoPassword(), {}));
    const qint64 start = QDateTime::currentSecsSinceEpoch();
    standin->seedSocial(QJsonObject{
        {"users", QJsonArray{QJsonObject{{"username", "mira"}}}},
        {"messages", QJsonArray{QJsonObject{{"from", "mira"}, {"to", "demo"}, {"body", "ep 5?"}, {"at", start - 300}}}},
    });

    openProfile();
    reveal(QStringLiteral("profile.list"), QStringLiteral("profile.messages"));
    clickAtRest(QStringLiteral("profile.messages"));
    ASSERT_TRUE(waitUntil([&] { return top<MessagesScreen>() && !top<MessagesScreen>()->loading(); }));
    const qint64 mira = threadWith(top<MessagesScreen>(), QStringLiteral("mira"));
    ASSERT_GT(mira, 0);
    const QString time = QStringLiteral("messages.time.") + QString::number(mira);
    EXPECT_TRUE(textOf(time).endsWith(u" ago")) << textOf(time).toStdString();
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !top<MessagesScreen>(); }));

    reveal(QStringLiteral("profile.list"), QStringLiteral("profile.settings"));
    clickAtRest(QStringLiteral("profile.settings"));
    reveal(QStringLiteral("settings.form"), QStringLiteral("settings.language"));
    clickAtRest(QStringLiteral("settings.language"));
    click(QStringLiteral("settings.language.2"));
    ASSERT_EQ(root->settings().text(QLatin1String(languageKey)), QStringLiteral("hungarian"));
    QTest::keyClick(window, Qt::Key_Escape);
    reveal(QStringLiteral("profile.list"), QStringLiteral("profile.messages"));
    clickAtRest(QStringLiteral("profile.messages"));
    ASSERT_TRUE(waitUntil([&] { return top<MessagesScreen>() && !top<MessagesScreen>()->loading(); }));
    EXPECT_TRUE(waitUntil([&] { return textOf(time) == QStringLiteral("5 perccel ezelőtt"); }))
        << textOf(time).toStdString();
    EXPECT_TRUE(
        reportedName(window, QStringLiteral("messages.row.") + QString::number(mira)).endsWith(u", 5 perccel ezelőtt"));
}

INSTANTIATE_TEST_SUITE_P(Layouts, MessagesFlow, testing::ValuesIn(flowLayouts), flowLayoutName);
