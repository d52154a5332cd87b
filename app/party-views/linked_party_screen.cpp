#include "linked_party_screen.h"

namespace orvane {

LinkedPartyScreen::LinkedPartyScreen(Clock &clock, const QString &code, QObject *parent)
    : PageLifecycle(parent), m_party(clock), m_view(m_party, clock)
{
    // The title sits in the bar. A party that belongs to no player enters no room, so it stays the lobby's.
    setLargeTitle(false);
    setTitle(m_view.title());
    m_view.openInvite(code);
}

LinkedPartyScreen::~LinkedPartyScreen() = default;

} // namespace orvane
