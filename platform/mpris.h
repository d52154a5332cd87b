#pragma once
// Now Playing on the desktop: the MPRIS player (org.mpris.MediaPlayer2 and its Player interface) on the
// session bus. It shows what the app publishes (title, episode, cover, length, position, rate, status) and hands
// every command on as a signal; what a command does is the app's business. Next and previous are offered
// while the app says there is an item to go to.

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace orvane {

class MprisService : public QObject
{
    Q_OBJECT
    // org.mpris.MediaPlayer2
    Q_PROPERTY(bool CanQuit READ canQuit FINAL)
    Q_PROPERTY(bool CanRaise READ canRaise FINAL)
    Q_PROPERTY(bool HasTrackList READ hasTrackList FINAL)
    Q_PROPERTY(QString Identity READ identity FINAL)
    Q_PROPERTY(QString DesktopEntry READ desktopEntry FINAL)
    Q_PROPERTY(QStringList SupportedUriSchemes READ supportedUriSchemes FINAL)
    Q_PROPERTY(QStringList SupportedMimeTypes READ supportedMimeTypes FINAL)
    // org.mpris.MediaPlayer2.Player
    Q_PROPERTY(QString PlaybackStatus READ playbackStatus FINAL)
    Q_PROPERTY(double Rate READ rate FINAL)
    Q_PROPERTY(QVariantMap Metadata READ metadata FINAL)
    Q_PROPERTY(double Volume READ volume FINAL)
    Q_PROPERTY(qlonglong Position READ position FINAL)
    Q_PROPERTY(double MinimumRate READ minimumRate FINAL)
    Q_PROPERTY(double MaximumRate READ maximumRate FINAL)
    Q_PROPERTY(bool CanGoNext READ canGoNext FINAL)
    Q_PROPERTY(bool CanGoPrevious READ canGoPrevious FINAL)
    Q_PROPERTY(bool CanPlay READ canControl FINAL)
    Q_PROPERTY(bool CanPause READ canControl FINAL)
    Q_PROPERTY(bool CanSeek READ canControl FINAL)
    Q_PROPERTY(bool CanControl READ canControl FINAL)

public:
    enum class Status { Stopped, Playing, Paused };

    struct State
    {
        Status status = Status::Stopped;
        QString title;
        QString artist;          // empty for none
        QUrl artwork;            // the cover's address; empty for none
        qint64 lengthMicros = 0; // 0 when not known
        double rate = 1;         // never 0: a pause is told by the status
        bool hasNext = false;
        bool hasPrevious = false;

        friend bool operator==(const State &, const State &) = default;
    };

    static constexpr auto objectPath = "/org/mpris/MediaPlayer2";

    // `identity` is the name shown; `desktopEntry` the desktop file's name without ".desktop".
    MprisService(QString identity, QString desktopEntry, QObject *parent = nullptr);

    // Takes "org.mpris.MediaPlayer2." + `nameSuffix` on `connection` and serves the player there.
    bool registerOn(QDBusConnection connection, const QString &nameSuffix);
    QString serviceName() const { return m_serviceName; }

    void setState(const State &state);
    const State &state() const { return m_state; }
    // Where the Position property is read from, in microseconds.
    void setPositionSource(std::function<qint64()> source) { m_positionSource = std::move(source); }
    // Tells listeners that the position jumped.
    void announceSeek(qint64 micros) { emit Seeked(micros); }

    bool canQuit() const { return false; }
    bool canRaise() const { return false; }
    bool hasTrackList() const { return false; }
    QString identity() const { return m_identity; }
    QString desktopEntry() const { return m_desktopEntry; }
    QStringList supportedUriSchemes() const { return {}; }
    QStringList supportedMimeTypes() const { return {}; }
    QString playbackStatus() const;
    double rate() const { return m_state.rate; }
    QVariantMap metadata() const;
    double volume() const { return 1.0; }
    qlonglong position() const { return m_positionSource ? m_positionSource() : 0; }
    double minimumRate() const { return 0.5; }
    double maximumRate() const { return 2.0; }
    bool canGoNext() const { return m_state.status != Status::Stopped && m_state.hasNext; }
    bool canGoPrevious() const { return m_state.status != Status::Stopped && m_state.hasPrevious; }
    bool canControl() const { return true; }

public slots:
    // Called through the generated adaptors.
    void Raise() {}
    void Quit() {}
    // MPRIS asks that a command the player cannot carry out does nothing.
    void Next()
    {
        if (canGoNext())
            emit nextRequested();
    }
    void Previous()
    {
        if (canGoPrevious())
            emit previousRequested();
    }
    void Pause() { emit pauseRequested(); }
    void PlayPause() { emit playPauseRequested(); }
    void Stop() { emit pauseRequested(); }
    void Play() { emit playRequested(); }
    void Seek(qlonglong offset) { emit seekRequested(offset); }
    void SetPosition(const QDBusObjectPath &trackId, qlonglong position);
    void OpenUri(const QString &) {}

signals:
    void Seeked(qlonglong position);
    void playRequested();
    void pauseRequested();
    void playPauseRequested();
    void seekRequested(qlonglong offsetMicros);
    void positionRequested(qlonglong micros);
    void nextRequested();
    void previousRequested();

private:
    QString trackId() const;
    void announce(const QVariantMap &changed);

    QString m_identity;
    QString m_desktopEntry;
    QString m_serviceName;
    std::optional<QDBusConnection> m_connection;
    State m_state;
    quint64 m_track = 0; // renewed with every title
    std::function<qint64()> m_positionSource;
};

} // namespace orvane
