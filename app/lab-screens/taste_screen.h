#pragma once
// The Taste Engine room's side in C++: the mood chips, the filters, the genre weights, the preset slots
// and the ranked picks. Every control writes straight into the shared store; the picks are computed once
// for each change of what they read (the store, the catalogue's titles, the watch log, the sort, the long
// or short list), never per binding. The sort and the long list are the room's own and start afresh each
// time it opens.

#include "app/lab/taste_picks.h"
#include "platform/keyed_list_model.h"

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace orvane {

class Taste15Store;

// One genre of the weights card. Assistive tools hear "Lower Drama", "Drama weight 2" and "Raise Drama".
struct TasteWeightRow
{
    QString genre;
    int weight = 0;
    friend bool operator==(const TasteWeightRow &, const TasteWeightRow &) = default;
};

template<>
struct ListTraits<TasteWeightRow>
{
    using Key = QString;
    static Key key(const TasteWeightRow &row) { return row.genre; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const TasteWeightRow &row, int role);
};

class TasteWeightList : public KeyedListModel<TasteWeightRow>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Taste Engine room.")
public:
    using KeyedListModel<TasteWeightRow>::KeyedListModel;
};

// One preset slot: "Slot 2", whose buttons assistive tools hear as "Load Slot 2" and "Save Slot 2".
struct TastePresetRow
{
    int slot = 1;
    bool canLoad = false;
    friend bool operator==(const TastePresetRow &, const TastePresetRow &) = default;
};

template<>
struct ListTraits<TastePresetRow>
{
    using Key = int;
    static Key key(const TastePresetRow &row) { return row.slot; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const TastePresetRow &row, int role);
};

class TastePresetList : public KeyedListModel<TastePresetRow>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Taste Engine room.")
public:
    using KeyedListModel<TastePresetRow>::KeyedListModel;
};

// One pick as its row shows it.
struct TastePickRow
{
    qint64 id = 0;
    QString title;
    QString reason;
    QString cover; // its https address, empty for none
    QString points;
    QString scoreText; // empty without a score
    bool hungarian = false;
    friend bool operator==(const TastePickRow &, const TastePickRow &) = default;
};

template<>
struct ListTraits<TastePickRow>
{
    using Key = qint64;
    static Key key(const TastePickRow &row) { return row.id; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const TastePickRow &row, int role);
};

class TastePickList : public KeyedListModel<TastePickRow>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Taste Engine room.")
public:
    using KeyedListModel<TastePickRow>::KeyedListModel;
};

// How many picks the rows show, and the show-all button under them.
struct TasteListShape
{
    static constexpr int shortList = 8, longList = 60;
    int rows = 0;
    bool button = false;
    QString buttonText;
};
// The short list shows 8 picks, the long one 60; the button is offered whenever there are more picks than
// the short list shows.
TasteListShape tasteListShape(qsizetype picks, bool showAll);
// "No cap" or "24 episodes or fewer"; "Any score" or "7.5 and above"; "35% — how far …".
QString episodeCapDetail(qint64 cap);
QString minimumScoreDetail(double score);
QString diversityDetail(double diversity);

