#pragma once
// What the flows of a lab room share: opening the room from the profile's lab row and the hub's row of
// the room, and whether a control shows.

#include "flow_support.h"
#include "test_support.h"

#include "app/navigation/navigation_stack.h"
#include "app/navigation/navigator.h"

namespace orvane::test {

class LabRoomFlow : public Flow
{
protected:
    bool shown(const QString &name) { return findShownItem(window->contentItem(), name) != nullptr; }

    // The profile tab, its lab row, then the hub's row of `room` (the room's raw name); the room is on top
    // of the section's stack once it returns.
    NavigationStackModel *openRoom(const QString &room)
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
        reveal(QStringLiteral("lab.form"), QStringLiteral("lab.room.") + room);
        click(QStringLiteral("lab.room.") + room);
        if (!waitUntil([&] { return stack->depth() == 3 && stack->current()->isShown(); }))
            return nullptr;
        return stack;
    }
};

} // namespace orvane::test
