#pragma once
// What a conversation shares and what its cards open: the composer's share menu, and the episode share
// picker and the party invite sheet it raises. A picked title or a typed code is sent as the card's body
// through the conversation's own send, so it shows at once as "Sending…" and a refused one keeps its retry
// like any message. An episode card opens its title by id, and a party card the watch-party lobby with the
// card's code, both on the conversation's own stack.

#include "chat_cards.h"
#include "share_sheets.h"

#include "app/navigation/menu_model.h"
#include "app/navigation/presentation.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace orvane {

class CatalogModel;
class Clock;

class ChatSharing : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the chat screen.")
    Q_PROPERTY(orvane::MenuModel *menu READ menu CONSTANT FINAL)
    Q_PROPERTY(QString menuLabel MEMBER menuLabel CONSTANT FINAL)
    Q_PROPERTY(orvane::EpisodeSharePickerModel *picker READ picker CONSTANT FINAL)
    Q_PROPERTY(orvane::PresentationModel *pickerSheet READ pickerSheet CONSTANT FINAL)
    Q_PROPERTY(orvane::PartyInviteModel *invite READ invite CONSTANT FINAL)
    Q_PROPERTY(orvane::PresentationModel *inviteSheet READ inviteSheet CONSTANT FINAL)
public:
    const QString menuLabel = QStringLiteral("Share or call");
    static inline const QString shareEpisodeText = QStringLiteral("Share an episode");
    static inline const QString inviteText = QStringLiteral("Invite to watch party");
    static inline const QString callText = QStringLiteral("Voice call");
    // The invite sheet's own height: a field and a button need no more.
    static constexpr qreal inviteHeight = 250;

    struct Services
    {
        Clock &clock;
        // The catalogue the picker searches; none leaves it empty.
        CatalogModel *catalog = nullptr;
        // Sends a card's body as a message of the conversation.
        std::function<void(const QString &)> send;
        // Opens the title with that catalogue id.
        std::function<void(qint64)> openTitle;
        // Opens the watch-party lobby with that code in its field.
        std::function<void(const QString &)> openParty;
        // Opens the call room with the other person.
        std::function<void()> call = {};
    };

    explicit ChatSharing(Services services, QObject *parent = nullptr);
    ~ChatSharing() override;

    MenuModel *menu() { return &m_menu; }
    EpisodeSharePickerModel *picker() { return &m_picker; }
    PresentationModel *pickerSheet() { return &m_pickerSheet; }
    PartyInviteModel *invite() { return &m_invite; }
    PresentationModel *inviteSheet() { return &m_inviteSheet; }

    // Each presentation starts with an empty query or code.
    Q_INVOKABLE void presentPicker();
    Q_INVOKABLE void presentInvite();
    // What a tap on a message's card does; nothing for a call card or a body that is no card.
    void openCard(const QString &body);

    // The picker's and the invite sheet's results: the card goes out, and the sheet closes.
    void shareEpisode(const Anime &anime);
    void inviteToParty(const QString &code);

private:
    void act(const QString &key);

    Services m_services;
    MenuModel m_menu;
    EpisodeSharePickerModel m_picker;
    PresentationModel m_pickerSheet;
    PartyInviteModel m_invite;
    PresentationModel m_inviteSheet;
};

} // namespace orvane