// The room's fixed texts, as its view shows them.
struct TasteTexts
{
    Q_GADGET
    QML_VALUE_TYPE(tasteTexts)
    Q_PROPERTY(QString filters MEMBER filters CONSTANT FINAL)
    Q_PROPERTY(QString filtersNote MEMBER filtersNote CONSTANT FINAL)
    Q_PROPERTY(QString episodeCap MEMBER episodeCap CONSTANT FINAL)
    Q_PROPERTY(QString minimumScore MEMBER minimumScore CONSTANT FINAL)
    Q_PROPERTY(QString hungarian MEMBER hungarian CONSTANT FINAL)
    Q_PROPERTY(QString hungarianDetail MEMBER hungarianDetail CONSTANT FINAL)
    Q_PROPERTY(QString finished MEMBER finished CONSTANT FINAL)
    Q_PROPERTY(QString finishedDetail MEMBER finishedDetail CONSTANT FINAL)
    Q_PROPERTY(QString skipWatched MEMBER skipWatched CONSTANT FINAL)
    Q_PROPERTY(QString skipWatchedDetail MEMBER skipWatchedDetail CONSTANT FINAL)
    Q_PROPERTY(QString diversity MEMBER diversity CONSTANT FINAL)
    Q_PROPERTY(QString weights MEMBER weights CONSTANT FINAL)
    Q_PROPERTY(QString weightsNote MEMBER weightsNote CONSTANT FINAL)
    Q_PROPERTY(QString weightsLoading MEMBER weightsLoading CONSTANT FINAL)
    Q_PROPERTY(QString resetAll MEMBER resetAll CONSTANT FINAL)
    Q_PROPERTY(QString presets MEMBER presets CONSTANT FINAL)
    Q_PROPERTY(QString presetsNote MEMBER presetsNote CONSTANT FINAL)
    Q_PROPERTY(QString load MEMBER load CONSTANT FINAL)
    Q_PROPERTY(QString save MEMBER save CONSTANT FINAL)
    Q_PROPERTY(QString picks MEMBER picks CONSTANT FINAL)
    Q_PROPERTY(QString sort MEMBER sort CONSTANT FINAL)
    Q_PROPERTY(QString topPick MEMBER topPick CONSTANT FINAL)
    Q_PROPERTY(QString hungarianPill MEMBER hungarianPill CONSTANT FINAL)
public:
    QString filters = QStringLiteral("Filters");
    QString filtersNote = QStringLiteral(
        "Filters remove titles before scoring. Weights only change the order, so a strict filter can still return "
        "a long list.");
    QString episodeCap = QStringLiteral("Episode cap");
    QString minimumScore = QStringLiteral("Minimum score");
    QString hungarian = QStringLiteral("Hungarian subtitles");
    QString hungarianDetail = QStringLiteral("Only titles with HU subs");
    QString finished = QStringLiteral("Finished only");
    QString finishedDetail = QStringLiteral("Nothing that is still airing");
    QString skipWatched = QStringLiteral("Skip what I watched");
    QString skipWatchedDetail = QStringLiteral("Uses your watch log");
    QString diversity = QStringLiteral("Diversity");
    QString weights = QStringLiteral("Genre weights");
    QString weightsNote = QStringLiteral(
        "+3 always, -3 never. A weight of zero leaves the genre neutral, which is not the same as disliking it.");
    QString weightsLoading = QStringLiteral("The catalogue is still loading. Weights appear once it has titles.");
    QString resetAll = QStringLiteral("Reset every weight");
    QString presets = QStringLiteral("Presets");
    QString presetsNote = QStringLiteral(
        "Three slots. Saving overwrites the slot without asking \u2014 the live filters above stay as they are.");
    QString load = QStringLiteral("Load");
    QString save = QStringLiteral("Save");
    QString picks = QStringLiteral("Your picks");
    QString sort = QStringLiteral("Sort");
    QString topPick = QStringLiteral("TOP PICK");
    QString hungarianPill = QStringLiteral("HU");
};

class TasteScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by LabScreens.")
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(orvane::TasteTexts texts READ texts CONSTANT FINAL)
    Q_PROPERTY(QStringList moodLabels READ moodLabels CONSTANT FINAL)
    Q_PROPERTY(int moodIndex READ moodIndex NOTIFY settingsChanged FINAL)
    Q_PROPERTY(QString moodDescription READ moodDescription NOTIFY settingsChanged FINAL)
    Q_PROPERTY(int maxEpisodes READ maxEpisodes NOTIFY settingsChanged FINAL)
    Q_PROPERTY(QString episodeCapText READ episodeCapText NOTIFY settingsChanged FINAL)
    Q_PROPERTY(int minScoreSteps READ minScoreSteps NOTIFY settingsChanged FINAL)
    // What one of those steps is worth on the score's scale.
    Q_PROPERTY(double minScoreStep READ minScoreStep CONSTANT FINAL)
    Q_PROPERTY(QString minScoreText READ minScoreText NOTIFY settingsChanged FINAL)
    Q_PROPERTY(bool onlyHungarian READ onlyHungarian WRITE setOnlyHungarian NOTIFY settingsChanged FINAL)
    Q_PROPERTY(bool onlyFinished READ onlyFinished WRITE setOnlyFinished NOTIFY settingsChanged FINAL)
    Q_PROPERTY(bool excludeWatched READ excludeWatched WRITE setExcludeWatched NOTIFY settingsChanged FINAL)
    Q_PROPERTY(double diversity READ diversity WRITE setDiversity NOTIFY settingsChanged FINAL)
    Q_PROPERTY(QString diversityText READ diversityText NOTIFY settingsChanged FINAL)
    Q_PROPERTY(orvane::TasteWeightList *weights READ weights CONSTANT FINAL)
    Q_PROPERTY(bool hasGenres READ hasGenres NOTIFY picksChanged FINAL)
    Q_PROPERTY(orvane::TastePresetList *presets READ presets CONSTANT FINAL)
    Q_PROPERTY(QStringList sortLabels READ sortLabels CONSTANT FINAL)
    Q_PROPERTY(int sortIndex READ sortIndex NOTIFY picksChanged FINAL)
    Q_PROPERTY(QString sortLabel READ sortLabel NOTIFY picksChanged FINAL)
    Q_PROPERTY(QString countText READ countText NOTIFY picksChanged FINAL)
    Q_PROPERTY(bool hasTopPick READ hasTopPick NOTIFY picksChanged FINAL)
    Q_PROPERTY(QString topTitle READ topTitle NOTIFY picksChanged FINAL)
    Q_PROPERTY(QString topPickName READ topPickName NOTIFY picksChanged FINAL)
    Q_PROPERTY(QString topReason READ topReason NOTIFY picksChanged FINAL)
    Q_PROPERTY(QString topImage READ topImage NOTIFY picksChanged FINAL)
    Q_PROPERTY(orvane::TastePickList *picks READ picks CONSTANT FINAL)
    Q_PROPERTY(bool showAllOffered READ showAllOffered NOTIFY picksChanged FINAL)
    Q_PROPERTY(QString showAllText READ showAllText NOTIFY picksChanged FINAL)
    Q_PROPERTY(int computations READ computations NOTIFY picksChanged FINAL)

