/*
 * Keeps the profile look in memory and mirrors it to the settings. The constructor loads each
 * field once; after that, getters answer from the fields alone and the settings are only written.
 * Setters for flags, texts and lists go through three shared helpers that assign, emit and write
 * in that order, and the toggles build a new list and hand it to the same list helper. The accent
 * colour has a signal of its own because it depends on the palette as well as on the stored text.
 */
#include "studio8.h"

#include "accent.h"

#include "app/theme/palette_store.h"
#include "platform/settings.h"

#include <QJsonArray>

namespace orvane {

namespace {

// A missing key is read as empty text, which matches no case name, so it gives the same fallback
// as an unknown name.
template<typename Choice>
Choice readChoice(const Settings &settings, const QString &key)
{
    return choiceFromRaw<Choice>(settings.text(key).value_or(QString()));
}

// Only an array of texts is a list; anything else reads as none.
QStringList readTexts(const Settings &settings, const QString &key)
{
    const std::optional<QJsonArray> stored = settings.list(key);
    if (!stored)
        return {};
    QStringList texts;
    for (const QJsonValue &value : *stored) {
        // One entry that is not text discards the whole list, including the texts already read, so
        // a partly readable list never appears.
        if (!value.isString())
            return {};
        texts << value.toString();
    }
    return texts;
}

} // namespace

// Fields are assigned directly, since the setters would emit and write each value straight back.
// `settings` is kept by reference and must outlive this object.
Studio8::Studio8(Settings &settings, const OrvanePaletteStore *palette, QObject *parent)
    : QObject(parent), m_settings(settings), m_palette(palette)
{
    m_layout = readChoice<ProfileLayout8>(settings, layoutKey);
    m_shape = readChoice<AvatarShape8>(settings, shapeKey);
    m_ring = readChoice<AvatarRing8>(settings, ringKey);
    m_pattern = readChoice<ProfilePattern8>(settings, patternKey);
    m_density = readChoice<Density8>(settings, densityKey);
    // A stored value that is not a boolean counts as absent.
    m_levelRing = settings.flag(levelRingKey, true);
    m_showPoints = settings.flag(showPointsKey, true);
    m_showStreak = settings.flag(showStreakKey, true);
    m_showEpisodes = settings.flag(showEpisodesKey, true);
    m_hideStats = settings.flag(hideStatsKey, false);
    m_hideActivity = settings.flag(hideActivityKey, false);
    m_hideCollection = settings.flag(hideCollectionKey, false);
    m_accentHex = settings.text(accentKey).value_or(QString());
    m_tagline = settings.text(taglineKey).value_or(QString());
    m_discord = settings.text(discordKey).value_or(QString());
    m_anilist = settings.text(anilistKey).value_or(QString());
    m_mal = settings.text(malKey).value_or(QString());
    // Taken as stored, even beyond the designer's limits.
    m_genres = readTexts(settings, genresKey);
    m_pinnedBadges = readTexts(settings, badgesKey);
    // A palette change alters the accent colour only when the stored text is empty or malformed,
    // but the signal is passed on in either case.
    if (m_palette)
        connect(m_palette, &OrvanePaletteStore::changed, this, &Studio8::accentColorChanged);
}

QColor Studio8::accentColor() const
{
    // The same purple as the first swatch, "#AE61FA", used when there is no palette.
    const QColor theme = m_palette ? m_palette->accent() : QColor(0xAE, 0x61, 0xFA);
    if (m_accentHex.isEmpty())
        return theme;
    return accentColorFromHex(m_accentHex, theme);
}

// The field is set before the signal, so listeners read the new value here; the settings still
// hold the old one until the handlers return. The other choice setters keep this order.
void Studio8::setLayout(ProfileLayout8 value)
{
    m_layout = value;
    emit changed();
    m_settings.setText(layoutKey, rawValue(value));
}

void Studio8::setShape(AvatarShape8 value)
{
    m_shape = value;
    emit changed();
    m_settings.setText(shapeKey, rawValue(value));
}

void Studio8::setRing(AvatarRing8 value)
{
    m_ring = value;
    emit changed();
    m_settings.setText(ringKey, rawValue(value));
}

void Studio8::setPattern(ProfilePattern8 value)
{
    m_pattern = value;
    emit changed();
    m_settings.setText(patternKey, rawValue(value));
}

void Studio8::setDensity(Density8 value)
{
    m_density = value;
    emit changed();
    m_settings.setText(densityKey, rawValue(value));
}

// `field` refers to the member itself, so each caller must pair it with that member's own key; a
// mismatched pair would load into the wrong field at the next start.
void Studio8::setFlag(bool &field, bool on, const QString &key)
{
    field = on;
    emit changed();
    m_settings.setFlag(key, on);
}

void Studio8::setText(QString &field, const QString &text, const QString &key)
{
    field = text;
    emit changed();
    m_settings.setText(key, text);
}

void Studio8::setList(QStringList &field, const QStringList &list, const QString &key)
{
    field = list;
    emit changed();
    m_settings.setList(key, QJsonArray::fromStringList(list));
}

void Studio8::setLevelRing(bool on)
{
    setFlag(m_levelRing, on, levelRingKey);
}

void Studio8::setAccentHex(const QString &text)
{
    setText(m_accentHex, text, accentKey);
    // `changed` does not notify the `accentColor` property, so without this second signal QML
    // would keep showing the old colour.
    emit accentColorChanged();
}

void Studio8::setTagline(const QString &text)
{
    setText(m_tagline, text, taglineKey);
}

// Replaces the whole list without applying `genreLimit`; only the toggle checks it.
void Studio8::setGenres(const QStringList &list)
{
    setList(m_genres, list, genresKey);
}

void Studio8::setDiscord(const QString &text)
{
    setText(m_discord, text, discordKey);
}

void Studio8::setAnilist(const QString &text)
{
    setText(m_anilist, text, anilistKey);
}

void Studio8::setMal(const QString &text)
{
    setText(m_mal, text, malKey);
}

void Studio8::setPinnedBadges(const QStringList &list)
{
    setList(m_pinnedBadges, list, badgesKey);
}

void Studio8::setShowPoints(bool on)
{
    setFlag(m_showPoints, on, showPointsKey);
}

void Studio8::setShowStreak(bool on)
{
    setFlag(m_showStreak, on, showStreakKey);
}

void Studio8::setShowEpisodes(bool on)
{
    setFlag(m_showEpisodes, on, showEpisodesKey);
}

void Studio8::setHideStats(bool on)
{
    setFlag(m_hideStats, on, hideStatsKey);
}

void Studio8::setHideActivity(bool on)
{
    setFlag(m_hideActivity, on, hideActivityKey);
}

void Studio8::setHideCollection(bool on)
{
    setFlag(m_hideCollection, on, hideCollectionKey);
}

// Removal is tried before the limit, so a full list can still shrink. With a limit of 3 and three
// entries, a fourth is refused, while toggling one of the three leaves two. A stored list of five
// drops to four on a removal and still refuses additions. Only the first match is removed if an
// entry appears twice.
bool Studio8::toggle(QStringList &field, const QString &entry, int limit, const QString &key)
{
    QStringList next = field;
    if (const qsizetype at = next.indexOf(entry); at >= 0)
        next.removeAt(at);
    else if (next.size() >= limit)
        return false;
    else
        next << entry;
    setList(field, next, key);
    return true;
}

void Studio8::toggleGenre(const QString &name)
{
    toggle(m_genres, name, genreLimit, genresKey);
}

// Works as for genres, with room for four; a refused badge emits no signal, so the page gets no
// notice of it.
void Studio8::toggleBadge(const QString &id)
{
    toggle(m_pinnedBadges, id, badgeLimit, badgesKey);
}

} // namespace orvane
