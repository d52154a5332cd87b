#include "lab_stores.h"

#include "queue_store.h"
#include "taste_store.h"

namespace orvane {

LabStores::LabStores(Settings &settings, const Clock &clock, QObject *parent)
    : QObject(parent), m_settings(settings), m_clock(clock)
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

Queue15Store &LabStores::queue()
{
    if (!m_queue) {
        m_queue = std::make_unique<Queue15Store>(m_settings, m_clock);
        m_made.push_back(m_queue.get());
    }
    return *m_queue;
}

void LabStores::reloadAll()
{
    for (LabStore *store : m_made)
        store->reload();
}

} // namespace orvane
