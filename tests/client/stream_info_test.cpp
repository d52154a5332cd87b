/*
 * Checks the reply that describes an episode's stream, from JSON to the choices made with it.
 * Decoding either fills optional fields or fails as a whole with one exception. The decoded fields
 * then decide whether there is a playable address, which text explains that there is none, and
 * which subtitle track fits a language. The label rules are tested by themselves first, because
 * the choice of a track gives results that rest on the same matching.
 */
#include "test_support.h"

#include "app/client/stream_info.h"
#include "app/client/subtitle_language.h"

#include "platform/json.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Text that does not parse is reported but does not end the test; an empty object is decoded in
// its place. A decoding failure passes through to the caller.
StreamInfo decode(const char *json)
{
    const auto object = json::parseObject(QByteArray(json));
    EXPECT_TRUE(object) << json;
    return StreamInfo::decode(object.value_or(QJsonObject()));
}

TEST(StreamInfoDecode, emptyObjectHasEveryFieldEmpty)
{
    const StreamInfo info = decode("{}");
    // The fields are optionals, so this asks whether a value is present and not what it is. A
    // field holding false would fail here too.
    EXPECT_FALSE(info.found || info.streamUrl || info.type || info.tracks || info.downloadAllowed || info.downloadUrl
                 || info.skip || info.notReleased || info.nextEpisode || info.airingAt);
    EXPECT_TRUE(info.preparedCaptions.isEmpty());
}

TEST(StreamInfoDecode, readsEveryMember)
{
    // The number 5.0 is read as episode 5, since it has no fraction. The unknown member is
    // ignored, and the prepared captions stay empty although the reply has a member of that name.
    const StreamInfo info = decode(R"({"found": true, "streamUrl": "https://cdn.example/v.m3u8", "type": "hls",
        "tracks": [{"file": "https://cdn.example/hu.vtt", "label": "Magyar"}], "downloadAllowed": false,
        "downloadUrl": "https://cdn.example/v.mp4", "skip": {"intro": {"start": 0, "end": 90}},
        "notReleased": false, "nextEpisode": 5.0, "airingAt": 1700000000,
        "preparedCaptions": {"x": "y"}, "unknown": [1]})");
    EXPECT_EQ(info.found, true);
    EXPECT_EQ(info.streamUrl, "https://cdn.example/v.m3u8");
    EXPECT_EQ(info.type, "hls");
    ASSERT_TRUE(info.tracks);
    EXPECT_EQ(*info.tracks, (QList<SubtitleTrack>{{"https://cdn.example/hu.vtt", "Magyar"}}));
    EXPECT_EQ(info.downloadAllowed, false);
    EXPECT_EQ(info.downloadUrl, "https://cdn.example/v.mp4");
    ASSERT_TRUE(info.skip && info.skip->intro);
    EXPECT_EQ(info.skip->intro->start, 0);
    EXPECT_EQ(info.skip->intro->end, 90);
    EXPECT_FALSE(info.skip->outro);
    EXPECT_EQ(info.notReleased, false);
    EXPECT_EQ(info.nextEpisode, 5);
    EXPECT_EQ(info.airingAt, 1700000000);
    EXPECT_TRUE(info.preparedCaptions.isEmpty());
}

TEST(StreamInfoDecode, nullsAreAbsent)
{
    const StreamInfo info = decode(R"({"tracks": null, "skip": null, "found": null, "airingAt": null})");
    EXPECT_FALSE(info.tracks || info.skip || info.found || info.airingAt);
    // The skip object itself is present here, so only the intro inside it is absent.
    EXPECT_FALSE(decode(R"({"skip": {"intro": null}})").skip->intro);
}

TEST(StreamInfoDecode, wrongShapesFailTheWholeReply)
{
    // A wrong type anywhere fails the reply, however deep it sits, for example a track without a
    // label. Numbers must be whole and in range, so 5.5 and 1e300 fail, and a number written as
    // text is not converted.
    for (const char *json :
         {R"({"found": 1})", R"({"streamUrl": 3})", R"({"type": false})", R"({"downloadAllowed": "yes"})",
          R"({"notReleased": 0})", R"({"nextEpisode": 5.5})", R"({"airingAt": "1700000000"})", R"({"airingAt": 1e300})",
          R"({"tracks": {}})", R"({"tracks": [3]})", R"({"tracks": [{"file": "https://cdn.example/a.vtt"}]})",
          R"({"tracks": [{"label": "English"}]})", R"({"tracks": [{"file": "f", "label": null}]})", R"({"skip": []})",
          R"({"skip": {"intro": 4}})", R"({"skip": {"outro": {"start": 1}}})",
          R"({"skip": {"intro": {"start": "0", "end": 90}}})"}) {
        try {
            decode(json);
            // Reached only when nothing was thrown, so a reply that is wrongly accepted is
            // reported with its text.
            ADD_FAILURE() << "decoded " << json;
        } catch (const DecodingFailure &failure) {
            EXPECT_EQ(failure.text(), "Unsupported server response.");
        }
    }
}

