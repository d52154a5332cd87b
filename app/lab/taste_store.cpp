/*
 * Holds the taste settings in memory, backed by one settings key each, and converts weights, moods
 * and presets to and from their stored form. Loading fills the members straight from the keys.
 * Later changes go through setters that share one pattern: return if equal, update the member,
 * emit `changed()`, then write the key. Weight steps and preset loading end in those same setters,
 * so they signal and store by the same rules. Damaged or absent stored data turns into defaults,
 * never an error.
 */
#include "taste_store.h"

#include "platform/settings.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace orvane {

namespace {

// The entry names inside a stored preset, shared by `savePreset` and `loadPreset`. If one is
// changed, slots saved before no longer have that entry under the expected name, and it loads as
// its default.
const QString presetMax = QStringLiteral("max");
const QString presetScore = QStringLiteral("score");
const QString presetHungarian = QStringLiteral("hu");
const QString presetFinished = QStringLiteral("finished");
const QString presetDiversity = QStringLiteral("diversity");
const QString presetMood = QStringLiteral("mood");

// The weights text: a JSON object of whole numbers. Anything else reads as no weights at all.
QHash<QString, int> decodeWeights(const std::optional<QString> &text)
{
    // An absent key and unparsable text end the same way, in an empty map, where each genre weighs
    // 0.
    if (!text)
        return {};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text->toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {};
    QHash<QString, int> weights;
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const double value = it.value().toDouble(std::nan(""));
        // One bad entry discards the whole map: {"Action": 2, "Drama": 1.5} gives no weights, not
        // Action alone. The bound of 1e9 keeps the cast to int in range. The range -3 to +3 is not
        // applied here; `adjustWeight` clamps when a weight is next stepped.
        if (!it.value().isDouble() || std::trunc(value) != value || std::abs(value) > 1e9)
            return {};
        weights.insert(it.key(), int(value));
    }
    return weights;
}

// A preset's entry read as a whole number; JSON keeps one kind of number, so a whole real counts.
std::optional<qint64> wholeNumber(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // Up to 9.0e15, just below 2^53, a double holds every whole number exactly, so the cast to
    // qint64 loses nothing. 12.0 gives 12, while 12.5 gives nothing.
    if (std::trunc(number) != number || std::abs(number) > 9.0e15)
        return std::nullopt;
    return qint64(number);
}

} // namespace

// The rows must stand in the order of the `Taste15Mood` enumerators, because `moodInfo` uses the
// enum value as an index. The list is built on the first call and lives until the program ends, so
// references into it stay valid.
const QList<Taste15MoodInfo> &taste15Moods()
{
    static const QList<Taste15MoodInfo> moods{
        {Taste15Mood::any, "any", "Any", "No mood filter \u2014 your genre weights decide.", {}},
        {Taste15Mood::chill,
         "chill",
         "Chill",
         "Slow, warm, low stakes. Nothing bad happens to anyone.",
         {QStringLiteral("Slice of Life"), QStringLiteral("Comedy"), QStringLiteral("Iyashikei")}},
        {Taste15Mood::hype,
         "hype",
         "Hype",
         "Momentum, fights, tournaments, and a soundtrack that shouts.",
         {QStringLiteral("Action"), QStringLiteral("Adventure"), QStringLiteral("Sports"), QStringLiteral("Mecha")}},
        {Taste15Mood::dark,
         "dark",
         "Dark",
         "Tension, dread and a plot that keeps secrets from you.",
         {QStringLiteral("Thriller"), QStringLiteral("Horror"), QStringLiteral("Psychological"),
          QStringLiteral("Mystery")}},
        {Taste15Mood::romance,
         "romance",
         "Romance",
         "Two people, too much time, and one confession too late.",
         {QStringLiteral("Romance"), QStringLiteral("Drama"), QStringLiteral("Shoujo")}},
        {Taste15Mood::funny,
         "funny",
         "Funny",
         "Gags first. Plot is welcome but not required.",
         {QStringLiteral("Comedy"), QStringLiteral("Parody"), QStringLiteral("Gag")}},
        {Taste15Mood::brainy,
         "brainy",
         "Brainy",
         "Puzzles, rules and a mystery that plays fair.",
         {QStringLiteral("Mystery"), QStringLiteral("Sci-Fi"), QStringLiteral("Psychological"),
          QStringLiteral("Supernatural")}},
        {Taste15Mood::feels,
         "feels",
         "Feels",
         "The kind of ending that makes you sit still for a minute.",
         {QStringLiteral("Drama"), QStringLiteral("Slice of Life"), QStringLiteral("Music"),
          QStringLiteral("Romance")}},
    };
    return moods;
}

