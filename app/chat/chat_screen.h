#pragma once
// The C++ side of one conversation with one other person: its messages as the service lists them, with the
// viewer's own not yet confirmed ones kept after them across reloads, reloaded every 4 seconds while the
// screen shows and marked read after every load; the rows with their day headers under a search; the
// composer's draft, reply target, counter and sends; delete, retry and copy from a message's menu.

#include "chat_picture_store.h"
#include "chat_rows.h"
#include "chat_sharing.h"

#include "app/call/call_room.h"
#include "app/call/voice_note.h"
#include "app/navigation/menu_model.h"
#include "app/navigation/page_lifecycle.h"
#include "app/navigation/presentation.h"
#include "platform/keyed_list_model.h"
#include "platform/task_scope.h"

#include <QImage>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace orvane {

class APIClient;
class CatalogModel;
class Clock;

template<>
struct ListTraits<ChatRow>
{
    using Key = QString;
    enum Role {
        IsDay = Qt::UserRole + 1,
        RowId,
        DayLabel,
        MessageId,
        Mine,
        Quote,
        Body,
        HasBubble,
        HasPicture,
        IsVoiceNote,
        Status,
        TimeText,
        Spoken,
        Card,
    };
    static Key key(const ChatRow &row) { return row.id; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const ChatRow &row, int role);
};

class ChatRowsModel : public KeyedListModel<ChatRow>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the chat screen.")
public:
    using KeyedListModel::KeyedListModel;
};

class ChatScreen : public orvane::PageLifecycle
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator.")
    Q_PROPERTY(QString username READ username CONSTANT FINAL)
    Q_PROPERTY(orvane::ChatRowsModel *rows READ rows CONSTANT FINAL)
    Q_PROPERTY(orvane::MenuModel *menu READ menu CONSTANT FINAL)
    Q_PROPERTY(orvane::ChatPictureStore *pictures READ pictures CONSTANT FINAL)
    // The share menu, its sheets and what the cards in the messages open.
    Q_PROPERTY(orvane::ChatSharing *sharing READ sharing CONSTANT FINAL)
    // The number of messages, not of shown rows: the list scrolls to its end when it changes.
    Q_PROPERTY(int messageCount READ messageCount NOTIFY messagesChanged FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged FINAL)
    // Loaded, and nothing in the conversation yet (a search that hides everything is not this).
    Q_PROPERTY(bool startOfConversation READ startOfConversation NOTIFY messagesChanged FINAL)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged FINAL)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY signedInChanged FINAL)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged FINAL)
    Q_PROPERTY(QString draft READ draft WRITE setDraft NOTIFY draftChanged FINAL)
    Q_PROPERTY(bool canSend READ canSend NOTIFY draftChanged FINAL)
    Q_PROPERTY(bool counterShown READ counterShown NOTIFY draftChanged FINAL)
    Q_PROPERTY(bool counterOver READ counterOver NOTIFY draftChanged FINAL)
    Q_PROPERTY(QString counterText READ counterText NOTIFY draftChanged FINAL)
    Q_PROPERTY(bool replying READ replying NOTIFY replyChanged FINAL)
    Q_PROPERTY(QString replyQuote READ replyQuote NOTIFY replyChanged FINAL)
    Q_PROPERTY(orvane::PresentationModel *callSheet READ callSheet CONSTANT FINAL)
    // The open call room; none while its sheet is closed.
    Q_PROPERTY(orvane::CallRoom *callRoom READ callRoom NOTIFY callRoomChanged FINAL)
    // A picked picture is being read, made small enough and sent.
    Q_PROPERTY(bool attaching READ attaching NOTIFY attachingChanged FINAL)
    // Fixed texts.
    Q_PROPERTY(QString searchPrompt READ searchPrompt CONSTANT FINAL)
    Q_PROPERTY(QString startText READ startText CONSTANT FINAL)
    Q_PROPERTY(QString loadingText READ loadingText CONSTANT FINAL)
    Q_PROPERTY(QString replyingText READ replyingText CONSTANT FINAL)
    Q_PROPERTY(QString cancelReplyText READ cancelReplyText CONSTANT FINAL)
    Q_PROPERTY(QString messagePlaceholder READ messagePlaceholder CONSTANT FINAL)
    Q_PROPERTY(QString sendText READ sendText CONSTANT FINAL)
    Q_PROPERTY(QString sendingText READ sendingText CONSTANT FINAL)
    Q_PROPERTY(QString retryText READ retryText CONSTANT FINAL)
    Q_PROPERTY(QString pictureText READ pictureText CONSTANT FINAL)
    Q_PROPERTY(QString voiceCallText READ voiceCallText CONSTANT FINAL)
    Q_PROPERTY(QString photoText READ photoText CONSTANT FINAL)
    Q_PROPERTY(QString preparingText READ preparingText CONSTANT FINAL)
    Q_PROPERTY(QString gifText READ gifText CONSTANT FINAL)

