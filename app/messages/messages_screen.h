#pragma once
// The C++ side of "Messages", the viewer's conversations: loaded while the screen shows and again 8
// seconds after each round ends, on the injected clock, in the service's order, each row opening the
// chat with its user. While nobody is signed in it asks for nothing: a spinner shows while the sign-in is
// still being settled, "Sign in to send messages" once it is. The "New message" sheet over it stops the
// rounds until it closes.

#include "conversation_rows.h"
#include "new_message_sheet.h"

#include "app/navigation/page_lifecycle.h"
#include "app/navigation/presentation.h"
#include "app/navigation/refresh_control.h"
#include "platform/keyed_list_model.h"
#include "platform/task_scope.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>

namespace orvane {

class APIClient;
class Clock;

template<>
struct ListTraits<messages::ConversationRow>
{
    using Key = qint64;
    enum Role { ThreadId = Qt::UserRole + 1, Username, Avatar, Preview, TimeText, Unread, UnreadText, Spoken };
    static Key key(const messages::ConversationRow &row) { return row.thread.id; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const messages::ConversationRow &row, int role);
};

class ConversationListModel : public KeyedListModel<messages::ConversationRow>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the conversation list.")
public:
    using KeyedListModel::KeyedListModel;
};

class MessagesScreen : public orvane::PageLifecycle
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator.")
    Q_PROPERTY(orvane::ConversationListModel *rows READ rows CONSTANT FINAL)
    // The page's title, which a page shown alone in a window takes from here.
    Q_PROPERTY(QString heading READ title CONSTANT FINAL)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY accountChanged FINAL)
    // Nobody is signed in yet, and the sign-in is still being settled.
    Q_PROPERTY(bool waiting READ waiting NOTIFY accountChanged FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged FINAL)
    // Loaded, and no conversation.
    Q_PROPERTY(bool empty READ empty NOTIFY loadingChanged FINAL)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged FINAL)
    Q_PROPERTY(orvane::RefreshControl *refresher READ refresher CONSTANT FINAL)
    Q_PROPERTY(orvane::PresentationModel *composer READ composer CONSTANT FINAL)
    Q_PROPERTY(orvane::NewMessageSheet *newMessage READ newMessage CONSTANT FINAL)
    // Fixed texts.
    Q_PROPERTY(QString newMessageText READ newMessageText CONSTANT FINAL)
    Q_PROPERTY(QString waitingText READ waitingText CONSTANT FINAL)
    Q_PROPERTY(QString signedOutTitle READ signedOutTitle CONSTANT FINAL)
    Q_PROPERTY(QString signedOutDetail READ signedOutDetail CONSTANT FINAL)
    Q_PROPERTY(QString emptyTitle READ emptyTitle CONSTANT FINAL)
    Q_PROPERTY(QString emptyDetail READ emptyDetail CONSTANT FINAL)

public:
    struct Services
    {
        APIClient &api;
        Clock &clock;
        // Pushes the chat with a username onto the stack the viewer is looking at.
        std::function<void(const QString &)> openChat;
    };

    static constexpr std::chrono::milliseconds pollPeriod{8000};

    MessagesScreen(Services services, QObject *parent = nullptr);
    ~MessagesScreen() override;

    ConversationListModel *rows() { return &m_rows; }
    bool signedIn() const;
    bool waiting() const;
    bool loading() const { return m_loading; }
    bool empty() const { return !m_loading && m_rows.count() == 0; }
    QString error() const { return m_error; }
    RefreshControl *refresher() { return &m_refresher; }
    PresentationModel *composer() { return &m_composer; }
    NewMessageSheet *newMessage() { return &m_newMessage; }
    // Whether the rounds run now: shown, and under neither the sheet nor the player.
    bool polling() const { return m_polling; }

    static QString newMessageText() { return QStringLiteral("New message"); }
    static QString waitingText() { return QStringLiteral("Loading messages"); }
    static QString signedOutTitle() { return QStringLiteral("Sign in to send messages"); }
    static QString signedOutDetail()
    {
        return QStringLiteral("Messages are private and only visible to you and the other person.");
    }
    static QString emptyTitle() { return QStringLiteral("No conversations yet"); }
    static QString emptyDetail() { return QStringLiteral("Open a friend from the list, or start a new message."); }

    // The toolbar's "New message": the sheet, afresh.
    Q_INVOKABLE void compose();
    // A conversation's row.
    Q_INVOKABLE void open(const QString &username);

    // One fetch of the conversations, for the rounds, the pull and tests.
    QCoro::Task<> loadThreads(std::stop_token stop);

signals:
    void accountChanged();
    void loadingChanged();
    void errorChanged();

private:
    QCoro::Task<> poll(std::stop_token stop);
    QCoro::Task<> refresh(std::stop_token stop);
    void updatePolling();
    // The loaded conversations as rows, their times as of now.
    void showThreads();
    void setError(const QString &error);
    void setLoading(bool loading);

    APIClient &m_api;
    Clock &m_clock;
    std::function<void(const QString &)> m_openChat;
    QList<ChatThread> m_threads; // as the last load gave them
    ConversationListModel m_rows;
    bool m_loading = true;
    QString m_error;
    RefreshControl m_refresher;
    PresentationModel m_composer;
    NewMessageSheet m_newMessage;
    bool m_polling = false;
    qint64 m_viewer = 0; // whose conversations the rows are
    TaskScope m_poll;
};

} // namespace orvane
