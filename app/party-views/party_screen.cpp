/*
 * Turns the watch-party model into texts, button states and list rows for the screen. Model
 * signals are forwarded as the screen's own, and chat and member changes also rebuild their lists.
 * Taps go the other way: each is checked, handed to the model or the clipboard and, where
 * something must end later, followed by a timer task. Those timers can overlap, so each one checks
 * on waking whether its work is still due. Posts and timers run in two task scopes owned by the
 * screen.
 */
#include "party_screen.h"

#include "platform/clock.h"
#include "platform/failure.h"
#include "platform/text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>

#include <cstdlib>

namespace orvane {

namespace {

// Numbered above Qt::UserRole to stay clear of Qt's own roles. A new role must be added to both
// roleNames() and data(): without the first QML cannot name it, without the second it reads as an
// invalid QVariant.
enum ChatRole { ChatId = Qt::UserRole + 1, ChatName, ChatText, ChatOwn, ChatSpoken };
enum ChipRole { ChipName = Qt::UserRole + 1, ChipInitial, ChipColour };
enum ReactionRole { ReactionMark = Qt::UserRole + 1, ReactionKey, ReactionLabel };

constexpr int memberColours = 6;

bool isTrimmed(QChar c)
{
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

} // namespace

QHash<int, QByteArray> ListTraits<PartyChatRow>::roleNames()
{
    return {{ChatId, "messageId"}, {ChatName, "name"}, {ChatText, "text"}, {ChatOwn, "own"}, {ChatSpoken, "spoken"}};
}

QVariant ListTraits<PartyChatRow>::data(const PartyChatRow &row, int role)
{
    switch (role) {
    case ChatId:
        return row.id;
    case ChatName:
        return row.name;
    case ChatText:
        return row.text;
    case ChatOwn:
        return row.own;
    case ChatSpoken:
        // What an assistive tool reads: another member's line with the name it is said by.
        return row.own ? row.text : row.name + QStringLiteral(": ") + row.text;
    default:
        return {};
    }
}

QHash<int, QByteArray> ListTraits<PartyMemberChip>::roleNames()
{
    return {{ChipName, "name"}, {ChipInitial, "initial"}, {ChipColour, "colour"}};
}

QVariant ListTraits<PartyMemberChip>::data(const PartyMemberChip &chip, int role)
{
    switch (role) {
    case ChipName:
        return chip.name;
    case ChipInitial:
        return chip.initial;
    case ChipColour:
        return chip.colour;
    default:
        return {};
    }
}

QHash<int, QByteArray> ListTraits<PartyReaction>::roleNames()
{
    return {{ReactionMark, "mark"}, {ReactionKey, "key"}, {ReactionLabel, "label"}};
}

QVariant ListTraits<PartyReaction>::data(const PartyReaction &reaction, int role)
{
    switch (role) {
    case ReactionMark:
        return reaction.symbol;
    case ReactionKey:
        return reaction.key;
    case ReactionLabel:
        return reaction.label;
    default:
        return {};
    }
}

bool isBlankPartyText(const QString &text)
{
    // Empty text passes too, since all_of holds for no characters, which keeps Join and Send off
    // for untouched fields.
    return std::all_of(text.cbegin(), text.cend(), isTrimmed);
}

int partyMemberColour(const QString &name)
{
    // The remainder is taken while the hash is still unsigned, so the result stays in 0 to 5;
    // casting first could give a negative colour.
    return int(qHash(name) % memberColours);
}

const QList<PartyReaction> &partyReactions()
{
    static const QList<PartyReaction> table{
        {QStringLiteral("heart.fill"), QStringLiteral("heart"), QStringLiteral("Send a heart")},
        {QStringLiteral("hand.thumbsup.fill"), QStringLiteral("like"), QStringLiteral("Send a thumbs up")},
        {QStringLiteral("flame.fill"), QStringLiteral("fire"), QStringLiteral("Send a flame")},
        {QStringLiteral("face.smiling.fill"), QStringLiteral("laugh"), QStringLiteral("Send a laugh")},
    };
    return table;
}

PartyScreen::PartyScreen(WatchPartyModel &party, Clock &clock, QObject *parent)
    : QObject(parent), m_party(party), m_clock(clock)
{
    m_reactions.setItems(partyReactions());
    connect(&m_party, &WatchPartyModel::roomChanged, this, &PartyScreen::roomChanged);
    connect(&m_party, &WatchPartyModel::roomChanged, this, &PartyScreen::lobbyCodeCopyableChanged);
    connect(&m_party, &WatchPartyModel::subjectChanged, this, &PartyScreen::subjectChanged);
    connect(&m_party, &WatchPartyModel::busyChanged, this, &PartyScreen::busyChanged);
    connect(&m_party, &WatchPartyModel::busyChanged, this, &PartyScreen::canJoinChanged);
    connect(&m_party, &WatchPartyModel::inSyncChanged, this, &PartyScreen::syncChanged);
    connect(&m_party, &WatchPartyModel::lastSyncChanged, this, &PartyScreen::syncChanged);
    connect(&m_party, &WatchPartyModel::membersChanged, this, &PartyScreen::membersChanged);
    connect(&m_party, &WatchPartyModel::membersChanged, this, &PartyScreen::updateMembers);
    connect(&m_party, &WatchPartyModel::chatChanged, this, &PartyScreen::updateChat);
    // A line is the viewer's own by the name it was sent under: renaming turns earlier lines into another's.
    connect(&m_party, &WatchPartyModel::nameChanged, this, &PartyScreen::updateChat);
    // The connections report only later changes, so whatever the model already holds is read once
    // here.
    updateChat();
    updateMembers();
}

PartyScreen::~PartyScreen() = default;

void PartyScreen::setCode(const QString &code)
{
    if (code == m_code)
        return;
    m_code = code;
    emit codeChanged();
    emit canJoinChanged();
    emit lobbyCodeCopyableChanged();
}

void PartyScreen::openInvite(const QString &code)
{
    // Set before the code, so that listeners woken by setCode() already read the code as copyable.
    m_invited = true;
    setCode(code);
    // setCode() stays silent when the code is the one already held, yet the invite flag may have
    // just changed the answer.
    emit lobbyCodeCopyableChanged();
}

void PartyScreen::setDraft(const QString &draft)
{
    if (draft == m_draft)
        return;
    m_draft = draft;
    emit draftChanged();
}

QString PartyScreen::title() const
{
    return inRoom() ? QStringLiteral("Room %1").arg(m_party.room()) : lobbyTitle;
}

QString PartyScreen::subtitle() const
{
    return m_party.subject().isEmpty() ? defaultSubtitle : m_party.subject();
}

QString PartyScreen::syncedText() const
{
    const QDateTime when = m_party.lastSyncValue();
    const QString time
        = when.isValid() ? QLocale::system().toString(when.toLocalTime().time(), QLocale::ShortFormat) : QString();
    return QStringLiteral("Synced %1").arg(time);
}

void PartyScreen::create()
{
    if (canCreate())
        m_party.startEnterRoom(QString());
}

void PartyScreen::join()
{
    // The model trims and upper-cases the code; the field keeps what was typed.
    if (canJoin())
        m_party.startEnterRoom(m_code);
}

void PartyScreen::send()
{
    if (!canSend())
        return;
    // Copied before setDraft() clears the field, and passed to the coroutine by value, so the text
    // outlives both the draft and this call.
    const QString text = m_draft;
    setDraft(QString());
    m_sends.start([this, text](std::stop_token stop) { return post(text, stop); });
}

QCoro::Task<> PartyScreen::post(QString text, std::stop_token stop)
{
    try {
        co_await m_party.sendMessage(text, stop);
    } catch (const Failure &failure) {
        // A send that fails after a stop was requested is dropped without a message.
        if (!stop.stop_requested())
            m_party.showFailure(failure.text());
    }
}

void PartyScreen::react(const QString &key)
{
    const auto &table = partyReactions();
    const auto row = std::find_if(table.cbegin(), table.cend(), [&](const PartyReaction &r) { return r.key == key; });
    if (row == table.cend())
        return;
    m_party.startReact(row->key);
    m_flyingSymbol = row->symbol;
    // Tapping the same reaction twice leaves the symbol equal; the new id is what tells the
    // flights apart.
    ++m_flyingId;
    emit flyingChanged();
    m_timers.start([this](std::stop_token stop) { return land(stop); });
}

QCoro::Task<> PartyScreen::land(std::stop_token stop)
{
    // Each tap ends whatever flies when its own time is up, so a quicker second tap lands with the first.
    co_await m_clock.sleepAtLeast(flight, stop);
    // With taps at 0 and 500 ms, the first timer clears the symbol at about 900 ms; the second
    // wakes at about 1400 ms, finds it empty and emits nothing.
    if (m_flyingSymbol.isEmpty())
        co_return;
    m_flyingSymbol.clear();
    emit flyingChanged();
}

void PartyScreen::copyCode()
{
    QString code;
    // The room's code wins over the field. In an invite's lobby " abc123 " is copied as "ABC123".
    if (inRoom())
        code = m_party.room();
    else if (lobbyCodeCopyable())
        code = m_code.trimmed().toUpper();
    else
        return;
    QGuiApplication::clipboard()->setText(code);
    setCopyNotice(copiedText);
    // Numbers this copy so that an older timer cannot clear a newer notice: with copies at 0 and
    // 1000 ms, the timer waking at 2500 ms holds 1 while m_notices is 2, and the text stays until
    // about 3500 ms.
    const quint64 notice = ++m_notices;
    m_timers.start([this, notice](std::stop_token stop) { return endNotice(notice, stop); });
}

QCoro::Task<> PartyScreen::endNotice(quint64 notice, std::stop_token stop)
{
    co_await m_clock.sleepAtLeast(noticeTime, stop);
    if (notice == m_notices)
        setCopyNotice(QString());
}

void PartyScreen::setCopyNotice(const QString &notice)
{
    if (notice == m_copyNotice)
        return;
    m_copyNotice = notice;
    emit copyNoticeChanged();
}

void PartyScreen::updateChat()
{
    // Rows are rebuilt whole because a rename can change `own` in any of them while the ids stay
    // the same.
    QList<PartyChatRow> rows;
    rows.reserve(m_party.chat().size());
    for (const PartyMessage &message : m_party.chat())
        rows.append({message.id, message.name, message.text, message.name == m_party.name()});
    m_chat.setItems(rows);
}

void PartyScreen::updateMembers()
{
    QList<PartyMemberChip> chips;
    const QStringList &names = m_party.members();
    chips.reserve(names.size());
    for (int place = 0; place < names.size(); ++place) {
        const QString &name = names[place];
        // The place keeps members with equal names apart: two called Ana in the first places get
        // keys 0 and 1 but share the initial A and one colour.
        chips.append({place, name, firstGraphemes(name, 1).toUpper(), partyMemberColour(name)});
    }
    m_members.setItems(chips);
}

} // namespace orvane
