// The appearance settings screen's model: theme picks, the display mode, the custom colours with their
// contrast warning and confirmed reset, and the icon tiles, all read from and written to the settings.

#include "test_support.h"

#include "app/appearance-settings/appearance_screen.h"
#include "app/theme/app_icon_store.h"
#include "app/theme/motion_settings.h"
#include "app/theme/palette_store.h"
#include "platform/settings.h"
#include "platform/user_icon.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

class AppearanceScreenTest : public testing::Test
{
protected:
    Settings settings{QString()};
    UserAppIcon entry{u"app.orvane"_qs,
                      test::testHome() + u"/icons/"_qs
                          + QString::fromUtf8(testing::UnitTest::GetInstance()->current_test_info()->name())};
    OrvanePaletteStore palette{settings, nullptr};
    MotionSettings motion{settings, nullptr};
    AppIconStore icons{settings, entry};
    AppearanceScreenModel model{palette, motion, icons};

    void SetUp() override
    {
        QObject::connect(&palette, &OrvanePaletteStore::themeSelected, &icons, &AppIconStore::followTheme);
    }

    QString selectedTheme()
    {
        QString selected;
        for (const ThemeCell &cell : model.themes()->items()) {
            if (cell.selected) {
                EXPECT_TRUE(selected.isEmpty()) << "one theme at a time";
                selected = cell.rawValue;
            }
        }
        return selected;
    }
};

} // namespace

TEST_F(AppearanceScreenTest, PickingAThemeTurnsCustomColoursOffAndMatchesTheTheme)
{
    ASSERT_EQ(model.themes()->count(), 17);
    EXPECT_EQ(selectedTheme(), u"blackRed");
    settings.setFlag(appearance_keys::customEnabled, true);
    model.selectMode(3); // Light
    EXPECT_EQ(settings.text(appearance_keys::mode), u"light");
    // The check mark stays on the stored theme while custom colours are on.
    EXPECT_EQ(selectedTheme(), u"blackRed");

    icons.setFollowsTheme(true);
    QSignalSpy redraws(&model, &AppearanceScreenModel::paletteChanged);
    model.selectTheme(u"jade"_qs);
    EXPECT_FALSE(model.customEnabled());
    EXPECT_EQ(settings.text(appearance_keys::theme), u"jade");
    EXPECT_EQ(model.modeIndex(), 0);
    EXPECT_EQ(selectedTheme(), u"jade");
    EXPECT_EQ(icons.currentRawValue(), u"aurora"); // the icon follows the theme
    EXPECT_GE(redraws.count(), 1);
    EXPECT_EQ(model.icons()->at(2).rawValue, u"aurora");
    EXPECT_TRUE(model.icons()->at(2).selected);
    EXPECT_EQ(model.iconCaption(), u"Desktop icon: Aurora");
}

TEST_F(AppearanceScreenTest, TheModePickerShowsOnlyTheFourModes)
{
    EXPECT_EQ(model.modeLabels(), (QStringList{u"Match theme"_qs, u"System"_qs, u"Dark"_qs, u"Light"_qs}));
    const std::pair<const char *, int> stored[]
        = {{"theme", 0}, {"system", 1}, {"dark", 2}, {"light", 3}, {"Light", -1}};
    for (const auto &[text, index] : stored) {
        settings.setText(appearance_keys::mode, QString::fromUtf8(text));
        EXPECT_EQ(model.modeIndex(), index) << text;
    }
    model.selectMode(4);
    model.selectMode(-1);
    EXPECT_EQ(settings.text(appearance_keys::mode), u"Light"); // outside the picker: untouched
}

