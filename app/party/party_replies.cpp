/*
 * Reads the service's room state and chat replies, filling in defaults for missing fields and
 * shortening names, emoji and chat lines to their limits. Neither reader reports an error: a
 * missing list just comes back empty.
 */
#include "party_replies.h"

#include "platform/json.h"
#include "platform/text.h"

#include <algorithm>

namespace orvane {

PartyRoomState PartyRoomState::read(const QJsonObject &state)
{
    PartyRoomState room;
    room.members = json::texts(state, u"members").value_or(QStringList());
    for (QString &member : room.members)
        member = elideGraphemes(member, partyNameLimit);
    const QList<QJsonObject> all = json::objects(state, u"reactions").value_or(QList<QJsonObject>());
    // Keeps the last partyReactionsShown entries; for a shorter list the start would be negative
    // and is clamped to 0.
    for (qsizetype i = std::max<qsizetype>(0, all.size() - partyReactionsShown); i < all.size(); ++i)
        room.reactions.append(
            elideGraphemes(json::text(all[i], u"name").value_or(partyGuestName), partyNameLimit) + QStringLiteral(" · ")
            + elideGraphemes(json::text(all[i], u"emoji").value_or(QStringLiteral("heart")), partyReactionLimit));
    room.updatedAt = json::number(state, u"updatedAt").value_or(0);
    room.lastClient = json::text(state, u"lastClient");
    // A missing or negative position becomes 0.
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
        std::optional<QString> name = json::text(all[i], u"name");
        if (name)
            name = elideGraphemes(*name, partyNameLimit);
        const QString text = elideGraphemes(json::text(all[i], u"text").value_or(QString()), partyLineLimit);
        // The index keeps repeated lines apart. The id leaves a missing name empty instead of
        // using the guest name: a nameless third line "hi" gets "2--hi".
        chat.append(
            {QString::number(i) + u'-' + name.value_or(QString()) + u'-' + text, name.value_or(partyGuestName), text});
    }
    return chat;
}

} // namespace orvane
