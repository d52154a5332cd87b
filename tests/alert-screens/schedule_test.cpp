// The airing schedule: which airings are read and in what order, and its screen against the stand-in: the
// service's cache first, AniList when the cache yields nothing, a failure kept above the last good rows,
// the empty state, leaving in mid-load, and a row opening its title at the first episode.

#include "tests/client/client_fixture.h"

#include "app/alert-screens/airing_schedule.h"
#include "app/alert-screens/schedule_screen.h"
#include "platform/language.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

using namespace orvane;
using namespace orvane::test;

namespace {

constexpr double now = 1'800'000'000;

// The smallest media the parser accepts. The id is also in the title, so 21 reads "Series 21", and
// the default status lets the airing through.
QJsonObject media(qint64 id, const QString &status = QStringLiteral("RELEASING"))
{
    return QJsonObject{
        {QStringLiteral("id"), id},
        {QStringLiteral("title"), QJsonObject{{QStringLiteral("romaji"), QStringLiteral("Series %1").arg(id)}}},
        {QStringLiteral("status"), status}};
}

QJsonObject airing(const QJsonValue &episode, const QJsonValue &at, const QJsonValue &of = media(21))
{
    QJsonObject object{{QStringLiteral("airingAt"), at}, {QStringLiteral("media"), of}};
    // An undefined episode leaves the key out altogether, which is how the case without an episode
    // is made.
    if (!episode.isUndefined())
        object.insert(QStringLiteral("episode"), episode);
    return object;
}

Fault answer(const QString &host, const QString &path, int status, std::optional<QByteArray> body = std::nullopt)
{
    Fault fault;
    fault.host = host;
    fault.path = path;
    fault.status = status;
    fault.body = std::move(body);
    return fault;
}

// No host is set, so the path alone picks the request. The reply never comes, which keeps a load
// open until it is cancelled.
Fault hang(const QString &path)
{
    Fault fault;
    fault.path = path;
    fault.hang = true;
    return fault;
}

// A well-formed reply with no airings. From the cache it is a reason to ask AniList; from AniList
// it is a valid answer that leads to the empty state.
const QByteArray noAirings = R"({"data":{"Page":{"airingSchedules":[]}}})";

} // namespace

// The window includes its edge: 1800 seconds back is kept and 1801 is not. The time must be a JSON
// number, so digits in a string don't count, and the status is compared with its case, so
// "finished" is not taken for "FINISHED".
TEST(AiringEntry, ReadsOnlyWholeRunningAiringsFromHalfAnHourAgoOn)
{
    const struct
    {
        const char *what;
        QJsonObject object;
        bool kept;
    } cases[] = {
        {"a coming airing", airing(4, now + 3600), true},
        {"exactly half an hour ago", airing(4, now - 1800), true},
        {"a second earlier", airing(4, now - 1801), false},
        {"a time written as text", airing(4, QStringLiteral("1800003600")), false},
        {"no episode", airing(QJsonValue::Undefined, now + 60), false},
        {"a fractional episode", airing(4.5, now + 60), false},
        {"a finished series", airing(4, now + 60, media(21, QStringLiteral("FINISHED"))), false},
        {"a lower-case status", airing(4, now + 60, media(21, QStringLiteral("finished"))), true},
        {"no media", QJsonObject{{QStringLiteral("episode"), 4}, {QStringLiteral("airingAt"), now}}, false},
        {"media without an id",
         airing(4, now + 60, QJsonObject{{QStringLiteral("status"), QStringLiteral("RELEASING")}}), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(parseAiring(c.object, now).has_value(), c.kept);
    }
    // The id joins media and episode with a dot and no digit grouping, so episode 1000 gives
    // "21.1000". The half second survives, because the date is kept in milliseconds.
    const auto entry = parseAiring(airing(1000, now + 90.5), now);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->id(), QStringLiteral("21.1000"));
    EXPECT_EQ(entry->date.toMSecsSinceEpoch(), qint64((now + 90.5) * 1000));
    // An absurd time is held to a date that still exists, far ahead.
    const auto far = parseAiring(airing(2, 1e300), now);
    // 1e300 seconds can't be held as a 64-bit count of milliseconds, so the value has to be
    // limited before it is converted.
    ASSERT_TRUE(far);
    EXPECT_TRUE(far->date.isValid());
    EXPECT_GT(far->date.date().year(), 3000);
}

