// Saved looks: what a save takes from the look and how it is named, what applying writes back (and what it
// leaves), deleting by identity, the stored form, and a stored list that does not decode.

#include "test_support.h"

#include "app/designer/studio_presets.h"
#include "app/profile-look/studio8.h"
#include "platform/settings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Members are declared in the order they depend on each other: the studio is built on the settings
// and the store on both, so they are destroyed the other way round. Tests build a second store
// over the same settings to see what a fresh start would read.
class PresetsTest : public testing::Test
{
protected:
    // The names come as copies in the list's order, so a result stays valid after a later save or
    // removal.
    QStringList names() const
    {
        QStringList all;
        for (const StudioPreset8 &preset : store->presets())
            all << preset.name;
        return all;
    }

    Settings settings{QString()};
    Studio8 studio{settings, nullptr};
    std::unique_ptr<StudioPresetStore8> store = std::make_unique<StudioPresetStore8>(settings, studio);
};

} // namespace

// Shape and pattern are not set here, yet the snapshot has them as "circle" and "mesh": a save
// takes the whole look, not just what was changed.
TEST_F(PresetsTest, SavesASnapshotUnderItsNameOrTheNextNumber)
{
    studio.setLayout(ProfileLayout8::poster);
    studio.setRing(AvatarRing8::orbit);
    studio.setAccentHex(QStringLiteral("#4CD6F5"));
    studio.setTagline(QStringLiteral("Night owl"));
    studio.setGenres({QStringLiteral("Drama"), QStringLiteral("Mecha")});
    studio.setDensity(Density8::roomy);
    store->save(QStringLiteral("Mine"));
    ASSERT_EQ(store->count(), 1);
    const StudioPreset8 saved = store->presets().first();
    EXPECT_FALSE(saved.id.isNull());
    EXPECT_EQ(saved.name, QStringLiteral("Mine"));
    EXPECT_EQ(saved.layout, QStringLiteral("poster"));
    EXPECT_EQ(saved.shape, QStringLiteral("circle"));
    EXPECT_EQ(saved.ring, QStringLiteral("orbit"));
    EXPECT_EQ(saved.pattern, QStringLiteral("mesh"));
    EXPECT_EQ(saved.accent, QStringLiteral("#4CD6F5"));
    EXPECT_EQ(saved.tagline, QStringLiteral("Night owl"));
    EXPECT_EQ(saved.genres, (QStringList{QStringLiteral("Drama"), QStringLiteral("Mecha")}));
    EXPECT_EQ(saved.density, QStringLiteral("roomy"));
    // The summary joins the stored texts of layout, shape and ring.
    EXPECT_EQ(saved.summary(), QStringLiteral("poster · circle · orbit"));

    // An empty name counts the looks held; a name of spaces stays as typed; names can repeat.
    store->save(QString());
    store->save(QStringLiteral("  "));
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Mine"), QStringLiteral("Preset 2"), QStringLiteral("  ")}));
    // Removing one of three leaves two, so the next unnamed look is number 3, and the one after it
    // number 4. The number is the count held plus one, not a counter that runs on.
    store->remove(store->presets().first().id);
    store->save(QString());
    EXPECT_EQ(names().last(), QStringLiteral("Preset 3"));
    EXPECT_EQ(names().count(QStringLiteral("Preset 3")), 1);
    store->save(QString());
    EXPECT_EQ(names().count(QStringLiteral("Preset 4")), 1);

    // The list is stored at once, compact, as the next start reads it.
    const std::optional<QByteArray> stored = settings.data(StudioPresetStore8::key);
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->contains('\n'));
    // A second store reads its list when it is built, so equality here means that every save and
    // removal above has already reached the settings.
    StudioPresetStore8 reread(settings, studio);
    EXPECT_EQ(reread.presets(), store->presets());
}

TEST_F(PresetsTest, SavingStopsAtSixButAStoredLongerListShowsWhole)
{
    // Five looks still leave room for one; the sixth turns saving off.
    for (int i = 0; i < 5; ++i)
        store->save(QString());
    EXPECT_TRUE(store->canSave());
    store->save(QString());
    EXPECT_FALSE(store->canSave());
    EXPECT_TRUE(store->caption().startsWith(QStringLiteral("6/6 saved looks.")));
    // Removing any one look, here the third, brings the count back to five and turns saving on
    // again.
    store->remove(store->presets()[2].id);
    EXPECT_TRUE(store->canSave());
    // The store itself has no limit: a list of eight read back is shown in full, and Save stays off.
    store->save(QString());
    // Three saves on top of five make eight. The call does not consult canSave(), so whoever
    // offers saving has to ask first.
    store->save(QString());
    store->save(QString());
    StudioPresetStore8 reread(settings, studio);
    EXPECT_EQ(reread.count(), 8);
    EXPECT_FALSE(reread.canSave());
    EXPECT_EQ(reread.caption(), QStringLiteral("8/6 saved looks. Everything in a preset is stored on this device."));
}

