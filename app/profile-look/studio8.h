#pragma once
// The viewer's own profile look, kept on this device alone: how the profile header is laid out, the avatar's
// shape and rings, the backdrop pattern, the accent, a tagline, favourite genres, three handles, pinned
// badges, which counters show and what is hidden. Every value lives under a "studio8." key; each assignment
// publishes the change and writes the key at once, so nothing is ever left to save.

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace orvane {

class OrvanePaletteStore;
class Settings;

enum class ProfileLayout8 { classic, poster, compact, cinematic };
enum class AvatarShape8 { circle, squircle, rounded, hexagon };
enum class AvatarRing8 { none, pulse, gradient, orbit, neon, frost };
enum class ProfilePattern8 { mesh, grid, dots, waves, stars, solid };
enum class Density8 { compact, cosy, roomy };

// Each choice's raw value is its case name; the cases are listed in the order the designer offers them.
// A stored text is matched exactly (letter case, no trimming); no match gives the fallback.
template<typename Choice>
struct ChoiceNames;

template<>
struct ChoiceNames<ProfileLayout8>
{
    static constexpr std::array<const char *, 4> names{"classic", "poster", "compact", "cinematic"};
    static constexpr ProfileLayout8 fallback = ProfileLayout8::classic;
};
template<>
struct ChoiceNames<AvatarShape8>
{
    static constexpr std::array<const char *, 4> names{"circle", "squircle", "rounded", "hexagon"};
    static constexpr AvatarShape8 fallback = AvatarShape8::circle;
};
template<>
struct ChoiceNames<AvatarRing8>
{
    static constexpr std::array<const char *, 6> names{"none", "pulse", "gradient", "orbit", "neon", "frost"};
    static constexpr AvatarRing8 fallback = AvatarRing8::none;
};
template<>
struct ChoiceNames<ProfilePattern8>
{
    static constexpr std::array<const char *, 6> names{"mesh", "grid", "dots", "waves", "stars", "solid"};
    static constexpr ProfilePattern8 fallback = ProfilePattern8::mesh;
};
template<>
struct ChoiceNames<Density8>
{
    static constexpr std::array<const char *, 3> names{"compact", "cosy", "roomy"};
    static constexpr Density8 fallback = Density8::cosy; // the middle case, not the first
};

template<typename Choice>
QString rawValue(Choice choice)
{
    return QString::fromLatin1(ChoiceNames<Choice>::names[size_t(choice)]);
}

template<typename Choice>
Choice choiceFromRaw(const QString &raw)
{
    const auto &names = ChoiceNames<Choice>::names;
    for (size_t i = 0; i < names.size(); ++i) {
        if (raw == QLatin1String(names[i]))
            return Choice(i);
    }
    return ChoiceNames<Choice>::fallback;
}

// The raw values of every case, in order.
template<typename Choice>
QStringList allRawValues()
{
    QStringList values;
    for (const char *name : ChoiceNames<Choice>::names)
        values << QString::fromLatin1(name);
    return values;
}

class Studio8 : public QObject
{
    Q_OBJECT
    // The five choices reach QML as their raw values; an unknown raw value written from QML takes the fallback.
    Q_PROPERTY(QString layout READ layoutRaw WRITE setLayoutRaw NOTIFY changed FINAL)
    Q_PROPERTY(QString shape READ shapeRaw WRITE setShapeRaw NOTIFY changed FINAL)
    Q_PROPERTY(QString ring READ ringRaw WRITE setRingRaw NOTIFY changed FINAL)
    Q_PROPERTY(QString pattern READ patternRaw WRITE setPatternRaw NOTIFY changed FINAL)
    Q_PROPERTY(bool levelRing READ levelRing WRITE setLevelRing NOTIFY changed FINAL)
    Q_PROPERTY(QString accentHex READ accentHex WRITE setAccentHex NOTIFY changed FINAL)
    Q_PROPERTY(QString tagline READ tagline WRITE setTagline NOTIFY changed FINAL)
    Q_PROPERTY(QStringList genres READ genres WRITE setGenres NOTIFY changed FINAL)
    Q_PROPERTY(QString discord READ discord WRITE setDiscord NOTIFY changed FINAL)
    Q_PROPERTY(QString anilist READ anilist WRITE setAnilist NOTIFY changed FINAL)
    Q_PROPERTY(QString mal READ mal WRITE setMal NOTIFY changed FINAL)
    Q_PROPERTY(QStringList pinnedBadges READ pinnedBadges WRITE setPinnedBadges NOTIFY changed FINAL)
    Q_PROPERTY(bool showPoints READ showPoints WRITE setShowPoints NOTIFY changed FINAL)
    Q_PROPERTY(bool showStreak READ showStreak WRITE setShowStreak NOTIFY changed FINAL)
    Q_PROPERTY(bool showEpisodes READ showEpisodes WRITE setShowEpisodes NOTIFY changed FINAL)
    Q_PROPERTY(bool hideStats READ hideStats WRITE setHideStats NOTIFY changed FINAL)
    Q_PROPERTY(bool hideActivity READ hideActivity WRITE setHideActivity NOTIFY changed FINAL)
    Q_PROPERTY(bool hideCollection READ hideCollection WRITE setHideCollection NOTIFY changed FINAL)
    Q_PROPERTY(QString density READ densityRaw WRITE setDensityRaw NOTIFY changed FINAL)
    // Follows the palette too, so a theme change redraws what reads it.
    Q_PROPERTY(QColor accentColor READ accentColor NOTIFY accentColorChanged FINAL)

    Q_PROPERTY(QStringList layouts READ layouts CONSTANT FINAL)
    Q_PROPERTY(QStringList shapes READ shapes CONSTANT FINAL)
    Q_PROPERTY(QStringList rings READ rings CONSTANT FINAL)
    Q_PROPERTY(QStringList patterns READ patterns CONSTANT FINAL)
    Q_PROPERTY(QStringList densities READ densities CONSTANT FINAL)

public:
    static inline const QString layoutKey = QStringLiteral("studio8.layout");
    static inline const QString shapeKey = QStringLiteral("studio8.shape");
    static inline const QString ringKey = QStringLiteral("studio8.ring");
    static inline const QString patternKey = QStringLiteral("studio8.pattern");
    static inline const QString levelRingKey = QStringLiteral("studio8.levelRing");
    static inline const QString accentKey = QStringLiteral("studio8.accent");
    static inline const QString taglineKey = QStringLiteral("studio8.tagline");
    static inline const QString genresKey = QStringLiteral("studio8.genres");
    static inline const QString discordKey = QStringLiteral("studio8.discord");
    static inline const QString anilistKey = QStringLiteral("studio8.anilist");
    static inline const QString malKey = QStringLiteral("studio8.mal");
    static inline const QString badgesKey = QStringLiteral("studio8.badges");
    static inline const QString showPointsKey = QStringLiteral("studio8.showPoints");
    static inline const QString showStreakKey = QStringLiteral("studio8.showStreak");
    static inline const QString showEpisodesKey = QStringLiteral("studio8.showEpisodes");
    static inline const QString hideStatsKey = QStringLiteral("studio8.hideStats");
    static inline const QString hideActivityKey = QStringLiteral("studio8.hideActivity");
    static inline const QString hideCollectionKey = QStringLiteral("studio8.hideCollection");
    static inline const QString densityKey = QStringLiteral("studio8.density");

    static constexpr int genreLimit = 3;
    static constexpr int badgeLimit = 4;

    // Reads every key once. `palette` gives the theme accent and may be null (then the accent is opaque
    // purple, the first swatch, for a malformed or missing text).
    Studio8(Settings &settings, const OrvanePaletteStore *palette, QObject *parent = nullptr);

    ProfileLayout8 layout() const { return m_layout; }
    AvatarShape8 shape() const { return m_shape; }
    AvatarRing8 ring() const { return m_ring; }
    ProfilePattern8 pattern() const { return m_pattern; }
    Density8 density() const { return m_density; }
    bool levelRing() const { return m_levelRing; }
    QString accentHex() const { return m_accentHex; }
    QString tagline() const { return m_tagline; }
    QStringList genres() const { return m_genres; }
    QString discord() const { return m_discord; }
    QString anilist() const { return m_anilist; }
    QString mal() const { return m_mal; }
    QStringList pinnedBadges() const { return m_pinnedBadges; }
    bool showPoints() const { return m_showPoints; }
    bool showStreak() const { return m_showStreak; }
    bool showEpisodes() const { return m_showEpisodes; }
    bool hideStats() const { return m_hideStats; }
    bool hideActivity() const { return m_hideActivity; }
    bool hideCollection() const { return m_hideCollection; }
    QColor accentColor() const;

    QString layoutRaw() const { return rawValue(m_layout); }
    QString shapeRaw() const { return rawValue(m_shape); }
    QString ringRaw() const { return rawValue(m_ring); }
    QString patternRaw() const { return rawValue(m_pattern); }
    QString densityRaw() const { return rawValue(m_density); }
    static QStringList layouts() { return allRawValues<ProfileLayout8>(); }
    static QStringList shapes() { return allRawValues<AvatarShape8>(); }
    static QStringList rings() { return allRawValues<AvatarRing8>(); }
    static QStringList patterns() { return allRawValues<ProfilePattern8>(); }
    static QStringList densities() { return allRawValues<Density8>(); }

    // Every setter publishes and then writes, even an equal value, and validates nothing.
    void setLayout(ProfileLayout8 value);
    void setShape(AvatarShape8 value);
    void setRing(AvatarRing8 value);
    void setPattern(ProfilePattern8 value);
    void setDensity(Density8 value);
    void setLayoutRaw(const QString &raw) { setLayout(choiceFromRaw<ProfileLayout8>(raw)); }
    void setShapeRaw(const QString &raw) { setShape(choiceFromRaw<AvatarShape8>(raw)); }
    void setRingRaw(const QString &raw) { setRing(choiceFromRaw<AvatarRing8>(raw)); }
    void setPatternRaw(const QString &raw) { setPattern(choiceFromRaw<ProfilePattern8>(raw)); }
    void setDensityRaw(const QString &raw) { setDensity(choiceFromRaw<Density8>(raw)); }
    void setLevelRing(bool on);
    void setAccentHex(const QString &text);
    void setTagline(const QString &text);
    void setGenres(const QStringList &list);
    void setDiscord(const QString &text);
    void setAnilist(const QString &text);
    void setMal(const QString &text);
    void setPinnedBadges(const QStringList &list);
    void setShowPoints(bool on);
    void setShowStreak(bool on);
    void setShowEpisodes(bool on);
    void setHideStats(bool on);
    void setHideActivity(bool on);
    void setHideCollection(bool on);

    // Adds a name at the end, or removes it; an addition to a full list changes and writes nothing.
    Q_INVOKABLE void toggleGenre(const QString &name);
    Q_INVOKABLE void toggleBadge(const QString &id);

signals:
    void changed();
    void accentColorChanged();

private:
    void setFlag(bool &field, bool on, const QString &key);
    void setText(QString &field, const QString &text, const QString &key);
    void setList(QStringList &field, const QStringList &list, const QString &key);
    // Returns whether the list changed (and so was written).
    bool toggle(QStringList &field, const QString &entry, int limit, const QString &key);

    Settings &m_settings;
    const OrvanePaletteStore *m_palette;
    ProfileLayout8 m_layout = ProfileLayout8::classic;
    AvatarShape8 m_shape = AvatarShape8::circle;
    AvatarRing8 m_ring = AvatarRing8::none;
    ProfilePattern8 m_pattern = ProfilePattern8::mesh;
    Density8 m_density = Density8::cosy;
    bool m_levelRing = true;
    QString m_accentHex;
    QString m_tagline;
    QStringList m_genres;
    QString m_discord;
    QString m_anilist;
    QString m_mal;
    QStringList m_pinnedBadges;
    bool m_showPoints = true;
    bool m_showStreak = true;
    bool m_showEpisodes = true;
    bool m_hideStats = false;
    bool m_hideActivity = false;
    bool m_hideCollection = false;
};

} // namespace orvane
