// The profile designer in the real window, opened alone by its launch switch: the layout, shape, ring and
// pattern chosen by mouse and keyboard, a look saved, the look changed again and the saved one applied, with
// the preview header following each step; then signing in puts the account's name in the preview.

#include "flow_support.h"
#include "test_support.h"

#include "app/client/api_client.h"
#include "app/designer/studio_presets.h"
#include "app/profile-look/studio8.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

class DesignerFlow : public Flow
{
protected:
    QStringList launchArguments() const override
    {
        return Flow::launchArguments() << QStringLiteral("--screen=Designer");
    }

    void click(const QString &name)
    {
        reveal(QStringLiteral("studio8.scroll"), name);
        QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(name));
    }
    // The keyboard's way: the focus on the control, then `key`.
    void press(const QString &name, Qt::Key key)
    {
        reveal(QStringLiteral("studio8.scroll"), name);
        control(name)->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(window, key);
    }
    bool shown(const QString &name)
    {
        QQuickItem *item = findItem(window->contentItem(), name);
        return item && item->isVisible();
    }
};

} // namespace

TEST_F(DesignerFlow, ALookIsChosenSavedChangedAndAppliedAgain)
{
    Studio8 &studio = root->studio();
    ASSERT_TRUE(control(QStringLiteral("studio8.preview")));
    EXPECT_TRUE(shown(QStringLiteral("header.avatar")));
    EXPECT_EQ(textOf(QStringLiteral("header.name")), QStringLiteral("Your Orvane Profile"));
    EXPECT_TRUE(shown(QStringLiteral("header.signIn")));

    // Mouse: the poster layout, and the hexagon in the shape picker.
    click(QStringLiteral("studio8.layout.poster"));
    EXPECT_EQ(studio.layout(), ProfileLayout8::poster);
    EXPECT_EQ(textOf(QStringLiteral("studio8.layoutDescription")),
              QStringLiteral("Tall banner, the avatar overlaps it like a film poster."));
    click(QStringLiteral("studio8.shape.3"));
    EXPECT_EQ(studio.shape(), AvatarShape8::hexagon);
    // Keyboard: Space on the orbit ring, Enter on the stars pattern, the arrow in the shape picker.
    press(QStringLiteral("studio8.ring.orbit"), Qt::Key_Space);
    EXPECT_EQ(studio.ring(), AvatarRing8::orbit);
    press(QStringLiteral("studio8.pattern.stars"), Qt::Key_Return);
    EXPECT_EQ(studio.pattern(), ProfilePattern8::stars);
    press(QStringLiteral("studio8.shape"), Qt::Key_Left);
    EXPECT_EQ(studio.shape(), AvatarShape8::rounded);
    press(QStringLiteral("studio8.genre.Mecha"), Qt::Key_Space);
    EXPECT_EQ(studio.genres(), QStringList{QStringLiteral("Mecha")});
    EXPECT_TRUE(waitUntil([&] { return shown(QStringLiteral("header.genres")); }));

    // Save the look under a typed name.
    click(QStringLiteral("studio8.presetName"));
    for (const char c : std::string("Night"))
        QTest::keyClick(window, c);
    click(QStringLiteral("studio8.presetSave"));
    ASSERT_EQ(root->presets().count(), 1);
    EXPECT_EQ(root->presets().presets().first().name, QStringLiteral("Night"));
    EXPECT_TRUE(textOf(QStringLiteral("studio8.presetName")).isEmpty());
    EXPECT_TRUE(textOf(QStringLiteral("studio8.presetCount")).startsWith(u"1/6 saved looks."));

    // Change again: the compact layout takes the banner away and puts the avatar beside the name.
    click(QStringLiteral("studio8.layout.compact"));
    press(QStringLiteral("studio8.ring.neon"), Qt::Key_Return);
    EXPECT_EQ(studio.ring(), AvatarRing8::neon);
    EXPECT_TRUE(waitUntil([&] { return shown(QStringLiteral("header.compactAvatar")); }));
    EXPECT_FALSE(shown(QStringLiteral("header.avatar")));
    EXPECT_FALSE(shown(QStringLiteral("header.level")));

    // Apply the saved look: the header is back in the poster layout with the saved ring.
    click(QStringLiteral("studio8.preset.0.apply"));
    EXPECT_EQ(studio.layout(), ProfileLayout8::poster);
    EXPECT_EQ(studio.shape(), AvatarShape8::rounded);
    EXPECT_EQ(studio.ring(), AvatarRing8::orbit);
    EXPECT_EQ(studio.pattern(), ProfilePattern8::stars);
    EXPECT_TRUE(waitUntil([&] { return shown(QStringLiteral("header.avatar")); }));
    EXPECT_FALSE(shown(QStringLiteral("header.compactAvatar")));
    QQuickItem *avatar = control(QStringLiteral("header.avatar"));
    ASSERT_TRUE(avatar);
    EXPECT_EQ(avatar->property("ring").toString(), QStringLiteral("orbit"));
    // The avatar eases to the poster's size.
    EXPECT_TRUE(waitUntil([&] { return avatar->property("size").toDouble() == 108; }));
    EXPECT_EQ(control(QStringLiteral("header.pattern"))->property("pattern").toString(), QStringLiteral("stars"));
}

