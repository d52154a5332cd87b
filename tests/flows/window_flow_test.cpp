// The app's window under a window manager, on a screen of the pad's own size: it opens with its title bar
// and its bottom on the screen, the next launch restores its size, place and maximised state, being brought
// forward changes neither, and Ctrl+Q quits.

#include "flow_support.h"
#include "platform/app_info.h"
#include "platform/single_instance.h"
#include "test_support.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QQmlEngine>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

// This program's X server is as large as the pad's window, and a window manager frames its windows.
[[maybe_unused]] const bool g_screen = qputenv("ORVANE_TEST_SCREEN", "1280x800");
[[maybe_unused]] const bool g_manager = qputenv("ORVANE_TEST_WINDOW_MANAGER", "openbox");

class WindowFlow : public Flow
{
protected:
    QByteArray idiom() const override { return QByteArrayLiteral("pad"); }

    // Once the manager has framed the window, what it shows of it.
    QRect framed()
    {
        EXPECT_TRUE(waitUntil([&] { return window->frameMargins().top() > 0; })) << "no title bar";
        return window->frameGeometry();
    }
};

} // namespace

TEST_F(WindowFlow, OpensInsideTheScreenAndComesBackAsItWasLeft)
{
    const QRect available = window->screen()->availableGeometry();
    ASSERT_EQ(available.size(), QSize(1280, 800));
    EXPECT_TRUE(waitUntil([&] { return available.contains(framed()); }))
        << "frame " << framed().y() << "+" << framed().height() << " on a screen of " << available.height();

    // Moved and resized, the window opens there next time.
    const QRect moved(120, 90, 900, 560);
    window->setGeometry(moved);
    ASSERT_TRUE(waitUntil([&] { return window->geometry() == moved; }));
    restart();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_TRUE(waitUntil([&] { return window->geometry() == moved; }))
        << window->geometry().x() << "," << window->geometry().y() << " " << window->width() << "x" << window->height();

    // Maximised, it opens maximised and goes back to the size it had.
    window->showMaximized();
    ASSERT_TRUE(waitUntil([&] { return window->windowStates().testFlag(Qt::WindowMaximized); }));
    restart();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_TRUE(waitUntil([&] { return window->windowStates().testFlag(Qt::WindowMaximized); }));
    EXPECT_TRUE(waitUntil([&] { return available.contains(framed()); }));
    window->showNormal();
    EXPECT_TRUE(waitUntil([&] { return window->size() == moved.size(); }))
        << window->width() << "x" << window->height();
}

TEST_F(WindowFlow, BroughtForwardTheWindowKeepsItsStateAndCtrlQQuits)
{
    window->showMaximized();
    ASSERT_TRUE(waitUntil([&] { return window->windowStates().testFlag(Qt::WindowMaximized); }));

    // A second launch or a notification brings the window forward through the app's bus name: it comes to
    // the front as it was left.
    QDBusConnection desktop = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("desktop"));
    QDBusMessage activate
        = QDBusMessage::createMethodCall(appIdentifier(), SingleInstance::objectPath(appIdentifier()),
                                         QStringLiteral("org.freedesktop.Application"), QStringLiteral("Activate"));
    activate << QVariantMap{};
    QDBusPendingCall pending = desktop.asyncCall(activate);
    ASSERT_TRUE(waitUntil([&] { return pending.isFinished(); }));
    EXPECT_FALSE(pending.isError()) << pending.error().message().toStdString();
    QDBusConnection::disconnectFromBus(QStringLiteral("desktop"));
    ASSERT_TRUE(waitUntil([&] { return window->isActive(); }));
    ASSERT_TRUE(waitForAnswers());
    EXPECT_TRUE(window->windowStates().testFlag(Qt::WindowMaximized)) << "bringing it forward un-maximised it";

    const QSignalSpy quit(engine.get(), &QQmlEngine::quit);
    QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(waitUntil([&] { return quit.count() == 1; })) << "Ctrl+Q did not quit";
}