// Indexes instead of searching: `Taste15Mood::dark` is 3 and picks the fourth row. A new
// enumerator needs its row at the same position, or the moods after it get their neighbour's
// texts.
const Taste15MoodInfo &moodInfo(Taste15Mood mood)
{
    return taste15Moods().at(int(mood));
}

// The comparison is case-sensitive and works on the stored raw value, not the display name, so
// "chill" is found and "Chill" is not.
std::optional<Taste15Mood> moodFromText(const QString &text)
{
    for (const Taste15MoodInfo &info : taste15Moods()) {
        if (text == QLatin1String(info.rawValue))
            return info.mood;
    }
    return std::nullopt;
}

QString Taste15Store::presetKey(int slot)
{
    return QStringLiteral("lab15.taste.preset.") + QString::number(slot);
}

Taste15Store::Taste15Store(Settings &settings, QObject *parent) : QObject(parent), m_settings(settings)
{
    reload();
}

// Assigns the members directly, since going through the setters would write the keys back.
// `changed()` goes out even if every value stayed the same. The call from the constructor reaches
// no observer, as nothing can be connected yet.
void Taste15Store::reload()
{
    m_weights = decodeWeights(m_settings.text(weightsKey));
    m_maxEpisodes = m_settings.integer(maxEpisodesKey).value_or(0);
    m_minScore = m_settings.real(minScoreKey).value_or(0);
    m_onlyHungarian = m_settings.flag(onlyHungarianKey).value_or(false);
    m_onlyFinished = m_settings.flag(onlyFinishedKey).value_or(false);
    // The one flag that is on when its key is absent.
    m_excludeWatched = m_settings.flag(excludeWatchedKey).value_or(true);
    m_diversity = m_settings.real(diversityKey).value_or(defaultDiversity);
    // Two fallbacks in a row: an absent key and a text that names no mood both end as `any`.
    m_mood = moodFromText(m_settings.text(moodKey).value_or(QString())).value_or(Taste15Mood::any);
    emit changed();
}

// The signal goes out before the write, here and in the setters below. An observer that reacts at
// once should read the new value from this store, since the settings key is written only after the
// observers return.
void Taste15Store::setWeights(const QHash<QString, int> &weights)
{
    if (weights == m_weights)
        return;
    m_weights = weights;
    emit changed();
    writeWeights();
}

