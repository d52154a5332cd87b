/*
 * Stateless text and layout rules, each computed from its arguments alone, so the shelves and the
 * banner can call them in any order.
 */
#include "shelf_rules.h"

#include <algorithm>
#include <cmath>

namespace orvane {

QString radarCountsText(int hungarian, int english)
{
    return QStringLiteral("%1 HU · %2 EN · 7 days").arg(hungarian).arg(english);
}

QString alertsSummary(bool enabled)
{
    return enabled ? QStringLiteral("Alerts on") : QStringLiteral("Alerts off");
}

QString alertsSymbol(const QString &summary)
{
    // Compares the literal that alertsSummary returns, so a change of wording there must be made
    // here too.
    return summary == QLatin1String("Alerts on") ? QStringLiteral("bell.fill") : QStringLiteral("bell.slash");
}

QString followedTileLine(qsizetype followed)
{
    return followed > 0 ? QStringLiteral("%1 followed").arg(followed) : QStringLiteral("Follow a series");
}

QString latestDropTileLine(const QString &language, const QString &relativeTime)
{
    return language.isEmpty() ? QStringLiteral("HU + EN") : language + QStringLiteral(" · ") + relativeTime;
}

int actionLineForm(double available, double fullWidth, double compactWidth)
{
    if (fullWidth <= available)
        return 0;
    if (compactWidth <= available)
        return 1;
    return 2;
}

BannerLook bannerLook(double v, bool active)
{
    if (!active || std::isnan(v))
        return {};
    // Both directions shrink alike, and phases beyond 1 count as 1: -0.5 gives scale 0.9825 and
    // opacity 0.875, while -3 gives 0.965 and 0.75.
    const double m = std::min(std::abs(v), 1.0);
    return {1 - 0.035 * m, 1 - 0.25 * m};
}

} // namespace orvane
