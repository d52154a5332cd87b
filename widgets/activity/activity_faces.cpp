/*
 * Turns one download state and its stale flag into the finished texts, symbol and bar value, so
 * the views only have to place them. Nothing is kept between calls; fields not set here keep the
 * defaults of ActivityFaces.
 */
#include "activity_faces.h"

#include "widgets/core/links.h"

#include <cmath>

namespace orvane::widgets {

namespace {

// Compared with the phase exactly; other wording gets the arrow symbol.
const QString completePhase = QStringLiteral("Complete");
const QString lockScreenStaleText = QStringLiteral("Open app for current status");
const QString expandedStaleText = QStringLiteral("Open app to update");

// The state comes from another program: a share outside 0 to 1, or none at all, is drawn at its bound.
double boundedProgress(double progress)
{
    // std::clamp would hand NaN straight back, as its comparisons with NaN are false, so that case
    // is settled first.
    return std::isnan(progress) ? 0.0 : std::clamp(progress, 0.0, 1.0);
}

} // namespace

ActivityFaces activityFaces(const DownloadActivityAttributes::ContentState &state, bool stale)
{
    ActivityFaces faces;
    const QString completed = QString::number(state.completed);
    const QString total = QString::number(state.total);
    const QString episode = QString::number(state.episode);
    faces.title = state.title;
    faces.counts = completed + QStringLiteral(" / ") + total;
    faces.compactCounts = completed + u'/' + total;
    faces.episodeLine = QStringLiteral("Episode ") + episode;
    faces.phaseLine = stale ? lockScreenStaleText : state.phase;
    faces.expandedLine
        = QStringLiteral("EP ") + episode + QStringLiteral(" · ") + (stale ? expandedStaleText : state.phase);
    faces.progress = boundedProgress(state.progress);
    // Truncated, not rounded: 0.999 reads "99%", and "100%" appears only once progress reaches 1.
    faces.percent = QString::number(qint64(std::trunc(faces.progress * 100))) + u'%';
    if (state.failed >= 1)
        faces.attention = QString::number(state.failed) + QStringLiteral(" need attention · Open Downloads to retry");
    faces.compactSymbol = state.phase == completePhase ? QStringLiteral("checkmark.circle.fill")
                                                       : QStringLiteral("arrow.down.circle.fill");
    faces.link = widgetDownloadsUrl().toString();
    // Uses phaseLine rather than the phase, so a screen reader hears the stale text as well.
    faces.accessibleName
        = QStringList{QStringLiteral("Downloads"), faces.title, faces.counts, faces.percent, faces.phaseLine}.join(
            QStringLiteral(", "));
    return faces;
}

} // namespace orvane::widgets
