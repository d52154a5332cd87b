// The designer screen's rules: the preview's level from the ledger, the tagline kept to 60 characters as
// people count them, the counters, the earned badges offered, and the choices with their titles.

#include "test_support.h"

#include "app/client/anime_library.h"
#include "app/credits/credit_store.h"
#include "app/designer/designer_screen.h"
#include "app/designer/designer_screens.h"
#include "platform/clock.h"
#include "platform/settings.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

class DesignerScreenTest : public testing::Test
{
protected:
    // A ledger read from stored figures, as after a while of watching.
    void ledger(qint64 xp, const QStringList &badges = {})
    {
        settings.setInteger(CreditStore::xpKey, xp);
        settings.setList(CreditStore::badgesKey, QJsonArray::fromStringList(badges));
        store = std::make_unique<CreditStore>(settings, clock, library);
        screen = std::make_unique<DesignerScreen>(DesignerScreen::Services{studio, settings, *store, presets, nullptr});
    }

    Settings settings{QString()};
    ManualClock clock;
    AnimeLibrary library{settings, clock};
    Studio8 studio{settings, nullptr};
    StudioPresetStore8 presets{settings, studio};
    std::unique_ptr<CreditStore> store;
    std::unique_ptr<DesignerScreen> screen;
};

} // namespace

TEST_F(DesignerScreenTest, ThePreviewShowsTheLevelOfTheLedger)
{
    const struct
    {
        qint64 xp;
        double level, progress;
    } cases[] = {{0, 1, 0}, {499, 1, 0.998}, {500, 2, 0}, {1250, 3, 0.5}};
    for (const auto &c : cases) {
        ledger(c.xp);
        EXPECT_EQ(screen->level(), c.level) << c.xp;
        EXPECT_NEAR(screen->progress(), c.progress, 1e-12) << c.xp;
    }
    // Nobody signed in: the placeholder name and the signed-out header.
    EXPECT_EQ(screen->previewName(), QStringLiteral("Your Orvane Profile"));
    EXPECT_FALSE(screen->signedIn());
    EXPECT_TRUE(screen->previewAvatar().isEmpty());
}

TEST_F(DesignerScreenTest, AnEditedTaglineIsKeptToSixtyCharacters)
{
    // A long tagline read as stored stays whole until it changes.
    studio.setTagline(QString(70, u'a'));
    ledger(0);
    studio.setRing(AvatarRing8::orbit);
    EXPECT_EQ(studio.tagline().size(), 70);

    studio.setTagline(QString(60, u'b') + u'c'); // the 61st character typed
    EXPECT_EQ(studio.tagline(), QString(60, u'b'));
    EXPECT_EQ(settings.text(Studio8::taglineKey), QString(60, u'b'));
    EXPECT_EQ(screen->taglineCounter(), QStringLiteral("60/60"));
    studio.setTagline(QString(100, u'x')); // pasted
    EXPECT_EQ(studio.tagline(), QString(60, u'x'));

    // Sixty emoji are sixty characters, though each takes two or more code units.
    QString emoji;
    for (int i = 0; i < 60; ++i)
        emoji += QStringLiteral("😀");
    studio.setTagline(emoji);
    EXPECT_EQ(studio.tagline(), emoji);
    studio.setTagline(emoji + QStringLiteral("👍🏽"));
    EXPECT_EQ(studio.tagline(), emoji);
    EXPECT_EQ(screen->taglineCounter(), QStringLiteral("60/60"));
    studio.setTagline(QStringLiteral("twelve chars"));
    EXPECT_EQ(screen->taglineCounter(), QStringLiteral("12/60"));
}

TEST_F(DesignerScreenTest, CountersBadgesAndTheThemeButton)
{
    ledger(0, {QStringLiteral("streak7"), QStringLiteral("first"), QStringLiteral("retired")});
    EXPECT_EQ(screen->earnedBadgeIds(), (QStringList{QStringLiteral("first"), QStringLiteral("streak7")}));
    // The counter counts every stored pin, also ones not among the earned badges.
    studio.setPinnedBadges({QStringLiteral("first"), QStringLiteral("legendary")});
    EXPECT_EQ(screen->pinnedCounter(), QStringLiteral("2/4 pinned"));
    EXPECT_FALSE(screen->canFollowTheme());
    studio.setAccentHex(QStringLiteral("#4cd6f5"));
    EXPECT_TRUE(screen->canFollowTheme());
}

TEST_F(DesignerScreenTest, ChoicesInTheirOrderWithTitlesAndDescriptions)
{
    ledger(0);
    QStringList rings;
    for (const DesignerOption &option : DesignerScreen::rings())
        rings << option.raw + u'=' + option.title;
    EXPECT_EQ(
        rings,
        (QStringList{QStringLiteral("none=None"), QStringLiteral("pulse=Pulse"), QStringLiteral("gradient=Gradient"),
                     QStringLiteral("orbit=Orbit"), QStringLiteral("neon=Neon"), QStringLiteral("frost=Frost")}));
    EXPECT_EQ(DesignerScreen::densityTitles(),
              (QStringList{QStringLiteral("Compact"), QStringLiteral("Cosy"), QStringLiteral("Roomy")}));
    EXPECT_EQ(DesignerScreen::genreChoices().size(), 12);
    EXPECT_EQ(DesignerScreen::genreChoices()[7], QStringLiteral("Slice of Life"));

    EXPECT_EQ(screen->layoutDescription(),
              QStringLiteral("Banner on top, centred avatar. The layout the app shipped with."));
    studio.setLayout(ProfileLayout8::compact);
    EXPECT_EQ(screen->layoutDescription(),
              QStringLiteral("No banner. Avatar beside the name, for people who scroll fast."));
    screen->chooseShape(3);
    EXPECT_EQ(studio.shape(), AvatarShape8::hexagon);
    EXPECT_EQ(screen->shapeIndex(), 3);
    screen->chooseDensity(0);
    EXPECT_EQ(settings.text(Studio8::densityKey), QStringLiteral("compact"));
    screen->chooseDensity(7); // out of range: nothing changes
    EXPECT_EQ(studio.density(), Density8::compact);

    EXPECT_EQ(Designer::columns(400, 76, 8), 4);
    EXPECT_EQ(Designer::columns(10, 76, 8), 1);
    EXPECT_EQ(Designer::columns(0, 76, 8), 1);
}
