#include "lab_stores.h"

#include "health_store.h"
#include "taste_store.h"

namespace orvane {

LabStores::LabStores(Settings &settings, Network network, QObject *parent)
    : QObject(parent), m_settings(settings), m_network(std::move(network))
{
}

LabStores::~LabStores() = default;

Taste15Store &LabStores::taste()
{
    if (!m_taste) {
        m_taste = std::make_unique<Taste15Store>(m_settings);
        m_made.push_back(m_taste.get());
    }
    return *m_taste;
}

Health15Store &LabStores::health()
{
    if (!m_health) {
        m_health = std::make_unique<Health15Store>(
            Health15Store::Services{m_settings, m_network.clock, m_network.transfer, m_network.serviceBase});
        m_made.push_back(m_health.get());
    }
    return *m_health;
}

void LabStores::reloadAll()
{
    for (LabStore *store : m_made)
        store->reload();
}

} // namespace orvane
