// Resolving an episode into a playable route with its captions fetched ahead.

#include "client_fixture.h"

#include "app/client/caption_preparation.h"
#include "platform/failure.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace orvane;
using namespace orvane::test;

using Streams = ClientFixture;

namespace {
// Used both to plant a reply for this path and to look up the requests that reached it, so the two
// sides can't drift apart.
const QString resolvePath = QStringLiteral("/api/stream/resolve");
// The smallest useful file: the WEBVTT header, a blank line and one timed cue with text. The cue
// matters, because a file holding just the header is dropped from the prepared tracks.
const QByteArray validCaption = "WEBVTT\n\n00:00:01.000 --> 00:00:02.000\nSzia!\n";
} // namespace

class Resolution : public ClientFixture
{
protected:
    // Loads the catalogue and takes the first title with at least two episodes out, so that a
    // route for episode 1 has an episode to go on to. An unknown episode count is read as 0 and
    // passed over.
    Anime releasedTitle()
    {
        await(catalog->load({}));
        for (const Anime &anime : catalog->titles()) {
            if (anime.availableEpisodes.value_or(0) >= 2)
                return anime;
        }
        // Records the failure but lets the test run on: a fatal ASSERT needs a function returning
        // void, and this one returns an Anime.
        ADD_FAILURE() << "the stand-in has no title with two episodes out";
        return {};
    }
    QString mediaPath(const QString &name) const { return mediaUrl(name).path(); }
    // Counts the caption files asked for by the catalogue itself. The slash after "captions" keeps
    // out the files under /captions-test/, which the tests below serve by hand.
    qsizetype captionRequests() const
    {
        qsizetype count = 0;
        for (const QJsonObject &request : standin->requests())
            count += request.value(u"path").toString().startsWith(u"/captions/");
        return count;
    }
    QUrl mediaUrl(const QString &name) const
    {
        QUrl url = standin->mediaUrl();
        url.setPath(QStringLiteral("/captions-test/") + name);
        return url;
    }
    SubtitleTrack track(const QString &name, const QString &label) const { return {mediaUrl(name).toString(), label}; }
    // Runs the preparation against the fixture's clock, which stands still unless a test advances
    // it, and with an empty stop token, which can't ask for a stop.
    PreparedCaptions prepare(const QList<SubtitleTrack> &tracks, const QString &language)
    {
        return await(prepareCaptions(tracks, language, *mediaTransfer, clock, {}));
    }
    // Plants a reply for one file on the media host. Planting again for the same name replaces the
    // earlier reply, which two tests below build on.
    void serve(const QString &name, int status, const QByteArray &body)
    {
        standin->setFault({.host = QStringLiteral("media"),
                           .path = mediaPath(name),
                           .status = status,
                           .body = body,
                           .contentType = QStringLiteral("text/vtt")});
    }
};

TEST_F(Resolution, AReleasedEpisodeBecomesARouteWithCaptions)
{
    const Anime anime = releasedTitle();
    // The stream's address is told the moment the reply holds it, before any caption file is asked for.
    QList<QUrl> found;
    // -1 can't be a count, so it tells a callback that did not run from one that ran before any
    // caption request, which gives 0.
    qsizetype captionAsksThen = -1;
    const StreamInfo info
        = await(catalog->resolveStream(anime, 1, QStringLiteral("hun"), false, {}, [&](const QUrl &stream) {
              found.append(stream);
              captionAsksThen = captionRequests();
          }));
    ASSERT_TRUE(info.playableURL());
    // Comparing the whole list also proves that the callback ran exactly once.
    EXPECT_EQ(found, QList<QUrl>{*info.playableURL()});
    EXPECT_EQ(captionAsksThen, 0);
    EXPECT_GT(captionRequests(), 0);
    EXPECT_FALSE(info.preparedCaptions.isEmpty());
    const PlaybackRoute route = catalog->buildRoute(anime, 1, QStringLiteral("hun"), info);
    // The key is the title's id and the episode joined by a dot: id 21 and episode 1 give "21.1".
    EXPECT_EQ(route.key, QString::number(anime.id) + QStringLiteral(".1"));
    EXPECT_EQ(route.episodeLabel, QStringLiteral("Episode 1"));
    ASSERT_TRUE(route.subtitleURL);
    // Prepared captions are looked up by file address, so the route's subtitle address must match
    // a key exactly for the fetched text to be found.
    EXPECT_TRUE(info.preparedCaptions.contains(route.subtitleURL->toString()));
    EXPECT_FALSE(route.subtitleMessage);
    EXPECT_TRUE(route.next);
    // The first resolve carries no refresh member at all. The reload below sends it as "1", and
    // last() picks the newest request in both checks.
    EXPECT_FALSE(standin->requests(QStringLiteral("service"), resolvePath)
                     .last()
                     .value(u"query")
                     .toObject()
                     .contains(u"refresh"));

    const PlaybackRoute fresh = await(route.reload({}));
    // A reload gives a route with a new id for the same episode: the id tells two loads apart,
    // while the key stays the same.
    EXPECT_NE(fresh.id, route.id);
    EXPECT_EQ(fresh.key, route.key);
    EXPECT_EQ(standin->requests(QStringLiteral("service"), resolvePath)
                  .last()
                  .value(u"query")
                  .toObject()
                  .value(u"refresh")
                  .toString(),
              QStringLiteral("1"));
    const PlaybackRoute next = await(route.next({}));
    EXPECT_EQ(next.episode, 2);
}

