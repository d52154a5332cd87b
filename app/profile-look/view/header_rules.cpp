/*
 * Turns the look's settings and the viewer's numbers into plain values for the header to draw. The
 * functions keep no state of their own. A layout becomes a full set of measures, from which the
 * two methods of the measures work out the distances that depend on the avatar's overlap or the
 * header's width. Badge ids pass through two steps, first to catalogue badges and then to the
 * pinned ones among them.
 */
#include "header_rules.h"

#include <QSet>

#include <algorithm>

#include <cmath>
#include <limits>

namespace orvane {

namespace {

constexpr double avatarDropShare = 0.42;
constexpr double nameInsetShare = 0.16;

HeaderMetrics withBanner(double height, double avatar, double below, bool nameOver)
{
    // The values follow the field order of HeaderMetrics, so reordering its fields would silently
    // swap measures. A height of 152 gives a drop of 63.84 and, with the name over the banner, an
    // inset of 24.32.
    return {true, height, avatar, below, avatarDropShare * height, nameOver ? nameInsetShare * height : 0, nameOver};
}

} // namespace

HeaderMetrics headerMetrics(ProfileLayout8 layout)
{
    switch (layout) {
    case ProfileLayout8::classic:
        return withBanner(120, 92, 42, false);
    case ProfileLayout8::poster:
        return withBanner(178, 108, 58, false);
    case ProfileLayout8::compact:
        return {false, 0, 74, 0, 0, 0, false};
    case ProfileLayout8::cinematic:
        return withBanner(152, 96, 42, true);
    }
    // A value outside the four layouts gets the classic measures.
    return withBanner(120, 92, 42, false);
}

double HeaderMetrics::reservedBelow() const
{
    if (!banner)
        return 0;
    // Classic drops 50.4, so 50.4 + 4 - 10 = 44.4 wins over its 42.
    return std::max(spaceBelow, avatarDrop + levelPillOverhang - headerStackSpacing);
}

double HeaderMetrics::nameInsetFor(double width) const
{
    if (!nameOverBanner)
        return 0;
    const double square = avatarSize + 20;
    // With the cinematic square of 116, a width of 568 leaves exactly 200 and keeps the inset of
    // 24.32; anything narrower gets 116 - 63.84 + 6 = 58.16.
    const double beside = (width - square) / 2 - 18 - 8;
    if (beside >= cinematicNameRoom)
        return nameInset;
    // Above the avatar's square, which reaches `square - avatarDrop` up into the banner.
    return square - avatarDrop + 6;
}

QList<ProfileLink8> linkChips(const QString &discord, const QString &anilist, const QString &mal)
{
    QList<ProfileLink8> chips;
    if (!discord.isEmpty())
        chips.append({QStringLiteral("bubble.left.and.bubble.right.fill"), discord});
    if (!anilist.isEmpty())
        chips.append({QStringLiteral("a.circle.fill"), QStringLiteral("AniList · ") + anilist});
    if (!mal.isEmpty())
        chips.append({QStringLiteral("m.circle.fill"), QStringLiteral("MAL · ") + mal});
    return chips;
}

QList<ProfileBadge> pinnedBadgeItems(const QStringList &pinned, const QList<ProfileBadge> &earned)
{
    QList<ProfileBadge> items;
    // Pin order decides the result, and an id pinned twice appears twice.
    for (const QString &id : pinned) {
        for (const ProfileBadge &badge : earned) {
            if (badge.id == id) {
                items.append(badge);
                break;
            }
        }
    }
    return items;
}

QList<ProfileBadge> earnedBadges(const QStringList &ids)
{
    const QSet<QString> wanted(ids.begin(), ids.end());
    QList<ProfileBadge> badges;
    for (const ProfileBadge &badge : ProfileBadge::all())
        if (wanted.contains(badge.id))
            badges.append(badge);
    return badges;
}

HeaderCounters headerCounters(const Studio8 &studio, qint64 balance, qint64 streak, qint64 episodes)
{
    HeaderCounters counters;
    if (studio.hideStats())
        return counters;
    counters.row = true;
    counters.points = studio.showPoints();
    counters.pointsText = QString::number(balance);
    // A streak of 0 or less is hidden, though its text is still filled in.
    counters.streak = studio.showStreak() && streak >= 1;
    counters.streakText = QString::number(streak) + QStringLiteral(" day streak");
    counters.episodes = studio.showEpisodes();
    counters.episodesText = QStringLiteral("Watched: ") + QString::number(episodes) + QStringLiteral(" eps");
    return counters;
}

qint64 wholeNumber(double value)
{
    if (std::isnan(value))
        return 0;
    // 2^63 is the first double past the range; the clamp keeps the conversion defined.
    constexpr double top = 9223372036854774784.0;
    // Infinities end at the clamp's bounds, and halves round away from zero: 2.5 gives 3, -2.5
    // gives -3.
    return qint64(std::llround(std::clamp(value, -top, top)));
}

} // namespace orvane
