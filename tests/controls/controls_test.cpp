// The colour chooser's state, the search field's rule and how a page follows the keyboard focus.

#include "test_support.h"

#include "app/controls/color_chooser.h"
#include "app/controls/search_field.h"
#include "app/kit/focus_scroller.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// The components as whole percent, which is what a viewer can tell apart.
std::tuple<int, int, int, int> percents(const ColorChooserModel &model)
{
    return {int(std::lround(model.hue() * 100)), int(std::lround(model.saturation() * 100)),
            int(std::lround(model.brightness() * 100)), int(std::lround(model.opacity() * 100))};
}

} // namespace

TEST(ColorChooser, ASetColourComesBackAsItWasWithoutCountingAsAnEdit)
{
    ColorChooserModel model;
    QSignalSpy edits(&model, &ColorChooserModel::edited);
    for (const char *hex : {"#FF3344", "#121215", "#F5F5F7", "#7DD4FC", "#000000", "#FFFFFF"}) {
        model.setColor(QColor(QLatin1String(hex)));
        EXPECT_EQ(model.color().name(QColor::HexRgb).toUpper(), QLatin1String(hex));
        EXPECT_EQ(model.summary(), QLatin1String(hex));
    }
    EXPECT_EQ(edits.count(), 0);
}

TEST(ColorChooser, GreyAndBlackKeepTheComponentsTheyCannotTell)
{
    ColorChooserModel model;
    model.setColor(QColor(0x33, 0xd4, 0x99));
    const auto [hue, saturation, brightness, opacity] = percents(model);
    model.setColor(QColor(0x80, 0x80, 0x80)); // a grey has no hue
    EXPECT_EQ(percents(model), std::tuple(hue, 0, 50, 100));
    model.setColor(Qt::black); // black has neither hue nor saturation
    EXPECT_EQ(percents(model), std::tuple(hue, 0, 0, 100));
    // Brightening again from black returns to the hue the viewer came from.
    model.setSaturation(saturation / 100.0);
    model.setBrightness(brightness / 100.0);
    EXPECT_EQ(model.color().name(QColor::HexRgb).toUpper(), QStringLiteral("#33D499"));
}

TEST(ColorChooser, EditsClampToTheRangeAndAnnounceOnlyRealChanges)
{
    ColorChooserModel model;
    model.setColor(QColor(0xff, 0x33, 0x44));
    QSignalSpy edits(&model, &ColorChooserModel::edited);

    // The plane: right is saturation, up is brightness; points outside take the nearest edge.
    model.pickOnPlane(50, 25, 100, 100);
    EXPECT_EQ(percents(model), std::tuple(99, 50, 75, 100));
    model.pickOnPlane(-40, 400, 100, 100);
    EXPECT_EQ(percents(model), std::tuple(99, 0, 0, 100));
    model.pickOnPlane(10, 10, 0, 100); // a plane with no size picks nothing
    EXPECT_EQ(edits.count(), 2);

    // The keys step by one notch and stop at the ends, without an edit there.
    model.nudge(0, 1);
    EXPECT_EQ(percents(model), std::tuple(99, 0, 2, 100));
    model.nudge(-1, 0);
    EXPECT_EQ(edits.count(), 3);
    model.setHue(7);
    EXPECT_DOUBLE_EQ(model.hue(), 1.0);
    model.setHue(std::numeric_limits<double>::quiet_NaN());
    EXPECT_DOUBLE_EQ(model.hue(), 0.0);
}

TEST(ColorChooser, OpacityOnlyWhereTheChooserOffersIt)
{
    ColorChooserModel model;
    model.setColor(QColor(0xff, 0x33, 0x44, 0x80));
    EXPECT_EQ(model.color().alpha(), 255);
    model.setOpacity(0.2);
    EXPECT_EQ(model.color().alpha(), 255);

    model.setShowsOpacity(true);
    model.setColor(QColor(0xff, 0x33, 0x44, 0x80));
    EXPECT_EQ(model.color().alpha(), 0x80);
    EXPECT_EQ(model.summary(), QStringLiteral("#FF3344 · 50 %"));
    // Turning it off again makes the colour opaque.
    model.setShowsOpacity(false);
    EXPECT_EQ(model.color().alpha(), 255);
}

TEST(SearchField, TheClearButtonShowsForAnyTextEvenABlank)
{
    const std::pair<const char *, bool> cases[] = {{"", false}, {" ", true}, {"a", true}, {"Frieren", true}};
    for (const auto &[text, shows] : cases)
        EXPECT_EQ(searchFieldShowsClear(QString::fromUtf8(text)), shows) << text;
}

TEST(FocusScroller, ScrollsJustFarEnoughToShowTheFocusedItem)
{
    struct Case
    {
        double offset, top, bottom, expected;
    };
    // A view 400 tall over content 1000 tall, with a margin of 20.
    const Case cases[] = {
        {0, 100, 150, 0},     // in view: stays
        {0, 500, 560, 180},   // below: its bottom comes in with the margin
        {300, 100, 150, 80},  // above: its top comes in with the margin
        {0, 950, 1000, 600},  // the last item: never past the end
        {200, 10, 40, 0},     // the first item: never before the start
        {0, 300, 900, 280},   // taller than the view: its top shows
        {0, 1100, 1150, 750}, // past a list's guessed end: it comes in to the view's bottom
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(revealOffset(c.offset, 400, 1000, c.top, c.bottom, 20), c.expected) << c.top;
}
