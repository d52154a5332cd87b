// The call room against the stand-in, recording from a source the test steers: a note reaches the other
// person's thread as MPEG-4 AAC, 44,100 Hz, mono; the recording state waits for the recorder; hanging up
// sends a note in progress while closing otherwise drops it; the other person's new notes play as they
// come, read every 3 seconds from the end of a round and not while deafened. And the chat's voice-note
// bubble playing, stopping, replaying and failing on real notes.

#include "tests/client/client_fixture.h"
#include "tone_source.h"

#include "app/call/call_room.h"
#include "app/call/voice_note.h"
#include "app/chat/chat_pictures.h"
#include "app/social/social_calls.h"
#include "platform/audio_data_url.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>

using namespace orvane;
using namespace orvane::test;
using namespace std::chrono_literals;

namespace {

class CallRoomTest : public ClientFixture
{
protected:
    void SetUp() override
    {
        ClientFixture::SetUp();
        signInDemo();
        standin->seedSocial(QJsonObject{
            {"users", QJsonArray{QJsonObject{{"username", "mira"}, {"password", "mira-secret-1"}}}},
            {"friends", QJsonArray{QJsonValue(QJsonArray{"mira", "demo"})}},
        });
    }
    void TearDown() override
    {
        delete room.data();
        ClientFixture::TearDown();
    }

    void openRoom()
    {
        room = new CallRoom(
            {*api, clock, toneSources(gate), [](const QByteArray &file) { return chat::encodePicture(file); }},
            QStringLiteral("mira"));
    }
    qsizetype logged(const QString &method) const
    {
        qsizetype count = 0;
        for (const QJsonObject &request : standin->requests(QStringLiteral("service"), "/api/messages"))
            count += request.value(u"method").toString() == method;
        return count;
    }
    QList<QJsonObject> posts() const
    {
        QList<QJsonObject> bodies;
        for (const QJsonObject &request : standin->requests(QStringLiteral("service"), "/api/messages")) {
            if (request.value(u"method").toString() == u"POST")
                bodies.append(request.value(u"body").toObject());
        }
        return bodies;
    }
    // Talks for about `seconds` and ends the note with the talk button.
    void talk(double seconds)
    {
        room->toggleTalk();
        ASSERT_TRUE(waitUntil([&] { return room->recording(); }));
        std::this_thread::sleep_for(std::chrono::milliseconds(qint64(seconds * 1000)));
    }
    void seedFromMira(const QString &image)
    {
        standin->seedSocial(
            QJsonObject{{"messages", QJsonArray{QJsonObject{{"from", "mira"}, {"to", "demo"}, {"image", image}}}}});
    }
    qint64 lastMessageId()
    {
        const QList<ChatMessage> messages = await(social::fetchMessages(*api, QStringLiteral("mira"), {}));
        return messages.isEmpty() ? 0 : messages.last().id;
    }

    std::shared_ptr<ToneGate> gate = std::make_shared<ToneGate>();
    QPointer<CallRoom> room;
};

QJsonObject probe(const QByteArray &file)
{
    const QString path = testHome() + QStringLiteral("/probed.m4a");
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly) && out.write(file) == file.size());
    out.close();
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"),
                  {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                   QStringLiteral("format=format_name:stream=codec_name,sample_rate,channels"), QStringLiteral("-of"),
                   QStringLiteral("json"), path});
    EXPECT_TRUE(ffprobe.waitForFinished(30000));
    EXPECT_EQ(ffprobe.exitCode(), 0) << ffprobe.readAllStandardError().toStdString();
    QFile::remove(path);
    return QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
}

} // namespace

TEST_F(CallRoomTest, ANoteRecordedOnceTheRecorderStartsReachesTheOtherPersonsThread)
{
    openRoom();
    gate->hold();
    room->toggleTalk();
    // Asked to talk, but the source has not opened: not recording yet.
    unwind();
    EXPECT_FALSE(room->recording());
    EXPECT_EQ(room->statusText(), QStringLiteral("Hold to talk"));
    gate->release();
    ASSERT_TRUE(waitUntil([&] { return room->recording(); }));
    EXPECT_EQ(room->statusText(), QStringLiteral("Release to send"));
    EXPECT_EQ(room->talkSymbol(), QStringLiteral("waveform"));
    std::this_thread::sleep_for(600ms);
    room->toggleTalk();
    ASSERT_TRUE(waitUntil([&] { return posts().size() == 1 && room->sending() == 0; }));
    EXPECT_FALSE(room->recording());
    EXPECT_EQ(room->sendError(), QString());

    const QJsonObject body = posts().first();
    EXPECT_EQ(body.value(u"to").toString(), u"mira");
    EXPECT_TRUE(body.value(u"body").isString() && body.value(u"body").toString().isEmpty());
    const QString image = body.value(u"image").toString();
    ASSERT_TRUE(image.startsWith(u"data:audio/mp4;base64,"));
    const std::optional<QByteArray> file = readAudioDataUrl(image);
    ASSERT_TRUE(file && !file->isEmpty());
    const QJsonObject info = probe(*file);
    EXPECT_TRUE(info[u"format"][u"format_name"].toString().contains(u"mp4"));
    const QJsonArray streams = info[u"streams"].toArray();
    ASSERT_EQ(streams.size(), 1);
    EXPECT_EQ(streams[0][u"codec_name"].toString(), u"aac");
    EXPECT_EQ(streams[0][u"sample_rate"].toString(), u"44100");
    EXPECT_EQ(streams[0][u"channels"].toInt(), 1);

    // Mira sees it in her conversation with the viewer, as someone else's note.
    await(api->signIn(QStringLiteral("mira@people.orvane.test"), QStringLiteral("mira-secret-1"), {}));
    const QList<ChatMessage> hers = await(social::fetchMessages(*api, QStringLiteral("demo"), {}));
    ASSERT_FALSE(hers.isEmpty());
    EXPECT_EQ(hers.last().image, image);
    EXPECT_FALSE(hers.last().mine);
}

