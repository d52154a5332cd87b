#pragma once
// What the service's watch-party replies say: a room's state (its members, the latest reactions and the
// newest action with its time) and its chat. Read leniently: a member of another kind takes its default,
// and the readers never fail, so a round always has something to show.

#include "app/party/party_message.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace orvane {

// The name that stands for a member or a line that names none.
inline const QString partyGuestName = QStringLiteral("Guest");
// The longest member name and chat line kept, in grapheme clusters (what the app itself sends); a longer
// one is elided as it is read, so that no chip or chat row lays out a text of any length.
inline constexpr int partyNameLimit = 30;
inline constexpr int partyLineLimit = 300;
inline constexpr int partyReactionLimit = 32; // a reaction's symbol name
// The newest reactions that a room shows.
inline constexpr int partyReactionsShown = 6;

struct PartyRoomState
{
    QStringList members;               // the texts of "members", in order, each elided to `partyNameLimit`
    QStringList reactions;             // the last `partyReactionsShown` as "<name> · <emoji>", oldest first
    double updatedAt = 0;              // when the newest action was written; 0 when absent
    std::optional<QString> lastClient; // the client id that wrote it
    double time = 0;                   // its place in the episode, in seconds: never negative
    QString action;                    // "play", "pause", "seek" as written; "pause" when absent

    static PartyRoomState read(const QJsonObject &state);
};

// The chat's lines in order. A line's id is its place, name and text, so that two equal lines still differ;
// a line without a name is the guest's, one without a text is empty. Names and texts are elided to their limits.
QList<PartyMessage> readPartyChat(const QJsonObject &reply);

} // namespace orvane
