// Friends and public profiles in the real window against the stand-in: a user found by searching is asked
// for friendship, a seeded request is accepted and its friend removed again from the row's menu, the
// found user's profile shows the request as sent, and its "Message" leads to the conversation.

#include "flow_support.h"
#include "test_support.h"

#include "app/chat/chat_screen.h"
#include "app/client/api_client.h"
#include "app/navigation/navigation_stack.h"
#include "app/navigation/navigator.h"
#include "app/people/friends_screen.h"
#include "app/people/profile_screen.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

class PeopleFlow : public Flow
{
protected:
    template<typename Screen>
    Screen *top()
    {
        NavigationStackModel *stack = root->navigator().currentStack();
        return stack && stack->current() ? qobject_cast<Screen *>(stack->current()) : nullptr;
    }
    qsizetype posts(const QString &path)
    {
        qsizetype count = 0;
        for (const QJsonObject &request : standin->requests(QStringLiteral("service"), path))
            count += request.value(u"method").toString() == u"POST";
        return count;
    }
};

} // namespace

TEST_F(PeopleFlow, SearchesAsksAcceptsAndMessagesFromAProfile)
{
    APIClient &api = root->api();
    ASSERT_TRUE(waitUntil([&] { return api.cookiesRestored() && api.authKind() != APIClient::AuthKind::Unknown; }));
    await(api.signIn(standin->demoEmail(), standin->demoPassword(), {}));
    const QHash<QString, qint64> ids = standin->seedSocial(QJsonObject{
        {"users", QJsonArray{QJsonObject{{"username", "aurora.w"}}, QJsonObject{{"username", "tsuki_no"}}}}});
    const QString aurora = QString::number(ids.value("aurora.w"));
    const QString tsuki = QString::number(ids.value("tsuki_no"));

    ASSERT_TRUE(root->navigator().hasScreen(QStringLiteral("Friends")));
    ASSERT_TRUE(root->navigator().hasScreen(QStringLiteral("PublicProfile")));
    ASSERT_TRUE(root->navigator().openScreen(QStringLiteral("Friends")));
    ASSERT_TRUE(waitUntil([&] { return top<FriendsScreen>() && !top<FriendsScreen>()->loading(); }));
    EXPECT_FALSE(control(QStringLiteral("friends.searchButton"))->isEnabled());
    // At rest under its header the list is not pulled: no refresh indicator shows.
    EXPECT_FALSE(findShownItem(window->contentItem(), QStringLiteral("refresh.indicator")));
    ASSERT_TRUE(control(QStringLiteral("friends.request-") + tsuki));

    // Found by typing a part of the name and pressing "Search", then asked.
    click(QStringLiteral("friends.search"));
    for (const QChar c : QStringLiteral("aurora"))
        QTest::keyClick(window, c.toLatin1());
    ASSERT_TRUE(waitUntil([&] { return control(QStringLiteral("friends.searchButton"))->isEnabled(); }));
    click(QStringLiteral("friends.searchButton"));
    ASSERT_TRUE(control(QStringLiteral("friends.found-") + aurora));
    EXPECT_EQ(reportedName(window, QStringLiteral("friends.found-") + aurora), QStringLiteral("aurora.w"));
    click(QStringLiteral("friends.add.") + aurora);
    ASSERT_TRUE(waitUntil([&] { return posts(QStringLiteral("/api/friends/request")) == 1; }));
    EXPECT_TRUE(waitForAnswers());

    // The seeded request accepted: its section goes and its user joins the friends.
    click(QStringLiteral("friends.accept.") + tsuki);
    ASSERT_TRUE(waitUntil([&] {
        return findShownItem(window->contentItem(), QStringLiteral("friends.friend-") + tsuki)
            && !findShownItem(window->contentItem(), QStringLiteral("friends.heading.requests"));
    }));
    EXPECT_EQ(top<FriendsScreen>()->friends().size(), 3);

    // Removed again from the row's context menu, by a right click.
    ASSERT_TRUE(waitForRest(QStringLiteral("friends.friend-") + tsuki));
    QTest::mouseClick(window, Qt::RightButton, {}, centreOf(QStringLiteral("friends.friend-") + tsuki));
    ASSERT_TRUE(control(QStringLiteral("menu.remove")));
    EXPECT_EQ(reportedName(window, QStringLiteral("menu.remove")), QStringLiteral("Remove"));
    click(QStringLiteral("menu.remove"));
    ASSERT_TRUE(
        waitUntil([&] { return !findShownItem(window->contentItem(), QStringLiteral("friends.friend-") + tsuki); }));
    EXPECT_EQ(top<FriendsScreen>()->friends().size(), 2);

    // The found user's profile: the request shows as sent and cannot be sent again.
    click(QStringLiteral("friends.found-") + aurora);
    ASSERT_TRUE(waitUntil([&] { return top<PublicProfileScreen>() && top<PublicProfileScreen>()->hasUser(); }));
    QQuickItem *button = control(QStringLiteral("profile.friendButton"));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->property("text").toString(), QStringLiteral("Request sent"));
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(reportedName(window, QStringLiteral("profile.card")), QStringLiteral("aurora.w"));

    // "Message" goes to the conversation with that user.
    click(QStringLiteral("profile.message"));
    ASSERT_TRUE(waitUntil([&] { return top<ChatScreen>() && top<ChatScreen>()->isShown(); }));
    EXPECT_EQ(top<ChatScreen>()->username(), QStringLiteral("aurora.w"));
    EXPECT_TRUE(waitForAnswers());
}