public:
    struct Services
    {
        APIClient &api;
        Clock &clock;
        // Puts a text on the desktop's clipboard.
        std::function<void(const QString &)> copy;
        // The catalogue the share picker searches, what opens a shared title by its id, and what opens the
        // watch-party lobby of a party card's code.
        CatalogModel *catalog = nullptr;
        std::function<void(qint64)> openTitle = {};
        std::function<void(const QString &)> openParty = {};
        // Puts a picture there.
        std::function<void(const QImage &)> copyImage = {};
        // Where the call room records from.
        VoiceRecorder::SourceFactory voiceSource = desktopAudioSource;
    };

    static constexpr std::chrono::milliseconds pollPeriod{4000};

    ChatScreen(Services services, QString username, QObject *parent = nullptr);
    ~ChatScreen() override;

    QString username() const { return m_username; }
    ChatRowsModel *rows() { return &m_rows; }
    MenuModel *menu() { return &m_menu; }
    ChatPictureStore *pictures() { return &m_pictures; }
    ChatSharing *sharing() { return &m_sharing; }
    const QList<ChatMessage> &messages() const { return m_messages; }
    int messageCount() const { return int(m_messages.size()); }
    bool loading() const { return m_loading; }
    bool startOfConversation() const { return !m_loading && m_messages.isEmpty(); }
    QString error() const { return m_error; }
    bool signedIn() const;
    QString search() const { return m_search; }
    void setSearch(const QString &search);
    QString draft() const { return m_draft; }
    void setDraft(const QString &draft);
    bool canSend() const { return chat::canSend(m_draft); }
    bool counterShown() const;
    bool counterOver() const;
    QString counterText() const;
    bool replying() const { return m_replyTo.has_value(); }
    QString replyQuote() const { return m_replyTo ? m_replyTo->text : QString(); }
    const std::optional<ChatMessage> &replyTo() const { return m_replyTo; }
    PresentationModel *callSheet() { return &m_callSheet; }
    CallRoom *callRoom() const { return m_callRoom; }
    bool attaching() const { return m_attaching > 0; }

    static QString searchPrompt() { return QStringLiteral("Search messages"); }
    static QString startText() { return QStringLiteral("Say hi — this is the start of the conversation."); }
    static QString loadingText() { return QStringLiteral("Loading messages"); }
    static QString replyingText() { return chat::replyingText(); }
    static QString cancelReplyText() { return QStringLiteral("Cancel reply"); }
    static QString messagePlaceholder() { return QStringLiteral("Message"); }
    static QString sendText() { return QStringLiteral("Send message"); }
    static QString sendingText() { return QStringLiteral("Sending…"); }
    static QString retryText() { return QStringLiteral("Not delivered · tap to retry"); }
    static QString pictureText() { return QStringLiteral("Picture"); }
    static QString voiceCallText() { return QStringLiteral("Voice call"); }
    static QString photoText() { return QStringLiteral("Send a photo or GIF"); }
    static QString preparingText() { return QStringLiteral("Preparing the image…"); }
    static QString gifText() { return QStringLiteral("GIF"); }
    static QString unreadableText() { return QStringLiteral("That file could not be read."); }
    static QString notAPictureText() { return QStringLiteral("This file is not a picture."); }
    static QString tooLargeText()
    {
        return QStringLiteral("That image is too large — pick a smaller photo or a GIF under 250 KB.");
    }
    // The most of a picked file that is read: far more than any picture that can still be made to fit.
    static constexpr qint64 pickedFileLimit = 64LL * 1024 * 1024;

    // The composer's send button: the draft, with the reply's quote when one is set.
    Q_INVOKABLE void send();
    // A key in the composer's field: Return (or Enter) sends, and is taken even when there is nothing to
    // send, so that it never breaks the line; Shift+Return is left to the field, which breaks the line.
    Q_INVOKABLE bool handleComposerKey(int key, int modifiers);
    Q_INVOKABLE void replyToMessage(qint64 id);
    Q_INVOKABLE void cancelReply();
    Q_INVOKABLE void deleteMessage(qint64 id);
    Q_INVOKABLE void retry(qint64 id);
    Q_INVOKABLE void copyText(qint64 id);
    Q_INVOKABLE void copyPicture(qint64 id);
    // The photo button's choice: a local file, read, encoded and sent as a picture.
    Q_INVOKABLE void sendPicture(const QUrl &file);
    // The subject of a picture's own menu.
    Q_INVOKABLE static QString pictureSubject(qint64 id);
    // A tap on the share card of a message.
    Q_INVOKABLE void openCard(qint64 id);
    // The bubble of a message that carries a voice note, kept while the message is listed; none for
    // another message.
    Q_INVOKABLE orvane::VoiceNote *voiceNote(qint64 id);
    // Presents the call room with the other person; the chat keeps polling under it.
    Q_INVOKABLE void openCall();
    // Whether a drag of a bubble that ended there answers its message.
    Q_INVOKABLE static bool swipeReplies(qreal dx, qreal dy)
    {
        return dx > swipeDistance && std::abs(dx) > std::abs(dy);
    }
    static constexpr qreal swipeDistance = 60;

    // A reply as the poll knows it again: its length and a hash of its bytes. None for no reply.
    struct ReplyDigest
    {
        qsizetype size = -1;
        size_t hash = 0;

        static ReplyDigest of(const QByteArray &reply);
        friend bool operator==(const ReplyDigest &, const ReplyDigest &) = default;
    };
    // A poll's reply as the conversation reads it: its messages, those that come back unchanged being the
    // ones already held (whose texts the rows then compare at no cost), and the layouts of its new pictures.
    // A reply byte for byte the one `read`, which the shown messages came from, is not read again: the
    // reading says it is unchanged and holds no messages. Safe on any thread. Throws what the readers of a
    // reply throw.
    struct PollReading
    {
        QList<ChatMessage> messages;
        ChatPictureStore::Layouts layouts;
        ReplyDigest digest;
        bool unchanged = false;
    };
    static PollReading readPoll(const QByteArray &reply, const QList<ChatMessage> &shown,
                                const ChatPictureStore::Urls &known, const ReplyDigest &read);
    // Shows a poll's messages, with the pending ones after them.
    void applyPoll(PollReading reading);
    // The reply the shown messages were read from; none once a send, retry or delete has changed them.
    ReplyDigest shownReply() const { return m_shownReply; }
    // The main thread's part of a poll once its reply is in: read on a worker, then shown.
    QCoro::Task<> takeReply(QByteArray reply, std::stop_token stop);
    // One round of the poll: the reply received and read off the main thread, then shown.
    QCoro::Task<> receivePoll(std::stop_token stop);

    // The steps behind the buttons, for tests to await.
    QCoro::Task<> load(std::stop_token stop);
    QCoro::Task<> sendDraft(std::stop_token stop);
    QCoro::Task<> remove(ChatMessage message, std::stop_token stop);
    QCoro::Task<> resend(ChatMessage message, std::stop_token stop);
    QCoro::Task<> attach(QString localFile, std::stop_token stop);