TEST_F(CallRoomTest, ARecorderThatCannotStartIsNeverShownRecordingAndSendsNothing)
{
    openRoom();
    gate->openError = QStringLiteral("No microphone");
    bool everRecording = false;
    QObject::connect(room, &CallRoom::stateChanged, [&] { everRecording |= room->recording(); });
    room->toggleTalk();
    ASSERT_TRUE(waitUntil([&] { return !room->sendError().isEmpty(); }));
    EXPECT_FALSE(everRecording);
    // The next tap starts afresh rather than ending a recording that never was.
    room->toggleTalk();
    EXPECT_EQ(gate->made, 2);
    unwind();
    EXPECT_EQ(logged(QStringLiteral("POST")), 0);
}

TEST_F(CallRoomTest, HangingUpSendsTheNoteInProgressAndClosingOtherwiseDropsIt)
{
    // Muted, the talk button starts nothing.
    openRoom();
    room->setMuted(true);
    room->toggleTalk();
    EXPECT_EQ(gate->made, 0);
    EXPECT_EQ(room->talkSymbol(), QStringLiteral("mic.slash.fill"));
    room->setMuted(false);

    // Hang up while recording: the note goes out, and the room lets itself go once it has.
    talk(0.3);
    QSignalSpy closing(room.data(), &CallRoom::closeRequested);
    room->hangUp();
    EXPECT_EQ(closing.count(), 1);
    room->close();
    ASSERT_TRUE(waitUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return room.isNull();
    }));
    ASSERT_EQ(posts().size(), 1);
    EXPECT_TRUE(posts().first().value(u"image").toString().startsWith(u"data:audio/mp4;base64,"));

    // Closed another way while recording: nothing is sent, and the room goes at once.
    openRoom();
    talk(0.3);
    room->close();
    ASSERT_TRUE(waitUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return room.isNull();
    }));
    std::this_thread::sleep_for(200ms);
    unwind();
    EXPECT_EQ(posts().size(), 1);
}

TEST_F(CallRoomTest, PlaysTheOtherPersonsNewNotesReadEveryThreeSecondsUnlessDeafened)
{
    // The system may end a plain sleep early; a period is a minimum, so the poll must not come sooner.
    clock.setCoarseEarliness(0.05);
    const QString older = audioDataUrl(toneNote(0.4));
    const QString newer = audioDataUrl(toneNote(0.6));
    seedFromMira(older);
    seedFromMira(newer);
    const qint64 newest = lastMessageId();
    const qsizetype before = logged(QStringLiteral("GET"));

    openRoom();
    QSignalSpy played(room.data(), &CallRoom::notePlayed);
    ASSERT_TRUE(waitUntil([&] { return played.count() == 1; }));
    EXPECT_EQ(played.first().first().toLongLong(), newest);
    EXPECT_EQ(room->lastPlayed(), newest);
    EXPECT_TRUE(room->player().playing());
    EXPECT_EQ(logged(QStringLiteral("GET")), before + 1);

    // The next round a period after the end of the first, and nothing heard twice: until then the poll
    // sleeps.
    unwind();
    const int asleep = clock.sleepers();
    clock.advance(2900ms);
    unwind();
    EXPECT_EQ(clock.sleepers(), asleep);
    EXPECT_EQ(logged(QStringLiteral("GET")), before + 1);
    clock.advance(100ms);
    ASSERT_TRUE(waitUntil([&] { return logged(QStringLiteral("GET")) == before + 2; }));
    unwind();
    EXPECT_EQ(played.count(), 1);

    // Deafened, the conversation is not read; a note that came meanwhile plays once it is read again.
    room->setDeafened(true);
    seedFromMira(older);
    const qint64 arrived = lastMessageId();
    const qsizetype deafGets = logged(QStringLiteral("GET"));
    for (int round = 0; round < 3; ++round) {
        clock.advance(3000ms);
        unwind();
    }
    EXPECT_EQ(logged(QStringLiteral("GET")), deafGets);
    room->setDeafened(false);
    clock.advance(3000ms);
    ASSERT_TRUE(waitUntil([&] { return played.count() == 2; }));
    EXPECT_EQ(played.last().first().toLongLong(), arrived);

    // The seconds since the room opened, on the same clock: 15 s of rounds, then a minute more.
    clock.advance(61000ms);
    ASSERT_TRUE(waitUntil([&] { return room->elapsedText() == QStringLiteral("01:16"); }));
}

