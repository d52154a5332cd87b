#pragma once
// What the watch-party screen shows beside its model's fields, and its three pieces of state of its own:
// the code typed in the lobby, the room's chat draft and the reaction flying across the screen. Every
// text and rule of the lobby and the room lives here; the screen only lays them out. The screen never
// waits for the model: each tap starts its own task.

#include "app/party/watch_party_model.h"
#include "platform/keyed_list_model.h"
#include "platform/task_scope.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>

namespace orvane {

class Clock;

// A chat line as the room shows it: the viewer's own lines sit on the other side, without a name.
struct PartyChatRow
{
    QString id;
    QString name;
    QString text;
    bool own = false;

    friend bool operator==(const PartyChatRow &, const PartyChatRow &) = default;
};

// A member's chip: the name, its initial and which of the six member colours it wears.
struct PartyMemberChip
{
    int place = 0; // names may repeat, so a chip is known by its place
    QString name;
    QString initial;
    int colour = 0;

    friend bool operator==(const PartyMemberChip &, const PartyMemberChip &) = default;
};

// One of the four reactions: the symbol shown and flown, and the key sent to the room.
struct PartyReaction
{
    QString symbol;
    QString key;
    QString label;

    friend bool operator==(const PartyReaction &, const PartyReaction &) = default;
};

template<>
struct ListTraits<PartyChatRow>
{
    using Key = QString;
    static Key key(const PartyChatRow &row) { return row.id; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const PartyChatRow &row, int role);
};

template<>
struct ListTraits<PartyMemberChip>
{
    using Key = int;
    static Key key(const PartyMemberChip &chip) { return chip.place; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const PartyMemberChip &chip, int role);
};

template<>
struct ListTraits<PartyReaction>
{
    using Key = QString;
    static Key key(const PartyReaction &reaction) { return reaction.key; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const PartyReaction &reaction, int role);
};

// Blank when nothing is left after trimming spaces (every Unicode space separator) and tabs from both
// ends; line breaks are kept, so a draft of one line break is not blank.
bool isBlankPartyText(const QString &text);
// Which of the six member colours (accent, cyan, mint, pink, orange, yellow) a name wears. The same name
// keeps its colour while the app runs.
int partyMemberColour(const QString &name);
// The four reactions, in the order of the reaction bar.
const QList<PartyReaction> &partyReactions();

class PartyScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The party screen's state is made with its model in C++.")
    Q_PROPERTY(orvane::WatchPartyModel *party READ party CONSTANT FINAL)
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY codeChanged FINAL)
    Q_PROPERTY(QString draft READ draft WRITE setDraft NOTIFY draftChanged FINAL)
    Q_PROPERTY(bool inRoom READ inRoom NOTIFY roomChanged FINAL)
    Q_PROPERTY(QString title READ title NOTIFY roomChanged FINAL)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY subjectChanged FINAL)
    Q_PROPERTY(bool canCreate READ canCreate NOTIFY busyChanged FINAL)
    Q_PROPERTY(bool canJoin READ canJoin NOTIFY canJoinChanged FINAL)
    Q_PROPERTY(bool canSend READ canSend NOTIFY draftChanged FINAL)
    Q_PROPERTY(QString syncText READ syncText NOTIFY syncChanged FINAL)
    Q_PROPERTY(QString hereText READ hereText NOTIFY membersChanged FINAL)
    Q_PROPERTY(bool syncedShown READ syncedShown NOTIFY syncChanged FINAL)
    Q_PROPERTY(QString syncedText READ syncedText NOTIFY syncChanged FINAL)
    Q_PROPERTY(orvane::KeyedListModelBase *chat READ chatRows CONSTANT FINAL)
    Q_PROPERTY(orvane::KeyedListModelBase *members READ memberChips CONSTANT FINAL)
    Q_PROPERTY(orvane::KeyedListModelBase *reactions READ reactionRows CONSTANT FINAL)
    // The symbol flying after a reaction tap, empty while none flies; `flyingId` is new for every tap.
    Q_PROPERTY(QString flyingSymbol READ flyingSymbol NOTIFY flyingChanged FINAL)
    Q_PROPERTY(int flyingId READ flyingId NOTIFY flyingChanged FINAL)
    // A screen opened from an invite offers the lobby's code to copy as well as the room's.
    Q_PROPERTY(bool lobbyCodeCopyable READ lobbyCodeCopyable NOTIFY lobbyCodeCopyableChanged FINAL)
    // The confirmation after the code was copied, empty before and once it has been read.
    Q_PROPERTY(QString copyNotice READ copyNotice NOTIFY copyNoticeChanged FINAL)

    Q_PROPERTY(QString heading MEMBER heading CONSTANT FINAL)
    Q_PROPERTY(QString namePrompt MEMBER namePrompt CONSTANT FINAL)
    Q_PROPERTY(QString createLabel MEMBER createLabel CONSTANT FINAL)
    Q_PROPERTY(QString joinHeading MEMBER joinHeading CONSTANT FINAL)
    Q_PROPERTY(QString codePrompt MEMBER codePrompt CONSTANT FINAL)
    Q_PROPERTY(QString codeFieldName MEMBER codeFieldName CONSTANT FINAL)
    Q_PROPERTY(QString joinLabel MEMBER joinLabel CONSTANT FINAL)
    Q_PROPERTY(QStringList stepTitles MEMBER stepTitles CONSTANT FINAL)
    Q_PROPERTY(QStringList stepDetails MEMBER stepDetails CONSTANT FINAL)
    Q_PROPERTY(QString done MEMBER done CONSTANT FINAL)
    Q_PROPERTY(QString codeHeading MEMBER codeHeading CONSTANT FINAL)
    Q_PROPERTY(QString copyLabel MEMBER copyLabel CONSTANT FINAL)
    Q_PROPERTY(QString emptyChat MEMBER emptyChat CONSTANT FINAL)
    Q_PROPERTY(QString messagePrompt MEMBER messagePrompt CONSTANT FINAL)
    Q_PROPERTY(QString sendLabel MEMBER sendLabel CONSTANT FINAL)
    Q_PROPERTY(QString leaveLabel MEMBER leaveLabel CONSTANT FINAL)
    Q_PROPERTY(QString membersLabel MEMBER membersLabel CONSTANT FINAL)

