/*
 * Offers QML a single object to bind a profile header to. The caller writes five inputs, while the
 * remaining properties are computed on reading from those inputs, the look and the ledger. The
 * private metrics() and counters() each build a whole result from which the small getters pick one
 * field. Four signals group the properties by what they depend on, so a new property has to name
 * the signal that covers all its sources.
 */
#pragma once
// The C++ side of one profile header (`ProfileHeaderModel`, made by the header's QML): what it draws from
// the designer's look and the ledger's equipped decorations, given the counts its caller hands in. It has
// no state of its own; every output follows the look, the ledger and the inputs at once.

#include "header_rules.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace orvane {

// Only named here, so inline bodies in this class cannot call into the ledger; equipped() is
// defined in the source file for that reason.
class CreditStore;
class Studio8;

// Registers a badge type declared elsewhere as a QML value type, which lets QML read the fields of
// the entries in pinnedBadges. QML requires value type names to start with a lowercase letter.
struct ProfileBadgeForeign
{
    Q_GADGET
    QML_FOREIGN(orvane::ProfileBadge)
    QML_VALUE_TYPE(profileBadge)
};

// Does the same for the entries of linkChips.
struct ProfileLinkForeign
{
    Q_GADGET
    QML_FOREIGN(orvane::ProfileLink8)
    QML_VALUE_TYPE(profileLink)
};

// QML creates it through the constructor that takes only a parent; the other constructor takes the
// look and ledger directly. The model owns neither, so both must outlive it.
class ProfileHeaderModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Inputs.
    Q_PROPERTY(double level READ level WRITE setLevel NOTIFY inputsChanged FINAL)
    Q_PROPERTY(double balance READ balance WRITE setBalance NOTIFY inputsChanged FINAL)
    Q_PROPERTY(double streak READ streak WRITE setStreak NOTIFY inputsChanged FINAL)
    Q_PROPERTY(double episodes READ episodes WRITE setEpisodes NOTIFY inputsChanged FINAL)
    // The ids of the badges the viewer has earned.
    Q_PROPERTY(QStringList badges READ badges WRITE setBadges NOTIFY inputsChanged FINAL)
    // The look.
    Q_PROPERTY(QString layout READ layout NOTIFY lookChanged FINAL)
    Q_PROPERTY(QString shape READ shape NOTIFY lookChanged FINAL)
    Q_PROPERTY(QString ring READ ring NOTIFY lookChanged FINAL)
    Q_PROPERTY(QString pattern READ pattern NOTIFY lookChanged FINAL)
    Q_PROPERTY(bool levelRing READ levelRing NOTIFY lookChanged FINAL)
    Q_PROPERTY(bool compact READ compact NOTIFY lookChanged FINAL)
    Q_PROPERTY(bool nameOverBanner READ nameOverBanner NOTIFY lookChanged FINAL)
    Q_PROPERTY(double bannerHeight READ bannerHeight NOTIFY lookChanged FINAL)
    Q_PROPERTY(double avatarSize READ avatarSize NOTIFY lookChanged FINAL)
    Q_PROPERTY(double spaceBelow READ spaceBelow NOTIFY lookChanged FINAL)
    Q_PROPERTY(double avatarDrop READ avatarDrop NOTIFY lookChanged FINAL)
    Q_PROPERTY(double reservedBelow READ reservedBelow NOTIFY lookChanged FINAL)
    Q_PROPERTY(QString tagline READ tagline NOTIFY lookChanged FINAL)
    Q_PROPERTY(QStringList genreChips READ genreChips NOTIFY lookChanged FINAL)
    Q_PROPERTY(QList<orvane::ProfileLink8> linkChips READ linkChips NOTIFY lookChanged FINAL)
    Q_PROPERTY(bool genresAndLinks READ genresAndLinks NOTIFY lookChanged FINAL)
    Q_PROPERTY(QString equipped READ equipped NOTIFY equippedChanged FINAL)
    // Derived from both.
    Q_PROPERTY(QString levelText READ levelText NOTIFY inputsChanged FINAL)
    Q_PROPERTY(bool countersShown READ countersShown NOTIFY countersChanged FINAL)
    Q_PROPERTY(bool pointsShown READ pointsShown NOTIFY countersChanged FINAL)
    Q_PROPERTY(QString pointsText READ pointsText NOTIFY countersChanged FINAL)
    Q_PROPERTY(bool streakShown READ streakShown NOTIFY countersChanged FINAL)
    Q_PROPERTY(QString streakText READ streakText NOTIFY countersChanged FINAL)
    Q_PROPERTY(bool episodesShown READ episodesShown NOTIFY countersChanged FINAL)
    Q_PROPERTY(QString episodesText READ episodesText NOTIFY countersChanged FINAL)
    Q_PROPERTY(QList<orvane::ProfileBadge> pinnedBadges READ pinnedBadges NOTIFY countersChanged FINAL)

