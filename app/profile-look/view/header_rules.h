#pragma once
// The profile header's rules: the measures of its four layouts, the link chips of the three handles, the
// pinned badges that can be shown, and which counters show with which texts.

#include "app/credits/profile_badge.h"
#include "app/profile-look/studio8.h"

#include <QList>
#include <QObject>
#include <QString>

namespace orvane {

struct HeaderMetrics
{
    bool banner = true;
    double bannerHeight = 0; // H
    double avatarSize = 0;   // S, the picture's side; the avatar's square is S + 20
    double spaceBelow = 0;   // below the banner block
    double avatarDrop = 0;   // how far the avatar's square reaches below the banner, 0.42 × H
    double nameInset = 0;    // cinematic: the name's distance from the banner's bottom, 0.16 × H
    bool nameOverBanner = false;

    // The room the banner block keeps below the banner: the space of the layout, or more where the level
    // pill (4 points below the avatar's square) would otherwise reach into what follows the block.
    double reservedBelow() const;
    // The cinematic name's distance from the banner's bottom in a header `width` wide: 0.16 × H where the
    // name has room beside the centred avatar, else just above the avatar's square, so the avatar never
    // covers it.
    double nameInsetFor(double width) const;
};

inline constexpr double headerStackSpacing = 10;
inline constexpr double levelPillOverhang = 4;
// A cinematic name needs this much room beside the avatar to stay at its place over the banner.
inline constexpr double cinematicNameRoom = 200;

HeaderMetrics headerMetrics(ProfileLayout8 layout);

// One link chip: a symbol and its label, known by its label.
struct ProfileLink8
{
    Q_GADGET
    Q_PROPERTY(QString icon MEMBER icon CONSTANT FINAL)
    Q_PROPERTY(QString text MEMBER text CONSTANT FINAL)
public:
    QString icon;
    QString text;
    friend bool operator==(const ProfileLink8 &, const ProfileLink8 &) = default;
};

// Discord, AniList and MyAnimeList, in that order; a handle counts when it is not empty, untrimmed.
QList<ProfileLink8> linkChips(const QString &discord, const QString &anilist, const QString &mal);
// For each pinned id in its order, the first earned badge of that id; ids without one are passed over.
QList<ProfileBadge> pinnedBadgeItems(const QStringList &pinned, const QList<ProfileBadge> &earned);
// The catalogue's badges whose ids are in `ids`, in the catalogue's order.
QList<ProfileBadge> earnedBadges(const QStringList &ids);

struct HeaderCounters
{
    bool row = false; // the row itself, which may be empty
    bool points = false;
    QString pointsText;
    bool streak = false;
    QString streakText;
    bool episodes = false;
    QString episodesText;
    friend bool operator==(const HeaderCounters &, const HeaderCounters &) = default;
};

HeaderCounters headerCounters(const Studio8 &studio, qint64 balance, qint64 streak, qint64 episodes);

// A number from QML as a whole number, held to 64 bits; not a number reads as 0.
qint64 wholeNumber(double value);

} // namespace orvane
