/*
 * Publishes a playback state on D-Bus as an MPRIS player and tells listeners what changed in it.
 * setState() compares the new state with the held one, collects the properties that differ and
 * passes them to announce(), which sends them as one signal. The property getters compute their
 * answers from the same held state, so a client that reads and one that listens get matching
 * values. Nothing is sent before registerOn() has succeeded, though the state is kept all the
 * same.
 */
#include "mpris.h"

#include "mpris_player_adaptor.h"
#include "mpris_root_adaptor.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QLoggingCategory>

namespace orvane {

namespace {
Q_LOGGING_CATEGORY(lcMpris, "orvane.mpris")
const QString playerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");
} // namespace

MprisService::MprisService(QString identity, QString desktopEntry, QObject *parent)
    : QObject(parent), m_identity(std::move(identity)), m_desktopEntry(std::move(desktopEntry))
{
    // The adaptors attach themselves as children, so this object deletes them; registerOn()
    // exports only such adaptors, not the object itself.
    new MediaPlayer2Adaptor(this);
    new PlayerAdaptor(this);
}

bool MprisService::registerOn(QDBusConnection connection, const QString &nameSuffix)
{
    // The object is exported before the name is taken, so that a client that sees the name appear
    // finds the player already there. If the name is refused, the export is undone.
    if (!connection.registerObject(QString::fromLatin1(objectPath), this, QDBusConnection::ExportAdaptors)) {
        qCWarning(lcMpris) << "could not export the player:" << connection.lastError().message();
        return false;
    }
    const QString name = QStringLiteral("org.mpris.MediaPlayer2.") + nameSuffix;
    if (!connection.registerService(name)) {
        qCWarning(lcMpris) << "could not take" << name << connection.lastError().message();
        connection.unregisterObject(QString::fromLatin1(objectPath));
        return false;
    }
    m_serviceName = name;
    m_connection = connection;
    return true;
}

QString MprisService::playbackStatus() const
{
    switch (m_state.status) {
    case Status::Playing:
        return QStringLiteral("Playing");
    case Status::Paused:
        return QStringLiteral("Paused");
    case Status::Stopped:
        break;
    }
    return QStringLiteral("Stopped");
}

QString MprisService::trackId() const
{
    if (m_state.status == Status::Stopped)
        return QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack");
    return QStringLiteral("/app/orvane/track/%1").arg(m_track);
}

QVariantMap MprisService::metadata() const
{
    // The explicit types matter on the bus, where they decide the signature: the track id goes out
    // as an object path, the artist as a list of strings, the length as a 64-bit integer.
    QVariantMap map{{QStringLiteral("mpris:trackid"), QVariant::fromValue(QDBusObjectPath(trackId()))}};
    if (m_state.status == Status::Stopped)
        return map;
    map.insert(QStringLiteral("xesam:title"), m_state.title);
    if (!m_state.artist.isEmpty())
        map.insert(QStringLiteral("xesam:artist"), QStringList{m_state.artist});
    if (!m_state.artwork.isEmpty())
        map.insert(QStringLiteral("mpris:artUrl"), m_state.artwork.toString(QUrl::FullyEncoded));
    if (m_state.lengthMicros > 0)
        map.insert(QStringLiteral("mpris:length"), qlonglong(m_state.lengthMicros));
    return map;
}

void MprisService::setState(const State &state)
{
    if (state == m_state)
        return;
    const State old = std::exchange(m_state, state);
    // Leaving Stopped also renews the number, so the same title played again is a new track, and a
    // SetPosition() meant for the earlier run no longer matches.
    if (old.title != state.title || old.status == Status::Stopped)
        ++m_track;
    QVariantMap changed;
    if (old.status != state.status)
        changed.insert(QStringLiteral("PlaybackStatus"), playbackStatus());
    if (old.rate != state.rate)
        changed.insert(QStringLiteral("Rate"), state.rate);
    // Entering or leaving Stopped alters the metadata and both CanGo properties even when their
    // own fields stay equal. Going from Stopped to Playing with hasNext true before and after
    // turns CanGoNext from false to true; going from Playing to Paused sends PlaybackStatus alone.
    const bool stoppedChanged = (old.status == Status::Stopped) != (state.status == Status::Stopped);
    if (old.title != state.title || old.artist != state.artist || old.artwork != state.artwork
        || old.lengthMicros != state.lengthMicros || stoppedChanged)
        changed.insert(QStringLiteral("Metadata"), metadata());
    if (old.hasNext != state.hasNext || stoppedChanged)
        changed.insert(QStringLiteral("CanGoNext"), canGoNext());
    if (old.hasPrevious != state.hasPrevious || stoppedChanged)
        changed.insert(QStringLiteral("CanGoPrevious"), canGoPrevious());
    announce(changed);
}

void MprisService::SetPosition(const QDBusObjectPath &track, qlonglong micros)
{
    // A position for a track that is no longer playing is stale: MPRIS clients expect it to be ignored.
    if (track.path() == trackId() && m_state.status != Status::Stopped)
        emit positionRequested(micros);
}

void MprisService::announce(const QVariantMap &changed)
{
    if (changed.isEmpty() || !m_connection)
        return;
    QDBusMessage signal
        = QDBusMessage::createSignal(QString::fromLatin1(objectPath), QStringLiteral("org.freedesktop.DBus.Properties"),
                                     QStringLiteral("PropertiesChanged"));
    // The last argument lists properties whose values clients would have to fetch again; it is
    // empty because each changed one is sent with its value.
    signal << playerInterface << changed << QStringList();
    m_connection->send(signal);
}

} // namespace orvane
