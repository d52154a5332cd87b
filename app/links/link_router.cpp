/*
 * Turns accepted links into pending state: a title to show and two request flags, which the roots
 * clear through dismissLink and the acknowledge calls. The setters signal only real changes, and
 * routed follows once the state is in place, so its listeners already see the new request.
 */
#include "link_router.h"

namespace orvane {

LinkRouter::LinkRouter(LinkHosts hosts, QObject *parent) : QObject(parent), m_hosts(std::move(hosts)) {}

void LinkRouter::setRules(Rules rules)
{
    if (m_rules == rules)
        return;
    m_rules = rules;
    emit rulesChanged();
}

bool LinkRouter::open(const QUrl &url)
{
    // The rules in force at this moment decide; changing them later does not read earlier links
    // again.
    const auto target = routeLink(url, m_hosts, m_rules == Rules::Phone ? LinkRules::Phone : LinkRules::Shell);
    if (!target)
        return false;
    switch (target->kind) {
    case LinkTarget::Kind::Title:
        showTitle(target->animeId);
        break;
    case LinkTarget::Kind::Downloads:
        setDownloadsRequested(true);
        break;
    case LinkTarget::Kind::Home:
        // The phone root closes an open title on its way home; the shells leave the sheet above Home.
        if (m_rules == Rules::Phone)
            setLink(std::nullopt);
        setHomeRequested(true);
        break;
    }
    emit routed();
    return true;
}

bool LinkRouter::openAlertLink(const QUrl &url)
{
    // The rules play no part here, and a downloads or home link returns false because it names no
    // title.
    const auto id = animeIdFromLink(url, m_hosts);
    if (!id)
        return false;
    showTitle(*id);
    emit routed();
    return true;
}

bool LinkRouter::openSpotlightItem(const QString &identifier)
{
    const auto id = animeIdFromSpotlightIdentifier(identifier);
    if (!id)
        return false;
    showTitle(*id);
    emit routed();
    return true;
}

void LinkRouter::dismissLink()
{
    // Only the title goes; a pending downloads or home request stays.
    setLink(std::nullopt);
}

void LinkRouter::acknowledgeDownloads()
{
    setDownloadsRequested(false);
}

void LinkRouter::acknowledgeHome()
{
    setHomeRequested(false);
}

void LinkRouter::showTitle(qint64 animeId)
{
    setLink(NativeLink::make(animeId));
}

void LinkRouter::setLink(std::optional<NativeLink> link)
{
    if (m_link == link)
        return;
    m_link = std::move(link);
    emit linkChanged();
}

void LinkRouter::setDownloadsRequested(bool requested)
{
    // A second downloads link before the acknowledgement changes nothing here, so open() announces
    // it through routed alone.
    if (m_downloadsRequested == requested)
        return;
    m_downloadsRequested = requested;
    emit downloadsRequestedChanged();
}

void LinkRouter::setHomeRequested(bool requested)
{
    if (m_homeRequested == requested)
        return;
    m_homeRequested = requested;
    emit homeRequestedChanged();
}

} // namespace orvane
