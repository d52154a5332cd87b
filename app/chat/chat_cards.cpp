/*
 * Maps a parsed share card to the look of its chat row, and builds the message bodies for sharing
 * an episode or inviting to a party. The switch sets what differs by kind, and the heading and
 * spoken text follow for all kinds. The outgoing texts come from ShareCard as well, so this code
 * holds no message format of its own.
 */
#include "chat_cards.h"

namespace orvane::chat {

namespace {
// A space, a middle dot and a space before the hint of what a tap does.
const QString hintSeparator = QStringLiteral(" \u00b7 ");
} // namespace

ChatCardLook cardLook(const std::optional<ShareCard> &card)
{
    ChatCardLook look;
    if (!card)
        return look;
    switch (card->kind) {
    case ShareCard::Kind::Episode:
        look.kind = QStringLiteral("episode");
        look.symbol = QStringLiteral("play.rectangle.fill");
        look.symbolSize = 22;
        look.detail = card->subject() + hintSeparator + QStringLiteral("tap to open");
        look.opens = true;
        break;
    case ShareCard::Kind::Party:
        look.kind = QStringLiteral("party");
        look.symbol = QStringLiteral("person.3.fill");
        look.symbolSize = 20;
        look.detail = card->subject() + hintSeparator + QStringLiteral("tap to join");
        look.opens = true;
        break;
    // opens keeps its default of false here.
    case ShareCard::Kind::Call:
        look.kind = QStringLiteral("call");
        look.symbol = QStringLiteral("phone.fill");
        look.symbolSize = 20;
        look.detail = card->subject() + hintSeparator + QStringLiteral("tap the phone icon to talk");
        break;
    }
    look.heading = card->heading();
    // Joined last because it needs both finished lines; before the switch the detail would be
    // empty.
    look.spoken = look.heading + QStringLiteral(". ") + look.detail;
    return look;
}

QString episodeShareText(qint64 animeId, const QString &title)
{
    return ShareCard::episode(animeId, 1, title).text();
}

QString partyInviteText(const QString &code)
{
    return ShareCard::party(code).text();
}

} // namespace orvane::chat