signals:
    void messagesChanged();
    void loadingChanged();
    void errorChanged();
    void signedInChanged();
    void searchChanged();
    void draftChanged();
    void replyChanged();
    void callRoomChanged();
    void attachingChanged();

protected:
    QCoro::Task<> whileShown(std::stop_token stop) override;

private:
    std::optional<ChatMessage> find(qint64 id) const;
    qint64 nextLocalId();
    // Shows the message at once as pending, sends it, and reloads once the service has it.
    QCoro::Task<> post(QString text, std::optional<QString> image, std::stop_token stop);
    void setMessages(QList<ChatMessage> messages, const ChatPictureStore::Layouts &layouts = {});
    void setAttaching(bool attaching);
    void setError(const QString &error);
    void setLoading(bool loading);
    void refreshRows();
    void offerActions(const QString &subject);
    void act(const QString &key, const QString &subject);
    void closeCall();

    APIClient &m_api;
    Clock &m_clock;
    std::function<void(const QString &)> m_copy;
    std::function<void(const QImage &)> m_copyImage;
    QString m_username;
    QList<ChatMessage> m_messages;
    ReplyDigest m_shownReply;
    ChatRowsModel m_rows;
    // The day the rows' headers were named on ("TODAY", "YESTERDAY").
    QDate m_rowsDay;
    MenuModel m_menu;
    ChatPictureStore m_pictures;
    ChatSharing m_sharing;
    bool m_loading = true;
    QString m_error;
    QString m_search;
    QString m_draft;
    std::optional<ChatMessage> m_replyTo;
    qint64 m_lastLocalId = 0;
    // Picture sends under way: the progress row shows while any runs.
    int m_attaching = 0;
    VoiceRecorder::SourceFactory m_voiceSource;
    QHash<qint64, VoiceNote *> m_voiceNotes;
    PresentationModel m_callSheet;
    CallRoom *m_callRoom = nullptr;
    // Sends, deletes and retries: they outlive a hiding of the screen, not the screen.
    TaskScope m_actions;
};

} // namespace orvane
