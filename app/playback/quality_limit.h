#pragma once
// The quality ceiling of the player: which video track of the current item to play under a limit of bit
// rate and picture size.

#include "platform/media_player.h"

#include <optional>

namespace orvane {

struct QualityLimit
{
    qint64 peakBitRate = 0; // 0: no limit
    int maxWidth = 0;       // 0: no limit
    int maxHeight = 0;

    bool isUnlimited() const { return peakBitRate <= 0 && maxWidth <= 0 && maxHeight <= 0; }
};

// The largest track within every limit; a figure the track does not announce counts as within. When no
// track fits, the smallest one. Nothing for an unlimited ceiling (the player chooses) or without tracks.
std::optional<qint64> chooseVideoTrack(const QList<MediaPlayer::VideoTrack> &tracks, const QualityLimit &limit);

} // namespace orvane