TEST_F(Resolution, EpisodesThatCannotPlayGiveTheirSentence)
{
    const Anime anime = releasedTitle();
    // Episode 0 is turned down before the replies below come into play; episodes count from 1.
    EXPECT_EQ(failureOf(catalog->resolveStream(anime, 0, QStringLiteral("hun"), false, {})),
              QStringLiteral("Select an episode."));
    struct Case
    {
        QByteArray body;
        QString text;
    };
    // In order: a source that is just an embed, no source, a stream address without https, and an
    // episode not yet aired. The last also says found is false, so notReleased has to win over the
    // general sentence.
    const Case cases[] = {
        {R"({"found":true,"type":"Embed","streamUrl":"https://media.test/a"})",
         QStringLiteral("This episode only has an embed source, so it plays in OrvanePlayer.")},
        {R"({"found":false})", QStringLiteral("The source is not answering for this episode. Try again in a moment.")},
        {R"({"found":true,"type":"hls","streamUrl":"http://media.test/a.m3u8"})",
         QStringLiteral("No playable source was returned for this episode. Try again.")},
        {R"({"found":false,"notReleased":true,"airingAt":0})", QStringLiteral("This episode has not aired yet.")},
    };
    for (const Case &c : cases) {
        // One reply per case: times = 1 uses the fault up with the request it is meant for, so it
        // can't answer the next case.
        standin->setFault({.path = resolvePath, .status = 200, .body = c.body, .times = 1});
        EXPECT_EQ(failureOf(catalog->resolveStream(anime, 1, QStringLiteral("hun"), false, {})), c.text);
    }
    // Here found is a number instead of a boolean. Such a reply counts as unreadable, not as an
    // episode without a source.
    standin->setFault({.path = resolvePath, .status = 200, .body = R"({"found":1})", .times = 1});
    EXPECT_EQ(failureOf(catalog->resolveStream(anime, 1, QStringLiteral("hun"), false, {})),
              QStringLiteral("Unsupported server response."));
}

TEST_F(Resolution, AReplyNamingThousandsOfTracksKeepsTheFirstOnes)
{
    const Anime anime = releasedTitle();
    QJsonArray tracks;
    // The first label alone is 1,048,576 characters long, so one reply tests both the limit on
    // tracks and the limit on a label.
    for (int i = 0; i < 100000; ++i)
        tracks.append(QJsonObject{{"file", QStringLiteral("https://cdn.example/%1.vtt").arg(i)},
                                  {"label", i == 0 ? QString(1024 * 1024, u'L') : QStringLiteral("English")}});
    const QJsonObject reply{
        {"found", true}, {"type", "hls"}, {"streamUrl", "https://media.test/a.m3u8"}, {"tracks", tracks}};
    standin->setFault(
        {.path = resolvePath, .status = 200, .body = QJsonDocument(reply).toJson(QJsonDocument::Compact), .times = 1});
    const StreamInfo info = await(catalog->resolveStream(anime, 1, QStringLiteral("hun"), false, {}));
    ASSERT_TRUE(info.tracks);
    ASSERT_EQ(info.tracks->size(), StreamInfo::trackLimit);
    // A label that is too long is cut to labelLimit characters and gets an ellipsis, so it ends up
    // one character longer than the limit.
    EXPECT_EQ(info.tracks->first().label, QString(SubtitleTrack::labelLimit, u'L') + QChar(0x2026));
    // Files are numbered from 0, so the last one kept is trackLimit - 1 when the first tracks are
    // kept in their order.
    EXPECT_EQ(info.tracks->last().file, QStringLiteral("https://cdn.example/%1.vtt").arg(StreamInfo::trackLimit - 1));
}

TEST_F(Resolution, OnlyTheLanguagesFilesAreFetchedAndTheReadyOnesComeFirst)
{
    serve(QStringLiteral("b.vtt"), 200, validCaption);
    // Arrives with status 200 but has no cue after the header.
    serve(QStringLiteral("c.vtt"), 200, "WEBVTT\n\n  \n");
    serve(QStringLiteral("d.vtt"), 404, "missing");
    const SubtitleTrack english = track(QStringLiteral("en.vtt"), QStringLiteral("English"));
    const SubtitleTrack b = track(QStringLiteral("b.vtt"), QStringLiteral("Magyar"));
    const SubtitleTrack c = track(QStringLiteral("c.vtt"), QStringLiteral("Hungarian"));
    const SubtitleTrack d = track(QStringLiteral("d.vtt"), QStringLiteral("hun"));
    const PreparedCaptions result = prepare({english, b, c, d}, QStringLiteral("hun"));
    // b was fetched and moves to the front. English was not asked for and d failed with 404, yet
    // both stay in their order, while c is gone because its file turned out to be empty.
    EXPECT_EQ(result.tracks, (QList<SubtitleTrack>{b, english, d}));
    EXPECT_EQ(result.captions.keys(), QList<QString>{b.file});
    EXPECT_TRUE(standin->requests(QStringLiteral("media"), mediaPath(QStringLiteral("en.vtt"))).isEmpty());
}

