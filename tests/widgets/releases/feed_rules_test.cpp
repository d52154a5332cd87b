// What the two feed widgets draw from an entry: the titles and badges of releases, the language of
// subtitles, today's count, the rows and links of each family, and the texts of the lock-screen families.

#include "test_support.h"

#include "widgets/radar/radar_timeline.h"
#include "widgets/releases/releases_timeline.h"

#include <gtest/gtest.h>

using namespace orvane::widgets;

namespace {

// One title as the feed sends it and what must become of it. The name labels the case, and gtest
// takes only letters, digits and underscores there.
struct TitleCase
{
    const char *name;
    const char16_t *raw;
    const char16_t *clean;
    bool newSeries;
};

class ReleaseTitle : public testing::TestWithParam<TitleCase>
{
};

// Both functions are given the raw title. Once cleaned, a title no longer has the mark, so whether
// a series is new has to be asked of the raw text.
TEST_P(ReleaseTitle, LosesOnlyTheExactNewSeriesMark)
{
    const QString raw = QString::fromUtf16(GetParam().raw);
    EXPECT_EQ(cleanReleaseTitle(raw), QString::fromUtf16(GetParam().clean));
    EXPECT_EQ(isNewSeries(raw), GetParam().newSeries);
}

// The dash goes together with the mark, be it an em dash or a hyphen, and the mark may also stand
// in front with no dash. In lowerCase the hyphen stays, since it is cut only with a mark. Outer
// white space, the newline in plain included, goes in any case.
INSTANTIATE_TEST_SUITE_P(Titles, ReleaseTitle,
                         testing::Values(TitleCase{"emDash", u"Frieren \u2014 ÚJ SOROZAT", u"Frieren", true},
                                         TitleCase{"hyphen", u"Frieren - ÚJ SOROZAT", u"Frieren", true},
                                         TitleCase{"leading", u"ÚJ SOROZAT  Dandadan ", u"Dandadan", true},
                                         // Only the exact capitals are the mark.
                                         TitleCase{"lowerCase", u"Frieren - új sorozat", u"Frieren - új sorozat",
                                                   false},
                                         TitleCase{"plain", u"  Kaiju No. 8\n", u"Kaiju No. 8", false}),
                         orvane::test::caseName);

// The whole code is compared, ignoring case. Everything else counts as Hungarian, an unknown
// language and an empty code included; "eng" is there to rule out a match on the first letters.
TEST(SubtitleLanguage, EnglishOnlyForEnInAnyCase)
{
    EXPECT_EQ(subtitleLanguageCode(QStringLiteral("en")), QStringLiteral("EN"));
    EXPECT_EQ(subtitleLanguageCode(QStringLiteral("EN")), QStringLiteral("EN"));
    EXPECT_EQ(subtitleLanguageName(QStringLiteral("En")), QStringLiteral("English"));
    EXPECT_EQ(subtitleLanguageCode(QStringLiteral("hu")), QStringLiteral("HU"));
    EXPECT_EQ(subtitleLanguageCode(QStringLiteral("de")), QStringLiteral("HU"));
    EXPECT_EQ(subtitleLanguageName(QStringLiteral("de")), QStringLiteral("Hungarian"));
    EXPECT_EQ(subtitleLanguageCode(QStringLiteral("eng")), QStringLiteral("HU"));
    EXPECT_EQ(subtitleLanguageCode(QStringLiteral("eN")), QStringLiteral("EN"));
    EXPECT_EQ(subtitleLanguageCode(QString()), QStringLiteral("HU"));
}

TEST(TodayCount, CountsFromLocalMidnightAndAhead)
{
    // Built from local time and then turned into UTC, because the function is handed a UTC time
    // and must still find the midnight of the local day. Taking the UTC date would move the limit
    // wherever the zone is not UTC.
    const QDateTime now = QDateTime(QDate(2026, 12, 30), QTime(15, 20)).toUTC();
    const double midnight = double(QDate(2026, 12, 30).startOfDay().toMSecsSinceEpoch()) / 1000.0;
    // Midnight itself counts and the second before it does not. One hour after midnight counts,
    // and so does half an hour past now, as there is no upper limit: three of the four.
    EXPECT_EQ(countSinceMidnight({midnight, midnight - 1, midnight + 3600, double(now.toSecsSinceEpoch()) + 1800}, now),
              3);
    EXPECT_EQ(countSinceMidnight({}, now), 0);
}

TEST(FeedLimits, ByFamily)
{
    EXPECT_EQ(releaseItemLimit(Family::Small), 1);
    EXPECT_EQ(releaseItemLimit(Family::Medium), 2);
    EXPECT_EQ(releaseItemLimit(Family::Large), 4);
    EXPECT_EQ(releaseItemLimit(Family::ExtraLarge), 7);
    EXPECT_EQ(releaseItemLimit(Family::Circular), 7);
    const auto releases = releasesProviderSpec();
    // The fewer items a family shows, the larger its picture: Small with its single release asks
    // for the most pixels.
    EXPECT_EQ(releases.artworkPixelSize(Family::Small), 460);
    EXPECT_EQ(releases.artworkPixelSize(Family::Medium), 360);
    EXPECT_EQ(releases.artworkPixelSize(Family::Inline), 240);
    EXPECT_EQ(radarItemLimit(Family::Small), 1);
    EXPECT_EQ(radarItemLimit(Family::Medium), 3);
    EXPECT_EQ(radarItemLimit(Family::Large), 5);
    EXPECT_EQ(radarItemLimit(Family::Rectangular), 9);
    // The radar has its own sizes, smaller than those of the releases for the same family: 380
    // against 460 for Small, 240 against 360 for Medium.
    EXPECT_EQ(radarArtworkPixelSize(Family::Small), 380);
    EXPECT_EQ(radarArtworkPixelSize(Family::Medium), 240);
    EXPECT_EQ(radarArtworkPixelSize(Family::ExtraLarge), 150);
}

// A fixed noon for the tests below, so their texts do not depend on when they run. The seconds on
// the next line are derived from it and must stay after it, since these variables are set in the
// order they are written.
const QDateTime now = QDateTime(QDate(2026, 12, 30), QTime(12, 0), Qt::UTC);
const double nowSeconds = double(now.toSecsSinceEpoch());

// ago counts back from the fixed noon, so a negative value lies ahead of it. The release has no
// cover.
ReleaseItem release(qint64 aid, qint64 episode, const QString &title, double ago)
{
    return {aid, episode, title, nowSeconds - ago, {}};
}

TEST(FooterTime, UnderAMinuteEitherWayIsNowElseTheLargestUnitFilled)
{
    // Units are filled, not rounded: 7300 seconds are a little over two hours and read as 2 hr.,
    // and 14 days are exactly two weeks. Both sides of the one-minute edge are here, 59 and 60
    // seconds.
    const struct
    {
        qint64 offset; // seconds from now, negative for the past
        const char *text;
    } cases[] = {{0, "now"},
                 {-59, "now"},
                 {59, "now"},
                 {-60, "1 min. ago"},
                 {-300, "5 min. ago"},
                 {-7300, "2 hr. ago"},
                 {7200, "in 2 hr."},
                 {-86400 * 3, "3 days ago"},
                 {-86400 * 14, "2 wk. ago"}};
    // All cases share one test, so a failure prints the offset to tell which one it was.
    for (const auto &c : cases)
        EXPECT_EQ(relativeTimeText(now.addSecs(c.offset), now), QString::fromUtf8(c.text)) << c.offset;
}

TEST(ReleasesFace, KeysByTitleAndEpisodeSoNoTwoItemsShareAThumbnail)
{
    // 1 × 1000 + 1001 and 2 × 1000 + 1 are the same number: a product key would give both one thumbnail.
    ReleasesLoad load;
    // The first release is left out of both maps below, to show what a card without an accent
    // gets.
    load.entry.items = {release(9, 1, QStringLiteral("First"), 60), release(1, 1001, QStringLiteral("A"), 120),
                        release(2, 1, QStringLiteral("B"), 180)};
    // The keys are pairs of title id and episode, the same for accents and for artwork.
    load.entry.accent = {{{1, 1001}, 0x112233}, {{2, 1}, 0x445566}};
    load.entry.artwork = {{{1, 1001}, QByteArray("a")}, {{2, 1}, QByteArray("b")}};
    const FeedFace face = releasesFace(load, Family::Large, now, QStringLiteral("example.test"));
    ASSERT_EQ(face.items.size(), 3);
    EXPECT_EQ(face.items[1].card.rgb, 0x112233);
    EXPECT_EQ(face.items[2].card.rgb, 0x445566);
    EXPECT_EQ(face.items[1].artwork, QByteArray("a"));
    EXPECT_EQ(face.items[2].artwork, QByteArray("b"));
    EXPECT_NE(face.items[1].card.key, face.items[2].card.key);
    // No accent is -1 and not 0, because 0 is a real colour, black.
    EXPECT_EQ(face.items[0].card.rgb, -1);
}

TEST(ReleasesFace, TextsLinksAndBadgesOfEachFamily)
{
    ReleasesLoad load;
    // One release ten minutes ahead with the new-series mark, one without an id, and one just over
    // a day old: each brings out a different rule below.
    load.entry.items
        = {release(21, 5, QStringLiteral("Frieren \u2014 ÚJ SOROZAT"), -600),
           release(0, 3, QStringLiteral("Edited cache"), 4000), release(7, 2, QStringLiteral("Plain"), 90000)};
    load.entry.saved = true;
    load.entry.date = now.addSecs(-300);
    // Nine, although the entry has three items, so a text that counted the items by mistake would
    // show.
    load.todayCount = 9;

    const FeedFace large = releasesFace(load, Family::Large, now, QStringLiteral("example.test"));
    const OvCard &hero = large.items[0].card;
    EXPECT_EQ(hero.title, QStringLiteral("Frieren"));
    EXPECT_EQ(hero.badge, QStringLiteral("NEW"));
    // Ten minutes ahead reads as a minute ago.
    EXPECT_EQ(hero.caption, QStringLiteral("1m ago"));
    // The link is made from the title's id, not from the episode.
    EXPECT_EQ(hero.link, QStringLiteral("zodozurovov-irizod-adav://anime/21"));
    // Only a new series carries a badge in a row; an item without an id has no link.
    EXPECT_EQ(large.items[1].card.link, QString());
    EXPECT_EQ(large.items[2].card.badge, QString());
    // 90000 seconds are a little more than the 86400 of a day, rounded down to one.
    EXPECT_EQ(large.items[2].card.caption, QStringLiteral("1d ago"));
    EXPECT_EQ(large.brandTrailing, QStringLiteral("HU · 9 TODAY"));
    EXPECT_EQ(large.footerStatus, QStringLiteral("Saved copy ·"));
    // The age of the entry, 300 seconds, in the longer wording of relativeTimeText; the cards use
    // the short form.
    EXPECT_EQ(large.footerTime, QStringLiteral("5 min. ago"));
    EXPECT_EQ(large.footerHost, QStringLiteral("example.test"));
    EXPECT_EQ(large.widgetLink.toString(), QStringLiteral("zodozurovov-irizod-adav://home"));
    EXPECT_EQ(large.rowsUpTo, 4);

    const FeedFace medium = releasesFace(load, Family::Medium, now, {});
    // All three items are counted although Medium's limit is two. The face does not trim: that is
    // done when the entry is loaded.
    EXPECT_EQ(medium.statusLine, QStringLiteral("3 fresh"));
    EXPECT_TRUE(medium.widgetLink.isEmpty());
    EXPECT_EQ(medium.rowsUpTo, 3);

    // A tap on Small opens its one release, while Large opens the home page and Medium sets no
    // link for the widget as a whole.
    EXPECT_EQ(releasesFace(load, Family::Small, now, {}).widgetLink.toString(),
              QStringLiteral("zodozurovov-irizod-adav://anime/21"));
    const FeedFace rectangular = releasesFace(load, Family::Rectangular, now, {});
    EXPECT_EQ(rectangular.rectangularHeader, QStringLiteral("ORVANE · NEW IN HU"));
    EXPECT_EQ(rectangular.rectangularDetail, QStringLiteral("EP 5 · 1m ago"));
    EXPECT_EQ(rectangular.widgetLink.toString(), QStringLiteral("zodozurovov-irizod-adav://anime/21"));
    EXPECT_EQ(releasesFace(load, Family::Inline, now, {}).inlineText, QStringLiteral("HU: EP 5 Frieren"));
    // This is the nine of todayCount, not the number of items.
    EXPECT_EQ(releasesFace(load, Family::Circular, now, {}).circularLabel,
              QStringLiteral("9 new Hungarian episodes today"));

    // The first item without an id: the small hero opens nothing.
    std::swap(load.entry.items[0], load.entry.items[1]);
    // Neither the next release nor the home page steps in when the first item has no id.
    EXPECT_TRUE(releasesFace(load, Family::Small, now, {}).widgetLink.isEmpty());
    EXPECT_TRUE(releasesFace(load, Family::Rectangular, now, {}).widgetLink.isEmpty());

    // A fresh fetch says so in the footer.
    load.entry.saved = false;
    EXPECT_EQ(releasesFace(load, Family::Large, now, {}).footerStatus, QStringLiteral("Updated"));
}

TEST(ReleasesFace, EmptyEntryInEveryFamily)
{
    const ReleasesLoad load;
    // A face carries the texts of the other families too, so this one is enough to check the
    // rectangular, inline and circular ones.
    const FeedFace small = releasesFace(load, Family::Small, now, {});
    EXPECT_EQ(small.emptyHeadline, QStringLiteral("New in Hungarian"));
    EXPECT_EQ(small.emptyDetail, QStringLiteral("Waiting for the next release."));
    // An empty Small opens the home page, unlike a Small whose release has no id, which opens
    // nothing.
    EXPECT_EQ(small.widgetLink.toString(), QStringLiteral("zodozurovov-irizod-adav://home"));
    EXPECT_EQ(small.brandTrailing, QStringLiteral("HU · 0 TODAY"));
    EXPECT_EQ(small.rectangularDetail, QStringLiteral("No new Hungarian episodes yet"));
    EXPECT_EQ(small.inlineText, QStringLiteral("OrvaneAnime: new Hungarian episodes"));
    EXPECT_EQ(small.circularCount, QStringLiteral("0"));
    EXPECT_EQ(small.circularLabel, QStringLiteral("No new Hungarian episodes today"));
}

// The id is made so that two subtitles of one episode differ: title 21 gives 210 for Hungarian and
// 211 for English. The comparison here is exact, so "EN" in capitals ends in 0 like any other
// code.
SubtitleItem subtitle(qint64 aid, qint64 episode, const QString &lang, const QString &title, double ago)
{
    return {aid * 10 + (lang == u"en" ? 1 : 0), aid, episode, lang, title, nowSeconds - ago, {}};
}

TEST(RadarFace, TheLanguageOnEveryElement)
{
    RadarLoad load;
    load.entry.items = {subtitle(21, 5, QStringLiteral("hu"), QStringLiteral("Frieren — ÚJ SOROZAT"), 600),
                        subtitle(21, 5, QStringLiteral("en"), QStringLiteral("Frieren"), 700),
                        subtitle(0, 2, QStringLiteral("EN"), QStringLiteral("Edited"), 800)};
    // Keyed by the subtitle's own id. A key of title and episode would give both languages one
    // accent.
    load.entry.accent = {{210, 0x102030}, {211, 0x405060}};
    load.todayCount = 2;

    const FeedFace large = radarFace(load, Family::Large, now);
    // The title stands as stored; the badge is the language.
    EXPECT_EQ(large.items[0].card.title, QStringLiteral("Frieren — ÚJ SOROZAT"));
    EXPECT_EQ(large.items[0].card.badge, QStringLiteral("HU"));
    EXPECT_EQ(large.items[0].card.caption, QStringLiteral("Hungarian · 10m ago"));
    EXPECT_EQ(large.items[1].card.badge, QStringLiteral("EN"));
    // 700 seconds are eleven full minutes. A row leaves the language to its badge, while the first
    // card of Large spells it out before the time.
    EXPECT_EQ(large.items[1].card.caption, QStringLiteral("11m ago"));
    EXPECT_EQ(large.items[2].card.badge, QStringLiteral("EN"));
    // Each subtitle of one episode has its own accent.
    EXPECT_EQ(large.items[0].card.rgb, 0x102030);
    EXPECT_EQ(large.items[1].card.rgb, 0x405060);
    EXPECT_EQ(large.countChip, QStringLiteral("2 TODAY"));
    // Unlike the releases, the radar puts no status in the footer.
    EXPECT_TRUE(large.footerStatus.isEmpty());
    EXPECT_EQ(large.largeHeroHeight, 114);

    const FeedFace medium = radarFace(load, Family::Medium, now);
    // Medium names the language without the time.
    EXPECT_EQ(medium.items[0].card.caption, QStringLiteral("Hungarian"));
    EXPECT_EQ(medium.brandTrailing, QStringLiteral("HU · EN"));
    EXPECT_EQ(medium.widgetLink.toString(), QStringLiteral("zodozurovov-irizod-adav://home"));
    EXPECT_TRUE(medium.statusLine.isEmpty());

    const FeedFace rectangular = radarFace(load, Family::Rectangular, now);
    EXPECT_EQ(rectangular.rectangularHeader, QStringLiteral("ORVANE · HU SUB"));
    EXPECT_EQ(rectangular.rectangularLabel, QStringLiteral("HU subtitle, Frieren — ÚJ SOROZAT, episode 5"));
    // The first subtitle has a title id, yet the radar sets no link here, where the releases open
    // the title.
    EXPECT_TRUE(rectangular.widgetLink.isEmpty());
    EXPECT_EQ(radarFace(load, Family::Inline, now).inlineText, QStringLiteral("HU EP 5 Frieren — ÚJ SOROZAT"));
    // The two is todayCount; the entry itself holds three subtitles.
    EXPECT_EQ(radarFace(load, Family::Circular, now).circularLabel,
              QStringLiteral("2 subtitles today, newest Frieren — ÚJ SOROZAT"));

    load.entry.saved = true;
    // A saved copy is announced in the place where the two languages otherwise stand.
    EXPECT_EQ(radarFace(load, Family::Medium, now).brandTrailing, QStringLiteral("SAVED"));
}

TEST(RadarFace, EmptyEntryInEveryFamily)
{
    const RadarLoad load;
    const FeedFace face = radarFace(load, Family::Large, now);
    EXPECT_EQ(face.emptyDetail, QStringLiteral("No subtitle published yet."));
    // With no subtitles the chip is left out altogether, where the releases widget still writes a
    // zero for today.
    EXPECT_TRUE(face.countChip.isEmpty());
    EXPECT_EQ(face.circularLabel, QStringLiteral("No subtitle today"));
    EXPECT_EQ(face.rectangularDetail, QStringLiteral("No subtitle yet"));
    EXPECT_EQ(face.rectangularLabel, QStringLiteral("No subtitle yet"));
    EXPECT_EQ(face.inlineText, QStringLiteral("OrvaneAnime subtitle radar"));
    EXPECT_EQ(face.brandTrailing, QStringLiteral("HU · EN"));
}

} // namespace