TEST_F(CallRoomTest, APickedPhotoGoesAsAChatPictureAndAFileThatIsNoneSaysSo)
{
    openRoom();
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString photo = testHome() + QStringLiteral("/picked.png");
    ASSERT_TRUE(image.save(photo));
    room->sendPhoto(QUrl::fromLocalFile(photo));
    ASSERT_TRUE(waitUntil([&] { return posts().size() == 1 && room->sending() == 0; }));
    const QJsonObject body = posts().first();
    EXPECT_EQ(body.value(u"to").toString(), u"mira");
    EXPECT_EQ(body.value(u"body").toString(), QString());
    // Made the way every chat picture is: a JPEG within the picture limit, whatever the picked format.
    const QString sent = body.value(u"image").toString();
    EXPECT_TRUE(sent.startsWith(chat::jpegUrlPrefix));
    EXPECT_LE(sent.size(), chat::pictureUrlLimit);
    EXPECT_EQ(room->sendError(), QString());

    const QString text = testHome() + QStringLiteral("/notes.txt");
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("not a photo") > 0);
    file.close();
    room->sendPhoto(QUrl::fromLocalFile(text));
    ASSERT_TRUE(waitUntil([&] { return room->sending() == 0 && !room->sendError().isEmpty(); }));
    EXPECT_EQ(room->sendError(), QStringLiteral("This file is no photo that can be sent."));
    EXPECT_EQ(posts().size(), 1);
}

TEST(VoiceRecorder, AStopBeforeTheSourceOpensNeverShowsRecording)
{
    auto gate = std::make_shared<ToneGate>();
    gate->hold();
    VoiceRecorder recorder(toneSources(gate));
    bool everRecording = false;
    QObject::connect(&recorder, &VoiceRecorder::recordingChanged, [&] { everRecording |= recorder.recording(); });
    QSignalSpy failed(&recorder, &VoiceRecorder::failed);
    recorder.start();
    recorder.stop();
    gate->release();
    ASSERT_TRUE(waitUntil([&] { return failed.count() == 1; }));
    EXPECT_FALSE(everRecording);
}

TEST(VoiceNoteBubble, PlaysStopsAndReplaysWithoutAnEarlierEndingStoppingTheLaterPlay)
{
    VoiceNote note(audioDataUrl(toneNote(1.5)));
    EXPECT_EQ(note.symbol(), QStringLiteral("play.fill"));
    const auto first = std::chrono::steady_clock::now();
    note.toggle();
    EXPECT_TRUE(note.playing());
    EXPECT_EQ(note.symbol(), QStringLiteral("stop.fill"));
    EXPECT_EQ(note.buttonName(), QStringLiteral("Stop voice note"));
    ASSERT_TRUE(waitUntil([&] { return note.progress() >= 0.45; }));

    // Stopped and played again past the middle: the second play outlasts the moment the first would have
    // ended (its length and a fifth of a second after it began), and that moment must not end it.
    note.toggle();
    EXPECT_FALSE(note.playing());
    EXPECT_EQ(note.progress(), 0);
    note.toggle();
    std::this_thread::sleep_until(first + 1950ms);
    QCoreApplication::processEvents();
    EXPECT_TRUE(note.playing());
    ASSERT_TRUE(waitUntil([&] { return !note.playing(); }));
    EXPECT_FALSE(note.failed());
    EXPECT_EQ(note.label(), QStringLiteral("Voice"));
}

TEST(VoiceNoteBubble, APayloadThatDoesNotPlayIsMarked)
{
    const QString payloads[] = {
        QStringLiteral("data:audio/mp4;base64"),                   // no comma
        audioDataUrl(toneNote(0.3)).insert(40, u'\n'),             // a broken line
        audioDataUrl(QByteArray("#EXTM3U\nhttps://example.org/")), // bytes that are no note
    };
    for (const QString &payload : payloads) {
        SCOPED_TRACE(payload.left(48).toStdString());
        VoiceNote note(payload);
        note.toggle();
        ASSERT_TRUE(waitUntil([&] { return note.failed(); }));
        EXPECT_FALSE(note.playing());
        EXPECT_EQ(note.label(), QStringLiteral("Can't play"));
        EXPECT_EQ(note.spoken(), QStringLiteral("Voice note, cannot be played"));
    }
}
