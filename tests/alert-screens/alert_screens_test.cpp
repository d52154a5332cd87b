// The rules behind the alert screens: the releases' filters and day groups, unique row keys for a feed
// with repeated or empty ids, and what "Check now" reports.

#include "app/alert-rows/release_rows.h"
#include "app/alert-screens/subtitle_screens.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Makes short release lists around a fixed noon and checks the rows, filters and keys that come
// from them, then the sentence a manual check ends with. The time is always passed in, and the
// zone wherever days are told apart, so the results don't depend on the machine's clock or
// settings. Release times are given as local days and hours and turned into UTC before they reach
// the rules.
const QTimeZone zone("Europe/Budapest");
// 12:00 in Budapest.
const QDateTime now(QDate(2026, 12, 28), QTime(11, 0), QTimeZone::utc());

OrvaneRelease release(const QString &id, const QDateTime &at, const QString &title = QStringLiteral("Series"))
{
    return OrvaneRelease{id, 5, 1, title, at, std::nullopt};
}

// Counts back from 28 December in Budapest and returns UTC. One day back at 23:50 becomes 22:50
// UTC on the 27th, as the zone is an hour ahead in winter.
QDateTime local(int daysBack, int hour, int minute)
{
    return QDateTime(QDate(2026, 12, 28).addDays(-daysBack), QTime(hour, minute), zone).toUTC();
}

} // namespace

TEST(ReleaseRows, DaysGroupInTheOrderFirstMetAndTodayFollowsTheLocalCalendar)
{
    // The days are deliberately out of order: today, three days ago, yesterday, three days ago.
    // Sorting by date would put "c" second, while grouping in the order met leaves it last.
    const QList<OrvaneRelease> items{release(QStringLiteral("a"), local(0, 1, 0)),
                                     release(QStringLiteral("b"), local(3, 9, 0)),
                                     release(QStringLiteral("c"), local(1, 23, 50)),
                                     release(QStringLiteral("d"), local(3, 10, 0), QStringLiteral("X — ÚJ SOROZAT"))};
    const QList<AlertRow> rows = releaseRows(items, ReleaseFilter::All, now, zone);
    QStringList keys, headings;
    for (const AlertRow &row : rows) {
        keys.append(row.key);
        headings.append(row.section);
    }
    // The two items of three days ago share one section, where the first of them stood.
    EXPECT_EQ(keys, (QStringList{"a", "b", "d", "c"}));
    EXPECT_EQ(headings[0], QStringLiteral("Today"));
    EXPECT_FALSE(headings[1].isEmpty());
    EXPECT_TRUE(headings[2].isEmpty()); // the day's heading stands above its first row only
    EXPECT_EQ(headings[3], QStringLiteral("Yesterday"));
    // The ending after the dash is cut from the title and shows as the row's flag instead.
    EXPECT_EQ(rows[2].title, QStringLiteral("X"));
    EXPECT_TRUE(rows[2].flag);

    EXPECT_EQ(filteredReleases(items, ReleaseFilter::Today, now, zone).size(), 1);
    EXPECT_EQ(filteredReleases(items, ReleaseFilter::NewSeries, now, zone).size(), 1);
    // This release is only 12 hours and 10 minutes old at noon, so a rule of the last 24 hours
    // would wrongly keep it.
    EXPECT_TRUE(releaseRows({items[2]}, ReleaseFilter::Today, now, zone).isEmpty()); // 23:50 yesterday
}

TEST(ReleaseRows, RepeatedAndEmptyIdsStillGiveOneRowEach)
{
    // Two items share an id and two have none, so the id alone can't serve as the row's key.
    const QList<OrvaneRelease> items{release(QStringLiteral("x"), now), release(QStringLiteral("x"), now),
                                     release(QString(), now), release(QString(), now)};
    const QList<AlertRow> rows = releaseRows(items, ReleaseFilter::All, now, zone);
    ASSERT_EQ(rows.size(), 4);
    QSet<QString> keys;
    for (const AlertRow &row : rows)
        keys.insert(row.key);
    EXPECT_EQ(keys.size(), 4);
    AlertRowModel model;
    model.setItems(rows);
    EXPECT_EQ(model.count(), 4);
    // The doubled list has eight items and the shelf returns six rows, so it is cut there and not
    // by dropping repeats, which would leave fewer.
    EXPECT_EQ(releaseShelfRows(items + items, now).size(), 6);
}

TEST(CheckResult, NamesTheFeedsFailureInsteadOfNothingNew)
{
    const QString failure = QStringLiteral("The release feed is unavailable right now.");
    // A find outranks the feed's failure, and the failure outranks "nothing new". The last
    // argument only chooses between the two sentences for an uneventful check.
    EXPECT_EQ(checkResultLine(1, failure, true), QStringLiteral("1 new subtitle found."));
    EXPECT_EQ(checkResultLine(3, std::nullopt, true), QStringLiteral("3 new subtitles found."));
    EXPECT_EQ(checkResultLine(0, failure, true), failure);
    EXPECT_EQ(checkResultLine(0, std::nullopt, true), QStringLiteral("Nothing new since the last check."));
    EXPECT_TRUE(checkResultLine(0, std::nullopt, false).startsWith(QStringLiteral("Nothing new — ")));
}
