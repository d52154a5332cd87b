// Favourites and watch history on the device.

#include "test_support.h"

#include "app/client/anime_library.h"
#include "platform/clock.h"
#include "platform/settings.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <cmath>

using namespace orvane;

namespace {

// Only the id and a title made from it are filled in. The tests tell records apart by id, so the
// other fields can keep their defaults.
Anime title(qint64 id)
{
    Anime anime;
    anime.id = id;
    anime.title = QStringLiteral("Title %1").arg(id);
    return anime;
}

} // namespace

TEST(AnimeLibrary, UnreadableStoredValuesStartEmpty)
{
    Settings settings{QString()};
    ManualClock clock;
    // One element of the wrong type discards the whole list: the 1 would be a usable id by itself,
    // but the text next to it leaves the favourites empty.
    settings.setList(AnimeLibrary::favoritesKey, QJsonArray{1, QStringLiteral("two")});
    // The JSON is well formed, but the record has little more than an anime id and an episode, and
    // that is not enough to be read as history.
    settings.setData(AnimeLibrary::historyKey, R"([{"anime":{"id":1},"episode":1}])");
    AnimeLibrary library(settings, clock);
    EXPECT_TRUE(library.favorites().isEmpty());
    EXPECT_TRUE(library.history().isEmpty());
}

TEST(AnimeLibrary, FavouritesMergeAndToggleAndSurviveARelaunch)
{
    Settings settings{QString()};
    ManualClock clock;
    {
        // The inner scope ends this library before the next one is made, so the second can only
        // know what reached the settings. Merging {7, 9} and then {5, 7} gives the union {5, 7,
        // 9}. Toggling 9 takes it out, and toggling 11 twice adds and removes it, which leaves {5,
        // 7}.
        AnimeLibrary library(settings, clock);
        library.mergeFavorites({7, 9});
        library.mergeFavorites({5, 7});
        library.toggleFavorite(9);
        library.toggleFavorite(11);
        library.toggleFavorite(11);
    }
    AnimeLibrary again(settings, clock);
    EXPECT_EQ(again.favorites(), (QSet<qint64>{5, 7}));
}

TEST(AnimeLibrary, HistoryKeepsOneRecordPerTitleNewestFirst)
{
    Settings settings{QString()};
    ManualClock clock;
    AnimeLibrary library(settings, clock);
    // Each new record goes to the front and the oldest falls off the end. After ids 1 to 41 the
    // list runs from 41 down to 2, so id 1 is the one dropped.
    for (qint64 id = 1; id <= 41; ++id)
        library.recordWatch(title(id), 1, QStringLiteral("hun"), 10, 1400, false);
    ASSERT_EQ(library.history().size(), AnimeLibrary::historyLimit);
    EXPECT_EQ(library.history().first().anime.id, 41);
    EXPECT_EQ(library.history().last().anime.id, 2);

    // Title 20 is already in the list, so its record moves to the front instead of adding a second
    // one and the size stays the same. A duration that is not a number is stored as 0 and does not
    // cause the record to be refused.
    library.recordWatch(title(20), 3, QStringLiteral("eng"), 99.5, std::nan(""), true);
    EXPECT_EQ(library.history().size(), AnimeLibrary::historyLimit);
    EXPECT_EQ(library.history().first().anime.id, 20);
    EXPECT_EQ(library.history().first().duration, 0);

    // The four calls below must each change nothing: episode 0, a negative position, a position
    // that is not a number, and no anime at all. Title 50 is not in the history yet, so an
    // accepted call would show up as a new first record.
    const auto before = library.history();
    library.recordWatch(title(50), 0, QStringLiteral("hun"), 1, 1, false);
    library.recordWatch(title(50), 1, QStringLiteral("hun"), -1, 1, false);
    library.recordWatch(title(50), 1, QStringLiteral("hun"), std::nan(""), 1, false);
    library.recordWatch(std::nullopt, 1, QStringLiteral("hun"), 1, 1, false);
    EXPECT_EQ(library.history(), before);

    // Before this call the order is 20, 41, 40 and so on. Removing 41 brings 40 up to second
    // place, and the unknown id 1000 is ignored.
    library.removeHistory({41, 1000});
    EXPECT_EQ(library.history().first().anime.id, 20);
    EXPECT_EQ(library.history().at(1).anime.id, 40);

    AnimeLibrary again(settings, clock);
    EXPECT_EQ(again.history(), library.history());

    // Clearing removes the key itself and does not store an empty list.
    library.clearHistory();
    EXPECT_TRUE(library.history().isEmpty());
    EXPECT_FALSE(settings.contains(AnimeLibrary::historyKey));
}

