#pragma once
// Everything the player needs to open one episode, and the two actions that give a fresh route for the
// same episode or the route of the next one.

#include "anime.h"
#include "stream_info.h"

#include <QCoroTask>
#include <QUrl>
#include <QUuid>

#include <functional>
#include <optional>
#include <stop_token>

namespace orvane {

struct PlaybackRoute
{
    using Action = std::function<QCoro::Task<PlaybackRoute>(std::stop_token)>;

    QUuid id;
    QString title;
    QUrl url;
    QString key; // "<anime id>.<episode>": the resume key
    std::optional<QUrl> subtitleURL;
    std::optional<QUrl> remoteFallback;
    std::optional<Anime> anime;
    int episode = 0;
    QString language;
    QString episodeLabel;
    std::optional<QString> subtitleMessage;
    std::optional<StreamInfo> info;
    Action reload;
    Action next;     // empty when there is no next episode to go on to
    Action previous; // empty for the first episode
};

// The resume key of an episode.
QString routeKey(qint64 animeId, int episode);

inline const QString subtitlesUnavailableText
    = QStringLiteral("Selected subtitles unavailable. Choose another track in player options.");

} // namespace orvane
