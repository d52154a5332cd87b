#pragma once
// What the flows through the player share: the app launched straight into the first title's episode, in
// a phone-sized window that has the keyboard, and the playback of the screen shown.

#include "flow_support.h"

#include "app/playback/playback.h"
#include "app/player/player_presenter.h"
#include "app/shell/composition_root.h"

#include <QTest>

namespace orvane::test {

class PlayerFlowBase : public Flow
{
protected:
    QStringList launchArguments() const override
    {
        return Flow::launchArguments() << QStringLiteral("--play-first-title");
    }

    void SetUp() override
    {
        Flow::SetUp();
        window->resize(390, 844);
        // There is no window manager to give the window the keyboard: ask for it, as a click would.
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    Playback *playback() const
    {
        PlayerScreenModel *screen = root->player().screen();
        return screen ? screen->playback() : nullptr;
    }
};

} // namespace orvane::test
