#pragma once
// The rules of the home screen's subtitle radar banner: its counts line, the alerts button's text and
// symbol, which of the three forms of its action line fits, and how it shrinks and fades as it scrolls
// away.

#include <QString>

namespace orvane {

// "3 HU · 5 EN · 7 days".
QString radarCountsText(int hungarian, int english);
// What the alerts button says: "Alerts on" or "Alerts off".
QString alertsSummary(bool enabled);
// "bell.fill" for exactly "Alerts on", "bell.slash" for any other summary.
QString alertsSymbol(const QString &summary);

// The quick tiles' second lines: "3 followed" or "Follow a series"; "HU · 5m ago" for the latest drop, or
// "HU + EN" without one (an empty language).
QString followedTileLine(qsizetype followed);
QString latestDropTileLine(const QString &language, const QString &relativeTime);

// The first form of the action line that fits `available`: 0 the counts with both buttons in full, 1 the
// counts with both buttons compact, 2 the compact buttons alone (shown even when nothing fits).
int actionLineForm(double available, double fullWidth, double compactWidth);

struct BannerLook
{
    double scale = 1;
    double opacity = 1;
};
// At scroll phase `v` (0 in full view, towards -1 or 1 as it leaves at the top or bottom); still when the
// effect is off (reduced motion, card tilt switched off).
BannerLook bannerLook(double v, bool active);

} // namespace orvane