TEST_F(Resolution, FetchesAreBoundedAndInsecureFilesNeverTouched)
{
    // The address without https is not fetched and takes none of the eight places. If it did,
    // many-7 would go unasked and 6 captions would come back instead of 7.
    QList<SubtitleTrack> tracks{{QStringLiteral("http://127.0.0.3/plain.vtt"), QStringLiteral("Magyar")}};
    for (int i = 0; i < 10; ++i) {
        const QString name = QStringLiteral("many-%1.vtt").arg(i);
        serve(name, 200, validCaption);
        tracks.append(track(name, QStringLiteral("Magyar")));
    }
    // Takes the place of the valid reply planted for many-0 in the loop, so the first file asked
    // for fails on its size.
    serve(QStringLiteral("many-0.vtt"), 200, QByteArray(2'000'001, 'a'));
    const PreparedCaptions result = prepare(tracks, QStringLiteral("hun"));
    EXPECT_EQ(result.captions.size(), 7); // the first of eight was too large; nine and ten never asked
    EXPECT_TRUE(standin->requests(QStringLiteral("media"), mediaPath(QStringLiteral("many-8.vtt"))).isEmpty());
    // All 11 tracks stay in the list, whether they were fetched, refused or not reached.
    EXPECT_EQ(result.tracks.size(), tracks.size());
}

TEST_F(Resolution, AUsedUpBudgetStopsFetching)
{
    serve(QStringLiteral("slow.vtt"), 200, validCaption);
    serve(QStringLiteral("later.vtt"), 200, validCaption);
    // Replaces the plain reply for slow.vtt with one that takes 300 ms of real time, which leaves
    // room for the timer below to fire at 100 ms.
    standin->setFault({.host = QStringLiteral("media"),
                       .path = mediaPath(QStringLiteral("slow.vtt")),
                       .status = 200,
                       .body = validCaption,
                       .delayMs = 300});
    // The clock of the budget moves only by hand: use it up while the first file is on its way.
    QTimer::singleShot(100, [&] { clock.advance(std::chrono::seconds(16)); });
    const PreparedCaptions result = prepare({track(QStringLiteral("slow.vtt"), QStringLiteral("Magyar")),
                                             track(QStringLiteral("later.vtt"), QStringLiteral("Magyar"))},
                                            QStringLiteral("hun"));
    // The file already on its way when the budget ran out is still used; the budget is what keeps
    // the second request from starting.
    EXPECT_EQ(result.captions.size(), 1);
    EXPECT_TRUE(standin->requests(QStringLiteral("media"), mediaPath(QStringLiteral("later.vtt"))).isEmpty());
}

TEST_F(Resolution, StoppingDuringAFetchCancels)
{
    standin->setFault({.host = QStringLiteral("media"), .path = mediaPath(QStringLiteral("hang.vtt")), .hang = true});
    std::stop_source source;
    // The stop must come while the request hangs, so a timer sends it from the event loop. Unlike
    // a 404, which leaves a track without its caption, a stop ends the whole preparation with
    // Cancelled.
    QTimer::singleShot(200, [&] { source.request_stop(); });
    EXPECT_THROW(await(prepareCaptions({track(QStringLiteral("hang.vtt"), QStringLiteral("Magyar"))},
                                       QStringLiteral("hun"), *mediaTransfer, clock, source.get_token())),
                 Cancelled);
}

TEST_F(Resolution, ARouteWithoutTheLanguageCarriesTheNotice)
{
    const Anime anime = releasedTitle();
    // Filled by hand with a single English track, so the notice depends on nothing but the
    // language asked for: "hun" finds no track and "eng" finds one.
    StreamInfo info;
    info.found = true;
    info.type = QStringLiteral("hls");
    info.streamUrl = QStringLiteral("https://127.0.0.3/media/master.m3u8");
    info.tracks = QList<SubtitleTrack>{{QStringLiteral("https://127.0.0.3/en.vtt"), QStringLiteral("English")}};
    EXPECT_EQ(catalog->buildRoute(anime, 3, QStringLiteral("hun"), info).subtitleMessage, subtitlesUnavailableText);
    EXPECT_FALSE(catalog->buildRoute(anime, 3, QStringLiteral("eng"), info).subtitleMessage);
    Anime last = anime;
    // Episode 3 of 3 has nothing after it. With the count unknown there is no next either, not
    // even from episode 1.
    last.availableEpisodes = 3;
    EXPECT_FALSE(catalog->buildRoute(last, 3, QStringLiteral("hun"), info).next);
    last.availableEpisodes.reset();
    EXPECT_FALSE(catalog->buildRoute(last, 1, QStringLiteral("hun"), info).next);
}
