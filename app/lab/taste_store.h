#pragma once
// What the viewer sets in the Taste Engine room: a weight from -3 to +3 per genre, five filters, the
// diversity of the jitter and a mood, and three preset slots holding all of it but the weights and the
// watched filter. Each setting lives under its own "lab15.taste." key: read when the store is made (and
// again when the lab's data is reset), written whenever it changes. The store ranks nothing itself.

#include "lab_store.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace orvane {

class Settings;

enum class Taste15Mood { any, chill, hype, dark, romance, funny, brainy, feels };

struct Taste15MoodInfo
{
    Taste15Mood mood;
    const char *rawValue;
    const char *name;
    const char *description;
    QStringList genres;
};

// Every mood, in its order.
const QList<Taste15MoodInfo> &taste15Moods();
const Taste15MoodInfo &moodInfo(Taste15Mood mood);
// Only the eight raw values, exactly, are moods.
std::optional<Taste15Mood> moodFromText(const QString &text);

class Taste15Store : public QObject, public LabStore
{
    Q_OBJECT
public:
    static constexpr int minWeight = -3, maxWeight = 3;
    static constexpr double defaultDiversity = 0.35;
    static constexpr int presetSlots = 3;

    static inline const QString weightsKey = QStringLiteral("lab15.taste.weights");
    static inline const QString maxEpisodesKey = QStringLiteral("lab15.taste.maxEp");
    static inline const QString minScoreKey = QStringLiteral("lab15.taste.minScore");
    static inline const QString onlyHungarianKey = QStringLiteral("lab15.taste.onlyHu");
    static inline const QString onlyFinishedKey = QStringLiteral("lab15.taste.finished");
    static inline const QString excludeWatchedKey = QStringLiteral("lab15.taste.exclude");
    static inline const QString diversityKey = QStringLiteral("lab15.taste.diversity");
    static inline const QString moodKey = QStringLiteral("lab15.taste.mood");
    // "lab15.taste.preset." and the slot's number.
    static QString presetKey(int slot);

    explicit Taste15Store(Settings &settings, QObject *parent = nullptr);

    const QHash<QString, int> &weights() const { return m_weights; }
    // The genre's weight; 0 without an entry.
    int weight(const QString &genre) const { return m_weights.value(genre); }
    qint64 maxEpisodes() const { return m_maxEpisodes; }
    double minScore() const { return m_minScore; }
    bool onlyHungarian() const { return m_onlyHungarian; }
    bool onlyFinished() const { return m_onlyFinished; }
    bool excludeWatched() const { return m_excludeWatched; }
    double diversity() const { return m_diversity; }
    Taste15Mood mood() const { return m_mood; }

    // Each stores the value as given (the room's controls keep it in range), tells observers and writes its
    // key; setting the value already held does nothing.
    void setWeights(const QHash<QString, int> &weights);
    void setMaxEpisodes(qint64 cap);
    void setMinScore(double score);
    void setOnlyHungarian(bool on);
    void setOnlyFinished(bool on);
    void setExcludeWatched(bool on);
    void setDiversity(double diversity);
    void setMood(Taste15Mood mood);

    // Moves the genre's weight by `delta` within -3 to +3; a weight that reaches 0 leaves the map.
    void adjustWeight(const QString &genre, int delta);
    // The preset slot's six entries from the live settings, replacing what the slot held.
    void savePreset(int slot);
    // Applies the slot through each setting's own setter; false, changing nothing, for an empty slot.
    bool loadPreset(int slot);
    bool hasPreset(int slot) const;

    // Reads every key again, showing the defaults of what is gone, and writes nothing.
    void reload() override;

signals:
    // Any setting changed.
    void changed();

private:
    void writeWeights();

    Settings &m_settings;
    QHash<QString, int> m_weights;
    qint64 m_maxEpisodes = 0;
    double m_minScore = 0;
    bool m_onlyHungarian = false;
    bool m_onlyFinished = false;
    bool m_excludeWatched = true;
    double m_diversity = defaultDiversity;
    Taste15Mood m_mood = Taste15Mood::any;
};

} // namespace orvane
