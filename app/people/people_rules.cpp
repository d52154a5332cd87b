/*
 * Maps the service's relation text to the button's action and wording by exact, case-sensitive
 * comparison. A text not listed falls through to Request and "Add friend", so both functions must
 * handle the same relations or the button would say one thing and send another.
 */
#include "people_rules.h"

namespace orvane::people {

FriendAction friendAction(const QString &status)
{
    if (status == u"incoming")
        return FriendAction::Accept;
    if (status == u"sent" || status == u"friends")
        return FriendAction::None;
    return FriendAction::Request;
}

QString friendButtonTitle(const QString &status)
{
    if (status == u"incoming")
        return QStringLiteral("Accept request");
    if (status == u"sent")
        return QStringLiteral("Request sent");
    if (status == u"friends")
        return QStringLiteral("Friends");
    return QStringLiteral("Add friend");
}

QString friendsHeading(qsizetype count)
{
    return QStringLiteral("Friends · ") + QString::number(count);
}

QString noFriendsText(bool loading)
{
    return loading ? QStringLiteral("Loading…") : QStringLiteral("No friends yet — search a username above.");
}

} // namespace orvane::people
