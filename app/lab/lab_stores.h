#pragma once
// The lab rooms' stores, one for the whole process each, made the first time a room asks for it (the
// first time the hub opens that room) and kept after it closes, so that what a room shows survives leaving
// it. The lab's reset erases the rooms' keys and then has every store made so far read them again.

#include "storage_store.h"

#include "platform/clock.h"

#include <QObject>
#include <QUrl>

#include <memory>
#include <optional>
#include <vector>

namespace orvane {

class Clock;
class Collections15Store;
class Health15Store;
class LabStore;
class Reading15Store;
class Queue15Store;
class ScreenSaverInhibitor;
class Session15Store;
class Settings;
class Shortcuts15Store;
class Storage15Store;
class Taste15Store;
class TimeMachine15Store;
class Transfer;

class LabStores : public QObject
{
    Q_OBJECT
public:
    // What the rooms that reach the service use: the service's own transfer (with its session cookie) and
    // its base address.
    struct Network
    {
        Clock &clock;
        Transfer &transfer;
        QUrl serviceBase;
    };

    // `keepAwake` is the screen-saver hold of the Session Planner's switch, apart from the player's own.
    explicit LabStores(Settings &settings, Clock &clock = SystemClock::instance(),
                       ScreenSaverInhibitor *keepAwake = nullptr, QObject *parent = nullptr);
    LabStores(Settings &settings, Network network, ScreenSaverInhibitor *keepAwake = nullptr,
              QObject *parent = nullptr);
    ~LabStores() override;

    Settings &settings() const { return m_settings; }
    Taste15Store &taste();
    // Whether the room's store has been made yet.
    bool hasTaste() const { return m_taste != nullptr; }
    Queue15Store &queue();
    bool hasQueue() const { return m_queue != nullptr; }
    Session15Store &session();
    bool hasSession() const { return m_session != nullptr; }

    // Whether the app is in front: the planner's keep-awake switch holds the screen only then.
    void setAppActive(bool active);

    Collections15Store &collections();
    bool hasCollections() const { return m_collections != nullptr; }

    Health15Store &health();
    bool hasHealth() const { return m_health != nullptr; }

    Reading15Store &reading();
    bool hasReading() const { return m_reading != nullptr; }

    Shortcuts15Store &shortcuts();
    bool hasShortcuts() const { return m_shortcuts != nullptr; }

    TimeMachine15Store &timeMachine();
    bool hasTimeMachine() const { return m_timeMachine != nullptr; }
    // The clock the rooms read the time from.
    Clock &clock() const { return m_clock; }
    // What the Storage & Data room measures and empties besides the settings; without it, no folder and no
    // pictures. Set before the room first opens.
    void setDevice(Storage15Store::Device device) { m_device = std::move(device); }
    Storage15Store &storage();
    bool hasStorage() const { return m_storage != nullptr; }

    // After the lab's keys were erased: every store made so far reads its keys again, showing its defaults
    // at once, and writes none of what it held back.
    void reloadAll();

private:
    Settings &m_settings;
    Clock &m_clock;
    ScreenSaverInhibitor *m_keepAwake;
    bool m_appActive = true;
    std::unique_ptr<Taste15Store> m_taste;
    std::unique_ptr<Session15Store> m_session;
    std::unique_ptr<Collections15Store> m_collections;
    std::unique_ptr<LabStore> m_collectionsReload;
    std::optional<Network> m_network;
    std::unique_ptr<Health15Store> m_health;
    std::unique_ptr<Queue15Store> m_queue;
    std::unique_ptr<Reading15Store> m_reading;
    std::unique_ptr<Shortcuts15Store> m_shortcuts;
    std::unique_ptr<TimeMachine15Store> m_timeMachine;
    Storage15Store::Device m_device;
    std::unique_ptr<Storage15Store> m_storage;
    std::vector<LabStore *> m_made;
};

} // namespace orvane
