/*
 * Turns a share menu choice or a tapped card into calls on the functions held in m_services, which
 * tie it to the conversation. A chosen menu key raises the picker or the invite sheet, or starts
 * the call; the sheet's model then signals its result, which goes out as text before the sheet is
 * dismissed. In the other direction, openCard parses a message body back into a card and opens
 * what it names. Functions in m_services may be unset, so each is tested before it is called.
 */
#include "chat_sharing.h"

namespace orvane {

namespace {
const QString episodeKey = QStringLiteral("episode");
const QString partyKey = QStringLiteral("party");
const QString callKey = QStringLiteral("call");
} // namespace

// m_picker takes its catalogue from m_services, not from the moved-from parameter. This relies on
// m_services being declared before m_picker in the class, since members are initialised in that
// order.
ChatSharing::ChatSharing(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_picker(m_services.catalog)
{
    m_menu.setActions({{episodeKey, shareEpisodeText, QStringLiteral("play.rectangle")},
                       {partyKey, inviteText, QStringLiteral("person.3")},
                       {callKey, callText, QStringLiteral("phone")}});
    m_inviteSheet.setFixedHeight(inviteHeight);
    connect(&m_menu, &MenuModel::triggered, this, [this](const QString &key, const QString &) { act(key); });
    connect(&m_picker, &EpisodeSharePickerModel::picked, this, &ChatSharing::shareEpisode);
    connect(&m_invite, &PartyInviteModel::sent, this, &ChatSharing::inviteToParty);
}

ChatSharing::~ChatSharing() = default;

void ChatSharing::act(const QString &key)
{
    if (key == episodeKey)
        presentPicker();
    else if (key == partyKey)
        presentInvite();
    else if (key == callKey && m_services.call)
        m_services.call();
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
        if (m_services.openParty)
            m_services.openParty(card->code);
        break;
    case ShareCard::Kind::Call:
        break;
    }
}

} // namespace orvane
