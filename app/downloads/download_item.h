#pragma once
// One queued or saved episode of the offline library, as the engine keeps it and "downloads.json"
// stores it. Locations are relative to the app's support folder, so that they survive a moved home.

#include "app/client/anime.h"

#include <QDateTime>
#include <QJsonObject>
#include <QMetaType>
#include <QString>

#include <optional>

namespace orvane {

struct DownloadItem
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT FINAL)
    Q_PROPERTY(qint64 animeID MEMBER animeID CONSTANT FINAL)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(int episode MEMBER episode CONSTANT FINAL)
    Q_PROPERTY(QString stateText READ stateText CONSTANT FINAL)
    Q_PROPERTY(double progress MEMBER progress CONSTANT FINAL)
    Q_PROPERTY(QString note MEMBER note CONSTANT FINAL)

public:
    enum class State { Queued, Resolving, Resuming, Downloading, Verifying, Downloaded, Failed };
    enum class MediaKind { File, Package };

    QString id;
    qint64 animeID = 0;
    QString title;
    int episode = 1;
    State state = State::Queued;
    double progress = 0;                     // 0 to 1
    std::optional<QString> relativeLocation; // the media file or the package's playlist
    std::optional<QString> subtitlePath;     // relative, like the media
    QString note;                            // why it failed, or what it is waiting for
    MediaKind mediaKind = MediaKind::File;
    QString subtitleLabel;
    bool subtitleRequired = false;
    QString language = QStringLiteral("hun");
    qint64 bytesOnDisk = 0;
    std::optional<Anime> anime;
    bool imported = false;
    QString batchID;
    bool queueRequested = false; // queued by the viewer rather than carried over
    QDateTime queuedAt;
    int attempts = 0;
    std::optional<QDateTime> retryAt;
    std::optional<QString> remoteURL;

    // The state word stored in the index ("queued", "downloading", ...) and back; unknown words give none.
    static QString stateName(State state);
    static std::optional<State> stateFromName(const QString &name);
    // What a viewer reads for the state.
    QString stateText() const;
    // Resolving, resuming, downloading or verifying.
    bool isActive() const;
    bool isPending() const { return isActive() || state == State::Queued; }

    QJsonObject toJson() const;
    // Strict on the members that identify the item; throws json::JsonError for a malformed one.
    static DownloadItem fromJson(const QJsonObject &object);

    friend bool operator==(const DownloadItem &, const DownloadItem &) = default;
};

} // namespace orvane
