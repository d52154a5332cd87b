/*
 * Runs the conversation list as a loop that fetches the threads, shows them as rows and sleeps.
 * Changes in being shown, being covered or having the sheet open lead to updatePolling(), which
 * starts or cancels that loop. The loop and the refresher both fetch through loadThreads(), which
 * keeps the result in m_threads, so showThreads() can write the rows again without a fetch when
 * the language changes. m_viewer records whose threads are held, so that a change of account
 * clears them.
 */
#include "messages_screen.h"

#include "app/client/api_client.h"
#include "app/social/social_calls.h"
#include "platform/app_locale.h"
#include "platform/clock.h"
#include "platform/failure.h"

namespace orvane {

QHash<int, QByteArray> ListTraits<messages::ConversationRow>::roleNames()
{
    return {{ThreadId, "threadId"}, {Username, "username"}, {Avatar, "avatar"},         {Preview, "preview"},
            {TimeText, "timeText"}, {Unread, "unread"},     {UnreadText, "unreadText"}, {Spoken, "spoken"}};
}

QVariant ListTraits<messages::ConversationRow>::data(const messages::ConversationRow &row, int role)
{
    switch (role) {
    case ThreadId:
        // Passed as text, because a JavaScript number in QML is exact only up to 2^53 and the id
        // has 64 bits.
        return QString::number(row.thread.id);
    case Username:
        return row.thread.username;
    case Avatar:
        return row.thread.avatar.value_or(QString());
    case Preview:
        return row.preview;
    case TimeText:
        return row.timeText;
    case Unread:
        return row.thread.unread >= 1;
    case UnreadText:
        return QString::number(row.thread.unread);
    case Spoken: {
        // Empty parts are left out so that no stray comma is read: "ana, 2 unread, You: hi, 5 min.
        // ago", or just "ana".
        QStringList parts{row.thread.username};
        if (row.thread.unread >= 1)
            parts << QString::number(row.thread.unread) + QStringLiteral(" unread");
        if (!row.preview.isEmpty())
            parts << row.preview;
        if (!row.timeText.isEmpty())
            parts << row.timeText;
        return parts.join(QStringLiteral(", "));
    }
    }
    return {};
}

MessagesScreen::MessagesScreen(Services services, QObject *parent)
    : PageLifecycle(parent), m_api(services.api), m_clock(services.clock), m_openChat(std::move(services.openChat)),
      m_refresher([this](std::stop_token stop) { return refresh(stop); }), m_newMessage(m_api, m_openChat)
{
    setTitle(QStringLiteral("Messages"));
    // 0 stands for nobody signed in. The value is set before the signal is connected, so a later
    // userChanged with the same id leaves the rows in place.
    m_viewer = m_api.user() ? m_api.user()->id : 0;
    connect(&m_api, &APIClient::userChanged, this, [this] {
        // Another account's conversations (or none, signed out) never show under this one's.
        const qint64 viewer = m_api.user() ? m_api.user()->id : 0;
        if (viewer != m_viewer) {
            m_viewer = viewer;
            m_threads.clear();
            m_rows.setItems({});
            setError({});
        }
        emit accountChanged();
        // A new account's conversations show at once, not a round later.
        if (m_polling) {
            // Without the cancel a second loop would run beside the first, which may still be
            // waiting on a call made for the earlier account.
            m_poll.cancelAll();
            m_poll.start([this](std::stop_token stop) { return poll(stop); });
        }
    });
    connect(&m_api, &APIClient::authStateChanged, this, &MessagesScreen::accountChanged);
    connect(this, &PageLifecycle::shownChanged, this, &MessagesScreen::updatePolling);
    connect(this, &PageLifecycle::coveredChanged, this, &MessagesScreen::updatePolling);
    connect(&m_composer, &PresentationModel::presentedChanged, this, [this] {
        if (m_composer.isPresented())
            m_newMessage.opened();
        else
            m_newMessage.closed();
        updatePolling();
    });
    // `empty` depends on the row count but is announced by loadingChanged, so a change of the
    // count has to emit that signal too.
    connect(&m_rows, &KeyedListModelBase::countChanged, this, &MessagesScreen::loadingChanged);
    // The times are written in the chosen language, and again when another is chosen.
    connect(&languageWatch(), &LanguageWatch::changed, this, &MessagesScreen::showThreads);
}

MessagesScreen::~MessagesScreen() = default;

bool MessagesScreen::signedIn() const
{
    return m_api.user().has_value();
}

bool MessagesScreen::waiting() const
{
    const APIClient::AuthKind kind = m_api.authKind();
    return !signedIn() && (kind == APIClient::AuthKind::Unknown || kind == APIClient::AuthKind::SigningIn);
}

void MessagesScreen::compose()
{
    // Presenting is all that is needed: the presentedChanged handler prepares the sheet and pauses
    // the rounds.
    if (signedIn())
        m_composer.present();
}

void MessagesScreen::open(const QString &username)
{
    // An empty std::function would throw when called.
    if (m_openChat && !username.isEmpty())
        m_openChat(username);
}

void MessagesScreen::updatePolling()
{
    const bool run = isShown() && !isCovered() && !m_composer.isPresented();
    // Several signals lead here, often without changing the outcome; returning then keeps a
    // running loop from being started again.
    if (run == m_polling)
        return;
    m_polling = run;
    if (run)
        m_poll.start([this](std::stop_token stop) { return poll(stop); });
    else
        m_poll.cancelAll();
}

QCoro::Task<> MessagesScreen::poll(std::stop_token stop)
{
    // Each period counts from the end of the round before it.
    for (;;) {
        // The loop has no exit of its own and relies on the stop token given to each await. While
        // the sign-in is still being settled neither branch runs, so the loading state stays as it
        // is.
        if (co_await m_api.restoreSession(stop))
            co_await loadThreads(stop);
        else if (!waiting())
            setLoading(false); // signed out: the panel, and nothing to load
        co_await m_clock.sleepAtLeast(pollPeriod, stop);
    }
}

QCoro::Task<> MessagesScreen::refresh(std::stop_token stop)
{
    // A pull or F5 while nobody is signed in has nothing to ask for.
    if (signedIn())
        co_await loadThreads(stop);
}

QCoro::Task<> MessagesScreen::loadThreads(std::stop_token stop)
{
    try {
        // When the fetch throws, the assignment does not happen, so the conversations already
        // shown stay beside the error.
        m_threads = co_await social::fetchThreads(m_api, stop);
        showThreads();
        setError({});
    } catch (const Failure &failure) {
        if (!stop.stop_requested())
            setError(failure.text());
    }
    // A cancelled load leaves the state alone, since a newer loop may already be running.
    if (!stop.stop_requested())
        setLoading(false);
}

void MessagesScreen::showThreads()
{
    // The times are relative to the clock, so a round that brings the same threads still renews
    // their texts.
    m_rows.setItems(messages::conversationRows(m_threads, m_clock.now(), appLocale()));
}

void MessagesScreen::setError(const QString &error)
{
    if (error == m_error)
        return;
    m_error = error;
    emit errorChanged();
}

void MessagesScreen::setLoading(bool loading)
{
    if (loading == m_loading)
        return;
    m_loading = loading;
    emit loadingChanged();
}

} // namespace orvane