public:
    static constexpr int capStep = 12, capMax = 200;
    static constexpr double scoreStep = 0.5, scoreMax = 9;

    struct Services
    {
        Taste15Store &store;
        TasteJitter jitter = systemTasteJitter;
    };

    explicit TasteScreen(Services services, QObject *parent = nullptr);

    static QString title() { return QStringLiteral("Taste Engine"); }
    static TasteTexts texts() { return {}; }
    static QStringList moodLabels();
    int moodIndex() const;
    QString moodDescription() const;
    int maxEpisodes() const;
    QString episodeCapText() const;
    int minScoreSteps() const;
    static double minScoreStep() { return scoreStep; }
    QString minScoreText() const;
    bool onlyHungarian() const;
    void setOnlyHungarian(bool on);
    bool onlyFinished() const;
    void setOnlyFinished(bool on);
    bool excludeWatched() const;
    void setExcludeWatched(bool on);
    double diversity() const;
    void setDiversity(double diversity);
    QString diversityText() const;
    TasteWeightList *weights() { return &m_weights; }
    bool hasGenres() const { return !m_genres.isEmpty(); }
    TastePresetList *presets() { return &m_presets; }
    static QStringList sortLabels();
    int sortIndex() const { return int(m_sort); }
    QString sortLabel() const;
    QString countText() const;
    bool hasTopPick() const { return !m_result.isEmpty(); }
    QString topTitle() const;
    // "Top pick: Frieren", what assistive tools call the top-pick card.
    QString topPickName() const;
    QString topReason() const;
    // The top pick's banner, or its cover without one.
    QString topImage() const;
    TastePickList *picks() { return &m_picks; }
    bool showAllOffered() const;
    QString showAllText() const;
    const QList<Taste15Pick> &result() const { return m_result; }
    // How many times the picks were computed: once per change of what they read.
    int computations() const { return m_computations; }

    // What the picks read besides the store: the catalogue's titles and the titles of the watch log, handed
    // over whenever they change.
    void setTitles(const QList<Anime> &titles);
    void setWatched(const QSet<qint64> &watched);

    Q_INVOKABLE void chooseMood(int index);
    // The steppers' new values; kept within their ranges.
    Q_INVOKABLE void setMaxEpisodes(int cap);
    Q_INVOKABLE void setMinScoreSteps(int halfPoints);
    Q_INVOKABLE QString minScoreStepText(int halfPoints) const;
    Q_INVOKABLE void adjustWeight(const QString &genre, int delta);
    Q_INVOKABLE void resetWeights();
    Q_INVOKABLE void savePreset(int slot);
    Q_INVOKABLE void loadPreset(int slot);
    Q_INVOKABLE void chooseSort(int index);
    Q_INVOKABLE void toggleShowAll();

signals:
    void settingsChanged();
    void picksChanged();

private:
    void compute();
    void publishWeights();

    Services m_services;
    Taste15Sort m_sort = Taste15Sort::match;
    bool m_showAll = false;
    QList<Anime> m_titles;
    QSet<qint64> m_watched;
    QList<Taste15Pick> m_result;
    QStringList m_genres;
    int m_computations = 0;
    TasteWeightList m_weights;
    TastePresetList m_presets;
    TastePickList m_picks;
};

} // namespace orvane
