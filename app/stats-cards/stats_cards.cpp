// The statistics cards' factory.

#include "stats_cards.h"

#include "app/captions/caption_cache.h"
#include "platform/directories.h"

#include <QJSEngine>

namespace orvane {

namespace {

template<typename Side>
Side *ownedByQml(Side *side)
{
    // A parentless object returned from an invokable method can pass to QML's garbage collector.
    // The mark rules that out, so deletion rests with the parent given to the constructor.
    QJSEngine::setObjectOwnership(side, QJSEngine::CppOwnership);
    return side;
}

} // namespace

ProgressCards *StatsCards::progress(QObject *owner)
{
    auto *cards = ownedByQml(new ProgressCards(*StatsCardServices::credits, *StatsCardServices::clock, owner));
    // Announcing comes after construction and before the return, so QML first sees the cards with
    // the level already announced.
    if (StatsCardServices::announceLevel)
        cards->announceCurrentLevel();
    return cards;
}

ProfileCards *StatsCards::profileCards(QObject *owner)
{
    return ownedByQml(new ProfileCards(*StatsCardServices::credits, *StatsCardServices::library, owner));
}

StorageSectionModel *StatsCards::storage(QObject *owner)
{
    return ownedByQml(new StorageSectionModel(captionCacheDirectory(),
                                              Directories::support() + QStringLiteral("/OfflineMedia"), owner));
}

LevelUpOverlayModel *StatsCards::levelUp(QObject *owner, ProgressCards *cards)
{
    // QML can pass null for `cards`; the other constructor then gets 0, and nothing is
    // dereferenced.
    return ownedByQml(cards ? new LevelUpOverlayModel(*cards, owner) : new LevelUpOverlayModel(0, owner));
}

} // namespace orvane
