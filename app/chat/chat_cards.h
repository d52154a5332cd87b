#pragma once
// What a message's share card shows in its row: the symbol, the two lines and whether a tap opens
// something, all read again from the message's body each time the row is drawn. An episode card opens its
// title and a party card the watch-party screen with its code; a call card only points to the phone
// button. The card looks the same whether the viewer sent it or received it.

#include "app/social/share_card.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace orvane {

struct ChatCardLook
{
    Q_GADGET
    QML_VALUE_TYPE(chatCardLook)
    // "episode", "party" or "call"; empty when the body is plain text.
    Q_PROPERTY(QString kind MEMBER kind CONSTANT FINAL)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    Q_PROPERTY(int symbolSize MEMBER symbolSize CONSTANT FINAL)
    Q_PROPERTY(QString heading MEMBER heading CONSTANT FINAL)
    Q_PROPERTY(QString detail MEMBER detail CONSTANT FINAL)
    Q_PROPERTY(bool opens MEMBER opens CONSTANT FINAL)
    // What an assistive tool reads of the card.
    Q_PROPERTY(QString spoken MEMBER spoken CONSTANT FINAL)
public:
    QString kind;
    QString symbol;
    int symbolSize = 0;
    QString heading;
    QString detail;
    bool opens = false;
    QString spoken;

    friend bool operator==(const ChatCardLook &, const ChatCardLook &) = default;
};

namespace chat {

// The card of a message body, none for plain text.
ChatCardLook cardLook(const std::optional<ShareCard> &card);

// The bodies that the chat's own share and invite send: the first episode of the picked title, and the
// code as the invite sheet hands it over.
QString episodeShareText(qint64 animeId, const QString &title);
QString partyInviteText(const QString &code);

} // namespace chat

} // namespace orvane
