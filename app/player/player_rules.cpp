/*
 * Turns playback state, route data and stored settings into the texts, choices and numbers that
 * the player screen shows. No function keeps state, so a caller asks again whenever an input
 * changes. The time format is shared by the clock texts and the spoken value, and the marker list
 * built from a route is what the chapter name is looked up in.
 */
#include "player_rules.h"

#include "app/playback/caption_style.h"

#include <algorithm>
#include <cmath>

namespace orvane {

QString playerTimeText(double seconds)
{
    // The finite test must come before the cast, since converting NaN or infinity to an integer is
    // undefined. The cast drops the fraction: 59.9 gives 00:59, and 3600 gives 1:00:00.
    const qint64 n = std::isfinite(seconds) && seconds > 0 ? qint64(seconds) : 0;
    if (n > 3599)
        return QString::asprintf("%lld:%02lld:%02lld", n / 3600, (n / 60) % 60, n % 60);
    return QString::asprintf("%02lld:%02lld", n / 60, n % 60);
}

namespace {

bool soundRange(const std::optional<StreamInfo::Skip::Segment> &segment)
{
    // An empty range, with start equal to end, is refused too, so a sound segment has some length
    // to skip.
    return segment && std::isfinite(segment->start) && std::isfinite(segment->end) && segment->start >= 0
        && segment->start < segment->end;
}

} // namespace

QList<ChapterMarker> chapterMarkers(const PlaybackRoute &route)
{
    QList<ChapterMarker> markers{{QStringLiteral("Beginning"), 0}};
    if (!route.info || !route.info->skip)
        return markers;
    const StreamInfo::Skip &skip = *route.info->skip;
    // An intro from 90 to 180 and no outro give starts at 0, 90 and 180.
    if (soundRange(skip.intro)) {
        markers.append({QStringLiteral("Intro"), skip.intro->start});
        markers.append({QStringLiteral("After the intro"), skip.intro->end});
    }
    if (soundRange(skip.outro)) {
        markers.append({QStringLiteral("Outro"), skip.outro->start});
        markers.append({QStringLiteral("Ending"), skip.outro->end});
    }
    return markers;
}

QString currentChapterName(const QList<ChapterMarker> &markers, double position)
{
    QString name = QStringLiteral("Episode");
    for (const ChapterMarker &marker : markers) {
        // Later matches overwrite earlier ones, so list order decides, not the greatest start.
        // With starts 0, 90 and 180, position 89.5 already names the marker at 90.
        if (marker.start <= position + 0.5)
            name = marker.title;
    }
    return name;
}

std::optional<SkipPrompt> skipPromptFor(PlaybackPhase phase, bool showIntro, bool showOutro,
                                        std::optional<double> introTarget, std::optional<double> outroTarget)
{
    if (phase == PlaybackPhase::Ended || phase == PlaybackPhase::Failed)
        return std::nullopt;
    // An intro flag without a target falls through, so the outro can still be offered.
    if (showIntro && introTarget)
        return SkipPrompt{SkipPrompt::Kind::Intro, *introTarget};
    if (showOutro && outroTarget)
        return SkipPrompt{SkipPrompt::Kind::Outro, *outroTarget};
    return std::nullopt;
}

PlayerPanel panelFor(PlaybackPhase phase, bool autoNext, bool hasNext, std::optional<int> autoNextLeft)
{
    // A failure shows the end panel even while a countdown value is present.
    if (phase == PlaybackPhase::Failed)
        return PlayerPanel::End;
    if (phase != PlaybackPhase::Ended)
        return PlayerPanel::None;
    return autoNext && hasNext && autoNextLeft ? PlayerPanel::AutoNext : PlayerPanel::End;
}

double clampedSubtitleSize(std::optional<double> stored)
{
    return caption_style::effectiveSize(stored.value_or(caption_style::defaultSize));
}

QString videoAccessibleName(const QString &title, const QString &episodeLabel)
{
    if (title.isEmpty())
        return episodeLabel.isEmpty() ? QStringLiteral("Video") : episodeLabel;
    return episodeLabel.isEmpty() ? title : title + QStringLiteral(", ") + episodeLabel;
}

namespace {

QString phaseWords(PlaybackPhase phase)
{
    switch (phase) {
    case PlaybackPhase::Loading:
        return QStringLiteral("Loading");
    case PlaybackPhase::Buffering:
        return QStringLiteral("Buffering");
    case PlaybackPhase::Playing:
        return QStringLiteral("Playing");
    case PlaybackPhase::Paused:
        return QStringLiteral("Paused");
    case PlaybackPhase::Ended:
        return QStringLiteral("Ended");
    case PlaybackPhase::Failed:
        return QStringLiteral("Could not play");
    }
    return {};
}

} // namespace

QString videoAccessibleValue(PlaybackPhase phase, double position, double duration, bool localFile)
{
    QString value = phaseWords(phase) + QStringLiteral(", ") + playerTimeText(position);
    if (std::isfinite(duration) && duration > 0)
        value += QStringLiteral(" of ") + playerTimeText(duration);
    if (localFile)
        value += QStringLiteral(", downloaded");
    return value;
}

double panLevel(double anchor, double translationY)
{
    // Screen y grows downwards, hence the subtraction: from 0.5, a pan of -80 points gives 0.75.
    return std::clamp(anchor - translationY / panTravelForFullLevel, 0.0, 1.0);
}

double scrubTarget(double anchor, double translationX, double duration)
{
    // From 60 seconds, -120 points of travel give 50. A duration of 0 leaves a range of 0 to 1.
    return std::min(std::max(duration, 1.0), std::max(anchor + translationX / scrubPointsPerSecond, 0.0));
}

} // namespace orvane
