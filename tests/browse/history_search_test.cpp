// The searchable watch history: what a search lets through, the row line, the empty texts, deleting a
// series and clearing everything after the question.

#include "app/browse/history_search.h"
#include "app/client/anime_library.h"
#include "platform/clock.h"
#include "platform/settings.h"

#include <gtest/gtest.h>

#include <limits>

using namespace orvane;

namespace {

// Builds one history entry with a fixed episode 4 and a fixed update time, so only id, title and
// seconds vary between tests. The row line expectations below depend on these constants.
WatchRecord record(qint64 id, const QString &title, double seconds = 0)
{
    WatchRecord r;
    r.anime.id = id;
    r.anime.title = title;
    r.episode = 4;
    r.seconds = seconds;
    // The time is local, so it reads 14:05 on December 28 in whatever zone the tests run.
    r.updatedAt = QDateTime(QDate(2026, 12, 28), QTime(14, 5), Qt::LocalTime);
    return r;
}

// Keeps the order of the records, so comparing against a list of ids checks the order as well as
// which records are there.
QList<qint64> idsOf(const QList<WatchRecord> &records)
{
    QList<qint64> ids;
    for (const WatchRecord &r : records)
        ids.append(r.anime.id);
    return ids;
}

} // namespace

TEST(HistorySearch, TheQueryMatchesTitlesAsTyped)
{
    const QList<WatchRecord> history{record(1, "Sky Signal"), record(2, "Blue Skyline"), record(3, "Ground Work"),
                                     record(4, "Two  Spaces")};
    struct Case
    {
        const char *query;
        QList<qint64> ids;
    };
    // A query of nothing but whitespace lets every record through, while any other query is
    // matched with its spaces kept and its case ignored. "sky " with the trailing space finds "Sky
    // Signal" but not "Blue Skyline", where "Sky" runs straight into "line". "o  s" finds only the
    // title that has two spaces between its words.
    const Case cases[] = {
        {"", {1, 2, 3, 4}}, {"   \t", {1, 2, 3, 4}}, {"sky", {1, 2}}, {"SKY", {1, 2}}, {"sky ", {1}},
        {"work", {3}},      {"  ", {1, 2, 3, 4}},    {"o  s", {4}},   {"x", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(idsOf(filterHistory(history, QString::fromUtf8(c.query))), c.ids) << '"' << c.query << '"';
}

TEST(HistorySearch, RowsNameTheEpisodeTheWholeMinutesAndTheDate)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    struct Case
    {
        double seconds;
        const char *minutes;
    };
    // Seconds are cut down to whole minutes, not rounded: 89 s is 1 minute and 59 s is 0. Minutes
    // are not turned into hours, so 3600 s reads 60 min. NaN and a number far too large for a
    // minute count drop the minutes part, separator included, and keep the rest of the line.
    const Case cases[] = {{89, " · 1 min"},
                          {59, " · 0 min"},
                          {3599, " · 59 min"},
                          {3600, " · 60 min"},
                          {std::numeric_limits<double>::quiet_NaN(), ""},
                          {1e30, ""}};
    for (const Case &c : cases) {
        const QString line = historySearchSubtitle(record(1, "A", c.seconds), english);
        // The expected time is formatted by the same locale instead of being written out, because
        // the spacing before PM depends on the locale data.
        EXPECT_EQ(line,
                  QStringLiteral("Episode 4") + QString::fromUtf8(c.minutes) + QStringLiteral(" · Dec 28, 2026, ")
                      + english.toString(QTime(14, 5), QLocale::ShortFormat))
            << c.seconds;
    }
    // A locale whose short time carries the seconds still shows hours and minutes.
    EXPECT_EQ(historySearchSubtitle(record(1, "A", 60), QLocale::c()),
              QStringLiteral("Episode 4 · 1 min · Dec 28, 2026, 14:05"));
    // Only a truly empty query gives the general text. Two spaces are quoted back as typed, even
    // though filterHistory treats them as no filter.
    EXPECT_EQ(historyEmptyText({}), QStringLiteral("Nothing watched yet."));
    EXPECT_EQ(historyEmptyText(QStringLiteral("a")), QStringLiteral("No match for “a”."));
    EXPECT_EQ(historyEmptyText(QStringLiteral("  ")), QStringLiteral("No match for “  ”."));
}

TEST(HistorySearch, DeletingAndClearingReachTheStoredHistory)
{
    Settings settings{QString()};
    ManualClock clock;
    AnimeLibrary library(settings, clock);
    // Only the anime is taken from the helper's record; the episode and the seconds are passed
    // separately. The clock is not advanced between the calls, so the newest-first order checked
    // below has to hold without differing clock times.
    for (qint64 id : {1, 2, 3})
        library.recordWatch(record(id, QStringLiteral("Title %1").arg(id)).anime, 1, QStringLiteral("hu"), 30, 0,
                            false);
    History8Screen screen(library);
    ASSERT_EQ(screen.rows()->rowCount(), 3);

    screen.deleteRecord(2);
    QList<qint64> shown;
    for (const HistorySearchRow &row : screen.rows()->items())
        shown.append(row.record.anime.id);
    EXPECT_EQ(shown, (QList<qint64>{3, 1})); // newest first, the others keep their order
    // A second library over the same settings reads what was stored, which shows that the deletion
    // went further than the screen's own rows.
    EXPECT_EQ(idsOf(AnimeLibrary(settings, clock).history()), (QList<qint64>{3, 1}));

    screen.setQuery(QStringLiteral("zzz"));
    EXPECT_TRUE(screen.showsEmpty());
    EXPECT_TRUE(screen.canClear()); // the whole history is not empty

    screen.askToClear();
    ASSERT_TRUE(screen.clearQuestion()->isPresented());
    // Cancelling leaves both remaining records in place, and the question has to be asked again
    // before the clear action can be chosen.
    screen.clearQuestion()->choose(QStringLiteral("cancel"));
    EXPECT_EQ(library.history().size(), 2);
    screen.askToClear();
    // The query "zzz" is still set and hides both records, so this also shows that clearing covers
    // the whole history and not just the rows on show.
    screen.clearQuestion()->choose(History8Screen::clearAction);
    EXPECT_TRUE(library.history().isEmpty());
    // Clearing removes the key itself instead of leaving an empty list stored under it.
    EXPECT_FALSE(settings.contains(AnimeLibrary::historyKey));
    EXPECT_FALSE(screen.canClear());
    // The query is reset first, since the empty text would otherwise quote "zzz".
    screen.setQuery({});
    EXPECT_EQ(screen.emptyText(), QStringLiteral("Nothing watched yet."));
}
