#pragma once
// The windowless run of the app, started by the desktop's user timer with `--background-check`: no
// window and no QML. When the app is running it only asks the app to run its own check, so that the
// settings beside a running app are never written from a second process; otherwise it holds the app's
// name on the session bus while it works, so that the app cannot start beside it, delivers what is due,
// runs the background check, and stays a short while for the actions of the notifications it showed.

#include "alert_center.h"

#include <QStringList>

#include <optional>

namespace orvane {

inline const QString backgroundCheckArgument = QStringLiteral("--background-check");
// The action a windowless run asks the running app for.
inline const QString backgroundCheckAction = QStringLiteral("background-check");

// The argument with which a windowless run starts the app when "Play episode" was chosen on one of its
// notifications ("--play-episode=21/8"), and the episode the app reads from it.
inline const QString playEpisodeArgument = QStringLiteral("--play-episode=");
QString playEpisodeArgumentOf(const AlertCenter::EpisodeToPlay &play);
std::optional<AlertCenter::EpisodeToPlay> episodeToPlayOf(const QStringList &arguments);

bool isBackgroundCheckLaunch(int argc, char **argv);
// Runs the whole windowless launch and returns the process's exit code: 0 when the run completed, 1 when
// its time ran out or the app could not be reached, 2 when another launch took over.
int runBackgroundCheck(int argc, char **argv);

} // namespace orvane