TEST(AnimeLibrary, AStoredHistoryIsReadAsOneRecordPerTitleUpToTheLimit)
{
    Settings settings{QString()};
    ManualClock clock;
    // 60 records, newest first, where every fifth repeats the title before it.
    QJsonArray stored;
    qint64 id = 0;
    for (int i = 0; i < 60; ++i) {
        WatchRecord record;
        // Every group of five records brings four new ids, so the 60 records hold 48 titles, still
        // more than the limit. The record at i = 4 repeats id 4 and the one at i = 5 starts id 5.
        record.anime = title(i % 5 == 4 ? id : ++id);
        // The episode differs in each record and shows which of two records with the same title
        // was kept.
        record.episode = 1 + i;
        record.language = QStringLiteral("hun");
        stored.append(record.toJson());
    }
    const QByteArray bytes = QJsonDocument(stored).toJson(QJsonDocument::Compact);
    settings.setData(AnimeLibrary::historyKey, bytes);

    AnimeLibrary library(settings, clock);
    ASSERT_EQ(library.history().size(), AnimeLibrary::historyLimit);
    QSet<qint64> titles;
    for (const WatchRecord &record : library.history())
        titles.insert(record.anime.id);
    EXPECT_EQ(titles.size(), AnimeLibrary::historyLimit);
    // The newer record of a repeated title is the one kept.
    EXPECT_EQ(library.history().at(3).anime.id, 4);
    // Id 4 was stored with episode 4 and then again with episode 5. The list is newest first, so
    // the earlier entry wins and the next place goes to id 5.
    EXPECT_EQ(library.history().at(3).episode, 4);
    EXPECT_EQ(library.history().at(4).anime.id, 5);
    EXPECT_EQ(library.history().last().anime.id, 40);
    // The stored list is brought to what was read; a list within the limit is left as it was written.
    AnimeLibrary reread(settings, clock);
    EXPECT_EQ(reread.history().size(), AnimeLibrary::historyLimit);
    EXPECT_EQ(reread.history().last().anime.id, 40);
    const std::optional<QByteArray> kept = settings.data(AnimeLibrary::historyKey);
    ASSERT_TRUE(kept);
    EXPECT_EQ(QJsonDocument::fromJson(*kept).array().size(), AnimeLibrary::historyLimit);
    // This is the same list with different white space. If the library wrote it back although
    // nothing had to be cut, the bytes would become compact and the comparison below would fail.
    const QByteArray spaced = QJsonDocument(QJsonDocument::fromJson(*kept).array()).toJson(QJsonDocument::Indented);
    settings.setData(AnimeLibrary::historyKey, spaced);
    AnimeLibrary third(settings, clock);
    EXPECT_EQ(settings.data(AnimeLibrary::historyKey), spaced);

    // A long list is read only as far as the limit: what follows is never parsed, damaged or not, and the
    // list is stored again as read.
    const QByteArray damagedTail = bytes.chopped(1) + ",{\"anime\": broken";
    // Taking off the closing bracket and adding a broken object makes the text invalid as a whole,
    // so parsing it in one go would give no records at all.
    settings.setData(AnimeLibrary::historyKey, damagedTail);
    AnimeLibrary fourth(settings, clock);
    EXPECT_EQ(fourth.history(), library.history());
    EXPECT_EQ(QJsonDocument::fromJson(settings.data(AnimeLibrary::historyKey).value_or("")).array().size(),
              AnimeLibrary::historyLimit);
    // Damage before the limit leaves the history empty and the stored value as it was.
    const QByteArray damagedStart = "[" + QJsonDocument(stored.first().toObject()).toJson() + ", {]";
    // The first record here is intact, yet it is not kept by itself: the damage comes before the
    // limit is reached, so the list counts as unreadable.
    settings.setData(AnimeLibrary::historyKey, damagedStart);
    AnimeLibrary fifth(settings, clock);
    EXPECT_TRUE(fifth.history().isEmpty());
    EXPECT_EQ(settings.data(AnimeLibrary::historyKey), damagedStart);
}
