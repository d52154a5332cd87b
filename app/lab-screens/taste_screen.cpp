/*
 * Turns the stored taste settings, the catalogue's titles and the watch log into ranked rows and
 * the texts around them. A control writes to the store only; the store's changed signal then comes
 * back through the connection made in the constructor, which announces the settings, refreshes the
 * weights and presets, and computes the picks again. The sort and the list length are not in the
 * store, so their methods call compute() directly. The getters for the top pick, the count and the
 * button read the last result and never start a computation.
 */
#include "taste_screen.h"

#include "app/lab/taste_store.h"
#include "platform/text.h"

#include <cmath>

namespace orvane {

namespace {

// Roles start above Qt::UserRole to stay clear of Qt's built-in ones. The three enums reuse the
// same numbers, which is harmless because each belongs to a different model, but their names share
// one scope and must differ.
enum WeightRole { GenreRole = Qt::UserRole + 1, WeightValueRole, WeightNameRole, LowerNameRole, RaiseNameRole };
enum PresetRole { SlotRole = Qt::UserRole + 1, SlotLabelRole, CanLoadRole, LoadNameRole, SaveNameRole };
enum PickRole { IdRole = Qt::UserRole + 1, TitleRole, ReasonRole, CoverRole, PointsRole, ScoreRole, HungarianRole };

QString slotLabel(int slot)
{
    return QStringLiteral("Slot ") + QString::number(slot);
}

} // namespace

QHash<int, QByteArray> ListTraits<TasteWeightRow>::roleNames()
{
    // QML delegates bind to these names, so renaming one here breaks the view that uses it.
    return {{GenreRole, "genre"},
            {WeightValueRole, "weight"},
            {WeightNameRole, "weightName"},
            {LowerNameRole, "lowerName"},
            {RaiseNameRole, "raiseName"}};
}

QVariant ListTraits<TasteWeightRow>::data(const TasteWeightRow &row, int role)
{
    switch (role) {
    case GenreRole:
        return row.genre;
    case WeightValueRole:
        return row.weight;
    case WeightNameRole:
        return row.genre + QStringLiteral(" weight ") + QString::number(row.weight);
    case LowerNameRole:
        return QStringLiteral("Lower ") + row.genre;
    case RaiseNameRole:
        return QStringLiteral("Raise ") + row.genre;
    default:
        // An unknown role gives an invalid QVariant, the usual answer of a Qt model for data it
        // does not have.
        return {};
    }
}

QHash<int, QByteArray> ListTraits<TastePresetRow>::roleNames()
{
    return {{SlotRole, "slot"},
            {SlotLabelRole, "label"},
            {CanLoadRole, "canLoad"},
            {LoadNameRole, "loadName"},
            {SaveNameRole, "saveName"}};
}

QVariant ListTraits<TastePresetRow>::data(const TastePresetRow &row, int role)
{
    switch (role) {
    case SlotRole:
        return row.slot;
    case SlotLabelRole:
        return slotLabel(row.slot);
    case CanLoadRole:
        return row.canLoad;
    case LoadNameRole:
        // Built from the button's visible text, so the spoken name follows if that text changes.
        return TasteScreen::texts().load + u' ' + slotLabel(row.slot);
    case SaveNameRole:
        return TasteScreen::texts().save + u' ' + slotLabel(row.slot);
    default:
        return {};
    }
}

QHash<int, QByteArray> ListTraits<TastePickRow>::roleNames()
{
    // The identifier is exposed as animeId because `id` has a meaning of its own in QML.
    return {{IdRole, "animeId"},    {TitleRole, "title"},     {ReasonRole, "reason"},      {CoverRole, "cover"},
            {PointsRole, "points"}, {ScoreRole, "scoreText"}, {HungarianRole, "hungarian"}};
}

QVariant ListTraits<TastePickRow>::data(const TastePickRow &row, int role)
{
    switch (role) {
    case IdRole:
        return row.id;
    case TitleRole:
        return row.title;
    case ReasonRole:
        return row.reason;
    case CoverRole:
        return row.cover;
    case PointsRole:
        return row.points;
    case ScoreRole:
        return row.scoreText;
    case HungarianRole:
        return row.hungarian;
    default:
        return {};
    }
}

TasteListShape tasteListShape(qsizetype picks, bool showAll)
{
    TasteListShape shape;
    // With 5 picks this gives 5 rows. With 20 it gives 8 rows in the short list and 20 in the long
    // one.
    shape.rows = int(std::min<qsizetype>(picks, showAll ? TasteListShape::longList : TasteListShape::shortList));
    // The comparison is strict: exactly 8 picks already fit the short list, so no button is
    // offered and its text stays empty.
    shape.button = picks > TasteListShape::shortList;
    if (shape.button)
        shape.buttonText
            = showAll ? QStringLiteral("Show fewer") : QStringLiteral("Show all ") + QString::number(picks);
    return shape;
}

QString episodeCapDetail(qint64 cap)
{
    return cap == 0
        ? QStringLiteral("No cap")
        : countedNoun(cap, QStringLiteral("episode"), QStringLiteral("episodes")) + QStringLiteral(" or fewer");
}

QString minimumScoreDetail(double score)
{
    // Comparing with exactly zero works because zero steps times 0.5 is exactly 0.0.
    return score == 0 ? QStringLiteral("Any score") : QString::number(score, 'f', 1) + QStringLiteral(" and above");
}

QString diversityDetail(double diversity)
{
    return QString::number(diversity * 100, 'f', 0) + QStringLiteral("% \u2014 how far from your usual it may wander");
}

TasteScreen::TasteScreen(Services services, QObject *parent) : QObject(parent), m_services(std::move(services))
{
    // Passing `this` as the context ends the connection when the room is destroyed, so the lambda
    // never runs on a dead object.
    connect(&m_services.store, &Taste15Store::changed, this, [this] {
        emit settingsChanged();
        publishWeights();
        compute();
    });
    // Fills the lists before any signal arrives. There are no genres until setTitles is called, so
    // at this point only the preset rows appear.
    publishWeights();
    compute();
}

void TasteScreen::setTitles(const QList<Anime> &titles)
{
    m_titles = titles;
    // The genres have to be derived before publishWeights(), which builds its rows from them. The
    // compute() that follows emits picksChanged, which is also what notifies hasGenres.
    m_genres = weightGenres(m_titles);
    publishWeights();
    compute();
}

void TasteScreen::setWatched(const QSet<qint64> &watched)
{
    if (watched == m_watched)
        return;
    m_watched = watched;
    // While watched titles are not excluded, the new set is only stored. Turning the exclusion on
    // later changes the store, and the computation that follows uses the set kept here.
    if (m_services.store.excludeWatched())
        compute();
}

QStringList TasteScreen::moodLabels()
{
    QStringList labels;
    for (const Taste15MoodInfo &mood : taste15Moods())
        labels << QString::fromUtf8(mood.name);
    return labels;
}

int TasteScreen::moodIndex() const
{
    // The enum's value serves as the position in moodLabels(), so the table of moods has to keep
    // the order of the enum.
    return int(m_services.store.mood());
}

QString TasteScreen::moodDescription() const
{
    return QString::fromUtf8(moodInfo(m_services.store.mood()).description);
}

int TasteScreen::maxEpisodes() const
{
    // Clamped before the conversion, so a large 64-bit value cannot overflow the int: a stored 300
    // gives 200.
    return int(std::clamp<qint64>(m_services.store.maxEpisodes(), 0, capMax));
}

QString TasteScreen::episodeCapText() const
{
    return episodeCapDetail(m_services.store.maxEpisodes());
}

int TasteScreen::minScoreSteps() const
{
    // Rounds instead of truncating, so a small floating-point error cannot lose a step. A score of
    // 7.5 gives 15 steps, and the maximum of 9 gives 18.
    return int(std::lround(std::clamp(m_services.store.minScore(), 0.0, scoreMax) / scoreStep));
}

QString TasteScreen::minScoreText() const
{
    return minimumScoreDetail(m_services.store.minScore());
}

bool TasteScreen::onlyHungarian() const
{
    return m_services.store.onlyHungarian();
}

void TasteScreen::setOnlyHungarian(bool on)
{
    m_services.store.setOnlyHungarian(on);
}

bool TasteScreen::onlyFinished() const
{
    return m_services.store.onlyFinished();
}

void TasteScreen::setOnlyFinished(bool on)
{
    m_services.store.setOnlyFinished(on);
}

bool TasteScreen::excludeWatched() const
{
    return m_services.store.excludeWatched();
}

void TasteScreen::setExcludeWatched(bool on)
{
    m_services.store.setExcludeWatched(on);
}

double TasteScreen::diversity() const
{
    return m_services.store.diversity();
}

void TasteScreen::setDiversity(double diversity)
{
    // std::clamp would let NaN through, so the finite check comes first. NaN and infinity become
    // 0, while 1.4 becomes 1.
    m_services.store.setDiversity(std::isfinite(diversity) ? std::clamp(diversity, 0.0, 1.0) : 0.0);
}

QString TasteScreen::diversityText() const
{
    return diversityDetail(m_services.store.diversity());
}

QStringList TasteScreen::sortLabels()
{
    QStringList labels;
    for (const Taste15SortInfo &sort : taste15Sorts())
        labels << QString::fromUtf8(sort.label);
    return labels;
}

QString TasteScreen::sortLabel() const
{
    // m_sort changes only after chooseSort() has checked the index, so the lookup stays inside the
    // table as long as the table follows the enum's order.
    return QString::fromUtf8(taste15Sorts().at(int(m_sort)).label);
}

QString TasteScreen::countText() const
{
    return m_result.size() == 1 ? QStringLiteral("1 title matches the filters")
                                : QString::number(m_result.size()) + QStringLiteral(" titles match the filters");
}

QString TasteScreen::topTitle() const
{
    return m_result.isEmpty() ? QString() : m_result.first().anime.title;
}

QString TasteScreen::topPickName() const
{
    return QStringLiteral("Top pick: ") + topTitle();
}

QString TasteScreen::topReason() const
{
    return m_result.isEmpty() ? QString() : m_result.first().reason;
}

QString TasteScreen::topImage() const
{
    if (m_result.isEmpty())
        return {};
    const Anime &anime = m_result.first().anime;
    // Falls back from banner to cover to an empty address, which becomes an empty string.
    return anime.banner.value_or(anime.cover.value_or(QUrl())).toString();
}

bool TasteScreen::showAllOffered() const
{
    return tasteListShape(m_result.size(), m_showAll).button;
}

QString TasteScreen::showAllText() const
{
    return tasteListShape(m_result.size(), m_showAll).buttonText;
}

void TasteScreen::chooseMood(int index)
{
    // An index outside the table is ignored and leaves the mood as it was.
    if (index >= 0 && index < taste15Moods().size())
        m_services.store.setMood(taste15Moods().at(index).mood);
}

void TasteScreen::setMaxEpisodes(int cap)
{
    m_services.store.setMaxEpisodes(std::clamp(cap, 0, capMax));
}

void TasteScreen::setMinScoreSteps(int halfPoints)
{
    // The inverse of minScoreSteps(): 15 steps give 7.5, and 25 steps would give 12.5 but are held
    // at 9.
    m_services.store.setMinScore(std::clamp(halfPoints * scoreStep, 0.0, scoreMax));
}

QString TasteScreen::minScoreStepText(int halfPoints) const
{
    // Uses the same arithmetic as setMinScoreSteps() without storing anything, so a stepper can
    // show a value before it is chosen.
    return QString::number(std::clamp(halfPoints * scoreStep, 0.0, scoreMax), 'f', 1);
}

void TasteScreen::adjustWeight(const QString &genre, int delta)
{
    // Only the direction counts: a delta of 5 asks the store for one step up, and -5 for one step
    // down.
    m_services.store.adjustWeight(genre, delta > 0 ? 1 : -1);
}

void TasteScreen::resetWeights()
{
    // Hands over an empty collection instead of going through m_genres, so the reset is not
    // limited to the genres of the current catalogue.
    m_services.store.setWeights({});
}

void TasteScreen::savePreset(int slot)
{
    // Slots count from 1, and a number outside the range is ignored.
    if (slot >= 1 && slot <= Taste15Store::presetSlots)
        m_services.store.savePreset(slot);
}

void TasteScreen::loadPreset(int slot)
{
    if (slot >= 1 && slot <= Taste15Store::presetSlots)
        m_services.store.loadPreset(slot);
}

void TasteScreen::chooseSort(int index)
{
    // The range is tested before the cast, so no invalid sort value is formed. Choosing the
    // current sort again costs no computation.
    if (index < 0 || index >= taste15Sorts().size() || Taste15Sort(index) == m_sort)
        return;
    m_sort = Taste15Sort(index);
    compute();
}

void TasteScreen::toggleShowAll()
{
    m_showAll = !m_showAll;
    // The rows are cut to length in compute(), which also emits the signal that refreshes the
    // button's text.
    compute();
}

void TasteScreen::publishWeights()
{
    QList<TasteWeightRow> rows;
    for (const QString &genre : m_genres)
        rows.append({genre, m_services.store.weight(genre)});
    m_weights.setItems(rows);
    QList<TastePresetRow> presetRows;
    for (int slot = 1; slot <= Taste15Store::presetSlots; ++slot)
        presetRows.append({slot, m_services.store.hasPreset(slot)});
    m_presets.setItems(presetRows);
}

void TasteScreen::compute()
{
    const Taste15Store &store = m_services.store;
    // This result is kept in full, beyond the rows shown, because the count and the button need
    // the total.
    m_result = taste15Picks(TasteSettings::of(store), m_titles, m_sort, m_watched, m_services.jitter);
    ++m_computations;
    const TasteListShape shape = tasteListShape(m_result.size(), m_showAll);
    QList<TastePickRow> rows;
    rows.reserve(shape.rows);
    // shape.rows never exceeds the number of picks, so the access by index stays in range.
    for (int index = 0; index < shape.rows; ++index) {
        const Taste15Pick &pick = m_result.at(index);
        // Two different numbers go into the row: the points come from the pick's ranking, the
        // score text from the title itself, with one decimal or empty when it has none.
        rows.append({pick.anime.id, pick.anime.title, pick.reason, pick.anime.cover.value_or(QUrl()).toString(),
                     QString::number(pick.score),
                     pick.anime.score ? QString::number(*pick.anime.score, 'f', 1) : QString(),
                     pick.anime.hasHungarian});
    }
    m_picks.setItems(rows);
    // Emitted last, so whoever reacts finds the result, the counter and the rows already in
    // agreement.
    emit picksChanged();
}

} // namespace orvane