public:
    // Over the shared look and ledger that the composition root handed to the designer's module.
    explicit ProfileHeaderModel(QObject *parent = nullptr);
    // The look is required, hence a reference; the ledger may be null.
    ProfileHeaderModel(Studio8 &studio, CreditStore *store, QObject *parent = nullptr);

    // The four numbers cross to QML as doubles but are kept as whole 64-bit values. Reading back
    // loses nothing, since each stored value came from a double.
    double level() const { return double(m_level); }
    void setLevel(double level);
    double balance() const { return double(m_balance); }
    void setBalance(double balance);
    double streak() const { return double(m_streak); }
    void setStreak(double streak);
    double episodes() const { return double(m_episodes); }
    void setEpisodes(double episodes);
    // Returns the ids as they were written, including any the catalogue does not know; those drop
    // out only in pinnedBadges().
    QStringList badges() const { return m_badges; }
    void setBadges(const QStringList &ids);

    QString layout() const;
    QString shape() const;
    QString ring() const;
    QString pattern() const;
    bool levelRing() const;
    // True for the layout without a banner, whose other measures apart from the avatar's size are
    // 0.
    bool compact() const { return !metrics().banner; }
    bool nameOverBanner() const { return metrics().nameOverBanner; }
    double bannerHeight() const { return metrics().bannerHeight; }
    double avatarSize() const { return metrics().avatarSize; }
    double spaceBelow() const { return metrics().spaceBelow; }
    double avatarDrop() const { return metrics().avatarDrop; }
    // Can exceed spaceBelow: poster has 58 there but keeps 74.76 + 4 - 10 = 68.76.
    double reservedBelow() const { return metrics().reservedBelow(); }
    // The cinematic name's distance from the banner's bottom in a header of `width`.
    Q_INVOKABLE double nameInsetFor(double width) const { return metrics().nameInsetFor(width); }
    QString tagline() const;
    QStringList genreChips() const;
    QList<ProfileLink8> linkChips() const;
    // True as soon as there is one genre or one non-empty handle.
    bool genresAndLinks() const;
    QString equipped() const;

    // Reads "Level 1" until a level is written.
    QString levelText() const { return QStringLiteral("Level ") + QString::number(m_level); }
    // Can be true while all three counters are hidden, because it only reflects whether the look
    // hides the stats.
    bool countersShown() const { return counters().row; }
    bool pointsShown() const { return counters().points; }
    // Filled whenever the row is shown, even if points are switched off, so pointsShown() has to
    // decide on visibility. With the stats hidden the text is empty.
    QString pointsText() const { return counters().pointsText; }
    bool streakShown() const { return counters().streak; }
    QString streakText() const { return counters().streakText; }
    bool episodesShown() const { return counters().episodes; }
    QString episodesText() const { return counters().episodesText; }
    QList<ProfileBadge> pinnedBadges() const;

signals:
    // Shared by all five inputs, so writing one makes bindings to the others read again too. The
    // constructor chains it to countersChanged, and setters need not emit both.
    void inputsChanged();
    void lookChanged();
    void equippedChanged();
    // Follows both the look and the inputs; the constructor's connections raise it, not the
    // setters directly.
    void countersChanged();

private:
    // Computed per call and not cached, so there is no copy to refresh when the layout changes.
    HeaderMetrics metrics() const;
    HeaderCounters counters() const;

    // Set from a reference in the constructor, so getters use it without a null check.
    Studio8 *m_studio = nullptr;
    // Null means no ledger; equipped() checks for it.
    CreditStore *m_store = nullptr;
    // Starts at 1, unlike the counts below.
    qint64 m_level = 1;
    qint64 m_balance = 0;
    qint64 m_streak = 0;
    qint64 m_episodes = 0;
    QStringList m_badges;
};

} // namespace orvane
