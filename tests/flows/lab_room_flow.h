#pragma once
// What the flows of the lab share: opening the hub from the profile's lab row and a room from the hub's row
// of it, leaving a room, and whether a control shows.

#include "flow_support.h"
#include "test_support.h"

#include "app/navigation/navigation_stack.h"
#include "app/navigation/navigator.h"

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
};

} // namespace orvane::test
