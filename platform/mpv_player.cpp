#include "mpv_player.h"

#include "directories.h"
#include "lifecycle.h"

#include <QFile>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QSet>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QThreadPool>

#include <mpv/client.h>

#include <algorithm>
#include <clocale>
#include <cmath>

namespace orvane {

namespace {

Q_LOGGING_CATEGORY(lcMpv, "orvane.player")

// Observed properties, told apart by their reply number.
enum Observed : uint64_t {
    TimePos = 1,
    Duration,
    Pause,
    PausedForCache,
    CoreIdle,
    Seeking,
    EofReached,
    Speed,
    VideoWidth,
    VideoHeight,
    TrackList,
    AudioDeviceList,
    AudioDevice
};

// Reply numbers of asynchronous seeks start here, above the observation numbers.
constexpr uint64_t firstSeekReply = 1000;
// libmpv's hook after a file is read and before its tracks are chosen and its decoders and video output
// made: where a file waits for a surface.
constexpr const char *fileReadHook = "on_preloaded";

void setOption(mpv_handle *handle, const char *name, const char *value)
{
    if (const int error = mpv_set_option_string(handle, name, value); error < 0)
        qCWarning(lcMpv) << "libmpv refused the option" << name << value << mpv_error_string(error);
}

void setFlag(mpv_handle *handle, const char *name, bool value)
{
    int flag = value ? 1 : 0;
    mpv_set_property(handle, name, MPV_FORMAT_FLAG, &flag);
}

const mpv_node *member(const mpv_node &map, const char *key)
{
    if (map.format != MPV_FORMAT_NODE_MAP)
        return nullptr;
    for (int i = 0; i < map.u.list->num; ++i) {
        if (qstrcmp(map.u.list->keys[i], key) == 0)
            return &map.u.list->values[i];
    }
    return nullptr;
}

qint64 integerMember(const mpv_node &map, const char *key)
{
    const mpv_node *value = member(map, key);
    return value && value->format == MPV_FORMAT_INT64 ? qint64(value->u.int64) : 0;
}

bool flagMember(const mpv_node &map, const char *key)
{
    const mpv_node *value = member(map, key);
    return value && value->format == MPV_FORMAT_FLAG && value->u.flag;
}

QString textMember(const mpv_node &map, const char *key)
{
    const mpv_node *value = member(map, key);
    return value && value->format == MPV_FORMAT_STRING ? QString::fromUtf8(value->u.string) : QString();
}

QString writeAuthorityFile()
{
    const QString extra = qEnvironmentVariable("ORVANE_CA_FILE");
    if (extra.isEmpty())
        return {};
    // The system's list names many authorities twice (once per file that holds them); libmpv reads the
    // file again for every connection, so each is written once.
    QByteArray bundle;
    QSet<QByteArray> written;
    for (const QSslCertificate &certificate : QSslConfiguration::systemCaCertificates()) {
        const QByteArray der = certificate.toDer();
        if (!written.contains(der)) {
            written.insert(der);
            bundle += certificate.toPem();
        }
    }
    QFile added(extra);
    if (!added.open(QIODevice::ReadOnly)) {
        qCWarning(lcMpv) << "ORVANE_CA_FILE cannot be read:" << extra;
        return {};
    }
    bundle += added.readAll();
    const QString target = Directories::ensure(Directories::caches()) + u'/' + MpvPlayer::authorityFileName;
    QSaveFile file(target);
    // Once open: the permissions go to the file being written, which becomes the target; before that the
    // save file has no file to give them to.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || file.write(bundle) != bundle.size() || !file.commit()) {
        qCWarning(lcMpv) << "could not write the media authorities to" << target;
        return {};
    }
    return target;
}

} // namespace

QString MpvPlayer::authorityFile()
{
    // Written once for the process: the authorities do not change while it runs, and reading the system's
    // list takes a tenth of a second, which a player made on the main thread must not wait for.
    static const QString written = writeAuthorityFile();
    return written;
}

