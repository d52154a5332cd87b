#pragma once
// What the flows of the lab share: opening the hub from the profile's lab row and a room from the hub's row
// of it, leaving a room, whether a control shows and whether a list's row lies on its card.

#include "flow_support.h"
#include "test_support.h"

#include "app/navigation/navigation_stack.h"
#include "app/navigation/navigator.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace orvane::test {

class LabRoomFlow : public Flow
{
protected:
    bool shown(const QString &name) { return findShownItem(window->contentItem(), name) != nullptr; }

    // The profile tab, then its lab row unless the hub is open already; the hub is on top of the section's
    // stack once it returns.
    NavigationStackModel *openHub()
    {
        click(QStringLiteral("tab.4"));
        NavigationStackModel *stack = root->navigator().currentStack();
        if (!stack)
            return nullptr;
        if (stack->depth() < 2) {
            reveal(QStringLiteral("profile.list"), QStringLiteral("profile.lab15"));
            click(QStringLiteral("profile.lab15"));
            if (!waitUntil([&] { return stack->depth() == 2 && stack->current()->isShown(); }))
                return nullptr;
        }
        return stack;
    }

    // The hub, then its row of `room` (the room's raw name); the room is on top of the section's stack once
    // it returns.
    NavigationStackModel *openRoom(const QString &room)
    {
        NavigationStackModel *stack = openHub();
        if (!stack)
            return nullptr;
        reveal(QStringLiteral("lab.form"), QStringLiteral("lab.room.") + room);
        click(QStringLiteral("lab.room.") + room);
        if (!waitUntil([&] { return stack->depth() == 3 && stack->current()->isShown(); }))
            return nullptr;
        return stack;
    }

    // Escape, back to the hub.
    bool leaveRoom(NavigationStackModel *stack)
    {
        QTest::keyClick(window, Qt::Key_Escape);
        return waitUntil([&] { return stack->depth() == 2; });
    }

    // The row lies on a card: its face shows the card's panel, as the card's own margin above the row does,
    // and not the page beside the card.
    void expectOnItsCard(const QString &name)
    {
        QQuickItem *row = waitForRest(name);
        ASSERT_TRUE(row) << name.toStdString();
        const QRectF bounds = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
        const QImage shown = window->grabWindow();
        const auto at = [&](qreal x, qreal y) { return shown.pixelColor(QPointF(x, y).toPoint()).name(); };
        const QString face = at(bounds.left() + 2, bounds.center().y());
        EXPECT_EQ(face, at(bounds.center().x(), bounds.top() - 2)) << name.toStdString();
        EXPECT_NE(face, at(2, bounds.center().y())) << name.toStdString();
    }
};

} // namespace orvane::test
