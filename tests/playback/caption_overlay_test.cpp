// The caption overlay: the picture's rectangle inside the player area, the caption's style from the
// settings, and the real overlay laid out in a window.

#include "test_support.h"

#include "app/playback/caption_layout.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

// A QML plugin that is linked in statically has to be named like this, or nothing refers to it and
// its types may be missing at run time. The overlay test below imports Orvane.Playback by name and
// depends on it.
Q_IMPORT_QML_PLUGIN(Orvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_PlaybackPlugin)

namespace orvane {
namespace {

// The overlay is drawn into a real window on the test session's display.
[[maybe_unused]] const bool g_usesDisplay = qputenv("ORVANE_TEST_DISPLAY", "1");

TEST(CaptionLayoutTest, FindsThePictureInsideTheArea)
{
    // The expected rectangle is the largest one with the picture's proportions that fits the area,
    // centred along the side where space is left over.
    struct Case
    {
        QSizeF area;
        QSizeF presentation;
        QRectF expected;
    };
    // In the first case the width limits the picture: 390 * 480 / 640 = 292.5 high, so it starts
    // at y = 275.75. In the second the height limits it: 390 * 16 / 9 = 693.33 wide, starting at x
    // = 75.33. The last two have no usable picture size, a zero one and one with a negative width,
    // and are expected to fall back to 16:9.
    for (const Case &c : {Case{{390, 844}, {640, 480}, {0, (844 - 292.5) / 2, 390, 292.5}},
                          Case{{844, 390}, {1920, 1080}, {(844 - 390 * 16.0 / 9) / 2, 0, 390 * 16.0 / 9, 390}},
                          Case{{844, 390}, {0, 0}, {(844 - 390 * 16.0 / 9) / 2, 0, 390 * 16.0 / 9, 390}},
                          Case{{390, 844}, {-4, 3}, {0, (844 - 390 * 9.0 / 16) / 2, 390, 390 * 9.0 / 16}}}) {
        const QRectF rect = videoRectangle(c.area, c.presentation);
        EXPECT_NEAR(rect.x(), c.expected.x(), 1e-9);
        EXPECT_NEAR(rect.y(), c.expected.y(), 1e-9);
        EXPECT_NEAR(rect.width(), c.expected.width(), 1e-9);
        EXPECT_NEAR(rect.height(), c.expected.height(), 1e-9);
    }
}

// The caption's bottom edge follows the picture's rectangle, not the area: a letterboxed picture in a
// tall window keeps it on the picture however tall the controls under it are, and controls that cover the
// picture's lower edge lift it over them.
TEST(CaptionLayoutTest, TheCaptionStaysOnThePictureAndClearsTheControls)
{
    // Lift is the height, measured up from the area's bottom edge, that the controls cover.
    // Expected is the y of the caption's bottom edge in the area's coordinates.
    struct Case
    {
        const char *name;
        QSizeF area;
        QSizeF presentation;
        const char *position;
        double lift;
        double expected;
    };
    // A 16:9 picture 390 wide is 219.375 high and starts at 312.3125, so its bottom edge is at
    // 531.6875.
    const double phoneBandBottom = (844 - 390 * 9.0 / 16) / 2 + 390 * 9.0 / 16;
    for (const Case &c : {
             // The caption hangs from the higher of two edges, the picture's bottom or the
             // controls' top, less the distance its position asks for. Here the controls begin at
             // 844 - 280 = 564, below the picture's 531.6875, so the lift has no effect. The 4:3
             // picture ends at 568.25: a lift of 280 wins with 564 - 12 = 552, while a lift of 95
             // puts the controls at 749 and leaves 568.25 - 12 = 556.25.
             Case{"upright phone, controls shown", {390, 844}, {1920, 1080}, "standard", 280, phoneBandBottom - 38},
             Case{"upright phone, controls hidden", {390, 844}, {1920, 1080}, "standard", 0, phoneBandBottom - 38},
             Case{"upright phone, high", {390, 844}, {1920, 1080}, "high", 280, phoneBandBottom - 90},
             Case{"upright phone, 4:3 over the controls", {390, 844}, {640, 480}, "low", 280, 844 - 280 - 12},
             Case{"upright phone, 4:3 above the controls",
                  {390, 844},
                  {640, 480},
                  "low",
                  95,
                  (844 - 292.5) / 2 + 292.5 - 12},
             Case{"pad, controls over the picture", {1280, 800}, {1920, 1080}, "standard", 280, 800 - 280 - 38},
             Case{"pad, controls hidden", {1280, 800}, {1920, 1080}, "standard", 0, 760 - 38},
             Case{"sideways phone", {844, 390}, {1920, 1080}, "standard", 60, 390 - 60 - 38},
         }) {
        CaptionLayout layout;
        // Inputs are set by name, as QML would set them. A misspelt name would not stop the build:
        // Qt would add a dynamic property and the layout would keep its old value.
        layout.setProperty("areaWidth", c.area.width());
        layout.setProperty("areaHeight", c.area.height());
        layout.setProperty("presentationWidth", c.presentation.width());
        layout.setProperty("presentationHeight", c.presentation.height());
        layout.setProperty("position", QString::fromLatin1(c.position));
        layout.setProperty("lift", c.lift);
        EXPECT_NEAR(layout.captionBottom(), c.expected, 1e-9) << c.name;
        // These two hold for every case whatever its exact number: the caption's bottom edge lies
        // strictly inside the picture.
        EXPECT_LT(layout.captionBottom(), layout.videoRect().bottom()) << c.name;
        EXPECT_GT(layout.captionBottom(), layout.videoRect().top()) << c.name;
    }
}

TEST(CaptionLayoutTest, ReadsTheCaptionSettings)
{
    // Sizes are held between 14 and 40 points, a size that is not a number becomes 20, and one
    // within the range passes unchanged.
    for (const auto &[size, points] : {std::pair{10.0, 14.0}, {60.0, 40.0}, {std::nan(""), 20.0}, {22.0, 22.0}})
        EXPECT_EQ(caption_style::effectiveSize(size), points);
    EXPECT_EQ(caption_style::paletteColor(QStringLiteral("amber")), QColor::fromRgbF(1.0f, 0.82f, 0.35f));
    // Names are matched exactly, so a capital letter or a trailing space is enough to make a
    // colour unknown, and an unknown colour is white.
    for (const QString &unknown : {QStringLiteral("Amber"), QStringLiteral("amber "), QString()})
        EXPECT_EQ(caption_style::paletteColor(unknown), QColor(Qt::white));
    EXPECT_EQ(caption_style::sideMargin(QStringLiteral("narrow")), 54);
    EXPECT_EQ(caption_style::sideMargin(QStringLiteral("Wide")), 16);
    EXPECT_EQ(caption_style::bottomDistance(QStringLiteral("high")), 90);
    // "middle" gets 38, the same distance that "standard" gives in the cases above.
    EXPECT_EQ(caption_style::bottomDistance(QStringLiteral("middle")), 38);

    CaptionLayout layout;
    // The size is limited first and scaled afterwards: 10 becomes 14, and 14 * 30 / 20 = 21.
    // Scaling the raw 10 would give 15. The accessible text reports the limited size before
    // scaling, 14.
    layout.setProperty("fontSize", 10.0);
    layout.setProperty("scaledBase", 30.0);
    EXPECT_EQ(layout.pointSize(), 21);
    EXPECT_EQ(layout.accessibleValue(), QStringLiteral("Subtitle size 14 points"));
    layout.setProperty("background", QStringLiteral("outline"));
    EXPECT_FALSE(layout.plate());
    EXPECT_EQ(layout.shadowRadius(), 3);
    EXPECT_EQ(layout.horizontalPadding(), 2);
    layout.setProperty("background", QStringLiteral("glass"));
    EXPECT_TRUE(layout.plate());
    EXPECT_EQ(layout.shadowRadius(), 2);
    EXPECT_EQ(layout.verticalPadding(), 6);
}

// Global because a Qt message handler is a plain function and cannot capture a test's local
// variables.
QStringList g_warnings;

// Keeps warnings and anything more severe. Nothing is passed on to the previous handler, so these
// messages are not printed while this one is installed.
void collectWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        g_warnings.append(message);
}

TEST(CaptionOverlayTest, SitsAtTheBottomOfThePictureAndGrowsUpwards)
{
    // Installed before the engine exists, so that warnings from loading the QML count as well as
    // those from later bindings.
    const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/")); // where the app's own modules live, as in the app
    QQmlComponent component(&engine);
    // The source comes from the string; the URL serves as its base address and as the name in
    // error messages. The text starts empty so that the hidden state can be checked first.
    component.setData("import QtQuick\nimport Orvane.Playback\nCaptionOverlay { width: 390; height: 844; "
                      "presentationWidth: 640; presentationHeight: 480; fontSize: 20; background: \"box\"; "
                      "position: \"standard\"; text: \"\" }",
                      QUrl::fromLocalFile(test::testHome() + QStringLiteral("/overlay.qml")));
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    std::unique_ptr<QObject> created(component.create());
    ASSERT_TRUE(created) << component.errorString().toStdString();
    auto *overlay = qobject_cast<QQuickItem *>(created.get());
    QQuickWindow window;
    window.resize(390, 844);
    // This sets the visual parent only. The unique_ptr still owns the overlay, and the window,
    // declared later, is destroyed before it.
    overlay->setParentItem(window.contentItem());
    window.show();

    // Both items are looked up by objectName, so renaming them in the QML breaks this test.
    QQuickItem *column = overlay->findChild<QQuickItem *>(QStringLiteral("player.captionColumn"));
    QQuickItem *caption = overlay->findChild<QQuickItem *>(QStringLiteral("player.caption"));
    ASSERT_TRUE(column && caption);
    EXPECT_FALSE(column->isVisible()); // nothing to show, nothing drawn

    overlay->setProperty("text", QStringLiteral("Szia!"));
    EXPECT_TRUE(column->isVisible());
    const double bandBottom = (844 - 292.5) / 2 + 292.5;
    // Measured in scene coordinates, straight after the property changes and without a turn of the
    // event loop. The picture ends at 568.25, so the bottom edge belongs at 530.25.
    const QRectF one = caption->mapRectToScene(QRectF(0, 0, caption->width(), caption->height()));
    EXPECT_NEAR(one.bottom(), bandBottom - 38, 0.5);
    EXPECT_NEAR(one.center().x(), 195, 0.5);

    overlay->setProperty("text",
                         QStringLiteral("Egy nagyon hosszú felirat, amely biztosan több sorba tördelődik a "
                                        "keskeny telefon képernyőjén is, három sorban"));
    const QRectF three = caption->mapRectToScene(QRectF(0, 0, caption->width(), caption->height()));
    EXPECT_NEAR(three.bottom(), bandBottom - 38, 0.5);
    // Two lines cannot be more than 2.5 times as high as one, so this proves at least three. With
    // the bottom edge unmoved, the added height went upwards. The width limit is 390 less a margin
    // of 16 on each side, 358.
    EXPECT_GT(three.height(), 2.5 * one.height());
    EXPECT_LE(three.width(), 390 - 2 * 16 + 0.5);

    // The player's controls reach over the band's lower edge: the caption clears them and still grows
    // upwards. A 16:9 picture's band ends above them, and the caption stays on the picture.
    overlay->setProperty("lift", 280.0);
    const QRectF lifted = caption->mapRectToScene(QRectF(0, 0, caption->width(), caption->height()));
    // The controls start at 564, above the picture's end at 568.25, so the edge moves up from
    // 530.25 to 526.
    EXPECT_NEAR(lifted.bottom(), 844 - 280 - 38, 0.5);
    overlay->setProperty("text", QStringLiteral("Szia!"));
    overlay->setProperty("presentationWidth", 1920.0);
    overlay->setProperty("presentationHeight", 1080.0);
    // The lift is still 280 here. The wider picture ends at 531.6875, above the controls, so the
    // caption's edge is at 493.6875.
    const double wideTop = (844 - 390 * 9.0 / 16) / 2;
    const QRectF onPicture = caption->mapRectToScene(QRectF(0, 0, caption->width(), caption->height()));
    EXPECT_NEAR(onPicture.bottom(), wideTop + 390 * 9.0 / 16 - 38, 0.5);
    EXPECT_GT(onPicture.top(), wideTop);
    qInstallMessageHandler(previous);
    EXPECT_TRUE(g_warnings.isEmpty()) << g_warnings.join(u'\n').toStdString();
}

} // namespace
} // namespace orvane
