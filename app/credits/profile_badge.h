#pragma once
// The badges a viewer earns by watching, completing series, keeping a streak, reaching levels, collecting
// decorations and total watch time. The set is fixed in the app; the ledger decides which are earned.

#include <QList>
#include <QObject>
#include <QString>

namespace orvane {

struct ProfileBadge
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT FINAL)
    Q_PROPERTY(QString name MEMBER name CONSTANT FINAL)
    Q_PROPERTY(QString detail MEMBER detail CONSTANT FINAL)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT FINAL)
    Q_PROPERTY(int rarity MEMBER rarity CONSTANT FINAL)

public:
    QString id; // its identity
    QString name;
    QString detail; // the rule in words
    QString icon;   // a symbol name
    int rarity = 0; // 0 to 3, the decorations' scale

    // The fifteen badges in their fixed order.
    static const QList<ProfileBadge> &all();

    friend bool operator==(const ProfileBadge &, const ProfileBadge &) = default;
};

// How far a badge's rule has come: the current value against the target, not clamped.
struct BadgeProgress
{
    double current = 0;
    double target = 1;

    friend bool operator==(const BadgeProgress &, const BadgeProgress &) = default;
};

} // namespace orvane
