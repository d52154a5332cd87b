#include "lab_stores.h"

#include "reading_store.h"
#include "taste_store.h"

namespace orvane {

LabStores::LabStores(Settings &settings, QObject *parent) : QObject(parent), m_settings(settings) {}

LabStores::~LabStores() = default;

Taste15Store &LabStores::taste()
{
    if (!m_taste) {
        m_taste = std::make_unique<Taste15Store>(m_settings);
        m_made.push_back(m_taste.get());
    }
    return *m_taste;
}

Reading15Store &LabStores::reading()
{
    if (!m_reading) {
        m_reading = std::make_unique<Reading15Store>(m_settings);
        m_made.push_back(m_reading.get());
    }
    return *m_reading;
}

void LabStores::reloadAll()
{
    for (LabStore *store : m_made)
        store->reload();
}

} // namespace orvane
