// The home layout: the stored order repaired on load, moving and hiding sections, and what is written.

#include "app/home/home_layout.h"
#include "platform/settings.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Turns sections into their stored names, so an order compares with plain string lists and a
// failed check prints readable names.
QStringList names(const QList<HomeSection8> &sections)
{
    QStringList result;
    for (HomeSection8 section : sections)
        result.append(rawValue(section));
    return result;
}

// Reads the list straight from the settings and not through the layout, so it shows what was
// written. A missing key, or one that holds no list, also gives an empty result, so emptiness
// alone does not prove a write.
QStringList stored(const Settings &settings, const QString &key)
{
    QStringList result;
    for (const QJsonValue &value : settings.list(key).value_or(QJsonArray()))
        result.append(value.toString());
    return result;
}

// The order that the repair fills up from and that a reset restores. The tests rely on its ends:
// continueWatching cannot move up and quick cannot move down. A new section has to be added here
// and in the expected orders below.
const QStringList defaultOrder{QStringLiteral("continueWatching"), QStringLiteral("releases"),
                               QStringLiteral("subtitles"),        QStringLiteral("trending"),
                               QStringLiteral("seasonal"),         QStringLiteral("radar"),
                               QStringLiteral("hungarian"),        QStringLiteral("quick")};

} // namespace

// Stored names come first, in their stored order, and the sections they leave out follow in
// default order. With radar and trending stored, continueWatching comes third and quick last.
TEST(HomeLayout, RepairsTheStoredOrderOnLoad)
{
    const struct
    {
        const char *what;
        // Without a value the key is left unset, which is a different case from storing an empty
        // list.
        std::optional<QJsonArray> stored;
        QStringList order;
    } cases[] = {
        {"nothing stored", std::nullopt, defaultOrder},
        {"two named first",
         QJsonArray{QStringLiteral("radar"), QStringLiteral("trending")},
         {QStringLiteral("radar"), QStringLiteral("trending"), QStringLiteral("continueWatching"),
          QStringLiteral("releases"), QStringLiteral("subtitles"), QStringLiteral("seasonal"),
          QStringLiteral("hungarian"), QStringLiteral("quick")}},
        {"an unknown name and a name in other case are dropped",
         QJsonArray{QStringLiteral("trending"), QStringLiteral("spotlight"), QStringLiteral("Quick"),
                    QStringLiteral("quick")},
         {QStringLiteral("trending"), QStringLiteral("quick"), QStringLiteral("continueWatching"),
          QStringLiteral("releases"), QStringLiteral("subtitles"), QStringLiteral("seasonal"), QStringLiteral("radar"),
          QStringLiteral("hungarian")}},
        {"a repeated name keeps its first place",
         QJsonArray{QStringLiteral("quick"), QStringLiteral("radar"), QStringLiteral("quick"), QStringLiteral("radar")},
         {QStringLiteral("quick"), QStringLiteral("radar"), QStringLiteral("continueWatching"),
          QStringLiteral("releases"), QStringLiteral("subtitles"), QStringLiteral("trending"),
          QStringLiteral("seasonal"), QStringLiteral("hungarian")}},
        {"a number among the names counts as nothing stored", QJsonArray{QStringLiteral("radar"), 3}, defaultOrder},
    };
    for (const auto &c : cases) {
        // New settings for each case, so that an order stored by one cannot reach the next.
        Settings settings{QString()};
        if (c.stored)
            settings.setList(HomeLayout8::orderKey, *c.stored);
        // The layout reads its order while it is constructed, so the list must be stored before
        // this line.
        const HomeLayout8 layout(settings);
        EXPECT_EQ(names(layout.order()), c.order) << c.what;
    }
}

