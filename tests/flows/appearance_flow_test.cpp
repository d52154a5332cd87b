// The appearance settings in the real window: a theme, the display mode, the custom colours with their
// contrast warning and reset, by mouse, touch and keyboard.

#include "flow_support.h"
#include "test_support.h"

#include "app/appearance-settings/appearance_types.h"
#include "app/kit/kit_types.h"
#include "app/theme/motion_settings.h"
#include "app/theme/palette_store.h"

#include <QPointingDevice>
#include <QTest>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

class AppearanceFlow : public Flow
{
protected:
    QStringList launchArguments() const override
    {
        return Flow::launchArguments() << CompositionRoot::appearanceSettingsArgument;
    }
    // The screen's own switch turns motion down: it starts as a viewer's would, on.
    bool reducedMotion() const override { return false; }

    void SetUp() override
    {
        Flow::SetUp();
        window->resize(390, 844);
        ASSERT_TRUE(waitUntil([&] { return control(QStringLiteral("appearance.page"))->width() == 390; }));
        // There is no window manager to give the window the keyboard: ask for it, as a click would.
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    void reveal(const QString &name) { Flow::reveal(QStringLiteral("appearance.page"), name); }

    void click(const QString &name) { QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(name)); }

    OrvanePaletteStore &palette() { return *KitServices::palette; }
};

} // namespace

TEST_F(AppearanceFlow, ThemeModeAndCustomColoursByMouseAndTouch)
{
    click(QStringLiteral("theme.swatch.jade"));
    EXPECT_TRUE(waitUntil([&] { return palette().theme() == u"jade"; }));

    static QPointingDevice *touchscreen = QTest::createTouchDevice();
    const QPoint light = centreOf(QStringLiteral("appearance.mode.3"));
    QTest::touchEvent(window, touchscreen).press(0, light);
    QTest::touchEvent(window, touchscreen).release(0, light);
    EXPECT_TRUE(waitUntil([&] { return palette().mode() == u"light" && palette().light(); }));

    // A white background under the near-white text: the warning shows.
    reveal(QStringLiteral("appearance.custom.enabled"));
    click(QStringLiteral("appearance.custom.enabled"));
    ASSERT_TRUE(waitUntil([&] { return palette().customEnabled(); }));
    reveal(QStringLiteral("appearance.custom.background"));
    click(QStringLiteral("appearance.custom.background"));
    QQuickItem *plane = control(QStringLiteral("appearance.custom.background.chooser.plane"));
    ASSERT_TRUE(plane);
    QTest::mouseClick(window, Qt::LeftButton, {}, plane->mapToScene(QPointF(1, 1)).toPoint());
    EXPECT_TRUE(waitUntil([&] { return palette().customBackground().lightness() > 245; }));
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return !plane->isVisible(); }));
    reveal(QStringLiteral("appearance.custom.contrastWarning"));
    EXPECT_TRUE(control(QStringLiteral("appearance.custom.contrastWarning")));

    // The reset asks first; its confirmation brings the defaults back and the warning goes.
    reveal(QStringLiteral("appearance.custom.reset"));
    click(QStringLiteral("appearance.custom.reset"));
    click(QStringLiteral("appearance.custom.reset.confirm"));
    EXPECT_TRUE(waitUntil([&] { return palette().customBackground() == QColor(Qt::black); }));
    EXPECT_TRUE(palette().customEnabled());
    EXPECT_FALSE(findItem(window->contentItem(), QStringLiteral("appearance.custom.contrastWarning"))->isVisible());
}

TEST_F(AppearanceFlow, ThemeModeAndMotionByKeyboard)
{
    ASSERT_TRUE(tabTo(QStringLiteral("theme.swatch.obsidian")));
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_TRUE(waitUntil([&] { return palette().theme() == u"obsidian"; }));

    // The mode picker takes the arrows: from "Match theme" two steps right is "Dark".
    ASSERT_TRUE(tabTo(QStringLiteral("appearance.mode")));
    QTest::keyClick(window, Qt::Key_Right);
    QTest::keyClick(window, Qt::Key_Right);
    EXPECT_TRUE(waitUntil([&] { return palette().mode() == u"dark"; }));
    QTest::keyClick(window, Qt::Key_Left);
    EXPECT_TRUE(waitUntil([&] { return palette().mode() == u"system"; }));

    ASSERT_TRUE(tabTo(QStringLiteral("appearance.reduceMotion")));
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_TRUE(waitUntil([&] { return KitServices::motion->reduceMotionSwitch(); }));

    // Far down the page: the page scrolls along with the focus.
    ASSERT_TRUE(tabTo(QStringLiteral("appicon.followTheme")));
    QQuickItem *page = control(QStringLiteral("appearance.page"));
    QQuickItem *follow = control(QStringLiteral("appicon.followTheme"));
    const QRectF shown = follow->mapRectToItem(page, QRectF(0, 0, follow->width(), follow->height()));
    EXPECT_GE(shown.top(), 0);
    EXPECT_LE(shown.bottom(), page->height());
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_TRUE(waitUntil([&] { return !AppearanceServices::model->followsTheme(); }));
}
