#include "lab_stores.h"

#include "session_store.h"
#include "taste_store.h"

namespace orvane {

LabStores::LabStores(Settings &settings, Clock &clock, ScreenSaverInhibitor *keepAwake, QObject *parent)
    : QObject(parent), m_settings(settings), m_clock(clock), m_keepAwake(keepAwake)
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
    m_appActive = active;
    if (m_session)
        m_session->setAppActive(active);
}

void LabStores::reloadAll()
{
    for (LabStore *store : m_made)
        store->reload();
}

} // namespace orvane
