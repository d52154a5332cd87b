// The designer's look: defaults and fallbacks when read, writes on every assignment, and the two toggles
// with their limits.

#include "test_support.h"

#include "app/profile-look/studio8.h"
#include "platform/settings.h"

#include <QJsonArray>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Every test starts a Settings of its own, builds a Studio8 over it and checks both ends: what the
// getters return and what lies in the store under the matching key. Values that a Studio8 should
// find are put in the store before it is constructed. A second Studio8 over the same Settings
// plays the part of the next start of the app. Lists are compared with the store as JSON arrays,
// which texts() builds.
QJsonArray texts(const QStringList &list)
{
    return QJsonArray::fromStringList(list);
}

} // namespace

TEST(Studio8, AFreshInstallHasEveryDefault)
{
    Settings settings{QString()};
    Studio8 studio(settings, nullptr);
    EXPECT_EQ(studio.layout(), ProfileLayout8::classic);
    EXPECT_EQ(studio.shape(), AvatarShape8::circle);
    EXPECT_EQ(studio.ring(), AvatarRing8::none);
    EXPECT_EQ(studio.pattern(), ProfilePattern8::mesh);
    EXPECT_EQ(studio.density(), Density8::cosy);
    EXPECT_TRUE(studio.levelRing() && studio.showPoints() && studio.showStreak() && studio.showEpisodes());
    EXPECT_FALSE(studio.hideStats() || studio.hideActivity() || studio.hideCollection());
    EXPECT_TRUE(studio.accentHex().isEmpty() && studio.tagline().isEmpty() && studio.discord().isEmpty()
                && studio.anilist().isEmpty() && studio.mal().isEmpty());
    EXPECT_TRUE(studio.genres().isEmpty() && studio.pinnedBadges().isEmpty());
    // This has to come after the getters above, so that it covers both construction and reading. A
    // default that was written back on reading would show up here as a key.
    EXPECT_TRUE(settings.keys().isEmpty()); // reading writes nothing
    // The comparison includes the order, with "none" first.
    EXPECT_EQ(Studio8::rings(),
              (QStringList{u"none"_qs, u"pulse"_qs, u"gradient"_qs, u"orbit"_qs, u"neon"_qs, u"frost"_qs}));
}

// Good values stand between the bad ones, so the test also shows that a fallback for one key
// leaves its neighbours alone: the hexagon, the hidden collection and the accent are taken as
// stored.
TEST(Studio8, StoredValuesOfTheWrongFormTakeTheirFallback)
{
    Settings settings{QString()};
    settings.setText(Studio8::layoutKey, u"Poster"_qs);
    settings.setText(Studio8::shapeKey, u"hexagon"_qs);
    // "neon" is a known ring, but the leading space is not trimmed away, so the text matches
    // nothing and the ring is none.
    settings.setText(Studio8::ringKey, u" neon"_qs);
    settings.setInteger(Studio8::patternKey, 2);
    settings.setText(Studio8::densityKey, u""_qs);
    // Texts are not converted to flags. The two are chosen against their defaults: reading "false"
    // as a flag would switch the level ring off, and reading "true" as one would hide the
    // statistics.
    settings.setText(Studio8::levelRingKey, u"false"_qs);
    settings.setText(Studio8::hideStatsKey, u"true"_qs);
    settings.setFlag(Studio8::hideCollectionKey, true);
    settings.setText(Studio8::accentKey, u"#abcdef"_qs);
    settings.setList(Studio8::genresKey, texts({u"A"_qs, u"B"_qs, u"C"_qs, u"D"_qs, u"E"_qs}));
    // One number among the texts spoils the whole list; "first" is not rescued from it.
    settings.setList(Studio8::badgesKey, QJsonArray{u"first"_qs, 3});
    Studio8 studio(settings, nullptr);
    EXPECT_EQ(studio.layout(), ProfileLayout8::classic);
    EXPECT_EQ(studio.shape(), AvatarShape8::hexagon);
    EXPECT_EQ(studio.ring(), AvatarRing8::none);
    EXPECT_EQ(studio.pattern(), ProfilePattern8::mesh);
    EXPECT_EQ(studio.density(), Density8::cosy);
    EXPECT_TRUE(studio.levelRing());
    EXPECT_FALSE(studio.hideStats());
    EXPECT_TRUE(studio.hideCollection());
    EXPECT_EQ(studio.accentColor(), QColor(0xab, 0xcd, 0xef));
    EXPECT_EQ(studio.genres().size(), 5);         // taken as stored, beyond the designer's limit
    EXPECT_TRUE(studio.pinnedBadges().isEmpty()); // not an array of texts
}

