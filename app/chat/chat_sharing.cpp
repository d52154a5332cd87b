#include "chat_sharing.h"

#include "app/party/watch_party_model.h"

namespace orvane {

namespace {
const QString episodeKey = QStringLiteral("episode");
const QString partyKey = QStringLiteral("party");
} // namespace

ChatSharing::ChatSharing(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_picker(m_services.catalog)
{
    m_menu.setActions({{episodeKey, shareEpisodeText, QStringLiteral("play.rectangle")},
                       {partyKey, inviteText, QStringLiteral("person.3")}});
    m_inviteSheet.setFixedHeight(inviteHeight);
    connect(&m_menu, &MenuModel::triggered, this, [this](const QString &key, const QString &) { act(key); });
    connect(&m_picker, &EpisodeSharePickerModel::picked, this, &ChatSharing::shareEpisode);
    connect(&m_invite, &PartyInviteModel::sent, this, &ChatSharing::inviteToParty);
    newParty({});
}

ChatSharing::~ChatSharing()
{
    // The screen holds the model by reference: it goes first.
    m_partyScreen.reset();
    m_party.reset();
}

void ChatSharing::act(const QString &key)
{
    if (key == episodeKey)
        presentPicker();
    else if (key == partyKey)
        presentInvite();
}

void ChatSharing::presentPicker()
{
    m_picker.reset();
    m_pickerSheet.present();
}

void ChatSharing::presentInvite()
{
    m_invite.reset();
    m_inviteSheet.present();
}

void ChatSharing::shareEpisode(const Anime &anime)
{
    if (m_services.send)
        m_services.send(chat::episodeShareText(anime.id, anime.title));
    m_pickerSheet.dismiss();
}

void ChatSharing::inviteToParty(const QString &code)
{
    if (m_services.send)
        m_services.send(chat::partyInviteText(code));
    m_inviteSheet.dismiss();
}

void ChatSharing::openCard(const QString &body)
{
    const auto card = ShareCard::parse(body);
    if (!card)
        return;
    switch (card->kind) {
    case ShareCard::Kind::Episode:
        if (m_services.openTitle)
            m_services.openTitle(card->aid);
        break;
    case ShareCard::Kind::Party:
        newParty(card->code);
        m_partySheet.present();
        break;
    case ShareCard::Kind::Call:
        break;
    }
}

void ChatSharing::newParty(const QString &code)
{
    // A party attached to no client and no player: it shows the lobby with the code, and entering a room
    // stays with the player of the episode.
    auto party = std::make_unique<WatchPartyModel>(m_services.clock);
    auto screen = std::make_unique<PartyScreen>(*party, m_services.clock);
    screen->openInvite(code);
    std::swap(m_party, party);
    std::swap(m_partyScreen, screen);
    emit partyScreenChanged();
    // The screen shown before goes once QML has let go of it, and before its model.
    if (screen)
        screen.release()->deleteLater();
    if (party)
        party.release()->deleteLater();
}

} // namespace orvane