public:
    // How long a reaction flies, and how long the copy confirmation stays.
    static constexpr std::chrono::milliseconds flight{900};
    static constexpr std::chrono::milliseconds noticeTime{2500};

    const QString heading = QStringLiteral("Watch together");
    const QString namePrompt = QStringLiteral("Display name");
    const QString createLabel = QStringLiteral("Create a room");
    const QString joinHeading = QStringLiteral("JOIN WITH A CODE");
    const QString codePrompt = QStringLiteral("ABC123");
    const QString codeFieldName = QStringLiteral("Room code");
    const QString joinLabel = QStringLiteral("Join");
    const QStringList stepTitles{QStringLiteral("Create"), QStringLiteral("Share"), QStringLiteral("Watch")};
    const QStringList stepDetails{QStringLiteral("or join with a code"), QStringLiteral("send the code"),
                                  QStringLiteral("play, pause, seek")};
    const QString done = QStringLiteral("Done");
    const QString codeHeading = QStringLiteral("ROOM CODE");
    const QString copyLabel = QStringLiteral("Copy room code");
    const QString emptyChat = QStringLiteral("The room chat is empty — say hello.");
    const QString messagePrompt = QStringLiteral("Message the room");
    const QString sendLabel = QStringLiteral("Send");
    const QString leaveLabel = QStringLiteral("Leave room");
    const QString membersLabel = QStringLiteral("Members");
    static inline const QString lobbyTitle = QStringLiteral("Watch Party");
    static inline const QString defaultSubtitle
        = QStringLiteral("Playback is shared: play, pause and seek reach everyone.");
    static inline const QString inSyncText = QStringLiteral("In sync — play, pause and seek are shared");
    static inline const QString reconnectingText = QStringLiteral("Reconnecting…");
    static inline const QString copiedText = QStringLiteral("Room code copied to the clipboard.");

    PartyScreen(WatchPartyModel &party, Clock &clock, QObject *parent = nullptr);
    ~PartyScreen() override;

    WatchPartyModel *party() const { return &m_party; }
    const QString &code() const { return m_code; }
    void setCode(const QString &code);
    const QString &draft() const { return m_draft; }
    void setDraft(const QString &draft);

    bool inRoom() const { return !m_party.room().isEmpty(); }
    QString title() const;
    QString subtitle() const;
    bool canCreate() const { return !m_party.busy(); }
    bool canJoin() const { return !m_party.busy() && !isBlankPartyText(m_code); }
    bool canSend() const { return !isBlankPartyText(m_draft); }
    QString syncText() const { return m_party.inSync() ? inSyncText : reconnectingText; }
    QString hereText() const { return QStringLiteral("%1 here").arg(m_party.members().size()); }
    // "Synced " shows once a refresh has answered; before that there is no time to tell.
    bool syncedShown() const { return m_party.lastSync().has_value(); }
    QString syncedText() const;
    KeyedListModelBase *chatRows() { return &m_chat; }
    KeyedListModelBase *memberChips() { return &m_members; }
    KeyedListModelBase *reactionRows() { return &m_reactions; }
    const QString &flyingSymbol() const { return m_flyingSymbol; }
    int flyingId() const { return m_flyingId; }
    const QString &copyNotice() const { return m_copyNotice; }
    // The lobby of an invite: its code is filled in and can be copied from there.
    void openInvite(const QString &code);
    bool lobbyCodeCopyable() const { return m_invited && !inRoom() && !isBlankPartyText(m_code); }

    Q_INVOKABLE void create();
    Q_INVOKABLE void join();
    // Posts the draft as typed and clears it at once; a failure shows in the model's error line and the
    // draft is not put back.
    Q_INVOKABLE void send();
    Q_INVOKABLE void react(const QString &key);
    // There is no share sheet here: the room's code goes to the clipboard (in the lobby of an invite, the
    // code in the field as a join would send it), and a confirmation says so.
    Q_INVOKABLE void copyCode();

signals:
    void codeChanged();
    void draftChanged();
    void roomChanged();
    void subjectChanged();
    void busyChanged();
    void canJoinChanged();
    void syncChanged();
    void membersChanged();
    void flyingChanged();
    void copyNoticeChanged();
    void lobbyCodeCopyableChanged();

private:
    QCoro::Task<> post(QString text, std::stop_token stop);
    QCoro::Task<> land(std::stop_token stop);
    QCoro::Task<> endNotice(quint64 notice, std::stop_token stop);
    void updateChat();
    void updateMembers();
    void setCopyNotice(const QString &notice);

    WatchPartyModel &m_party;
    Clock &m_clock;
    QString m_code;
    QString m_draft;
    QString m_flyingSymbol;
    int m_flyingId = 0;
    QString m_copyNotice;
    bool m_invited = false;
    quint64 m_notices = 0;
    KeyedListModel<PartyChatRow> m_chat;
    KeyedListModel<PartyMemberChip> m_members;
    KeyedListModel<PartyReaction> m_reactions;
    TaskScope m_sends;
    TaskScope m_timers;
};

} // namespace orvane