void Taste15Store::writeWeights()
{
    QJsonObject object;
    for (auto it = m_weights.begin(); it != m_weights.end(); ++it) {
        // Zero weights are left out of the text because `weight` already answers 0 for a genre
        // without an entry.
        if (it.value() != 0)
            object.insert(it.key(), it.value());
    }
    m_settings.setText(weightsKey, QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
}

void Taste15Store::setMaxEpisodes(qint64 cap)
{
    if (cap == m_maxEpisodes)
        return;
    m_maxEpisodes = cap;
    emit changed();
    m_settings.setInteger(maxEpisodesKey, cap);
}

// Compares the doubles exactly, so even the smallest difference counts as a change and is written.
void Taste15Store::setMinScore(double score)
{
    if (score == m_minScore)
        return;
    m_minScore = score;
    emit changed();
    m_settings.setReal(minScoreKey, score);
}

void Taste15Store::setOnlyHungarian(bool on)
{
    if (on == m_onlyHungarian)
        return;
    m_onlyHungarian = on;
    emit changed();
    m_settings.setFlag(onlyHungarianKey, on);
}

void Taste15Store::setOnlyFinished(bool on)
{
    if (on == m_onlyFinished)
        return;
    m_onlyFinished = on;
    emit changed();
    m_settings.setFlag(onlyFinishedKey, on);
}

void Taste15Store::setExcludeWatched(bool on)
{
    if (on == m_excludeWatched)
        return;
    m_excludeWatched = on;
    emit changed();
    m_settings.setFlag(excludeWatchedKey, on);
}

void Taste15Store::setDiversity(double diversity)
{
    if (diversity == m_diversity)
        return;
    m_diversity = diversity;
    emit changed();
    m_settings.setReal(diversityKey, diversity);
}

// Stores the raw text instead of the enum's number, so stored moods don't depend on the order of
// the enumerators.
void Taste15Store::setMood(Taste15Mood mood)
{
    if (mood == m_mood)
        return;
    m_mood = mood;
    emit changed();
    m_settings.setText(moodKey, QString::fromLatin1(moodInfo(mood).rawValue));
}

// Works on a copy so that `setWeights` can compare it with the current map. From 2, a delta of 3
// gives 5, clamped to 3; from -1, a delta of 1 gives 0 and removes the entry. At 3, another step
// up leaves the map equal, so nothing is emitted or written.
void Taste15Store::adjustWeight(const QString &genre, int delta)
{
    QHash<QString, int> weights = m_weights;
    const int next = std::clamp(weight(genre) + delta, minWeight, maxWeight);
    if (next == 0)
        weights.remove(genre);
    else
        weights.insert(genre, next);
    setWeights(weights);
}

// No live setting changes here, yet `changed()` is emitted because the answer of `hasPreset` may
// have. The mood is saved as its raw text, the form `loadPreset` passes to `moodFromText`.
void Taste15Store::savePreset(int slot)
{
    m_settings.setMap(presetKey(slot),
                      QJsonObject{
                          {presetMax, m_maxEpisodes},
                          {presetScore, m_minScore},
                          {presetHungarian, m_onlyHungarian},
                          {presetFinished, m_onlyFinished},
                          {presetDiversity, m_diversity},
                          {presetMood, QString::fromLatin1(moodInfo(m_mood).rawValue)},
                      });
    m_settings.flush();
    emit changed(); // the slot's Load button follows
}

bool Taste15Store::loadPreset(int slot)
{
    const std::optional<QJsonObject> preset = m_settings.map(presetKey(slot));
    if (!preset)
        return false;
    // A missing entry reads as an undefined JSON value, which fails the type checks below just
    // like one of the wrong type. Such an entry sets its default; the live value is not kept.
    const QJsonValue score = preset->value(presetScore);
    const QJsonValue hungarian = preset->value(presetHungarian);
    const QJsonValue finished = preset->value(presetFinished);
    const QJsonValue diversity = preset->value(presetDiversity);
    // Each setter signals and writes by itself, so only the settings that differ from the preset
    // do so, and a slot equal to the live settings emits nothing. Weights and the watched filter
    // stay as they are.
    setMaxEpisodes(wholeNumber(preset->value(presetMax)).value_or(0));
    setMinScore(score.isDouble() ? score.toDouble() : 0);
    setOnlyHungarian(hungarian.isBool() && hungarian.toBool());
    setOnlyFinished(finished.isBool() && finished.toBool());
    setDiversity(diversity.isDouble() ? diversity.toDouble() : defaultDiversity);
    const QJsonValue mood = preset->value(presetMood);
    setMood(mood.isString() ? moodFromText(mood.toString()).value_or(Taste15Mood::any) : Taste15Mood::any);
    return true;
}

// The same lookup `loadPreset` starts with, so the two agree on whether a slot is filled.
bool Taste15Store::hasPreset(int slot) const
{
    return m_settings.map(presetKey(slot)).has_value();
}

} // namespace orvane