TEST(AiringEntry, ComeEarliestFirstWithEqualTimesInTheGivenOrder)
{
    // Media 1 and 3 share a time and must keep this order, so the sort has to be stable. The
    // string is skipped without spoiling the list, and the airing 5000 seconds back falls outside
    // the window.
    const QJsonArray list{airing(3, now + 500, media(1)), airing(7, now + 100, media(2)),
                          airing(9, now + 500, media(3)), QStringLiteral("not an object"),
                          airing(1, now - 5000, media(4))};
    const QJsonObject data{{QStringLiteral("Page"), QJsonObject{{QStringLiteral("airingSchedules"), list}}}};
    QStringList ids;
    for (const AiringEntry &entry : airingEntries(data, now))
        ids.append(entry.id());
    EXPECT_EQ(ids, (QStringList{"2.7", "1.3", "3.9"}));
    // The cache wraps the same in "data"; anything else reads as nothing.
    EXPECT_EQ(cachedAiringEntries(QJsonDocument(QJsonObject{{QStringLiteral("data"), data}}).toJson(), now).size(), 3);
    // The same object without its outer "data" reads as nothing, since the cache's reader expects
    // that wrapper while the plain reader takes its content.
    EXPECT_TRUE(cachedAiringEntries(QJsonDocument(data).toJson(), now).isEmpty());
    EXPECT_TRUE(cachedAiringEntries("[1,2]", now).isEmpty());
    const QJsonObject wrongKind{{QStringLiteral("Page"), QJsonObject{{QStringLiteral("airingSchedules"), 5}}}};
    EXPECT_TRUE(airingEntries(wrongKind, now).isEmpty());
}

TEST(AiringEntry, TheWeekAskedForStartsHalfAnHourBackInWholeSeconds)
{
    // The fraction checks the rounding: both bounds count from 1,800,000,000, giving 1,799,998,200
    // and 1,800,604,800, seven days ahead. They must be whole numbers because the query declares
    // them as Int.
    const QJsonObject variables = airingVariables(now + 0.9);
    EXPECT_EQ(variables.value(u"gt").toInteger(), qint64(now) - 1800);
    EXPECT_EQ(variables.value(u"lt").toInteger(), qint64(now) + 604800);
    EXPECT_TRUE(airingQuery().startsWith(QStringLiteral("query($gt:Int,$lt:Int){Page(page:1,perPage:50)")));
    EXPECT_TRUE(airingQuery().endsWith(QStringLiteral("nextAiringEpisode{episode airingAt}}}}}")));
}

// The row's words are English on every screen language; its date and time follow the locale, hours and
// minutes only, also where the locale's short time carries the seconds.
TEST(AiringEntry, ARowReadsTheEpisodeAndTheLocalTimeInMinutes)
{
    // The time carries 31 seconds on purpose, so a row that shows them fails in each of the
    // locales below.
    AiringEntry entry{*Anime::parse(media(21), now), 4, QDateTime(QDate(2026, 12, 28), QTime(14, 5, 31))};
    // A default-constructed QLocale takes the current default, which is kept here so it can be put
    // back at the end.
    const QLocale before;
    for (const char *language : {"en-US", "hu-HU"}) {
        setPreferredLanguagesForTesting(QStringList{QString::fromLatin1(language)});
        ASSERT_EQ(hungarianInForce(), language[0] == 'h');
        // The expected lines are the same in both passes of the language loop, so only the locale
        // may change the text, and the word "Episode" stays in English.
        for (const auto &[locale, line] :
             {std::pair{QLocale::c(), "Episode 4 · Dec 28, 2026 14:05"},
              std::pair{QLocale(QLocale::English, QLocale::UnitedStates), "Episode 4 · Dec 28, 2026 2:05 PM"},
              std::pair{QLocale(QLocale::Hungarian, QLocale::Hungary), "Episode 4 · dec. 28, 2026 14:05"}}) {
            QLocale::setDefault(locale);
            const AlertRow row = airingRow(entry);
            EXPECT_EQ(row.line, QString::fromUtf8(line)) << locale.name().toStdString();
            EXPECT_EQ(row.accessibleName, QStringLiteral("Series 21, ") + QString::fromUtf8(line));
        }
    }
    // The default locale and the preferred languages hold for the whole process. Both are put back
    // so that later tests don't inherit the last pair.
    QLocale::setDefault(before);
    setPreferredLanguagesForTesting(std::nullopt);
}

