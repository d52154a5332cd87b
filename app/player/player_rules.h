#pragma once
// The player screen's rules as free functions of their inputs: the one time format, the chapter markers
// of a route, which skip button and which panel show, the caption size in force, the video's name and
// value for assistive tools, and the levels of the brightness and volume pans.

#include "app/client/playback_route.h"
#include "app/playback/playback_phase.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

namespace orvane {

// "%02d:%02d" below one hour, "%d:%02d:%02d" from then on; a negative or non-finite time counts as 0.
QString playerTimeText(double seconds);

struct ChapterMarker
{
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(double start MEMBER start CONSTANT FINAL)
public:
    QString title;
    double start = 0;

    friend bool operator==(const ChapterMarker &, const ChapterMarker &) = default;
};

// "Beginning" at 0, then the intro's and the outro's start and end when the range is sound; in that order,
// neither sorted nor merged.
QList<ChapterMarker> chapterMarkers(const PlaybackRoute &route);
// The title of the last marker that starts at most half a second after `position`; "Episode" when none.
QString currentChapterName(const QList<ChapterMarker> &markers, double position);

struct SkipPrompt
{
    enum class Kind { Intro, Outro };
    Kind kind = Kind::Intro;
    double time = 0; // where the range ends

    friend bool operator==(const SkipPrompt &, const SkipPrompt &) = default;
};

// The skip button on offer: none after the end or a failure; the intro wins over the outro.
std::optional<SkipPrompt> skipPromptFor(PlaybackPhase phase, bool showIntro, bool showOutro,
                                        std::optional<double> introTarget, std::optional<double> outroTarget);

enum class PlayerPanel { None, End, AutoNext };

PlayerPanel panelFor(PlaybackPhase phase, bool autoNext, bool hasNext, std::optional<int> autoNextLeft);

// The stored caption size clamped to 14 ... 40; none or a value that is not a finite number gives 20.
double clampedSubtitleSize(std::optional<double> stored);

// The picture's name for assistive tools: what plays, "Frieren, Episode 3"; the title alone without an
// episode label, and "Video" before anything is known.
QString videoAccessibleName(const QString &title, const QString &episodeLabel);
// What the picture is doing in the viewer's words, "Paused, 01:01 of 23:40", without the duration until it
// is known, and ", downloaded" for an episode played from the device.
QString videoAccessibleValue(PlaybackPhase phase, double position, double duration, bool localFile);

// A vertical pan of 320 points takes a level across its whole range; up raises it.
inline constexpr double panTravelForFullLevel = 320;
double panLevel(double anchor, double translationY);

// 12 points of horizontal travel are one second of a pan scrub.
inline constexpr double scrubPointsPerSecond = 12;
// The target of a pan scrub: within 0 and the duration (at least 1 second).
double scrubTarget(double anchor, double translationX, double duration);

} // namespace orvane

Q_DECLARE_METATYPE(orvane::ChapterMarker)
