// Where the window opens: inside the screen's available area with its frame, at the size and place the
// last launch left where they still fit.

#include "app/shell/window_placement.h"
#include "platform/settings.h"

#include "test_support.h"

#include <QGuiApplication>
#include <QJsonObject>
#include <QWindow>

#include <gtest/gtest.h>

using namespace orvane;

TEST(WindowPlacement, TheWindowAndItsFrameFitTheAvailableArea)
{
    struct Case
    {
        const char *name;
        QSize wanted;
        std::optional<StoredPlacement> stored;
        QRect available;
        QMargins frame;
        QRect placed;
    };
    // A desktop of 1280 x 800 with a panel of 32 at the top; a title bar of 30 and borders of 2.
    const QRect desktop(0, 32, 1280, 768);
    const QMargins frame(2, 30, 2, 2);
    const Case cases[] = {
        {"the pad's size is shrunk below the title bar", {1280, 800}, {}, desktop, frame, {2, 62, 1276, 736}},
        {"a small window is centred", {390, 844}, {}, {0, 0, 1920, 1080}, {}, {765, 118, 390, 844}},
        {"a stored place is kept",
         {390, 844},
         StoredPlacement{{100, 120, 500, 600}, false},
         desktop,
         frame,
         {100, 120, 500, 600}},
        {"a stored place past the right edge moves in",
         {390, 844},
         StoredPlacement{{1100, 120, 500, 600}, false},
         desktop,
         frame,
         {778, 120, 500, 600}},
        {"a stored size larger than a smaller screen shrinks",
         {390, 844},
         StoredPlacement{{0, 0, 1900, 1000}, false},
         desktop,
         frame,
         {2, 62, 1276, 736}},
        {"a stored size too small to use is not taken",
         {390, 600},
         StoredPlacement{{10, 40, 50, 40}, false},
         {0, 0, 1000, 1000},
         {},
         {305, 200, 390, 600}},
        {"a place above the panel comes down",
         {390, 844},
         StoredPlacement{{50, 0, 400, 500}, false},
         desktop,
         frame,
         {50, 62, 400, 500}},
    };
    for (const Case &c : cases) {
        const QRect placed = placeWindow(c.wanted, c.stored, c.available, c.frame);
        EXPECT_EQ(placed, c.placed) << c.name;
        EXPECT_TRUE(c.available.contains(placed.marginsAdded(c.frame))) << c.name;
    }
}

TEST(WindowPlacement, KeepsTheSizePlaceAndMaximisedStateForTheNextLaunch)
{
    Settings settings{QString()};
    {
        WindowPlacement placement(settings);
        EXPECT_FALSE(placement.stored());
        QWindow window;
        placement.attach(&window, {390, 844});
        EXPECT_TRUE(window.isVisible()); // placed, then shown
        window.setGeometry(140, 160, 420, 610);
        ASSERT_TRUE(test::waitUntil([&] { return placement.stored() && placement.stored()->geometry.width() == 420; }));
        EXPECT_EQ(placement.stored()->geometry, QRect(140, 160, 420, 610));
        EXPECT_FALSE(placement.stored()->maximized);
        // Maximised, it keeps the size to come back to.
        window.setWindowStates(Qt::WindowMaximized);
        ASSERT_TRUE(test::waitUntil([&] { return placement.stored()->maximized; }));
        EXPECT_EQ(placement.stored()->geometry, QRect(140, 160, 420, 610));
    }
    // The next launch opens there, maximised.
    WindowPlacement next(settings);
    QWindow window;
    next.attach(&window, {390, 844});
    EXPECT_TRUE(window.windowStates().testFlag(Qt::WindowMaximized));
    // Opened maximised, it still keeps the size to come back to.
    QCoreApplication::processEvents();
    EXPECT_EQ(next.stored()->geometry, QRect(140, 160, 420, 610));

    // A stored value of the wrong shape is no place.
    settings.setMap(QLatin1String(WindowPlacement::key), QJsonObject{{QStringLiteral("x"), QStringLiteral("left")}});
    EXPECT_FALSE(WindowPlacement(settings).stored());
}
