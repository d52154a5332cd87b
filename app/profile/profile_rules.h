#pragma once
// The rules of the Profile tab as free functions of their inputs: the level and its progress, the earned
// badges and their colours, the favourites showcase, the statistic and footer texts, the collection
// count and how a decoration draft is stored.

#include "app/client/anime.h"
#include "app/credits/profile_badge.h"
#include "app/theme/layout_preferences.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace orvane {

// One level is this much experience.
inline constexpr qint64 hubXpPerLevel = 500;
// The showcase holds at most this many favourite titles.
inline constexpr int showcaseLimit = 6;

struct HubLevel
{
    qint64 level = 1;
    double progress = 0; // 0 up to, not including, 1
    friend bool operator==(const HubLevel &, const HubLevel &) = default;
};

// XP div 500 plus 1, and the share of the level reached; negative experience counts as none.
HubLevel levelOf(qint64 xp);

// One chip of "My badges".
struct BadgeChip
{
    Q_GADGET
    QML_VALUE_TYPE(badgeChip)
    Q_PROPERTY(QString id MEMBER id CONSTANT FINAL)
    Q_PROPERTY(QString name MEMBER name CONSTANT FINAL)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT FINAL)
    Q_PROPERTY(QColor color MEMBER color CONSTANT FINAL)
public:
    QString id;
    QString name;
    QString icon;
    QColor color;
    friend bool operator==(const BadgeChip &, const BadgeChip &) = default;
};

// The earned badges in the order of the badge table, whatever order they were earned in.
QList<ProfileBadge> hubEarnedBadges(const QSet<QString> &earned);
// Rarity 3 and above yellow, 2 the accent, anything lower cyan.
QColor badgeColor(int rarity, const QColor &accent);
QList<BadgeChip> badgeChips(const QSet<QString> &earned, const QColor &accent);

// The favourites among the pool (the catalogue's lists, then the history's titles, in that order), each
// once at its first place, at most `showcaseLimit`.
QList<Anime> favouriteShowcase(const QList<QList<Anime>> &pool, const QSet<qint64> &favourites);

// "1.5 h": the watch time in hours with one decimal.
QString watchHoursText(double seconds);
// "Phone", "Wide phone", "Pad".
QString layoutModeName(OrvaneLayoutMode mode);
QString currentLayoutText(OrvaneLayoutMode mode);
// "OrvaneAnime 2.2.4 (224) · Phone layout · …", then the signing note on a line of its own. An empty
// version or build reads "Unknown".
QString versionFooterText(const QString &version, const QString &build, OrvaneLayoutMode mode);

// How many catalogue decorations `owns` counts as owned, out of the whole catalogue: "12/190".
int ownedDecorationCount(const std::function<bool(const QString &)> &owns);
QString collectionCountText(int owned, int total);

// The text a decoration draft is stored as: the empty draft (every decoration taken off) is "none".
QString storedDraft(const QString &draft);

// The "mailto:" link of the contact row; empty without an address.
QString contactLink(const QString &address);

} // namespace orvane
