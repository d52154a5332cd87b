/*
 * Picks the video track for a quality ceiling by filtering the tracks through every limit and
 * taking the largest that remains, or the smallest of all when none does.
 */
#include "quality_limit.h"

#include <algorithm>

namespace orvane {

namespace {

bool fits(const MediaPlayer::VideoTrack &track, const QualityLimit &limit)
{
    const auto within = [](qint64 value, qint64 ceiling) { return ceiling <= 0 || value <= 0 || value <= ceiling; };
    return within(track.bitRate, limit.peakBitRate) && within(track.width, limit.maxWidth)
        && within(track.height, limit.maxHeight);
}

bool smaller(const MediaPlayer::VideoTrack &a, const MediaPlayer::VideoTrack &b)
{
    // Height decides first, then width, then bit rate: a 1080-line track at 3 Mbit/s ranks above a
    // 720-line one at 5 Mbit/s.
    return std::tie(a.height, a.width, a.bitRate) < std::tie(b.height, b.width, b.bitRate);
}

} // namespace

std::optional<qint64> chooseVideoTrack(const QList<MediaPlayer::VideoTrack> &tracks, const QualityLimit &limit)
{
    if (tracks.isEmpty() || limit.isUnlimited())
        return std::nullopt;
    QList<MediaPlayer::VideoTrack> fitting;
    std::copy_if(tracks.begin(), tracks.end(), std::back_inserter(fitting),
                 [&](const auto &track) { return fits(track, limit); });
    if (fitting.isEmpty())
        return std::min_element(tracks.begin(), tracks.end(), smaller)->id;
    return std::max_element(fitting.begin(), fitting.end(), smaller)->id;
}

} // namespace orvane
