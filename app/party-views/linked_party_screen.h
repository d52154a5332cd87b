#pragma once
// The watch-party screen that a chat's party card opens on the chat's own stack: a lobby with the card's
// code in its field, on a party of its own that belongs to no client and no player, so that entering a
// room stays with the player of the episode. Going back drops the party with the page.

#include "party_screen.h"

#include "app/navigation/page_lifecycle.h"
#include "app/party/watch_party_model.h"

#include <QtQml/qqmlregistration.h>

namespace orvane {

class Clock;

class LinkedPartyScreen : public orvane::PageLifecycle
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator.")
    Q_PROPERTY(orvane::PartyScreen *view READ view CONSTANT FINAL)
public:
    // The navigator's name for it, opened about the card's code.
    static inline const QString screenName = QStringLiteral("LinkedParty");

    LinkedPartyScreen(Clock &clock, const QString &code, QObject *parent = nullptr);
    ~LinkedPartyScreen() override;

    WatchPartyModel *party() { return &m_party; }
    PartyScreen *view() { return &m_view; }

private:
    // The view holds the party by reference: it is declared after it, so it goes first.
    WatchPartyModel m_party;
    PartyScreen m_view;
};

} // namespace orvane