namespace {

// Gives each test a new screen on a client whose sign-in state has settled. Nothing is loaded
// here, so a test can set its faults before the first request. The screen is destroyed before the
// base fixture takes down the client it was built on.
class ScheduleScreenTest : public ClientFixture
{
protected:
    void SetUp() override
    {
        ClientFixture::SetUp();
        waitForSettledAuth();
        screen = std::make_unique<ScheduleScreen>(*api, clock);
    }
    void TearDown() override
    {
        screen.reset();
        ClientFixture::TearDown();
    }

    qsizetype cacheRequests() const
    {
        return standin->requests(QStringLiteral("service"), ScheduleScreen::cachePath).size();
    }
    qsizetype anilistRequests() const
    {
        return standin->requests(QStringLiteral("anilist"), QStringLiteral("/graphql")).size();
    }
    // AniList can be reached directly or through the service's metadata path, so closing both
    // routes takes three faults. With only the first two, the metadata path might still answer and
    // the load would not fail.
    void failBothRoutes()
    {
        standin->setFault(answer(QStringLiteral("service"), ScheduleScreen::cachePath, 503));
        standin->setFault(answer(QStringLiteral("anilist"), QStringLiteral("/graphql"), 500));
        standin->setFault(answer(QStringLiteral("service"), QStringLiteral("/api/metadata/graphql"), 502));
    }

    std::unique_ptr<ScheduleScreen> screen;
};

} // namespace

TEST_F(ScheduleScreenTest, TheCacheFillsTheListWithoutAskingAniList)
{
    await(screen->load({}));
    EXPECT_EQ(cacheRequests(), 1);
    EXPECT_EQ(anilistRequests(), 0);
    ASSERT_FALSE(screen->entries().isEmpty());
    EXPECT_EQ(screen->rows()->count(), screen->entries().size());
    EXPECT_TRUE(screen->error().isEmpty());
    EXPECT_FALSE(screen->loading());
    EXPECT_FALSE(screen->showEmpty());
    // Compares neighbours and allows equal dates, since airings at the same time may follow each
    // other.
    for (qsizetype i = 1; i < screen->entries().size(); ++i)
        EXPECT_LE(screen->entries()[i - 1].date, screen->entries()[i].date);
}

TEST_F(ScheduleScreenTest, AnUnusableCacheFallsBackToAniList)
{
    const QString service = QStringLiteral("service");
    // The cache can be unusable in three ways: an error status, a body of the wrong shape, and a
    // proper list with nothing in it.
    for (const Fault &fault : {answer(service, ScheduleScreen::cachePath, 500),
                               answer(service, ScheduleScreen::cachePath, 200, QByteArray("[]")),
                               answer(service, ScheduleScreen::cachePath, 200, noAirings)}) {
        SCOPED_TRACE(fault.body.value_or("status").toStdString());
        standin->clearFaults();
        standin->setFault(fault);
        const qsizetype before = anilistRequests();
        // A new screen starts without entries, so rows left from the previous pass can't hide a
        // fallback that failed.
        screen = std::make_unique<ScheduleScreen>(*api, clock);
        await(screen->load({}));
        EXPECT_EQ(anilistRequests(), before + 1);
        EXPECT_FALSE(screen->entries().isEmpty());
        EXPECT_TRUE(screen->error().isEmpty()) << screen->error().toStdString();
    }
}