bool MpvPlayer::prepare()
{
    if (!loadMpvLibrary())
        return false;
    authorityFile();
    return true;
}

MpvPlayer::MpvPlayer(Output output, QObject *parent) : MediaPlayer(parent), m_output(output)
{
    // libmpv refuses to start unless numbers are read and written the C way.
    std::setlocale(LC_NUMERIC, "C");
    m_handle = std::shared_ptr<mpv_handle>(mpv_create(), [](mpv_handle *handle) {
        if (!handle)
            return;
        mpv_terminate_destroy(handle);
        // The player's read-ahead and decoded frames, freed by now, are some 90 MiB that the allocator would
        // otherwise keep for the process. Giving them back takes 7 to 25 ms, which neither the render
        // thread, where the handle often goes last, nor the main thread can spare; the shared pool waits for
        // its threads before the process ends.
        if (QThreadPool *pool = QThreadPool::globalInstance())
            pool->start(&releaseFreedMemory);
    });
    if (!m_handle)
        qFatal("libmpv could not be created");
    mpv_handle *mpv = m_handle.get();

    // Nothing of the user's own mpv set-up may change what the app plays or fetches.
    setOption(mpv, "config", "no");
    setOption(mpv, "load-scripts", "no");
    setOption(mpv, "ytdl", "no");
    setOption(mpv, "osc", "no");
    setOption(mpv, "input-default-bindings", "no");
    setOption(mpv, "input-vo-keyboard", "no");
    setOption(mpv, "terminal", "no");
    setOption(mpv, "idle", "yes");
    setOption(mpv, "vo", output == Output::Surface ? "libmpv" : "null");
    if (output == Output::Audio) {
        // The bytes are another user's: they are read as one MPEG-4 file and nothing else. With the
        // demuxer forced, libmpv's playlist reader never sees them; the demuxer follows no data
        // reference to another file, and below the memory stream no protocol at all may be opened.
        setOption(mpv, "vid", "no");
        setOption(mpv, "demuxer", "lavf");
        setOption(mpv, "demuxer-lavf-format", "mp4");
        setOption(mpv, "demuxer-lavf-o", "enable_drefs=0,use_absolute_path=0");
        setOption(mpv, "access-references", "no");
        setOption(mpv, "load-unsafe-playlists", "no");
    }
    setOption(mpv, "hwdec", "auto-safe");
    // The desktop's sound servers, then the device itself; SDL's output is left out, as it keeps its
    // buffers after it is closed. No sound device is no reason not to play.
    setOption(mpv, "ao", "pipewire,pulse,jack,alsa");
    setOption(mpv, "audio-fallback-to-null", "yes");
    // The item stays open at its end, so the viewer can still seek back into it.
    if (output != Output::Audio)
        setOption(mpv, "keep-open", "yes");
    setOption(mpv, "demuxer-max-bytes", QByteArray::number(readAheadBytes).constData());
    setOption(mpv, "demuxer-max-back-bytes", QByteArray::number(readBehindBytes).constData());
    // Certificates are verified, and below a stream only secure transports may be opened: in
    // demuxer-lavf-o alone libmpv falls back to its own playlist reader and follows http: segments. The
    // request goes out the moment its connection is made: with Nagle's wait it sat behind the handshake's
    // last piece for the peer's delayed acknowledgement, some 40 ms on every new connection.
    setOption(mpv, "tls-verify", "yes");
    if (const QString authorities = authorityFile(); !authorities.isEmpty())
        setOption(mpv, "tls-ca-file", authorities.toUtf8().constData());
    setOption(mpv, "stream-lavf-o",
              output == Output::Audio ? "protocol_whitelist=[]"
                                      : "protocol_whitelist=[https,tls,tcp,crypto],tcp_nodelay=1");
    setOption(mpv, "pause", "yes");

    if (const int error = mpv_initialize(mpv); error < 0)
        qFatal("libmpv could not start: %s", mpv_error_string(error));
    mpv_request_log_messages(mpv, "warn");
    if (output == Output::Surface)
        mpv_hook_add(mpv, 0, fileReadHook, 0);

    mpv_observe_property(mpv, TimePos, "time-pos", MPV_FORMAT_DOUBLE);
    mpv_observe_property(mpv, Duration, "duration", MPV_FORMAT_DOUBLE);
    mpv_observe_property(mpv, Pause, "pause", MPV_FORMAT_FLAG);
    mpv_observe_property(mpv, PausedForCache, "paused-for-cache", MPV_FORMAT_FLAG);
    mpv_observe_property(mpv, CoreIdle, "core-idle", MPV_FORMAT_FLAG);
    mpv_observe_property(mpv, Seeking, "seeking", MPV_FORMAT_FLAG);
    mpv_observe_property(mpv, EofReached, "eof-reached", MPV_FORMAT_FLAG);
    mpv_observe_property(mpv, Speed, "speed", MPV_FORMAT_DOUBLE);
    mpv_observe_property(mpv, VideoWidth, "dwidth", MPV_FORMAT_INT64);
    mpv_observe_property(mpv, VideoHeight, "dheight", MPV_FORMAT_INT64);
    mpv_observe_property(mpv, TrackList, "track-list", MPV_FORMAT_NODE);
    mpv_observe_property(mpv, AudioDeviceList, "audio-device-list", MPV_FORMAT_NODE);
    mpv_observe_property(mpv, AudioDevice, "audio-device", MPV_FORMAT_STRING);

    // Called on a thread of libmpv: only hops to the main thread, where the events are read.
    mpv_set_wakeup_callback(
        mpv,
        [](void *context) {
            QMetaObject::invokeMethod(static_cast<MpvPlayer *>(context), &MpvPlayer::drainEvents, Qt::QueuedConnection);
        },
        this);
}