TEST(SubtitleTrack, equalityAndStoredForm)
{
    const SubtitleTrack track{"https://cdn.example/a.vtt", "English"};
    EXPECT_EQ(track, (SubtitleTrack{"https://cdn.example/a.vtt", "English"}));
    EXPECT_NE(track, (SubtitleTrack{"https://cdn.example/a.vtt", "Magyar"}));
    // Equal tracks must have equal hashes, or a hashed container could hold the same track twice.
    EXPECT_EQ(qHash(track), qHash(SubtitleTrack{"https://cdn.example/a.vtt", "English"}));
    // Writing a track and reading it back must lose nothing.
    EXPECT_EQ(SubtitleTrack::decode(track.toJson()), track);
}

// The starting point for the refusals below: it is playable as it stands, so changing one field
// shows what that field does.
StreamInfo playable()
{
    StreamInfo info;
    info.found = true;
    info.type = "HLS";
    info.streamUrl = "https://cdn.example/v.m3u8";
    return info;
}

TEST(StreamInfoPlayable, needsAFoundSecureNonEmbedSource)
{
    EXPECT_EQ(playable().playableURL(), QUrl("https://cdn.example/v.m3u8"));
    // A missing type is no obstacle. Only the types that name an embedded page are refused.
    StreamInfo noType = playable();
    noType.type.reset();
    EXPECT_TRUE(noType.playableURL());

    // Every call starts with a new playable value, so the changes do not add up.
    const auto refused = [](auto change) {
        StreamInfo info = playable();
        change(info);
        return !info.playableURL();
    };
    // An absent flag is treated like false: the source has to be reported as found.
    EXPECT_TRUE(refused([](StreamInfo &i) { i.found.reset(); }));
    EXPECT_TRUE(refused([](StreamInfo &i) { i.found = false; }));
    // The types differ in letter case on purpose, as the comparison must not depend on it.
    EXPECT_TRUE(refused([](StreamInfo &i) { i.type = "Embed"; }));
    EXPECT_TRUE(refused([](StreamInfo &i) { i.type = "IFRAME"; }));
    EXPECT_TRUE(refused([](StreamInfo &i) { i.type = "html"; }));
    EXPECT_TRUE(refused([](StreamInfo &i) { i.streamUrl.reset(); }));
    EXPECT_TRUE(refused([](StreamInfo &i) { i.streamUrl = "http://cdn.example/v.m3u8"; }));
    EXPECT_TRUE(refused([](StreamInfo &i) { i.streamUrl = "HTTPS://cdn.example/v.m3u8"; }));
    EXPECT_TRUE(refused([](StreamInfo &i) { i.streamUrl = "https:///v.m3u8"; }));
    EXPECT_TRUE(refused([](StreamInfo &i) { i.streamUrl = "https://user:pw@cdn.example/v.m3u8"; }));
    EXPECT_TRUE(refused([](StreamInfo &i) { i.streamUrl = "/v.m3u8"; }));
}

TEST(StreamInfoUnavailable, texts)
{
    // One value is changed step by step through this test, so each text also shows which condition
    // wins over those set earlier.
    StreamInfo info;
    EXPECT_EQ(info.unavailableMessage(), "No playable source was returned for this episode. Try again.");
    info.type = "Embed";
    EXPECT_EQ(info.unavailableMessage(), "This episode only has an embed source, so it plays in OrvanePlayer.");
    // An iframe source cannot be played either, but only the type "Embed" leads to the text about
    // the other player.
    info.type = "iframe";
    EXPECT_EQ(info.unavailableMessage(), "No playable source was returned for this episode. Try again.");
    // From here the type no longer matters: a source reported as not found is explained before its
    // kind is looked at.
    info.found = false;
    EXPECT_EQ(info.unavailableMessage(), "The source is not answering for this episode. Try again in a moment.");

    // Not aired comes first, even when nothing was found.
    info.notReleased = true;
    EXPECT_EQ(info.unavailableMessage(), "This episode has not aired yet.");
    info.nextEpisode = 5;
    // A time of 0 counts as no time, so the text does not promise a date in 1970.
    info.airingAt = 0;
    EXPECT_EQ(info.unavailableMessage(), "This episode has not aired yet.");
    info.airingAt = 9'000'000'000'000'000'000; // no calendar reaches it
    EXPECT_EQ(info.unavailableMessage(), "This episode has not aired yet.");
}

TEST(StreamInfoUnavailable, airingTimeInTheLocalZone)
{
    // Kept so that the zone can be put back at the end. A null value means the variable was not
    // set, which is different from set but empty.
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "UTC-02:00"); // two hours east of UTC
    // The C library reads TZ again on this call, so changing the variable alone might have no
    // effect.
    tzset();
    StreamInfo info;
    info.notReleased = true;
    info.nextEpisode = 5;
    info.airingAt = 1'700'000'000; // 2023-11-14 22:13:20 UTC
    // 22:13:20 UTC plus two hours is 00:13:20 on the next day, so both the day and the hour show
    // that the local zone was used. Seconds are not shown.
    EXPECT_EQ(info.unavailableMessage(), "Episode 5 has not aired yet. It arrives Nov 15, 00:13.");
    if (zone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
    // Needed a second time, or later tests could go on with the changed zone.
    tzset();
}

