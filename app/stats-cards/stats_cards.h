#pragma once
// Makes the statistics cards' C++ sides (QML singleton `StatsCards`): the weekly recap and badge rows, the
// level-up overlay, the most watched and sharing cards, and the storage section. The profile, the settings
// and the cards' own page each place the cards and own what they are given. The composition root hands
// over the services before the first QML file loads.

#include "platform/module_install.h"
#include "profile_cards.h"
#include "progress_cards.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace orvane {

class AnimeLibrary;
class Clock;
class CreditStore;

struct StatsCardsInstall;

struct StatsCardServices
{
    static inline InstalledPointer<CreditStore, StatsCardsInstall> credits{"StatsCardServices::credits"};
    static inline InstalledPointer<AnimeLibrary, StatsCardsInstall> library{"StatsCardServices::library"};
    static inline InstalledPointer<Clock, StatsCardsInstall> clock{"StatsCardServices::clock"};
    // Whether the recap announces the level reached at once, as the level-up preview asks for screenshots.
    static inline bool announceLevel = false;
};

// Puts the ledger, the history and the clock in place for the statistics cards, and takes them away when it goes.
struct StatsCardsInstall : ModuleInstall<StatsCardsInstall>
{
    StatsCardsInstall(CreditStore &credits, AnimeLibrary &library, Clock &clock, bool announceLevel = false)
        : ModuleInstall("StatsCardsInstall")
    {
        StatsCardServices::announceLevel = announceLevel;
        StatsCardServices::credits.set(&credits);
        StatsCardServices::library.set(&library);
        StatsCardServices::clock.set(&clock);
    }
    ~StatsCardsInstall()
    {
        StatsCardServices::credits.clear();
        StatsCardServices::library.clear();
        StatsCardServices::clock.clear();
        StatsCardServices::announceLevel = false;
    }
};

class StatsCards : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit StatsCards(QObject *parent = nullptr) : QObject(parent) {}
    static StatsCards *create(QQmlEngine *, QJSEngine *) { return new StatsCards; }

    // The cards' sides, each owned by `owner`.
    Q_INVOKABLE orvane::ProgressCards *progress(QObject *owner);
    Q_INVOKABLE orvane::ProfileCards *profileCards(QObject *owner);
    Q_INVOKABLE orvane::StorageSectionModel *storage(QObject *owner);
    // The overlay for the level `cards` has waiting; closing it marks the level announced.
    Q_INVOKABLE orvane::LevelUpOverlayModel *levelUp(QObject *owner, orvane::ProgressCards *cards);
};

} // namespace orvane