MpvPlayer::~MpvPlayer()
{
    mpv_handle *mpv = m_handle.get();
    mpv_set_wakeup_callback(mpv, nullptr, nullptr);
    // A surface may keep the handle a little longer; it must not go on playing meanwhile.
    const char *stop[] = {"stop", nullptr};
    mpv_command(mpv, stop);
    releaseHeldFile();
}

MediaPlayer::Item MpvPlayer::open(const QUrl &url)
{
    // The item opened ahead for this address goes on as it is; its reports so far were of no one's
    // concern but an end, after which it opens afresh.
    if (std::exchange(m_ahead, std::nullopt) == url && m_current != 0 && !m_ended)
        return m_current;
    startItem();
    loadNow(url);
    return m_current;
}

void MpvPlayer::openAhead(const QUrl &url)
{
    open(url);
    m_ahead = url;
}

MediaPlayer::Item MpvPlayer::openFile(const QByteArray &bytes, const QString &title)
{
    Q_ASSERT(m_output == Output::Audio);
    startItem();
    // The title goes in libmpv's length-prefixed form, so that no character of it can end the option.
    const QByteArray name = title.toUtf8();
    const QByteArray options = "force-media-title=%" + QByteArray::number(name.size()) + '%' + name;
    // libmpv's memory stream takes the file's bytes written out in hexadecimal.
    load("hex://" + bytes.toHex(), options.constData());
    return m_current;
}

MediaPlayer::Item MpvPlayer::startItem()
{
    m_current = m_nextItem++;
    m_loaded = false;
    m_ended = false;
    m_atEnd = false;
    m_position = 0;
    m_lastReported = -1;
    m_duration = 0;
    m_shownTrack = 0;
    m_seeks.clear();
    m_lastError.clear();
    if (!m_videoSize.isEmpty()) {
        m_videoSize = {};
        emit videoSizeChanged();
    }
    if (!m_tracks.isEmpty()) {
        m_tracks.clear();
        emit videoTracksChanged();
    }
    return m_current;
}