TEST_F(AppearanceScreenTest, TheContrastWarningShowsForReadableColoursOnlyWhenTheyAreInUse)
{
    struct Case
    {
        const char *text, *background, *panel;
        bool enabled, warns;
    };
    const Case cases[] = {
        {"F5F5F7", "000000", "121215", true, false},  // the defaults read well
        {"FFFFFF", "FFFFFF", "000000", true, true},   // ratio 1 on the background
        {"FFFFFF", "FFFFFF", "000000", false, false}, // not in use: no warning whatever the colours
        {"767676", "FFFFFF", "FFFFFF", true, false},  // about 4.54: just readable
        {"777777", "FFFFFF", "FFFFFF", true, true},   // about 4.48
        {"F5F5F7", "000000", "zzzzzz", true, false},  // unreadable counts as black
    };
    for (const Case &c : cases) {
        settings.setText(customColorKey(u"text"), QLatin1String(c.text));
        settings.setText(customColorKey(u"background"), QLatin1String(c.background));
        settings.setText(customColorKey(u"panel"), QLatin1String(c.panel));
        model.setCustomEnabled(c.enabled);
        EXPECT_EQ(model.contrastWarningShown(), c.warns) << c.text << " on " << c.background << "/" << c.panel;
    }
}

TEST_F(AppearanceScreenTest, ColourRowsEditOnlyWhileCustomColoursAreOnAndStoreSixDigits)
{
    model.setCustomColor(u"accent"_qs, QColor(0x12, 0x34, 0x56));
    EXPECT_FALSE(settings.contains(customColorKey(u"accent")));
    // The preview shows the stored colours whether or not they are in use.
    EXPECT_EQ(model.previewAccent(), QColor(0xff, 0x33, 0x44));

    model.setCustomEnabled(true);
    model.setCustomColor(u"accent"_qs, QColor(0x12, 0x34, 0x56, 0x40));
    EXPECT_EQ(settings.text(customColorKey(u"accent")), u"123456"); // opacity dropped
    EXPECT_EQ(palette.accent(), QColor(0x12, 0x34, 0x56));
    const ColorRow &accent = model.colorRows()->at(0);
    EXPECT_EQ(accent.role, u"accent");
    EXPECT_EQ(accent.title, u"Accent");
    EXPECT_EQ(accent.color, QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(model.colorRows()->at(2).title, u"Cards and panels");
}

TEST_F(AppearanceScreenTest, ResetWritesTheDefaultsOnlyAfterItsConfirmation)
{
    for (bool enabled : {true, false}) {
        model.setCustomEnabled(true);
        model.setCustomColor(u"text"_qs, Qt::white);
        model.setCustomColor(u"background"_qs, Qt::white);
        model.setCustomEnabled(enabled);

        model.confirmReset(); // nothing asked yet
        EXPECT_EQ(settings.text(customColorKey(u"text")), u"FFFFFF");
        model.requestReset();
        EXPECT_TRUE(model.confirmingReset());
        model.dismissReset();
        EXPECT_FALSE(model.confirmingReset());
        EXPECT_EQ(settings.text(customColorKey(u"text")), u"FFFFFF");

        model.requestReset();
        model.confirmReset();
        EXPECT_FALSE(model.confirmingReset());
        EXPECT_EQ(settings.text(customColorKey(u"text")), u"F5F5F7");
        EXPECT_EQ(settings.text(customColorKey(u"background")), u"000000");
        EXPECT_EQ(model.customEnabled(), enabled); // the switch stays as it was
        EXPECT_EQ(palette.background(), enabled ? QColor(Qt::black) : darkPalette(OrvaneTheme::BlackRed).background);
    }
}

TEST_F(AppearanceScreenTest, MotionSwitchesWriteTheirSettings)
{
    EXPECT_EQ(model.motionNote(),
              u"Reduce motion stops the background mesh, the spotlight drift and the card tilt at once.");
    model.setReduceMotion(true);
    model.setCardTilt(false);
    EXPECT_EQ(settings.flag(MotionSettings::reduceKey), true);
    EXPECT_EQ(settings.flag(MotionSettings::cardTiltKey), false);
    EXPECT_TRUE(model.reduceMotion());
    EXPECT_FALSE(model.cardTilt());
}
