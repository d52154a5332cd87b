// The watch party's replies over any JSON object: a room's state shows at most the newest six reactions,
// every member that is a text, and a time that is never negative; its chat keeps every line, each with an
// id of its own; no name or line is longer than its limit and its ellipsis.

#include "fuzz_support.h"

#include "app/party/party_replies.h"
#include "platform/text.h"

#include <QJsonArray>
#include <QSet>

#include <algorithm>
#include <cmath>

using namespace orvane;
using orvane::fuzz::require;

namespace {

// The rows under `key` when it holds an array of objects alone, else 0.
qsizetype objectRows(const QJsonObject &reply, QStringView key)
{
    const QJsonArray rows = reply.value(key).toArray();
    return std::all_of(rows.begin(), rows.end(), [](const QJsonValue &row) { return row.isObject(); }) ? rows.size()
                                                                                                       : 0;
}

void checkState(const QJsonObject &reply)
{
    const PartyRoomState state = PartyRoomState::read(reply);
    require(state.reactions.size() == std::min<qsizetype>(objectRows(reply, u"reactions"), partyReactionsShown),
            "the newest reactions show, at most six");
    for (const QString &line : state.reactions)
        require(line.contains(QStringLiteral(" · ")), "a reaction shows its name and emoji");
    require(state.members.size() <= reply.value(u"members").toArray().size(), "members come from the list");
    for (const QString &member : state.members)
        require(graphemeCount(member) <= partyNameLimit + 1, "a member's name keeps to its limit");
    require(std::isfinite(state.time) && state.time >= 0, "the room's time is finite and never negative");
    require(std::isfinite(state.updatedAt), "the room's update time is finite");
}

void checkChat(const QJsonObject &reply)
{
    const QList<PartyMessage> chat = readPartyChat(reply);
    require(chat.size() == objectRows(reply, u"messages"), "the chat keeps every line");
    QSet<QString> ids;
    for (const PartyMessage &line : chat) {
        ids.insert(line.id);
        require(graphemeCount(line.name) <= partyNameLimit + 1 && graphemeCount(line.text) <= partyLineLimit + 1,
                "a line's name and text keep to their limits");
    }
    require(ids.size() == chat.size(), "every line has an id of its own");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::optional<QJsonObject> reply = fuzz::objectOf(data, size);
    if (!reply)
        return 0;
    checkState(*reply);
    checkChat(*reply);
    return 0;
}