void MpvPlayer::loadNow(const QUrl &url)
{
    mpv_handle *mpv = m_handle.get();
    setFlag(mpv, "pause", true);
    // A quality limit holds for one item only.
    mpv_set_property_string(mpv, "vid", "auto");
    const QByteArray address
        = url.isLocalFile() ? url.toLocalFile().toUtf8() : url.toString(QUrl::FullyEncoded).toUtf8();
    // A saved offline package is a playlist of our own naming local files only: its segments and keys
    // are opened from disk, and its key files have no media extension.
    const bool localPackage = url.isLocalFile() && address.endsWith(".m3u8");
    load(address,
         localPackage ? "stream-lavf-o=[protocol_whitelist=[file,crypto]],"
                        "demuxer-lavf-o=[allowed_extensions=ALL]"
                      : nullptr);
}

void MpvPlayer::load(const QByteArray &address, const char *options)
{
    mpv_handle *mpv = m_handle.get();
    const char *command[] = {"loadfile", address.constData(), "replace", options, nullptr};
    if (const int error = mpv_command(mpv, command); error < 0) {
        // Reported on a later turn, once the caller knows the item's number.
        const QString message = QString::fromUtf8(mpv_error_string(error));
        QMetaObject::invokeMethod(
            this, [this, item = m_current, message] { emit itemFailed(item, message); }, Qt::QueuedConnection);
        return;
    }
    m_loading.push_back(m_current);
    // A file held for a surface has been replaced: it ends once it is let go.
    releaseHeldFile();
}

void MpvPlayer::releaseHeldFile()
{
    if (const uint64_t hook = std::exchange(m_heldFile, 0))
        mpv_hook_continue(m_handle.get(), hook);
}

void MpvPlayer::surfaceAttached()
{
    // Back in a surface, the picture returns with the track it showed; asking for "auto" again would not
    // bring it back.
    if (std::exchange(m_surfaceReady, true) && m_current != 0 && m_shownTrack > 0) {
        int64_t track = m_shownTrack;
        mpv_set_property(m_handle.get(), "vid", MPV_FORMAT_INT64, &track);
    }
    releaseHeldFile();
}

void MpvPlayer::close()
{
    m_current = 0;
    m_ahead.reset();
    const char *stop[] = {"stop", nullptr};
    mpv_command(m_handle.get(), stop);
    releaseHeldFile();
}

void MpvPlayer::play()
{
    setFlag(m_handle.get(), "pause", false);
}

void MpvPlayer::pause()
{
    setFlag(m_handle.get(), "pause", true);
}

void MpvPlayer::seek(double seconds, quint64 ticket)
{
    if (!std::isfinite(seconds))
        return;
    static uint64_t nextReply = firstSeekReply;
    const uint64_t reply = nextReply++;
    const QByteArray target = QByteArray::number(std::max(0.0, seconds), 'f', 3);
    const char *command[] = {"seek", target.constData(), "absolute+exact", nullptr};
    if (!m_loaded || mpv_command_async(m_handle.get(), reply, command) < 0) {
        const Item item = m_current;
        QMetaObject::invokeMethod(
            this, [this, item, ticket] { emit seekFinished(item, ticket, false); }, Qt::QueuedConnection);
        return;
    }
    m_seeks.push_back(ticket);
    // The position jumps at once; the next report confirms it.
    m_position = std::max(0.0, seconds);
}

void MpvPlayer::setRate(double rate)
{
    if (!std::isfinite(rate) || rate <= 0)
        return;
    mpv_set_property(m_handle.get(), "speed", MPV_FORMAT_DOUBLE, &rate);
}

void MpvPlayer::setVolume(double level)
{
    if (!std::isfinite(level))
        return;
    double percent = std::clamp(level, 0.0, 1.0) * 100;
    mpv_set_property(m_handle.get(), "volume", MPV_FORMAT_DOUBLE, &percent);
}

void MpvPlayer::setMuted(bool muted)
{
    int flag = muted ? 1 : 0;
    mpv_set_property(m_handle.get(), "mute", MPV_FORMAT_FLAG, &flag);
}