TEST_F(DesignerFlow, TheTaglineIsCutAtSixtyAndThePreviewNamesTheAccount)
{
    click(QStringLiteral("studio8.tagline"));
    for (int i = 0; i < 61; ++i)
        QTest::keyClick(window, 'a');
    EXPECT_EQ(root->studio().tagline(), QString(60, u'a'));
    EXPECT_EQ(textOf(QStringLiteral("studio8.tagline")), QString(60, u'a'));
    EXPECT_EQ(textOf(QStringLiteral("studio8.taglineCount")), QStringLiteral("60/60"));
    EXPECT_EQ(textOf(QStringLiteral("header.tagline")), QString(60, u'a'));

    click(QStringLiteral("studio8.swatch.Cyan"));
    EXPECT_EQ(textOf(QStringLiteral("studio8.accentHex")), QStringLiteral("#4CD6F5"));
    click(QStringLiteral("studio8.followTheme"));
    EXPECT_TRUE(root->studio().accentHex().isEmpty());

    await(root->api().signIn(standin->demoEmail(), standin->demoPassword(), {}));
    ASSERT_TRUE(root->api().user());
    EXPECT_TRUE(waitUntil([&] { return textOf(QStringLiteral("header.name")) == root->api().user()->username; }));
    EXPECT_TRUE(waitUntil([&] { return !shown(QStringLiteral("header.signIn")); }));
}

// The preview row holds the header 12 points inside the panel on every side, in each layout, so that the
// banner and the sign-in button do not run into the panel's edges.
TEST_F(DesignerFlow, ThePreviewStandsInsideItsPanel)
{
    Studio8 &studio = root->studio();
    QQuickItem *row = control(QStringLiteral("studio8.previewRow"));
    QQuickItem *preview = control(QStringLiteral("studio8.preview"));
    ASSERT_TRUE(row && preview);
    for (const ProfileLayout8 layout : {ProfileLayout8::classic, ProfileLayout8::compact}) {
        studio.setLayout(layout);
        EXPECT_TRUE(waitUntil([&] {
            const QRectF inner = preview->mapRectToItem(row, QRectF(0, 0, preview->width(), preview->height()));
            return inner == QRectF(12, 12, row->width() - 24, row->height() - 24);
        })) << preview->x()
            << " " << preview->width() << " in " << row->width();
    }
}

// The mouse on a tile: the buttons' wash in the tile's own corners (a swatch's round one), gone once the
// mouse leaves.
TEST_F(DesignerFlow, TheMouseSeesATilesWashInItsCorners)
{
    for (const auto &[name, radius] : {std::pair{"studio8.layout.poster", 10.0}, {"studio8.swatch.Cyan", 22.0}}) {
        SCOPED_TRACE(name);
        const QString objectName = QString::fromLatin1(name);
        reveal(QStringLiteral("studio8.scroll"), objectName);
        QQuickItem *tile = control(objectName);
        ASSERT_TRUE(tile);
        QQuickItem *wash = findItem(tile, QStringLiteral("hover.wash"));
        ASSERT_TRUE(wash);
        ASSERT_TRUE(waitForRest(tile));
        QTest::mouseMove(window, centreOf(objectName));
        EXPECT_TRUE(waitUntil([&] { return wash->isVisible(); }));
        EXPECT_EQ(wash->property("radius").toReal(), radius);
        QTest::mouseMove(window, QPoint(2, window->height() - 2));
        EXPECT_TRUE(waitUntil([&] { return !wash->isVisible(); }));
    }
}