// The label is what a track calls itself and the language is a three-letter code. The first field
// only names the test.
struct LabelCase
{
    const char *name;
    const char *label;
    const char *language;
    bool matches;
};

class SubtitleLanguageTest : public testing::TestWithParam<LabelCase>
{
};

TEST_P(SubtitleLanguageTest, patterns)
{
    EXPECT_EQ(labelMatchesLanguage(QString::fromUtf8(GetParam().label), QString::fromUtf8(GetParam().language)),
              GetParam().matches)
        << GetParam().label << " / " << GetParam().language;
}

// A language name may stand among other words, as in "Magyar felirat", but a short code must be
// the whole label: "hun sub" and "hu" with a line feed do not match. Letter case is ignored, also
// for the Ç in "FRANÇAIS". "Hungary" is not taken for "Hungarian". For "jpn" it is an English
// label that matches, while a label in Japanese script does not.
INSTANTIATE_TEST_SUITE_P(Labels, SubtitleLanguageTest,
                         testing::Values(LabelCase{"hungarianInHungarian", "Magyar felirat", "hun", true},
                                         LabelCase{"hungarianInCapitals", "HUNGARIAN", "hun", true},
                                         LabelCase{"twoLetterHungarian", "hu", "hun", true},
                                         LabelCase{"threeLetterHungarian", "HUN", "hun", true},
                                         LabelCase{"countryIsNoLanguage", "Hungary", "hun", false},
                                         LabelCase{"codeWithMoreWords", "hun sub", "hun", false},
                                         LabelCase{"codeWithLineFeed", "hu\n", "hun", false},
                                         LabelCase{"otherLanguage", "English", "hun", false},
                                         LabelCase{"frenchInFrench", "FRANÇAIS", "fra", true},
                                         LabelCase{"twoLetterFrench", "fr", "fra", true},
                                         LabelCase{"frenchWithCaptionsMark", "French (CC)", "fra", true},
                                         LabelCase{"englishWithCaptionsMark", "English [CC]", "eng", true},
                                         LabelCase{"twoLetterEnglish", "EN", "eng", true},
                                         LabelCase{"hungarianIsNoEnglish", "Magyar", "eng", false},
                                         LabelCase{"englishStandsForJapanese", "eng", "jpn", true},
                                         LabelCase{"japaneseScript", "日本語", "jpn", false}),
                         test::caseName);

TEST(TrackLanguageCode, firstMatchingCodeOfASecureTrack)
{
    const QString secure = "https://cdn.example/a.vtt";
    EXPECT_EQ(trackLanguageCode(secure, "Hungarian"), "hun");
    EXPECT_EQ(trackLanguageCode(secure, "eng"), "eng");
    EXPECT_EQ(trackLanguageCode(secure, "fr"), "fra");
    // The label fits both Hungarian and English. The result is "hun" although English is written
    // first, so the order of the codes decides and not the order of the words.
    EXPECT_EQ(trackLanguageCode(secure, "English / Magyar"), "hun");
    EXPECT_EQ(trackLanguageCode(secure, "日本語"), std::nullopt);
    // The label would match, but a track whose address is not a complete https address gets no
    // code.
    EXPECT_EQ(trackLanguageCode("http://cdn.example/a.vtt", "Hungarian"), std::nullopt);
    EXPECT_EQ(trackLanguageCode("a.vtt", "Hungarian"), std::nullopt);
}

TEST(PickSubtitleTrack, firstSecureTrackOfTheLanguage)
{
    StreamInfo info;
    // No track list and an empty list give the same result: no track.
    EXPECT_FALSE(info.pickSubtitleTrack(u"hun"));
    info.tracks = QList<SubtitleTrack>{};
    EXPECT_FALSE(info.pickSubtitleTrack(u"hun"));
    info.tracks = QList<SubtitleTrack>{
        {"https://cdn.example/en.vtt", "English"},         {"http://cdn.example/hu-plain.vtt", "Magyar"},
        {"https://cdn.example/hu.vtt", "Magyar (teljes)"}, {"https://cdn.example/hu2.vtt", "Hungarian"},
        {"https://cdn.example/en2.vtt", "English SDH"},
    };
    // The first Hungarian label belongs to an http address and is passed over. Of the two tracks
    // left, the earlier one is taken.
    EXPECT_EQ(info.pickSubtitleTrack(u"hun")->file, "https://cdn.example/hu.vtt");
    // English labels stand for "jpn", so this picks the first English track. French has no such
    // substitute and finds nothing.
    EXPECT_EQ(info.pickSubtitleTrack(u"jpn")->file, "https://cdn.example/en.vtt");
    EXPECT_FALSE(info.pickSubtitleTrack(u"fra"));
}

} // namespace