void MpvPlayer::selectAudioOutput(const QString &name)
{
    // Only a device that the player itself listed can be chosen.
    const bool known = name == u"auto"
        || std::any_of(m_audioOutputs.cbegin(), m_audioOutputs.cend(),
                       [&](const AudioOutput &output) { return output.name == name; });
    if (known)
        mpv_set_property_string(m_handle.get(), "audio-device", name.toUtf8().constData());
}

void MpvPlayer::selectVideoTrack(qint64 id)
{
    if (id <= 0) {
        mpv_set_property_string(m_handle.get(), "vid", "auto");
        return;
    }
    int64_t track = id;
    mpv_set_property(m_handle.get(), "vid", MPV_FORMAT_INT64, &track);
}

void MpvPlayer::drainEvents()
{
    while (m_handle) {
        const mpv_event *event = mpv_wait_event(m_handle.get(), 0);
        if (event->event_id == MPV_EVENT_NONE)
            break;
        handleEvent(*event);
    }
}

void MpvPlayer::handleEvent(const mpv_event &event)
{
    switch (event.event_id) {
    case MPV_EVENT_START_FILE: {
        const auto *start = static_cast<const mpv_event_start_file *>(event.data);
        // The entries that a refused item was turned into belong to nobody.
        if (m_redirected.erase(start->playlist_entry_id) > 0) {
            m_active = 0;
            break;
        }
        m_active = m_loading.empty() ? 0 : m_loading.front();
        if (!m_loading.empty())
            m_loading.pop_front();
        m_entries[start->playlist_entry_id] = m_active;
        break;
    }
    case MPV_EVENT_HOOK: {
        const auto *hook = static_cast<const mpv_event_hook *>(event.data);
        // The newest file waits here for a surface; any other goes on to its end.
        if (!m_surfaceReady && m_current != 0 && m_active == m_current && m_heldFile == 0)
            m_heldFile = hook->id;
        else
            mpv_hook_continue(m_handle.get(), hook->id);
        break;
    }
    case MPV_EVENT_FILE_LOADED:
        if (reportsCurrent())
            m_loaded = true;
        break;
    case MPV_EVENT_PLAYBACK_RESTART:
        if (!reportsCurrent() || !m_loaded)
            break;
        // The first restart of an item is its first picture; every restart ends the seeks issued before it.
        if (m_lastReported < 0) {
            double duration = 0;
            if (mpv_get_property(m_handle.get(), "duration", MPV_FORMAT_DOUBLE, &duration) < 0
                || !std::isfinite(duration) || duration <= 0)
                duration = 0;
            m_duration = duration;
            m_lastReported = m_position;
            emit itemReady(m_current, duration);
            if (m_seeks.empty())
                break;
        }
        while (!m_seeks.empty()) {
            const quint64 ticket = m_seeks.front();
            m_seeks.pop_front();
            emit seekFinished(m_current, ticket, true);
        }
        m_lastReported = m_position;
        emit positionChanged(m_current, m_position, m_duration);
        break;
    case MPV_EVENT_COMMAND_REPLY:
        if (event.error < 0 && event.reply_userdata >= firstSeekReply && !m_seeks.empty()) {
            const quint64 ticket = m_seeks.front();
            m_seeks.pop_front();
            emit seekFinished(m_current, ticket, false);
        }
        break;
    case MPV_EVENT_END_FILE: {
        const auto *end = static_cast<const mpv_event_end_file *>(event.data);
        const auto entry = m_entries.find(end->playlist_entry_id);
        const Item item = entry == m_entries.end() ? 0 : entry->second;
        if (entry != m_entries.end())
            m_entries.erase(entry);
        if (end->reason == MPV_END_FILE_REASON_REDIRECT) {
            for (int i = 0; i < end->playlist_insert_num_entries; ++i)
                m_redirected.insert(end->playlist_insert_id + i);
        }
        if (item == 0 || item != m_current)
            break;
        m_ended = true;
        if (end->reason == MPV_END_FILE_REASON_REDIRECT) {
            // The stream demuxer could not open the playlist as one stream (it refuses every address
            // outside https), and libmpv would go on through its entries as separate files, waiting for
            // good on addresses it may not open. The item ends here instead.
            const QString first = entryAddress(end->playlist_insert_id);
            const QString message = QStringLiteral("the playlist could not be opened as one stream (%1)").arg(first);
            if (first.startsWith(QLatin1String("http:"), Qt::CaseInsensitive))
                emit itemRefused(item, message);
            else
                emit itemFailed(item, message);
            const char *stop[] = {"stop", nullptr};
            mpv_command(m_handle.get(), stop);
        } else if (end->reason == MPV_END_FILE_REASON_ERROR) {
            QString message = QString::fromUtf8(mpv_error_string(end->error));
            if (!m_lastError.isEmpty())
                message += QStringLiteral(": ") + m_lastError;
            emit itemFailed(item, message);
        } else if (end->reason == MPV_END_FILE_REASON_EOF) {
            reachedEnd();
        }
        break;
    }
    case MPV_EVENT_PROPERTY_CHANGE: {
        const auto *property = static_cast<const mpv_event_property *>(event.data);
        handleProperty(property->name, property->format, property->data);
        break;
    }
    case MPV_EVENT_LOG_MESSAGE: {
        const auto *message = static_cast<const mpv_event_log_message *>(event.data);
        const QString text = QString::fromUtf8(message->text).trimmed();
        if (message->log_level <= MPV_LOG_LEVEL_ERROR)
            m_lastError = text;
        qCInfo(lcMpv).noquote() << message->prefix << text;
        break;
    }
    default:
        break;
    }
}

