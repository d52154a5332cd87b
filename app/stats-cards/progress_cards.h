#pragma once
// The progress cards of the profile: the weekly recap with its seven bars, one row per badge with its
// progress, and the level-up overlay's showing. Everything is read from the credits ledger each time it
// changes; nothing is kept beside it.

#include "app/credits/profile_badge.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace orvane {

class Clock;
class CreditStore;

// One bar of the recap: the day's narrow weekday name, its height and whether anything was watched.
struct RecapBar
{
    Q_GADGET
    QML_VALUE_TYPE(recapBar)
    Q_PROPERTY(QString label MEMBER label CONSTANT FINAL)
    Q_PROPERTY(double height MEMBER height CONSTANT FINAL)
    Q_PROPERTY(bool watched MEMBER watched CONSTANT FINAL)
public:
    QString label;
    double height = 0;
    bool watched = false;
    friend bool operator==(const RecapBar &, const RecapBar &) = default;
};

inline constexpr double recapBarMaximum = 76;
inline constexpr double recapBarMinimum = 6;
// The scale of the bars never drops below one minute, so a few seconds never fill a bar.
inline constexpr double recapScaleFloor = 60;

// Whole minutes, rounded toward zero: "12 min".
QString recapMinutesText(double seconds);
// "1 episode finished", else "N episodes finished".
QString recapFinishedText(int count);
// The bars of days with these seconds, oldest first: each the share of the largest day (at least a
// minute) of the full height, never below the minimum.
QList<RecapBar> recapBars(const QList<double> &seconds, const QStringList &labels);

// The share of a badge's rule reached, 0 to 1: all of it for a target of 0 or less, none for a negative or
// undefined share.
double badgeFraction(double current, double target);
// The share as a whole percentage, rounded down.
int badgePercent(double fraction);

// One badge row as drawn. `tint` names its icon's colour: "cyan", "accent", "yellow" or "muted" when
// earned by rarity 1, 2, 3 or any other; "faint" when not earned.
struct BadgeRow
{
    Q_GADGET
    QML_VALUE_TYPE(badgeRow)
    Q_PROPERTY(QString id MEMBER id CONSTANT FINAL)
    Q_PROPERTY(QString name MEMBER name CONSTANT FINAL)
    Q_PROPERTY(QString detail MEMBER detail CONSTANT FINAL)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT FINAL)
    Q_PROPERTY(QString tint MEMBER tint CONSTANT FINAL)
    Q_PROPERTY(bool earned MEMBER earned CONSTANT FINAL)
    Q_PROPERTY(double fraction MEMBER fraction CONSTANT FINAL)
    Q_PROPERTY(QString percentText MEMBER percentText CONSTANT FINAL)
public:
    QString id;
    QString name;
    QString detail;
    QString icon;
    QString tint;
    bool earned = false;
    double fraction = 0;
    QString percentText;
    friend bool operator==(const BadgeRow &, const BadgeRow &) = default;
};

BadgeRow badgeRow(const ProfileBadge &badge, bool earned, double current, double target);

// The weekly recap and the badge rows over the ledger, redrawn at each change of it.
class ProgressCards : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by BrowseScreens.")
    Q_PROPERTY(QString recapTitle READ recapTitle CONSTANT FINAL)
    Q_PROPERTY(QString minutesText READ minutesText NOTIFY changed FINAL)
    Q_PROPERTY(QString finishedText READ finishedText NOTIFY changed FINAL)
    Q_PROPERTY(QList<orvane::RecapBar> bars READ bars NOTIFY changed FINAL)
    Q_PROPERTY(QList<orvane::BadgeRow> badges READ badges NOTIFY changed FINAL)
    Q_PROPERTY(int level READ level NOTIFY changed FINAL)
    Q_PROPERTY(QString pageTitle READ pageTitle CONSTANT FINAL)
    Q_PROPERTY(QString badgesTitle READ badgesTitle CONSTANT FINAL)
    // The level waiting to be announced by the overlay; 0 for none.
    Q_PROPERTY(int pendingLevel READ pendingLevel NOTIFY changed FINAL)

public:
    ProgressCards(CreditStore &credits, Clock &clock, QObject *parent = nullptr);

    static QString recapTitle() { return QStringLiteral("This week"); }
    QString minutesText() const;
    QString finishedText() const;
    QList<RecapBar> bars() const;
    QList<BadgeRow> badges() const;
    int level() const;
    static QString pageTitle() { return QStringLiteral("Statistics"); }
    static QString badgesTitle() { return QStringLiteral("Badges"); }
    int pendingLevel() const;
    // The overlay closed: the level has been announced.
    Q_INVOKABLE void clearPendingLevel();
    // Announces the current level as if it had just been reached, for a launch that shows the overlay.
    void announceCurrentLevel();

signals:
    void changed();

private:
    CreditStore &m_credits;
    Clock &m_clock;
    bool m_announceCurrent = false;
};

// The level-up overlay: the level reached, its texts, and whether its card is shown. Dismissing hides the
// card and reports `closed` at once, without waiting for the card to go.
class LevelUpOverlayModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by BrowseScreens.")
    Q_PROPERTY(int level READ level NOTIFY levelChanged FINAL)
    Q_PROPERTY(QString title READ title NOTIFY levelChanged FINAL)
    Q_PROPERTY(QString message READ message CONSTANT FINAL)
    Q_PROPERTY(QString buttonText READ buttonText CONSTANT FINAL)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged FINAL)

public:
    explicit LevelUpOverlayModel(int level, QObject *parent = nullptr) : QObject(parent), m_level(level) {}
    // The level `cards` has waiting, as it changes.
    explicit LevelUpOverlayModel(ProgressCards &cards, QObject *parent = nullptr);

    int level() const;
    QString title() const { return QStringLiteral("Level %1").arg(level()); }
    static QString message()
    {
        return QStringLiteral("You reached a new level. Your credit reward is already in your balance.");
    }
    static QString buttonText() { return QStringLiteral("Nice"); }
    bool shown() const { return m_shown; }

    // The overlay came on screen.
    Q_INVOKABLE void appear();
    // "Nice" and a tap on the backdrop alike.
    Q_INVOKABLE void dismiss();

signals:
    void shownChanged();
    void levelChanged();
    void closed();

private:
    ProgressCards *m_cards = nullptr;
    int m_level = 0;
    bool m_shown = false;
};

} // namespace orvane
