/*
 * Holds the fixed table of badges that CreditStore::evaluateBadges() walks from top to bottom.
 * Each id has to match a rule in badges.cpp, since a badge without a rule is never awarded.
 */
#include "profile_badge.h"

namespace orvane {

const QList<ProfileBadge> &ProfileBadge::all()
{
    // Built once, on the first call, so the returned reference stays valid. Order matters: an
    // award adds 80 XP before the next badge is tested, so with 1960 XP earning "first" gives 2040
    // and "level5", which needs 2000, follows in the same pass. XP from badges below the level
    // ones counts for those only at the next evaluation.
    static const QList<ProfileBadge> badges{
        {u"first"_qs, u"First Steps"_qs, u"Watch your first episode"_qs, u"sparkles"_qs, 0},
        {u"ep10"_qs, u"Warm Up"_qs, u"Watch 10 episodes"_qs, u"flame"_qs, 0},
        {u"ep50"_qs, u"Maraton"_qs, u"Watch 50 episodes"_qs, u"bolt.fill"_qs, 1},
        {u"ep100"_qs, u"Centurion"_qs, u"Watch 100 episodes"_qs, u"trophy.fill"_qs, 2},
        {u"series1"_qs, u"Finisher"_qs, u"Complete your first series"_qs, u"checkmark.seal.fill"_qs, 1},
        {u"series5"_qs, u"Librarian"_qs, u"Complete 5 series"_qs, u"books.vertical.fill"_qs, 2},
        {u"streak7"_qs, u"Loyal"_qs, u"Keep a 7-day watch streak"_qs, u"calendar.badge.checkmark"_qs, 2},
        {u"level5"_qs, u"Rising Star"_qs, u"Reach level 5"_qs, u"arrow.up.circle.fill"_qs, 1},
        {u"level10"_qs, u"Veteran"_qs, u"Reach level 10"_qs, u"crown.fill"_qs, 3},
        {u"collector"_qs, u"Collector"_qs, u"Unlock 3 decorations"_qs, u"paintpalette.fill"_qs, 1},
        {u"decor8"_qs, u"Style Icon"_qs, u"Unlock 8 decorations"_qs, u"wand.and.stars"_qs, 3},
        {u"hours24"_qs, u"All Day"_qs, u"Watch 24 hours in total"_qs, u"clock.fill"_qs, 2},
        {u"wardrobe"_qs, u"Wardrobe"_qs, u"Unlock 20 decorations"_qs, u"bag.fill"_qs, 2},
        {u"legendary"_qs, u"Legendary Owner"_qs, u"Unlock a legendary decoration"_qs, u"crown.fill"_qs, 3},
        {u"devoted"_qs, u"Devoted"_qs, u"Watch 100 hours in total"_qs, u"hourglass"_qs, 3},
    };
    return badges;
}

} // namespace orvane
