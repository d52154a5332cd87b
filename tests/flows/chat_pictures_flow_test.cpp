// Pictures in one conversation, in the real window against the stand-in: the other person's GIF plays with
// its badge; a photo picked with the desktop's chooser (a stand-in portal on the test's session bus, which
// the app is launched to ask) shows at once as "Sending…" while the service holds its answer back, is drawn,
// then stands as delivered; its menu copies it to the clipboard as a picture. One the service refuses stays
// with its failure mark, and its retry sends the same picture. No QML warning.

#include "flow_support.h"
#include "picture_files.h"
#include "portal_standin.h"
#include "test_support.h"

#include "app/chat/chat_picture_item.h"
#include "app/chat/chat_screen.h"
#include "app/client/api_client.h"
#include "app/navigation/navigation_stack.h"
#include "app/navigation/navigator.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

const QColor photoColour(40, 120, 200);

bool near(QColor a, QColor b)
{
    constexpr int slack = 12; // the JPEG's rounding
    return std::abs(a.red() - b.red()) <= slack && std::abs(a.green() - b.green()) <= slack
        && std::abs(a.blue() - b.blue()) <= slack;
}

class ChatPicturesFlow : public Flow
{
protected:
    QStringList launchArguments() const override
    {
        return Flow::launchArguments() << QStringLiteral("--file-chooser-portal=") + portal->service();
    }
    void SetUp() override
    {
        portal = std::make_unique<PortalStandin>(QUrl());
        ASSERT_TRUE(portal->registered());
        Flow::SetUp();
    }

    ChatScreen *chat()
    {
        NavigationStackModel *stack = root->navigator().currentStack();
        return stack && stack->current() ? qobject_cast<ChatScreen *>(stack->current()) : nullptr;
    }
    // The last message with a picture, of the viewer's own or the other person's.
    std::optional<ChatMessage> lastPicture(bool mine)
    {
        std::optional<ChatMessage> found;
        for (const ChatMessage &message : chat()->messages()) {
            if (message.mine == mine && message.image && message.image->startsWith(u"data:image/"))
                found = message;
        }
        return found;
    }
    ChatPictureItem *view(qint64 id)
    {
        return qobject_cast<ChatPictureItem *>(control(QStringLiteral("chat.pictureView.") + QString::number(id)));
    }
    // The colour drawn at the centre of an item.
    QColor drawnAt(QQuickItem *item)
    {
        const QImage shot = window->grabWindow();
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        return shot.pixelColor((centre * shot.devicePixelRatio()).toPoint());
    }

    std::unique_ptr<PortalStandin> portal;
};

} // namespace