QString MpvPlayer::entryAddress(int64_t entryId) const
{
    mpv_handle *mpv = m_handle.get();
    int64_t count = 0;
    mpv_get_property(mpv, "playlist-count", MPV_FORMAT_INT64, &count);
    for (int64_t i = 0; i < count; ++i) {
        int64_t id = 0;
        const QByteArray prefix = "playlist/" + QByteArray::number(i) + '/';
        if (mpv_get_property(mpv, prefix + "id", MPV_FORMAT_INT64, &id) < 0 || id != entryId)
            continue;
        char *address = nullptr;
        if (mpv_get_property(mpv, prefix + "filename", MPV_FORMAT_STRING, &address) < 0 || !address)
            return {};
        const QString text = QString::fromUtf8(address);
        mpv_free(address);
        return text;
    }
    return {};
}

void MpvPlayer::handleProperty(const char *name, int format, void *data)
{
    const bool hasValue = format != MPV_FORMAT_NONE && data;
    const auto flag = [&] { return hasValue && format == MPV_FORMAT_FLAG && *static_cast<int *>(data) != 0; };
    const auto real
        = [&] { return hasValue && format == MPV_FORMAT_DOUBLE ? *static_cast<double *>(data) : std::nan(""); };
    const auto integer = [&] { return hasValue && format == MPV_FORMAT_INT64 ? *static_cast<int64_t *>(data) : 0; };
    const QByteArray key(name);

    // Player-wide states are kept whatever file they arrive with; only the reports are fenced.
    if (key == "pause") {
        m_paused = flag();
    } else if (key == "paused-for-cache") {
        m_pausedForCache = flag();
    } else if (key == "core-idle") {
        m_coreIdle = flag();
    } else if (key == "seeking") {
        m_seeking = flag();
    } else if (key == "speed") {
        if (const double speed = real(); std::isfinite(speed) && speed > 0)
            m_rate = speed;
        return;
    } else if (key == "audio-device-list") {
        if (hasValue && format == MPV_FORMAT_NODE)
            readAudioOutputs(*static_cast<mpv_node *>(data));
        return;
    } else if (key == "audio-device") {
        const QString device
            = hasValue && format == MPV_FORMAT_STRING ? QString::fromUtf8(*static_cast<char **>(data)) : QString();
        if (device != m_audioOutput) {
            m_audioOutput = device;
            emit audioOutputsChanged();
        }
        return;
    }
    if (key == "pause" || key == "paused-for-cache" || key == "core-idle" || key == "seeking") {
        updateTimeControl();
        return;
    }
    if (!reportsCurrent())
        return;

    if (key == "time-pos") {
        // A position reported while a seek is on its way was read before it: the restart that ends the seek
        // reports the new one. Taken in, it would move the position back for a moment, and every rule that
        // follows the position (resume steps, account progress) would see it pass twice.
        if (!m_seeks.empty())
            return;
        const double seconds = real();
        if (!std::isfinite(seconds))
            return;
        m_position = std::max(0.0, seconds);
        if (m_lastReported < 0)
            return; // not ready yet
        const double step = m_position - m_lastReported;
        if (step >= positionStepSeconds || step < 0) {
            m_lastReported = m_position;
            emit positionChanged(m_current, m_position, m_duration);
        }
    } else if (key == "duration") {
        const double seconds = real();
        m_duration = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    } else if (key == "eof-reached") {
        const bool atEnd = flag();
        if (atEnd && !m_atEnd && m_loaded)
            reachedEnd();
        m_atEnd = atEnd;
    } else if (key == "dwidth" || key == "dheight") {
        QSize size = m_videoSize;
        if (key == "dwidth")
            size.setWidth(int(integer()));
        else
            size.setHeight(int(integer()));
        if (size != m_videoSize) {
            m_videoSize = size;
            emit videoSizeChanged();
        }
    } else if (key == "track-list" && hasValue && format == MPV_FORMAT_NODE) {
        readTracks(*static_cast<mpv_node *>(data));
    }
}