TEST_F(ScheduleScreenTest, AFailureShowsItsSentenceAboveTheLastGoodRowsUntilALoadSucceeds)
{
    await(screen->load({}));
    const qsizetype rows = screen->rows()->count();
    // Without rows from the first load, the check that a failure keeps them would prove nothing.
    ASSERT_GT(rows, 0);
    failBothRoutes();
    await(screen->load({}));
    EXPECT_FALSE(screen->error().isEmpty());
    EXPECT_EQ(screen->rows()->count(), rows);
    EXPECT_FALSE(screen->loading());

    standin->clearFaults();
    screen->retry();
    // The retry is not awaited, so the test waits for its end. It needs both conditions, because
    // an error that has gone doesn't yet mean that the load is over.
    ASSERT_TRUE(waitUntil([&] { return screen->error().isEmpty() && !screen->loading(); }));
    EXPECT_EQ(screen->rows()->count(), rows);
}

TEST_F(ScheduleScreenTest, AnEmptyWeekShowsTheEmptyStateButNotWhileLoading)
{
    standin->setFault(answer(QStringLiteral("service"), ScheduleScreen::cachePath, 503));
    standin->setFault(answer(QStringLiteral("anilist"), QStringLiteral("/graphql"), 200, noAirings));
    await(screen->load({}));
    EXPECT_TRUE(screen->error().isEmpty());
    EXPECT_TRUE(screen->showEmpty());

    // The hanging cache request holds the new load open. There are still no entries, so loading is
    // the only thing that can hide the empty state.
    standin->setFault(hang(ScheduleScreen::cachePath));
    screen->refresher()->refresh();
    ASSERT_TRUE(waitUntil([&] { return screen->loading(); }));
    EXPECT_FALSE(screen->showEmpty());
}

TEST_F(ScheduleScreenTest, LeavingInMidLoadLeavesNoErrorAndNoLoading)
{
    standin->setFault(hang(ScheduleScreen::cachePath));
    screen->setShown(true);
    // Waits for the request to arrive as well as for the loading flag, so that leaving interrupts
    // a request already sent.
    ASSERT_TRUE(waitUntil([&] { return screen->loading() && cacheRequests() == 1; }));
    screen->setShown(false);
    ASSERT_TRUE(waitUntil([&] { return !screen->loading(); }));
    EXPECT_TRUE(screen->error().isEmpty());
    // A cancelled cache request must not count as a failed one; otherwise leaving the screen would
    // start the fallback to AniList.
    EXPECT_EQ(anilistRequests(), 0);
    // A screen that goes in mid-load leaves nothing to resume into.
    standin->clearFaults();
    screen->setShown(true);
    ASSERT_TRUE(waitUntil([&] { return screen->loading(); }));
    screen.reset();
    // Gives whatever remains of the load a chance to run now that the screen is gone; anything
    // that still reached for it would show up here.
    unwind();
}

TEST_F(ScheduleScreenTest, ARowOpensItsTitleAtTheFirstEpisode)
{
    await(screen->load({}));
    ASSERT_FALSE(screen->entries().isEmpty());
    QSignalSpy opened(screen.get(), &ScheduleScreen::titleRequested);
    screen->open(0);
    screen->open(int(screen->entries().size())); // past the end: nothing
    // Two calls but one signal: index 0 opens a title, and an index equal to the number of entries
    // is ignored.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0][0].value<Anime>().id, screen->entries()[0].anime.id);
    // The second argument is the episode to open at. It is 1, not the episode number of the airing
    // in the row.
    EXPECT_EQ(opened[0][1].toLongLong(), 1);
}
