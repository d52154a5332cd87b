// The title page's rules by tables: the synopsis cleaning, the status and episode texts, the reading of the
// episode field, the first unwatched episode, the empty state, the title's web link and the episode grid's
// rows as a refresh changes them.

#include "app/detail/detail_rules.h"
#include "app/detail/episode_grid_model.h"

#include <QSet>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace orvane;

TEST(CleanSynopsis, BreaksLinesAtBreakTagsRemovesTheOtherTagsThenThreeEntitiesInOrder)
{
    struct Case
    {
        QString in;
        QString out;
    };
    const Case cases[] = {
        {"One<br>\nTwo", "One\nTwo"}, // the real line break stays, and no second one comes
        {"in the city.<br>What starts", "in the city.\nWhat starts"}, // a break tag alone breaks the line
        {"One<BR/>Two<br />Three", "One\nTwo\nThree"},
        {"One<br><br>Two", "One\n\nTwo"},  // a paragraph
        {"One<b>Two</b>", "OneTwo"},       // nothing takes another tag's place
        {"<p></p>", ""},                   // only a tag pair: nothing left
        {"   ", "   "},                    // no trimming
        {"if a < b and c > d", "if a  d"}, // a lone "<" swallows up to the next ">"
        {"<i\nclass=x>Ital</i>", "Ital"},  // a tag may span lines
        {"It&#039;s &quot;fine&quot;", "It's \"fine\""},
        {"&amp;quot;", "\""},                             // "&amp;" first, so the escaped entity ends as a quote
        {"Tom &amp; Jerry&nbsp;!", "Tom & Jerry&nbsp;!"}, // other entities stay as typed
        {"a > b", "a > b"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(cleanSynopsis(c.in), c.out) << c.in.toStdString();
}

TEST(StatusLabel, AiringForReleasingElseEachWordCapitalised)
{
    const std::pair<QString, QString> cases[] = {
        {"RELEASING", "Airing"},          {"FINISHED", "Finished"},
        {"CANCELLED", "Cancelled"},       {"NOT_YET_RELEASED", "Not_yet_released"},
        {"releasing", "Releasing"}, // the code is exact
        {"on HOLD\tnow", "On Hold\tNow"}, {"", ""},
    };
    for (const auto &[code, label] : cases)
        EXPECT_EQ(statusLabel(code), label) << code.toStdString();
}

TEST(FactTexts, EpisodeSummaryAndSeason)
{
    struct Case
    {
        std::optional<qint64> available;
        qint64 planned;
        QString summary;
    };
    const Case cases[]
        = {{12, 24, "12 / 24"}, {12, 0, "12"}, {0, 12, "0 / 12"}, {std::nullopt, 12, "Unknown"}, {7, -1, "7"}};
    for (const Case &c : cases) {
        Anime anime;
        anime.availableEpisodes = c.available;
        anime.episodes = c.planned;
        EXPECT_EQ(episodeSummary(anime), c.summary);
    }
    EXPECT_EQ(seasonText(2024), u"2024");
    EXPECT_EQ(seasonText(std::nullopt), u"\u2014");
}

TEST(EpisodeField, ReadsOnlyAWholeNumberExactlyAsTyped)
{
    const std::pair<QString, std::optional<qint64>> cases[] = {
        {"7", 7},
        {"+7", 7},
        {"007", 7},
        {"-2", -2},
        {"0", 0},
        {" 7", std::nullopt},
        {"7 ", std::nullopt},
        {"7.0", std::nullopt},
        {"seven", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"\u0667", std::nullopt}, // a digit of another script
        {"9223372036854775807", std::numeric_limits<qint64>::max()},
        {"9223372036854775808", std::nullopt},
        {"-9223372036854775808", std::numeric_limits<qint64>::min()},
        {"-9223372036854775809", std::nullopt},
    };
    for (const auto &[text, number] : cases)
        EXPECT_EQ(parseWholeNumber(text), number) << text.toStdString();
    EXPECT_EQ(jumpRefusal(12), u"Choose an episode from 1 to 12.");
}

TEST(ContinueEpisode, TheFirstUnwatchedFromOne)
{
    struct Case
    {
        qint64 latest;
        QSet<qint64> watched;
        std::optional<qint64> next;
    };
    const Case cases[] = {
        {1, {}, 1},
        {12, {1, 2, 3, 4}, 5},
        {12, {3}, 1},
        {12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 12},
        {12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, std::nullopt},
        {0, {}, 1}, // the search walks at least episode 1
    };
    for (const Case &c : cases) {
        int lookups = 0;
        const auto next = continueEpisode(c.latest, [&](qint64 episode) {
            ++lookups;
            return c.watched.contains(episode);
        });
        EXPECT_EQ(next, c.next) << c.latest;
        // It stops at the first unwatched episode.
        EXPECT_EQ(lookups, next ? *next : c.latest);
    }
}

TEST(ContinueEpisode, TheTitlesRecordLeadsOverTheLedger)
{
    // Episodes 2 to 7 finished, episode 1 never: the ledger alone would offer episode 1.
    const QSet<qint64> finished{2, 3, 4, 5, 6, 7};
    const auto isCompleted = [&](qint64 episode) { return finished.contains(episode); };
    const auto record = [](qint64 episode, bool completed) {
        WatchRecord r;
        r.episode = episode;
        r.completed = completed;
        return std::optional(r);
    };
    EXPECT_EQ(continueEpisode(12, std::nullopt, isCompleted), 1);
    EXPECT_EQ(continueEpisode(12, record(4, false), isCompleted), 4); // stopped inside episode 4
    EXPECT_EQ(continueEpisode(12, record(4, true), isCompleted), 5);  // episode 4 ran to its end
    EXPECT_EQ(continueEpisode(12, record(12, true), isCompleted), 13);
}

TEST(EpisodeBlock, EmptyStateTitleAndLatest)
{
    const std::tuple<std::optional<qint64>, std::optional<qint64>, QString> cases[] = {
        {std::nullopt, std::nullopt, "Episode count unavailable"},
        {0, std::nullopt, "No released episodes yet"},
        {-3, std::nullopt, "Episode count unavailable"},
        {1, 1, "Episode count unavailable"},
    };
    for (const auto &[available, latest, title] : cases) {
        Anime anime;
        anime.availableEpisodes = available;
        EXPECT_EQ(latestEpisode(anime), latest);
        if (!latest)
            EXPECT_EQ(noEpisodesTitle(available), title);
    }
}

TEST(TitleWebLink, TheServicesAnimePageOrNothing)
{
    const std::tuple<QString, qint64, QString> cases[] = {
        {"https://orvane.test", 21, "https://orvane.test/anime/21"},
        {"https://orvane.test/", 21, "https://orvane.test/anime/21"},
        {"https://orvane.test:8443/app/", 5, "https://orvane.test:8443/app/anime/5"},
        {"http://orvane.test", 21, ""},
        {"https://user:pw@orvane.test", 21, ""},
        {"https://orvane.test", 0, ""},
        {"", 21, ""},
    };
    for (const auto &[base, id, link] : cases) {
        const auto made = titleWebLink(QUrl(base), id);
        EXPECT_EQ(made ? made->toString() : QString(), link) << base.toStdString();
    }
}

TEST(EpisodeGrid, RowsFollowTheReleasedCountWithoutAReset)
{
    QSet<qint64> watched{2};
    EpisodeGridModel model([&](qint64 episode) { return watched.contains(episode); });
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    model.setLatest(12);
    ASSERT_EQ(model.rowCount(), 12);
    const QModelIndex second = model.index(1);
    EXPECT_EQ(model.data(second, EpisodeGridModel::NumberRole).toLongLong(), 2);
    EXPECT_EQ(model.data(second, EpisodeGridModel::LabelRole).toString(), u"Episode 2");
    EXPECT_EQ(model.data(second, EpisodeGridModel::BadgeRole).toString(), u"EP 2");
    EXPECT_TRUE(model.data(second, EpisodeGridModel::WatchedRole).toBool());
    EXPECT_FALSE(model.data(model.index(0), EpisodeGridModel::WatchedRole).toBool());

    // A refresh that raises the count by one adds the thirteenth cell at the end.
    model.setLatest(13);
    EXPECT_EQ(model.rowCount(), 13);
    ASSERT_EQ(inserted.size(), 2);
    EXPECT_EQ(inserted.last().at(1).toInt(), 12);
    EXPECT_EQ(inserted.last().at(2).toInt(), 12);
    model.setLatest(0);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(removed.size(), 1);
    model.setLatest(-4);
    EXPECT_EQ(removed.size(), 1);

    // A change of the ledger re-reads the marks.
    model.setLatest(3);
    watched.insert(1);
    model.refreshWatched();
    ASSERT_EQ(changed.size(), 1);
    EXPECT_TRUE(model.data(model.index(0), EpisodeGridModel::WatchedRole).toBool());
    // An absurd remote count is held to the grid's limit.
    model.setLatest(std::numeric_limits<qint64>::max());
    EXPECT_EQ(model.rowCount(), EpisodeGridModel::maximumCells);
    EXPECT_EQ(resets.size(), 0);
}