void MpvPlayer::reachedEnd()
{
    m_atEnd = true;
    const Item item = m_current;
    if (m_duration > 0 && m_position < m_duration - endShortfallSeconds) {
        qCInfo(lcMpv) << "the stream ended at" << m_position << "of" << m_duration << "seconds";
        emit itemInterrupted(item);
    } else {
        emit itemEnded(item);
    }
}

void MpvPlayer::updateTimeControl()
{
    TimeControl next = TimeControl::Playing;
    if (m_paused)
        next = TimeControl::Paused;
    else if (m_pausedForCache || m_coreIdle || m_seeking)
        next = TimeControl::Waiting;
    if (next == m_timeControl)
        return;
    m_timeControl = next;
    if (reportsCurrent())
        emit timeControlChanged(m_current);
}

void MpvPlayer::readTracks(const mpv_node &list)
{
    QList<VideoTrack> tracks;
    if (list.format == MPV_FORMAT_NODE_ARRAY) {
        for (int i = 0; i < list.u.list->num; ++i) {
            const mpv_node &entry = list.u.list->values[i];
            if (textMember(entry, "type") != u"video" || flagMember(entry, "albumart"))
                continue;
            tracks.append({integerMember(entry, "id"), int(integerMember(entry, "demux-w")),
                           int(integerMember(entry, "demux-h")), integerMember(entry, "hls-bitrate"),
                           flagMember(entry, "selected")});
        }
    }
    for (const VideoTrack &track : tracks) {
        if (track.selected)
            m_shownTrack = track.id;
    }
    if (tracks != m_tracks) {
        m_tracks = tracks;
        emit videoTracksChanged();
    }
}

void MpvPlayer::readAudioOutputs(const mpv_node &list)
{
    QList<AudioOutput> outputs;
    if (list.format == MPV_FORMAT_NODE_ARRAY) {
        for (int i = 0; i < list.u.list->num; ++i) {
            const mpv_node &entry = list.u.list->values[i];
            outputs.append({textMember(entry, "name"), textMember(entry, "description")});
        }
    }
    if (outputs != m_audioOutputs) {
        m_audioOutputs = outputs;
        emit audioOutputsChanged();
    }
}

} // namespace orvane