TEST(HomeLayout, LoadsTheHiddenSetAndWritesNothingUntilAChange)
{
    Settings settings{QString()};
    settings.setList(HomeLayout8::hiddenKey, QJsonArray{QStringLiteral("quick"), QStringLiteral("nonsense")});
    const HomeLayout8 layout(settings);
    // The unknown name is dropped and the known one beside it is kept.
    EXPECT_EQ(layout.hidden(), QSet<HomeSection8>{HomeSection8::Quick});
    // Loading filled in a whole default order in memory, yet nothing was written back under its
    // key.
    EXPECT_FALSE(settings.contains(HomeLayout8::orderKey));

    Settings wrongShape{QString()};
    // A text where a list belongs counts as nothing hidden, even though the text is a section's
    // name.
    wrongShape.setText(HomeLayout8::hiddenKey, QStringLiteral("quick"));
    EXPECT_TRUE(HomeLayout8(wrongShape).hidden().isEmpty());
}

TEST(HomeLayout, MovesOnePlaceAndNotPastEitherEnd)
{
    Settings settings{QString()};
    HomeLayout8 layout(settings);
    int changes = 0;
    QObject::connect(&layout, &HomeLayout8::changed, [&] { ++changes; });

    // The second argument is true for up and false for down. Both moves run into an end, so they
    // neither signal nor write.
    layout.move(HomeSection8::ContinueWatching, true);
    layout.move(HomeSection8::Quick, false);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(settings.contains(HomeLayout8::orderKey));
    EXPECT_FALSE(settings.contains(HomeLayout8::hiddenKey));

    // Releases goes from place 1 to place 0 and changes places with continueWatching, with one
    // signal for the whole move.
    layout.move(HomeSection8::Releases, true);
    EXPECT_EQ(changes, 1);
    QStringList swapped = defaultOrder;
    swapped.swapItemsAt(0, 1);
    EXPECT_EQ(stored(settings, HomeLayout8::orderKey), swapped);
    // A move writes the hidden set along with the order, although nothing was hidden.
    EXPECT_TRUE(settings.contains(HomeLayout8::hiddenKey));
    // The editor's rows follow: the moved section is first now.
    const HomeLayoutRows rows(layout);
    EXPECT_EQ(rows.at(0).section, HomeSection8::Releases);
    EXPECT_TRUE(rows.at(0).first);
    // Eight sections make row 7 the last one.
    EXPECT_TRUE(rows.at(7).last);
}

TEST(HomeLayout, HidingAndShowingWritesEachTimeAndResetRestoresTheDefault)
{
    Settings settings{QString()};
    HomeLayout8 layout(settings);
    // Takes quick out of its default place, so that the reset below has an order to restore.
    layout.move(HomeSection8::Quick, true);
    // The second argument is the wanted visibility and not a flip: false hides, and a second false
    // leaves the section hidden.
    layout.toggleHidden(HomeSection8::Radar, false);
    EXPECT_TRUE(layout.isHidden(HomeSection8::Radar));
    EXPECT_EQ(stored(settings, HomeLayout8::hiddenKey), QStringList{QStringLiteral("radar")});
    // With the key gone, the check after the next call can pass only if that call writes again.
    settings.remove(HomeLayout8::hiddenKey);
    layout.toggleHidden(HomeSection8::Radar, false); // already hidden: written again all the same
    EXPECT_EQ(stored(settings, HomeLayout8::hiddenKey), QStringList{QStringLiteral("radar")});
    layout.toggleHidden(HomeSection8::Radar, true);
    EXPECT_TRUE(layout.hidden().isEmpty());

    layout.toggleHidden(HomeSection8::Trending, false);
    layout.reset();
    EXPECT_EQ(names(layout.order()), defaultOrder);
    EXPECT_TRUE(layout.hidden().isEmpty());
    EXPECT_EQ(stored(settings, HomeLayout8::orderKey), defaultOrder);
    // A reset stores an empty list and does not remove the key. The assertion also guards the
    // dereference on the next line.
    ASSERT_TRUE(settings.list(HomeLayout8::hiddenKey));
    EXPECT_TRUE(settings.list(HomeLayout8::hiddenKey)->isEmpty());
    // What was written loads back as it was.
    layout.move(HomeSection8::Hungarian, true);
    layout.toggleHidden(HomeSection8::Seasonal, false);
    // A second layout on the same settings has just the stored values to go by: hungarian now
    // stands before radar, and seasonal is hidden.
    const HomeLayout8 reloaded(settings);
    EXPECT_EQ(reloaded.order(), layout.order());
    EXPECT_EQ(reloaded.hidden(), layout.hidden());
}
