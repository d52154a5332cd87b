#pragma once
// The "still watching?" guard of one player screen: it counts episodes finished in a row and playing time
// since the viewer last touched the player, and when either passes its setting it asks, with a 30-second
// countdown. An answer resets the counts; no answer reports timedOut(), on which the screen pauses and
// closes so that the device can lock.

#include "platform/task_scope.h"

#include <QObject>
#include <QString>

#include <optional>

namespace orvane {

class Clock;
class Settings;

class WatchGuard : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int episodesFinished READ episodesFinished NOTIFY countsChanged FINAL)
    Q_PROPERTY(bool asking READ isAsking NOTIFY askingChanged FINAL)
    Q_PROPERTY(QString message READ message NOTIFY askingChanged FINAL)
    Q_PROPERTY(int remaining READ remaining NOTIFY remainingChanged FINAL)
    Q_PROPERTY(QString countdownText READ countdownText NOTIFY remainingChanged FINAL)
    Q_PROPERTY(double progress READ progress NOTIFY remainingChanged FINAL)

public:
    struct Reason
    {
        enum class Kind { Episodes, LongPlayback };
        Kind kind = Kind::Episodes;
        int count = 0; // episodes, or minutes of playback

        QString message() const;
        friend bool operator==(const Reason &, const Reason &) = default;
    };

    static constexpr int countdownSeconds = 30;
    static inline const QString enabledKey = QStringLiteral("player.watchGuard.enabled");
    static inline const QString episodesKey = QStringLiteral("player.watchGuard.episodes");
    static inline const QString minutesKey = QStringLiteral("player.watchGuard.minutes");

    WatchGuard(Settings &settings, Clock &clock, QObject *parent = nullptr);

    void ask(Reason reason);
    Q_INVOKABLE void reset();
    // On the way to an automatic next episode: true when a prompt is up and the next one must wait.
    Q_INVOKABLE bool checkEpisodes();
    Q_INVOKABLE void noteActivity();
    Q_INVOKABLE void noteEpisodeEnded();
    Q_INVOKABLE void addPlayedTime(double seconds);

    bool isEnabled() const;
    int episodeThreshold() const;
    // 0 when the long-playback check is off.
    double longPlaybackMinutes() const;

    int episodesFinished() const { return m_episodesFinished; }
    const std::optional<Reason> &asking() const { return m_asking; }
    bool isAsking() const { return m_asking.has_value(); }
    QString message() const { return m_asking ? m_asking->message() : QString(); }
    int remaining() const { return m_remaining; }
    // "Pausing in 12 s", then "Pausing".
    QString countdownText() const;
    // How much of the countdown has run, 0 to 1.
    double progress() const { return double(countdownSeconds - m_remaining) / countdownSeconds; }
    double playedSeconds() const { return m_playedSeconds; }

    // Whole minutes as words: "45 minutes", "1 h 30 min", "1 hour", "2 hours".
    static QString durationText(int minutes);

signals:
    void countsChanged();
    void askingChanged();
    void remainingChanged();
    void timedOut(const orvane::WatchGuard::Reason &reason);

private:
    void setRemaining(int seconds);
    void setCounts(int episodes, double seconds);

    Settings &m_settings;
    Clock &m_clock;
    int m_episodesFinished = 0;
    double m_playedSeconds = 0;
    std::optional<Reason> m_asking;
    int m_remaining = countdownSeconds;
    TaskScope m_scope;
    std::stop_source m_countdownStop;
};

} // namespace orvane
