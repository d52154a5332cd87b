/*
 * Decides whether a broken local episode can be removed or fetched again and passes the request to
 * the downloads engine. The item is looked up by key at each call, so the answers follow the
 * engine's current list.
 */
#include "offline_repair.h"

#include "downloads.h"

#include "platform/failure.h"

namespace orvane {

OfflineRepair::OfflineRepair(Downloads *downloads, QUrl url, QString key, QObject *parent)
    : QObject(parent), m_downloads(downloads), m_url(std::move(url)), m_key(std::move(key))
{
    // Any change to the list announces new offers, whichever item it concerned.
    if (m_downloads)
        connect(m_downloads, &Downloads::itemsChanged, this, &OfflineRepair::changed);
}

void OfflineRepair::follow(QUrl url, QString key)
{
    // Following the same route again keeps the message of a failed attempt.
    if (url == m_url && key == m_key)
        return;
    m_url = std::move(url);
    m_key = std::move(key);
    m_message.clear();
    emit changed();
}

bool OfflineRepair::offerRemove() const
{
    return m_downloads && m_url.isLocalFile() && m_downloads->itemForKey(m_key).has_value();
}

bool OfflineRepair::offerDownloadAgain() const
{
    if (!offerRemove())
        return false;
    // offerRemove() has already ruled out a null engine and a missing item, so the optional can be
    // dereferenced.
    return m_downloads->itemForKey(m_key)->anime.has_value();
}

bool OfflineRepair::removeBroken()
{
    if (!offerRemove())
        return false;
    m_downloads->remove(m_downloads->itemForKey(m_key)->id);
    return true;
}

bool OfflineRepair::downloadAgain()
{
    if (!offerRemove())
        return false;
    try {
        m_downloads->downloadAgain(m_downloads->itemForKey(m_key)->id);
    } catch (const Failure &failure) {
        m_message = failure.text();
        emit changed();
        return false;
    }
    m_message.clear();
    emit changed();
    return true;
}

} // namespace orvane
