#pragma once
// Fetches the caption files of the chosen language ahead of playback, within a short fixed budget, so that
// captions show from the first frame. Tracks whose file turns out to hold only a WebVTT header are dropped,
// and the tracks that are ready move to the front.

#include "stream_info.h"

#include <QCoroTask>
#include <QHash>

#include <chrono>
#include <stop_token>

namespace orvane {

class Clock;
class Transfer;

struct PreparedCaptions
{
    QList<SubtitleTrack> tracks;
    QHash<QString, QByteArray> captions; // by the track's file text, as received
};

struct CaptionBudget
{
    std::chrono::milliseconds total{15000};
    int maxFetches = 8;
    std::chrono::milliseconds minRequest{1000};
    std::chrono::milliseconds maxRequest{5000};
    qint64 maxBytes = 2'000'000;
};

// Fails only with Cancelled; every problem with one file just leaves that file unprepared.
QCoro::Task<PreparedCaptions> prepareCaptions(QList<SubtitleTrack> tracks, QString language, Transfer &transfer,
                                              Clock &clock, std::stop_token stop, CaptionBudget budget = {});

} // namespace orvane