TEST_F(PresetsTest, ApplyingWritesTheEightFieldsAndLeavesTheRest)
{
    // The preset is saved with no accent of its own. Applying must write that emptiness too, or
    // the colour set after the save would stay.
    studio.setAccentHex(QString());
    studio.setTagline(QStringLiteral("Before"));
    store->save(QStringLiteral("Plain"));
    studio.setAccentHex(QStringLiteral("#FF8A6A"));
    // Link, pins, level ring and hidden stats are not part of a preset, so the values set after
    // the save must survive applying it.
    studio.setDiscord(QStringLiteral("kai#1"));
    studio.setPinnedBadges({QStringLiteral("first")});
    studio.setLevelRing(false);
    studio.setHideStats(true);
    // The id is passed as text in its default form, with braces.
    store->apply(store->presets().first().id.toString());
    EXPECT_EQ(studio.accentHex(), QString()); // the profile follows the theme again
    EXPECT_EQ(settings.text(Studio8::accentKey), QString());
    EXPECT_EQ(studio.tagline(), QStringLiteral("Before"));
    EXPECT_EQ(studio.discord(), QStringLiteral("kai#1"));
    EXPECT_EQ(studio.pinnedBadges(), QStringList{QStringLiteral("first")});
    EXPECT_FALSE(studio.levelRing());
    EXPECT_TRUE(studio.hideStats());
    // Applying reads the list and adds nothing to it.
    EXPECT_EQ(store->count(), 1);

    // Texts that name no case take each choice's fallback.
    StudioPreset8 odd = store->presets().first();
    // Matching is exact: a capital letter or a trailing space is enough to miss, as "Poster" and
    // "compact " do. The edits are made on a copy and do not reach the store.
    odd.layout = QStringLiteral("Poster");
    odd.shape = QStringLiteral("star");
    odd.ring = QString();
    odd.pattern = QStringLiteral("Grid");
    odd.density = QStringLiteral("compact ");
    // Each choice is first moved away from its fallback, so the checks below can pass only if
    // applying really writes the fallback.
    studio.setLayout(ProfileLayout8::cinematic);
    studio.setShape(AvatarShape8::hexagon);
    studio.setRing(AvatarRing8::neon);
    studio.setPattern(ProfilePattern8::stars);
    studio.setDensity(Density8::roomy);
    // This form takes the preset itself instead of an id, so a look that is not in the list can be
    // applied.
    store->apply(odd);
    EXPECT_EQ(studio.layout(), ProfileLayout8::classic);
    EXPECT_EQ(studio.shape(), AvatarShape8::circle);
    EXPECT_EQ(studio.ring(), AvatarRing8::none);
    EXPECT_EQ(studio.pattern(), ProfilePattern8::mesh);
    EXPECT_EQ(studio.density(), Density8::cosy);
    // The settings get the fallback's text, not the unknown one from the preset.
    EXPECT_EQ(settings.text(Studio8::densityKey), QStringLiteral("cosy"));
}

TEST_F(PresetsTest, DeletesByIdentityEvenBesideTheSameName)
{
    store->save(QStringLiteral("Twin"));
    // A different ring tells the twins apart once only one of them is left.
    studio.setRing(AvatarRing8::frost);
    store->save(QStringLiteral("Twin"));
    const QUuid second = store->presets()[1].id;
    // The id is accepted without braces as well.
    store->remove(store->presets()[0].id.toString(QUuid::WithoutBraces));
    ASSERT_EQ(store->count(), 1);
    EXPECT_EQ(store->presets().first().id, second);
    EXPECT_EQ(store->presets().first().ring, QStringLiteral("frost"));
    // The removal is in the settings at once, not just in memory.
    EXPECT_EQ(decodePresets(*settings.data(StudioPresetStore8::key))->size(), 1);
}

TEST_F(PresetsTest, AListThatDoesNotDecodeStartsEmptyAndStaysUntilTheNextWrite)
{
    store->save(QStringLiteral("Good"));
    QJsonArray looks = QJsonDocument::fromJson(*settings.data(StudioPresetStore8::key)).array();
    ASSERT_EQ(looks.size(), 1);
    // One look short of a key loses the whole list.
    QJsonObject broken = looks[0].toObject();
    broken.remove(QStringLiteral("density"));
    looks.append(broken);
    // The list now holds one whole look and one without its density. Decoding is all or nothing,
    // so the whole one is not rescued.
    const QByteArray bad = QJsonDocument(looks).toJson(QJsonDocument::Compact);
    settings.setData(StudioPresetStore8::key, bad);
    StudioPresetStore8 reread(settings, studio);
    EXPECT_EQ(reread.count(), 0);
    // Reading must not write: the undecodable bytes stay exactly as they were.
    EXPECT_EQ(settings.data(StudioPresetStore8::key), bad);
    // The first save replaces the stored bytes with the list in memory, so one look remains, the
    // new one.
    reread.save(QString());
    EXPECT_EQ(decodePresets(*settings.data(StudioPresetStore8::key))->size(), 1);

    // Each key must be there with its type.
    const QJsonObject good = looks[0].toObject();
    // The fields are texts or a list, so the number 7 is the wrong type for each key. The loop
    // runs over the keys of a real stored look and so covers a field added later.
    for (const QString &key : good.keys()) {
        QJsonObject wrong = good;
        wrong.insert(key, 7);
        EXPECT_FALSE(StudioPreset8::fromJson(wrong)) << key.toStdString();
    }
    QJsonObject listOfNumbers = good;
    // The elements count too: a list of the right type with a number in it is refused.
    listOfNumbers.insert(QStringLiteral("genres"), QJsonArray{1});
    EXPECT_FALSE(StudioPreset8::fromJson(listOfNumbers));
    EXPECT_FALSE(decodePresets("{}"));
    EXPECT_FALSE(decodePresets("not json"));
    // An empty list is a successful read and differs from the missing value that the two lines
    // above get.
    EXPECT_EQ(decodePresets("[]"), QList<StudioPreset8>{});
}
