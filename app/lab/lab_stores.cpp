/*
 * Makes each room's store the first time it is asked for and keeps it as long as the LabStores
 * object lives. Each new store is also listed in m_made through its LabStore side, which is all
 * that reloadAll needs to have it read its keys again. The storage store is handed a callback into
 * reloadAll, so a reset begun there reaches every store made so far, itself included.
 */
#include "lab_stores.h"

#include "health_store.h"
#include "queue_store.h"
#include "reading_store.h"
#include "session_store.h"
#include "shortcuts_store.h"
#include "storage_store.h"
#include "taste_store.h"
#include "time_machine.h"

#include "app/collections/collections_store.h"
#include "platform/clock.h"

namespace orvane {

namespace {

// The collections store lives below the lab's own stores and knows nothing of the lab's reset.
class CollectionsReload final : public LabStore
{
public:
    explicit CollectionsReload(Collections15Store &store) : m_store(store) {}
    void reload() override { m_store.reload(); }

private:
    // LabStores declares the collections store before this adapter, so the adapter is destroyed
    // first and the reference does not outlive its target.
    Collections15Store &m_store;
};

} // namespace

LabStores::LabStores(Settings &settings, Clock &clock, ScreenSaverInhibitor *keepAwake, QObject *parent)
    : QObject(parent), m_settings(settings), m_clock(clock), m_keepAwake(keepAwake)
{
}

LabStores::LabStores(Settings &settings, Network network, ScreenSaverInhibitor *keepAwake, QObject *parent)
    : QObject(parent), m_settings(settings), m_clock(network.clock), m_keepAwake(keepAwake),
      m_network(std::move(network))
{
}

// Defined here because the header only forward-declares most store types, and destroying a
// unique_ptr needs the complete type.
LabStores::~LabStores() = default;

Taste15Store &LabStores::taste()
{
    if (!m_taste) {
        m_taste = std::make_unique<Taste15Store>(m_settings);
        // The list owns nothing; its pointers stay good because a store, once made, is not
        // replaced before destruction.
        m_made.push_back(m_taste.get());
    }
    return *m_taste;
}

Queue15Store &LabStores::queue()
{
    if (!m_queue) {
        m_queue = std::make_unique<Queue15Store>(m_settings, m_clock);
        m_made.push_back(m_queue.get());
    }
    return *m_queue;
}

Session15Store &LabStores::session()
{
    if (!m_session) {
        m_session = std::make_unique<Session15Store>(m_settings, m_clock, m_keepAwake, m_appActive);
        m_made.push_back(m_session.get());
    }
    return *m_session;
}

void LabStores::setAppActive(bool active)
{
    // Recorded even when there is no session store yet, since session() passes the flag to the
    // constructor of one made later.
    m_appActive = active;
    if (m_session)
        m_session->setAppActive(active);
}

Collections15Store &LabStores::collections()
{
    if (!m_collections) {
        m_collections = std::make_unique<Collections15Store>(m_settings, m_clock);
        m_collectionsReload = std::make_unique<CollectionsReload>(*m_collections);
        m_made.push_back(m_collectionsReload.get());
    }
    return *m_collections;
}

Health15Store &LabStores::health()
{
    // Only stores made with the service's transfer reach the service.
    Q_ASSERT(m_network);
    if (!m_health) {
        m_health = std::make_unique<Health15Store>(
            Health15Store::Services{m_settings, m_network->clock, m_network->transfer, m_network->serviceBase});
        m_made.push_back(m_health.get());
    }
    return *m_health;
}

Reading15Store &LabStores::reading()
{
    if (!m_reading) {
        m_reading = std::make_unique<Reading15Store>(m_settings);
        m_made.push_back(m_reading.get());
    }
    return *m_reading;
}

Shortcuts15Store &LabStores::shortcuts()
{
    if (!m_shortcuts) {
        m_shortcuts = std::make_unique<Shortcuts15Store>(m_settings);
        m_made.push_back(m_shortcuts.get());
    }
    return *m_shortcuts;
}

TimeMachine15Store &LabStores::timeMachine()
{
    if (!m_timeMachine) {
        m_timeMachine = std::make_unique<TimeMachine15Store>(m_settings);
        m_made.push_back(m_timeMachine.get());
    }
    return *m_timeMachine;
}

Storage15Store &LabStores::storage()
{
    if (!m_storage) {
        m_storage = std::make_unique<Storage15Store>(
            Storage15Store::Services{m_settings, m_clock, m_device, [this] { reloadAll(); }});
        m_made.push_back(m_storage.get());
    }
    return *m_storage;
}

void LabStores::reloadAll()
{
    // Goes through the stores in the order they were made; rooms not yet asked for are left
    // unmade.
    for (LabStore *store : m_made)
        store->reload();
}

} // namespace orvane
