/*
 * Turns a WatchRecord into JSON and back and checks that nothing is lost or quietly accepted on
 * the way. The tests share one filled record, so a change to its values also changes the numbers
 * expected of it. Dates are stored as seconds from the start of 2001 in UTC, and a missing,
 * mistyped or out-of-range member must throw.
 */
#include "app/client/watch_record.h"

#include "platform/json.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

WatchRecord record()
{
    WatchRecord watched;
    watched.anime.id = 21;
    watched.anime.title = "One";
    watched.episode = 7;
    watched.language = "hun";
    watched.seconds = 612.25;
    watched.duration = 1420.5;
    watched.completed = true;
    // The quarter second shows that the stored number keeps fractions.
    watched.updatedAt = QDateTime(QDate(2024, 5, 10), QTime(11, 0, 0, 250), Qt::UTC);
    return watched;
}

TEST(WatchRecord, storesUpdatedAtAsSecondsSince2001)
{
    const QJsonObject stored = record().toJson();
    // 8,530 days from 1 January 2001 make 736,992,000 seconds; 11 hours add 39,600 and the
    // milliseconds 0.25.
    EXPECT_DOUBLE_EQ(stored.value("updatedAt").toDouble(), 737031600.25);
    WatchRecord start = record();
    start.updatedAt = QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    EXPECT_EQ(start.toJson().value("updatedAt").toDouble(), 0.0);
    // 2000 was a leap year.
    EXPECT_EQ(dateFromReferenceSeconds(-31'622'400), QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC));
}

TEST(WatchRecord, roundTripsThroughJsonText)
{
    const QByteArray bytes = QJsonDocument(record().toJson()).toJson(QJsonDocument::Compact);
    const WatchRecord back = WatchRecord::fromJson(*json::parseObject(bytes));
    EXPECT_EQ(back, record());
    EXPECT_EQ(back.id(), 21);
}

TEST(WatchRecord, everyMemberIsRequired)
{
    const QJsonObject good = record().toJson();
    for (const char *member : {"anime", "episode", "language", "seconds", "duration", "completed", "updatedAt"}) {
        QJsonObject missing = good;
        missing.remove(QLatin1String(member));
        EXPECT_THROW(WatchRecord::fromJson(missing), json::JsonError) << member;
        QJsonObject mistyped = good;
        mistyped.insert(QLatin1String(member), QJsonValue("x"));
        // "x" is a valid text, so for language it is no mistyped value.
        if (QLatin1String(member) != QLatin1String("language"))
            EXPECT_THROW(WatchRecord::fromJson(mistyped), json::JsonError) << member;
    }
    QJsonObject badAnime = good;
    QJsonObject anime = good.value("anime").toObject();
    anime.remove("genres");
    badAnime.insert("anime", anime);
    EXPECT_THROW(WatchRecord::fromJson(badAnime), json::JsonError);
    QJsonObject farDate = good;
    // A proper JSON number, but far beyond any date that can be held.
    farDate.insert("updatedAt", 1e300);
    EXPECT_THROW(WatchRecord::fromJson(farDate), json::JsonError);
}

} // namespace
