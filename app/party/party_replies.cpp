#include "party_replies.h"

#include "platform/json.h"

#include <algorithm>

namespace orvane {

PartyRoomState PartyRoomState::read(const QJsonObject &state)
{
    PartyRoomState room;
    room.members = json::texts(state, u"members").value_or(QStringList());
    const QList<QJsonObject> all = json::objects(state, u"reactions").value_or(QList<QJsonObject>());
    for (qsizetype i = std::max<qsizetype>(0, all.size() - partyReactionsShown); i < all.size(); ++i)
        room.reactions.append(json::text(all[i], u"name").value_or(partyGuestName) + QStringLiteral(" · ")
                              + json::text(all[i], u"emoji").value_or(QStringLiteral("heart")));
    room.updatedAt = json::number(state, u"updatedAt").value_or(0);
    room.lastClient = json::text(state, u"lastClient");
    room.time = std::max(0.0, json::number(state, u"time").value_or(0));
    room.action = json::text(state, u"action").value_or(QStringLiteral("pause"));
    return room;
}

QList<PartyMessage> readPartyChat(const QJsonObject &reply)
{
    const QList<QJsonObject> all = json::objects(reply, u"messages").value_or(QList<QJsonObject>());
    QList<PartyMessage> chat;
    chat.reserve(all.size());
    for (qsizetype i = 0; i < all.size(); ++i) {
        const std::optional<QString> name = json::text(all[i], u"name");
        const QString text = json::text(all[i], u"text").value_or(QString());
        chat.append(
            {QString::number(i) + u'-' + name.value_or(QString()) + u'-' + text, name.value_or(partyGuestName), text});
    }
    return chat;
}

} // namespace orvane
