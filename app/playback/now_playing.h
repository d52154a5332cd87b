#pragma once
// What the desktop shows as playing, and the remote commands it sends back. One process-wide instance:
// it holds the playback that owns the controls (`current`, weakly), the published Now Playing entry, and
// routes each command to whichever playback is current when the command runs. The desktop side is MPRIS
// (platform/mpris); while the current playback plays, the screen saver is held off.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace orvane {

class Clock;
class MprisService;
class Playback;
class ScreenSaverInhibitor;

struct NowPlayingInfo
{
    std::optional<QString> title;
    std::optional<QString> artist;
    QUrl artwork; // the title's cover; empty for none
    bool hasNext = false;
    bool hasPrevious = false;
    std::optional<double> duration; // seconds
    std::optional<double> elapsed;  // seconds, at `writtenAt`
    double rate = 0;
    double writtenAt = 0; // monotonic seconds

    friend bool operator==(const NowPlayingInfo &, const NowPlayingInfo &) = default;
};

class NowPlaying : public QObject
{
    Q_OBJECT
public:
    static constexpr double skipSeconds = 10.0;

    // Both desktop services are optional: tests of the player model go without them.
    NowPlaying(Clock &clock, MprisService *mpris = nullptr, ScreenSaverInhibitor *inhibitor = nullptr,
               QObject *parent = nullptr);
    ~NowPlaying() override;

    Playback *current() const { return m_current; }
    void setCurrent(Playback *playback);
    // Empties `current` and the entry, but only when `playback` is the current one: a playback stopped
    // after another took over leaves the other's controls alone.
    void release(Playback *playback);

    // Offers the commands on the desktop the first time; later calls do nothing.
    void configureRemoteCommands();
    bool commandsConfigured() const { return m_configured; }

    // A new episode: title, artist (none when empty), cover, whether there is an episode after it and one
    // before it, and rate 0; duration and time are kept until the next update provides them.
    void setItem(const QString &title, const QString &artist, const QUrl &artwork = {}, bool hasNext = false,
                 bool hasPrevious = false);
    // Duration and elapsed time when they are valid numbers, and the rate: `rate` while playing, else 0.
    void update(bool playing, double elapsed, double duration, double rate);
    void clear();

    const std::optional<NowPlayingInfo> &info() const { return m_info; }
    // The elapsed time now, carried forward from the last write at the published rate.
    double currentElapsed() const;

    // The commands, as the desktop sends them; each acts on `current` on a later turn of the event loop.
    void togglePlayPause();
    void play();
    void pause();
    void skip(double delta);
    void changePosition(double seconds);
    void next();
    void previous();

signals:
    void infoChanged();

private:
    void publish(NowPlayingInfo info);
    void later(std::function<void(Playback &)> action);
    void updateInhibition();
    double monotonicSeconds() const;

    Clock &m_clock;
    MprisService *m_mpris;
    ScreenSaverInhibitor *m_inhibitor;
    QPointer<Playback> m_current;
    QMetaObject::Connection m_phaseConnection;
    std::optional<NowPlayingInfo> m_info;
    bool m_configured = false;
};

} // namespace orvane
