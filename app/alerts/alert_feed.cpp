/*
 * Sets up the shared feed state; loading the cache is AlertFeed's part.
 */
#include "alert_feed.h"

namespace orvane {

FeedBase::FeedBase(Services services, QString cachePath, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_cachePath(std::move(cachePath))
{
}

} // namespace orvane
