#pragma once
// The rules of the people screens as free functions: how the friendship button reads for each relation
// the service reports, what a tap on it sends, and the texts of the friends list that depend on its state.

#include <QString>

namespace orvane::people {

// What a tap on the friendship button sends.
enum class FriendAction { Request, Accept, None };

// The relations the service tells apart; any other text, "none" included, is no relation.
FriendAction friendAction(const QString &status);
QString friendButtonTitle(const QString &status);
inline bool friendButtonEnabled(const QString &status)
{
    return friendAction(status) != FriendAction::None;
}

// "Friends · <count>".
QString friendsHeading(qsizetype count);
// The one line of an empty friends list: "Loading…" before the first reload has ended.
QString noFriendsText(bool loading);

} // namespace orvane::people
