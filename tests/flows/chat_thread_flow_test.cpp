// A long conversation in the real window against the stand-in: ten thousand messages of many heights over
// seventy days open on their newest lines, each time the thread is opened, with the list not past its end and
// the newest bubble whole at its foot; a small thread the same. Motion is on, as a viewer launches the app, and
// off.

#include "flow_support.h"
#include "test_support.h"

#include "app/chat/chat_screen.h"
#include "app/client/api_client.h"
#include "app/navigation/navigation_stack.h"
#include "app/navigation/navigator.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace orvane;
using namespace orvane::test;

namespace {

struct ThreadCase
{
    const char *name;
    int messages;
    bool motion;
};

const ThreadCase threadCases[] = {
    {"TenThousandWithMotion", 10000, true},
    {"TenThousandReduced", 10000, false},
    {"TenWithMotion", 10, true},
};

// Every fifth message is a paragraph, every seventh a reply with its quote, every ninth the viewer's own:
// rows of many heights, with a day header every 144 messages.
QJsonArray conversation(int count, qint64 now)
{
    QJsonArray messages;
    for (int i = 0; i < count; ++i) {
        QString body = QStringLiteral("message %1").arg(i);
        if (i % 5 == 0)
            body += QStringLiteral(": ") + QStringLiteral("a longer thought that wraps over a few lines ").repeated(3);
        if (i % 7 == 0)
            body = QStringLiteral("> the line before\n") + body;
        const bool mine = i % 9 == 0;
        messages.append(QJsonObject{
            {"from", mine ? "demo" : "talker"},
            {"to", mine ? "talker" : "demo"},
            {"body", body},
            {"at", now - qint64(count - i) * 600},
            {"read", true},
        });
    }
    return messages;
}

class ChatThreadFlow : public Flow, public testing::WithParamInterface<ThreadCase>
{
protected:
    bool reducedMotion() const override { return !GetParam().motion; }
    ChatScreen *chat()
    {
        NavigationStackModel *stack = root->navigator().currentStack();
        return stack && stack->current() ? qobject_cast<ChatScreen *>(stack->current()) : nullptr;
    }
};

} // namespace

TEST_P(ChatThreadFlow, OpensOnItsNewestLines)
{
    APIClient &api = root->api();
    ASSERT_TRUE(waitUntil([&] { return api.cookiesRestored() && api.authKind() != APIClient::AuthKind::Unknown; }));
    await(api.signIn(standin->demoEmail(), standin->demoPassword(), {}));
    const int count = GetParam().messages;
    standin->seedSocial(QJsonObject{
        {"users", QJsonArray{QJsonObject{{"username", "talker"}}}},
        {"messages", conversation(count, QDateTime::currentSecsSinceEpoch())},
    });

    // Opened, left and opened again: each page positions itself afresh once its rows arrive.
    for (int opening = 0; opening < 3; ++opening) {
        SCOPED_TRACE(opening);
        ASSERT_TRUE(root->navigator().openScreenAbout(QStringLiteral("Chat"), QStringLiteral("talker")));
        ASSERT_TRUE(waitUntil([&] { return chat() && chat()->isShown() && chat()->messageCount() == count; },
                              std::chrono::seconds(30)));
        const qint64 newest = chat()->messages().constLast().id;
        QQuickItem *bubble = waitForRest(QStringLiteral("chat.bubble.") + QString::number(newest), 4);
        ASSERT_TRUE(bubble);
        QQuickItem *list = control(QStringLiteral("chat.list"));
        ASSERT_TRUE(list);
        ASSERT_TRUE(waitForRest(list, 4));
        // Never scrolled past its end: the foot of the view is within the rows' extent and its margin, or
        // the view is at its top when the rows are fewer than it holds.
        const qreal originY = list->property("originY").toReal();
        const qreal end = originY + list->property("contentHeight").toReal() + list->property("bottomMargin").toReal();
        const qreal top = originY - list->property("topMargin").toReal();
        EXPECT_LE(list->property("contentY").toReal(), std::max(end - list->height(), top) + 1);
        const QRectF shown = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
        const QRectF drawn = bubble->mapRectToScene(QRectF(0, 0, bubble->width(), bubble->height()));
        EXPECT_TRUE(shown.contains(drawn)) << "list " << shown.top() << ".." << shown.bottom() << ", newest bubble "
                                           << drawn.top() << ".." << drawn.bottom();
        // The newest bubble sits at the foot of the list, under the bottom margin only.
        EXPECT_LT(shown.bottom() - drawn.bottom(), 40);
        QTest::keyClick(window, Qt::Key_Escape);
        ASSERT_TRUE(waitUntil([&] { return !chat(); }));
    }
    EXPECT_TRUE(waitForAnswers());
}

INSTANTIATE_TEST_SUITE_P(Threads, ChatThreadFlow, testing::ValuesIn(threadCases), caseName);