TEST_F(ChatPicturesFlow, AGifPlaysAndAPickedPhotoIsSentAtOnceDrawnAndCopied)
{
    APIClient &api = root->api();
    ASSERT_TRUE(waitUntil([&] { return api.cookiesRestored() && api.authKind() != APIClient::AuthKind::Unknown; }));
    await(api.signIn(standin->demoEmail(), standin->demoPassword(), {}));
    standin->seedSocial(QJsonObject{
        {"users", QJsonArray{QJsonObject{{"username", "mira"}, {"password", "mira-secret-1"}}}},
        {"messages",
         QJsonArray{QJsonObject{
             {"from", "mira"}, {"to", "demo"}, {"image", dataUrlOf("data:image/gif;base64,", gifFile(4))}}}},
    });
    ASSERT_TRUE(root->navigator().openScreenAbout(QStringLiteral("Chat"), QStringLiteral("mira")));
    ASSERT_TRUE(waitUntil([&] { return chat() && chat()->isShown() && !chat()->loading(); }));

    // Their GIF: laid out square, badged, and playing its frames.
    const qint64 theirs = lastPicture(false).value_or(ChatMessage{}).id;
    ASSERT_GT(theirs, 0);
    ChatPictureItem *gif = view(theirs);
    ASSERT_TRUE(gif);
    ASSERT_TRUE(waitUntil([&] { return gif->ready(); }));
    EXPECT_EQ(gif->frameCount(), 4);
    EXPECT_EQ(QSizeF(gif->width(), gif->height()), QSizeF(210, 210));
    EXPECT_TRUE(control(QStringLiteral("chat.gifBadge.") + QString::number(theirs)));
    const int first = gif->frame();
    EXPECT_TRUE(waitUntil([&] { return gif->frame() != first; }));

    // The photo button, named for assistive tools, asks the desktop's chooser for a picture.
    QTemporaryDir folder;
    const QString photo = folder.filePath(QStringLiteral("evening.png"));
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(photoColour);
    ASSERT_TRUE(image.save(photo));
    portal->setAnswer(QUrl::fromLocalFile(photo));
    EXPECT_EQ(reportedName(window, QStringLiteral("chat.photo")), QStringLiteral("Send a photo or GIF"));
    standin->setFault({.path = QStringLiteral("/api/messages"), .delayMs = 1500, .times = 1});
    ASSERT_TRUE(waitForRest(QStringLiteral("chat.photo")));
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("chat.photo")));

    // At once: the pending picture, drawn, with "Sending…" under it and the progress row above the field.
    ASSERT_TRUE(waitUntil([&] { return lastPicture(true) && lastPicture(true)->id < 0; }));
    const qint64 pending = lastPicture(true)->id;
    EXPECT_EQ(portal->questions().size(), 1);
    EXPECT_EQ(textOf(QStringLiteral("chat.status.") + QString::number(pending)), QStringLiteral("Sending…"));
    EXPECT_EQ(reportedName(window, QStringLiteral("chat.preparing")), QStringLiteral("Preparing the image…"));
    ChatPictureItem *mine = view(pending);
    ASSERT_TRUE(mine);
    ASSERT_TRUE(waitUntil([&] { return mine->ready(); }));
    EXPECT_EQ(QSizeF(mine->implicitWidth(), mine->implicitHeight()), QSizeF(210, 157.5));
    ASSERT_TRUE(waitForRest(mine));
    EXPECT_TRUE(near(drawnAt(mine), photoColour)) << drawnAt(mine).name().toStdString();

    // Delivered: the service's copy stands in its place, with its time, and the progress row has gone.
    ASSERT_TRUE(waitUntil([&] { return lastPicture(true) && lastPicture(true)->id > 0; }));
    const qint64 sent = lastPicture(true)->id;
    ASSERT_TRUE(control(QStringLiteral("chat.status.") + QString::number(sent)));
    EXPECT_NE(textOf(QStringLiteral("chat.status.") + QString::number(sent)), QStringLiteral("Sending…"));
    EXPECT_TRUE(waitUntil([&] { return !findShownItem(window->contentItem(), QStringLiteral("chat.preparing")); }));

    // Its own menu copies it as a picture.
    const QString picture = QStringLiteral("chat.picture.") + QString::number(sent);
    ASSERT_TRUE(waitForRest(picture));
    QTest::mouseClick(window, Qt::RightButton, {}, centreOf(picture));
    ASSERT_TRUE(control(QStringLiteral("menu.copyImage")));
    EXPECT_TRUE(control(QStringLiteral("menu.delete")));
    ASSERT_TRUE(waitForRest(QStringLiteral("menu.copyImage")));
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("menu.copyImage")));
    ASSERT_TRUE(waitUntil([] { return !QGuiApplication::clipboard()->image().isNull(); }));
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), QSize(800, 600));
    EXPECT_TRUE(near(copied.pixelColor(400, 300), photoColour));

    // Refused: the picture stays, drawn, with the failure mark; its retry sends the same picture again.
    standin->setFault({.path = QStringLiteral("/api/messages"),
                       .status = 503,
                       .body = QByteArray(R"({"error":"Busy."})"),
                       .times = 1});
    ASSERT_TRUE(waitForRest(QStringLiteral("chat.photo")));
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("chat.photo")));
    ASSERT_TRUE(
        waitUntil([&] { return lastPicture(true) && lastPicture(true)->delivery == ChatMessage::Delivery::Failed; }));
    const ChatMessage failed = *lastPicture(true);
    const QString retry = QStringLiteral("chat.retry.") + QString::number(failed.id);
    ASSERT_TRUE(control(retry));
    EXPECT_EQ(reportedName(window, retry), QStringLiteral("Not delivered · tap to retry"));
    EXPECT_EQ(textOf(QStringLiteral("chat.error")), QStringLiteral("Busy."));
    ChatPictureItem *kept = view(failed.id);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(waitUntil([&] { return kept->ready(); }));
    ASSERT_TRUE(waitForRest(retry));
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(retry));
    ASSERT_TRUE(
        waitUntil([&] { return lastPicture(true) && lastPicture(true)->id > 0 && lastPicture(true)->id != sent; }));
    EXPECT_EQ(lastPicture(true)->image, failed.image);
    EXPECT_FALSE(findShownItem(window->contentItem(), retry));
    EXPECT_TRUE(waitForAnswers());
}
