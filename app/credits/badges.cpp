// Which badges are earned, what each pays, and how far each rule has come.

#include "credit_store.h"

#include "app/decorations/decoration.h"

#include <algorithm>

namespace orvane {

namespace {

constexpr qint64 badgeCredits = 40, badgeXP = 80;
constexpr double secondsPerHour = 3600;

enum class Measure { EpisodesCompleted, SeriesCompleted, Streak, Level, Unlocked, Hours, Legendary };

struct Rule
{
    const char16_t *id;
    Measure measure;
    double target;
};

// Each rule is met when its measure reaches the target; levels and hours are tested against the XP and
// seconds they stand for (see met).
constexpr Rule rules[] = {
    {u"first", Measure::EpisodesCompleted, 1}, {u"ep10", Measure::EpisodesCompleted, 10},
    {u"ep50", Measure::EpisodesCompleted, 50}, {u"ep100", Measure::EpisodesCompleted, 100},
    {u"series1", Measure::SeriesCompleted, 1}, {u"series5", Measure::SeriesCompleted, 5},
    {u"streak7", Measure::Streak, 7},          {u"level5", Measure::Level, 5},
    {u"level10", Measure::Level, 10},          {u"collector", Measure::Unlocked, 3},
    {u"decor8", Measure::Unlocked, 8},         {u"hours24", Measure::Hours, 24},
    {u"wardrobe", Measure::Unlocked, 20},      {u"legendary", Measure::Legendary, 1},
    {u"devoted", Measure::Hours, 100},
};

const Rule *ruleFor(const QString &id)
{
    const auto found = std::find_if(std::begin(rules), std::end(rules),
                                    [&](const Rule &rule) { return id == QStringView(rule.id); });
    return found == std::end(rules) ? nullptr : found;
}

bool ownsLegendary(const CreditStore &store)
{
    const QList<OrvaneDecoration> &catalogue = OrvaneDecoration::catalogue();
    return std::any_of(catalogue.cbegin(), catalogue.cend(), [&](const OrvaneDecoration &decoration) {
        return decoration.rarity == 3 && store.owns(decoration.id);
    });
}

BadgeProgress progress(const CreditStore &store, const Rule &rule)
{
    switch (rule.measure) {
    case Measure::EpisodesCompleted:
        return {double(store.episodesCompleted()), rule.target};
    case Measure::SeriesCompleted:
        return {double(store.seriesCompleted()), rule.target};
    case Measure::Streak:
        return {double(store.streakDays()), rule.target};
    case Measure::Level:
        return {double(store.level()), rule.target};
    case Measure::Unlocked:
        return {double(store.unlocked().size()), rule.target};
    case Measure::Hours:
        return {store.totalSeconds() / secondsPerHour, rule.target};
    case Measure::Legendary:
        return {ownsLegendary(store) ? 1.0 : 0.0, rule.target};
    }
    return {0, 1};
}

bool met(const CreditStore &store, const Rule &rule)
{
    // Compared in the stored units, so that no rounding of levels or hours decides a threshold.
    switch (rule.measure) {
    case Measure::Level:
        return store.xp() >= (qint64(rule.target) - 1) * CreditStore::xpPerLevel;
    case Measure::Hours:
        return store.totalSeconds() >= rule.target * secondsPerHour;
    default: {
        const BadgeProgress reached = progress(store, rule);
        return reached.current >= reached.target;
    }
    }
}

} // namespace

BadgeProgress CreditStore::badgeProgress(const ProfileBadge &badge) const
{
    const Rule *rule = ruleFor(badge.id);
    return rule ? progress(*this, *rule) : BadgeProgress{0, 1};
}

void CreditStore::evaluateBadges()
{
    // Each award adds XP before the later rules are tested, so one pass can reach a level badge.
    bool awarded = false;
    for (const ProfileBadge &badge : ProfileBadge::all()) {
        const Rule *rule = ruleFor(badge.id);
        if (m_badgesEarned.contains(badge.id) || !rule || !met(*this, *rule))
            continue;
        m_badgesEarned.insert(badge.id);
        earn(badgeCredits, QStringLiteral("Badge earned"));
        addXP(badgeXP);
        save();
        awarded = true;
    }
    if (awarded)
        emit changed();
}

} // namespace orvane
