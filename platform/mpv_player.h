#pragma once
// The platform player over libmpv. Certificates are verified (with ORVANE_CA_FILE as one more
// authority), only https, tls, tcp and crypto may be opened below a stream, so an http: segment of an
// https playlist is refused, and no configuration, script or downloader of the user's is loaded.
//
// libmpv reports properties without saying which file they belong to, so every report is fenced on the
// start of a file: whatever arrives before the newest loaded file has started is dropped.
//
// A file opens as soon as it is asked for, whether or not a surface can draw it yet: libmpv fetches and
// reads the stream meanwhile, and holds the file once it is read, before its decoders and video output are
// made, until a surface has attached (its video output cannot start without a render context).

#include "media_player.h"

#include <QPointer>

#include <deque>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>

struct mpv_handle;
struct mpv_event;
struct mpv_node;

namespace orvane {

// Loads libmpv, once for the process; false when it is missing. The library's own stand-ins call it too.
bool loadMpvLibrary();

class MpvPlayer final : public orvane::MediaPlayer
{
    Q_OBJECT
public:
    enum class Output {
        Surface, // pictures go to a VideoSurface; an item's picture waits for one to attach
        None,    // decoded and dropped: for players that nobody watches
        // Sound only, from bytes in memory that another user sent (openFile): no picture, one forced
        // MPEG-4 demuxer, and no playlist, reference or address inside the bytes is ever followed.
        Audio,
    };

    // An end that comes this far or further before the duration is an interruption, not the end.
    static constexpr double endShortfallSeconds = 5.0;
    // The demuxer's read-ahead; the default of 150 MiB is far more than a phone can spare.
    static constexpr qint64 readAheadBytes = 32 * 1024 * 1024;
    static constexpr qint64 readBehindBytes = 16 * 1024 * 1024;
    // The steps of the position report during playback.
    static constexpr double positionStepSeconds = 0.25;

    explicit MpvPlayer(Output output = Output::Surface, QObject *parent = nullptr);
    ~MpvPlayer() override;

    Item open(const QUrl &url) override;
    void openAhead(const QUrl &url) override;
    // Replaces the current item by the file held in `bytes`, read from memory; for Output::Audio only.
    // `title` names it to the sound server: libmpv would name the stream after its address, which holds
    // the whole file, and a sound server drops a client that sends a name that long.
    Item openFile(const QByteArray &bytes, const QString &title);
    void close() override;
    Item currentItem() const override { return m_current; }
    void play() override;
    void pause() override;
    TimeControl timeControl() const override { return m_timeControl; }
    void seek(double seconds, quint64 ticket = 0) override;
    double rate() const override { return m_rate; }
    void setRate(double rate) override;
    void setVolume(double level) override;
    void setMuted(bool muted) override;
    QList<AudioOutput> audioOutputs() const override { return m_audioOutputs; }
    QString audioOutput() const override { return m_audioOutput; }
    void selectAudioOutput(const QString &name) override;
    QSize videoSize() const override { return m_videoSize; }
    QList<VideoTrack> videoTracks() const override { return m_tracks; }
    void selectVideoTrack(qint64 id) override;

    // For VideoSurface: the handle its render context is made from, kept alive by the surface until its
    // context is gone, and the report that a context exists. libmpv takes one context at a time, and
    // when a surface lets its context go (the picture moving into or out of its own window) it drops the
    // video track too: the next surface to attach brings the chosen track back.
    std::shared_ptr<mpv_handle> handle() const { return m_handle; }
    void surfaceAttached();

    // The authorities libmpv trusts: the system's and ORVANE_CA_FILE's, written to one private file,
    // since libmpv takes a single file in place of the system's list. Empty without ORVANE_CA_FILE. The
    // file lies in the caches folder under the name below, written once for the process, and libmpv reads
    // it again for each connection.
    static QString authorityFile();
    static inline const QString authorityFileName = QStringLiteral("media-authorities.pem");

    // Loads libmpv and writes the authorities, so that the next player starts at once; safe on any
    // thread. False when libmpv is missing.
    static bool prepare();

private:
    void drainEvents();
    void handleEvent(const mpv_event &event);
    void handleProperty(const char *name, int format, void *data);
    void loadNow(const QUrl &url);
    // Lets libmpv go on with the file it holds for a surface, if any.
    void releaseHeldFile();
    void load(const QByteArray &address, const char *options);
    Item startItem();
    void updateTimeControl();
    void readTracks(const mpv_node &list);
    void readAudioOutputs(const mpv_node &list);
    void reachedEnd();
    bool reportsCurrent() const { return m_current != 0 && m_active == m_current; }
    // The address of libmpv's playlist entry `entryId`, empty when it is gone.
    QString entryAddress(int64_t entryId) const;

    std::shared_ptr<mpv_handle> m_handle;
    Output m_output;
    bool m_surfaceReady = false;
    // The hook by which libmpv holds a file that is read until a surface attaches; 0 when none is held.
    uint64_t m_heldFile = 0;
    // The address opened ahead, which the next open() of it takes on.
    std::optional<QUrl> m_ahead;

    Item m_nextItem = 1;
    Item m_current = 0;
    Item m_active = 0;                          // the item of the newest file that libmpv has started
    std::deque<Item> m_loading;                 // items handed to libmpv whose start has not been seen yet
    std::unordered_map<qint64, Item> m_entries; // libmpv's playlist entry ids of the started items
    bool m_loaded = false;                      // the current item's file has loaded
    bool m_ended = false;                       // libmpv has ended the current item's file

    bool m_paused = true;
    bool m_pausedForCache = false;
    bool m_coreIdle = true;
    bool m_seeking = false;
    bool m_atEnd = false;
    TimeControl m_timeControl = TimeControl::Paused;
    double m_position = 0;
    double m_lastReported = -1;
    double m_duration = 0;
    double m_rate = 1;
    QSize m_videoSize;
    QList<VideoTrack> m_tracks;
    qint64 m_shownTrack = 0; // the video track of the current item shown last
    QList<AudioOutput> m_audioOutputs;
    QString m_audioOutput;
    std::deque<quint64> m_seeks; // tickets of seeks that have not landed yet
    QString m_lastError;
    // Entries that libmpv made of a playlist it could not open as one stream; no item plays them.
    std::unordered_set<int64_t> m_redirected;
};

} // namespace orvane