TEST(Studio8, EveryAssignmentPublishesAndWritesEvenAnEqualValue)
{
    Settings settings{QString()};
    Studio8 studio(settings, nullptr);
    QSignalSpy changed(&studio, &Studio8::changed);
    studio.setRing(AvatarRing8::none);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(settings.text(Studio8::ringKey), u"none"_qs);
    studio.setLayoutRaw(u"cinematic"_qs);
    EXPECT_EQ(settings.text(Studio8::layoutKey), u"cinematic"_qs);
    // An unknown text becomes the fallback before it is stored, so the store gets "cosy" and not
    // the text passed in.
    studio.setDensityRaw(u"nonsense"_qs);
    EXPECT_EQ(settings.text(Studio8::densityKey), u"cosy"_qs);
    studio.setHideActivity(true);
    EXPECT_EQ(settings.flag(Studio8::hideActivityKey), true);
    studio.setAccentHex(u"#12"_qs); // not validated, and shown as the theme accent
    EXPECT_EQ(settings.text(Studio8::accentKey), u"#12"_qs);
    EXPECT_EQ(studio.accentColor(), QColor(0xAE, 0x61, 0xFA));
    studio.setPinnedBadges({u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs, u"e"_qs}); // a whole list of any length
    EXPECT_EQ(settings.list(Studio8::badgesKey)->size(), 5);
    // Six setters were called since the spy was made, and each gave one signal, including the ring
    // set to the value it already had and the density that fell back to its default.
    EXPECT_EQ(changed.count(), 6);

    // The first object keeps its values in memory, so only a fresh one shows that the stored forms
    // can be read back.
    Studio8 reloaded(settings, nullptr);
    EXPECT_EQ(reloaded.layout(), ProfileLayout8::cinematic);
    EXPECT_TRUE(reloaded.hideActivity());
    EXPECT_EQ(reloaded.pinnedBadges().size(), 5);
}

TEST(Studio8, TogglesRemoveAlwaysAndAddOnlyBelowTheLimit)
{
    Settings settings{QString()};
    Studio8 studio(settings, nullptr);
    for (const QString &genre : {u"Action"_qs, u"Drama"_qs, u"Comedy"_qs})
        studio.toggleGenre(genre);
    EXPECT_EQ(studio.genres(), (QStringList{u"Action"_qs, u"Drama"_qs, u"Comedy"_qs}));
    QSignalSpy changed(&studio, &Studio8::changed);
    // Taking the key away behind the object's back makes a write by the refused toggle visible. It
    // also shows that the toggles work from the list in memory: the next removal still starts from
    // the three genres.
    settings.remove(Studio8::genresKey);
    studio.toggleGenre(u"Romance"_qs); // full: nothing changes, nothing is written
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(settings.contains(Studio8::genresKey));
    // Removing works on a full list as well. The whole remaining list is written, which brings the
    // key back.
    studio.toggleGenre(u"Drama"_qs);
    EXPECT_EQ(studio.genres(), (QStringList{u"Action"_qs, u"Comedy"_qs}));
    EXPECT_EQ(settings.list(Studio8::genresKey), texts({u"Action"_qs, u"Comedy"_qs}));
    studio.toggleGenre(u"drama"_qs); // exact text: a new entry
    EXPECT_EQ(studio.genres().last(), u"drama"_qs);

    // A stored list beyond the limit: an entry of it is removed, a new one refused until below the limit.
    settings.setList(Studio8::badgesKey, texts({u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs, u"5"_qs}));
    Studio8 crowded(settings, nullptr);
    crowded.toggleBadge(u"6"_qs);
    EXPECT_EQ(crowded.pinnedBadges().size(), 5);
    // The limit for badges is four. Five less "3" leaves four, which is still full, so "6" is
    // refused again; only after "5" has gone as well are there three, and "6" is added at the end.
    crowded.toggleBadge(u"3"_qs);
    crowded.toggleBadge(u"6"_qs);
    EXPECT_EQ(crowded.pinnedBadges(), (QStringList{u"1"_qs, u"2"_qs, u"4"_qs, u"5"_qs}));
    crowded.toggleBadge(u"5"_qs);
    crowded.toggleBadge(u"6"_qs);
    EXPECT_EQ(crowded.pinnedBadges(), (QStringList{u"1"_qs, u"2"_qs, u"4"_qs, u"6"_qs}));
}
