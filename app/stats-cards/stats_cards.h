#pragma once
// Makes the statistics cards' C++ sides (QML singleton `StatsCards`): the weekly recap and badge rows, the
// level-up overlay, the most watched and sharing cards, and the storage section. The profile, the settings
// and the cards' own page each place the cards and own what they are given. The composition root hands
// over the services before the first QML file loads.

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

struct StatsCardServices
{
    static inline CreditStore *credits = nullptr;
    static inline AnimeLibrary *library = nullptr;
    static inline Clock *clock = nullptr;
    // Whether the recap announces the level reached at once, as "--level-up" asks for screenshots.
    static inline bool announceLevel = false;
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
