#include "chat_screen.h"

#include "app/client/api_client.h"
#include "app/social/social_calls.h"
#include "platform/clock.h"
#include "platform/failure.h"
#include "platform/text.h"

#include <QTimeZone>

namespace orvane {

QHash<int, QByteArray> ListTraits<ChatRow>::roleNames()
{
    return {
        {IsDay, "isDay"},         {RowId, "rowId"},         {DayLabel, "dayLabel"},
        {MessageId, "messageId"}, {Mine, "mine"},           {Quote, "quote"},
        {Body, "body"},           {HasBubble, "hasBubble"}, {HasPicture, "hasPicture"},
        {Status, "status"},       {TimeText, "timeText"},   {Spoken, "spoken"},
        {Card, "card"},
    };
}

QVariant ListTraits<ChatRow>::data(const ChatRow &row, int role)
{
    const ChatMessage &message = row.message;
    switch (role) {
    case IsDay:
        return row.kind == ChatRow::Kind::Day;
    case RowId:
        return row.id;
    case DayLabel:
        return row.dayLabel;
    case MessageId:
        return message.id;
    case Mine:
        return message.mine;
    case Quote:
        return chat::replyParts(message.text).quote;
    case Body:
        return chat::replyParts(message.text).body;
    case HasBubble:
        return !message.text.isEmpty();
    case HasPicture:
        return message.image.has_value() && !message.image->isEmpty();
    case Status:
        switch (message.delivery) {
        case ChatMessage::Delivery::Sending:
            return QStringLiteral("sending");
        case ChatMessage::Delivery::Sent:
            return QStringLiteral("sent");
        case ChatMessage::Delivery::Failed:
            return QStringLiteral("failed");
        }
        return {};
    case Spoken:
        return chat::spokenText(message.text);
    case Card:
        return QVariant::fromValue(chat::cardLook(ShareCard::parse(message.text)));
    case TimeText:
        return message.at ? shortTimeText(message.at->toLocalTime().time(), QLocale()) : QString();
    }
    return {};
}

ChatScreen::ChatScreen(Services services, QString username, QObject *parent)
    : PageLifecycle(parent), m_api(services.api), m_clock(services.clock), m_copy(std::move(services.copy)),
      m_username(std::move(username)),
      m_sharing({services.clock, services.catalog,
                 [this](const QString &body) {
                     // A card goes the way a typed message goes: shown at once, marked when refused.
                     m_actions.start([this, body](std::stop_token stop) { return post(body, std::nullopt, stop); });
                 },
                 std::move(services.openTitle)})
{
    setTitle(m_username);
    setLargeTitle(false);
    connect(&m_api, &APIClient::userChanged, this, &ChatScreen::signedInChanged);
    connect(&m_menu, &MenuModel::aboutToOpen, this, &ChatScreen::offerActions);
    connect(&m_menu, &MenuModel::triggered, this, &ChatScreen::act);
}

ChatScreen::~ChatScreen() = default;

bool ChatScreen::signedIn() const
{
    return m_api.user().has_value();
}

void ChatScreen::setSearch(const QString &search)
{
    if (search == m_search)
        return;
    m_search = search;
    emit searchChanged();
    refreshRows();
}

void ChatScreen::setDraft(const QString &draft)
{
    if (draft == m_draft)
        return;
    m_draft = draft;
    emit draftChanged();
}

bool ChatScreen::counterShown() const
{
    return graphemeCount(m_draft) >= chat::counterFrom;
}

bool ChatScreen::counterOver() const
{
    return graphemeCount(m_draft) > chat::textMaximum;
}

QString ChatScreen::counterText() const
{
    return QString::number(graphemeCount(m_draft)) + QStringLiteral("/") + QString::number(chat::textMaximum);
}

QCoro::Task<> ChatScreen::whileShown(std::stop_token stop)
{
    // Each period counts from the end of the round before it.
    co_await load(stop);
    setLoading(false);
    for (;;) {
        co_await m_clock.sleep(pollPeriod, stop);
        co_await load(stop);
    }
}

QCoro::Task<> ChatScreen::load(std::stop_token stop)
{
    if (!co_await m_api.restoreSession(stop))
        co_return;
    try {
        QList<ChatMessage> fetched = co_await social::fetchMessages(m_api, m_username, stop);
        // The pending ones as they are now: a send started during the request is kept too.
        for (const ChatMessage &message : std::as_const(m_messages)) {
            if (message.id < 0)
                fetched.append(message);
        }
        setMessages(std::move(fetched));
        setError({});
    } catch (const Failure &failure) {
        if (!stop.stop_requested())
            setError(failure.text());
        co_return;
    }
    try {
        co_await social::markRead(m_api, m_username, stop);
    } catch (const Failure &) {
        // The conversation stays unread at the service; the next load marks it again.
    }
}

qint64 ChatScreen::nextLocalId()
{
    // The negated milliseconds since 1970, and below every id made before, however fast the sends come.
    qint64 id = -m_clock.now().toMSecsSinceEpoch();
    if (m_lastLocalId != 0 && id >= m_lastLocalId)
        id = m_lastLocalId - 1;
    m_lastLocalId = id;
    return id;
}

void ChatScreen::send()
{
    m_actions.start([this](std::stop_token stop) { return sendDraft(stop); });
}

QCoro::Task<> ChatScreen::sendDraft(std::stop_token stop)
{
    const QString typed = chat::trimmedDraft(m_draft);
    if (!chat::canSend(m_draft))
        co_return;
    setDraft({});
    QString text = typed;
    if (m_replyTo) {
        text = chat::replyText(m_replyTo->text, typed);
        m_replyTo.reset();
        emit replyChanged();
    }
    co_await post(std::move(text), std::nullopt, stop);
}

QCoro::Task<> ChatScreen::post(QString text, std::optional<QString> image, std::stop_token stop)
{
    ChatMessage local;
    local.id = nextLocalId();
    local.text = text;
    local.image = image;
    local.mine = true;
    local.at = m_clock.now();
    local.delivery = ChatMessage::Delivery::Sending;
    QList<ChatMessage> next = m_messages;
    next.append(local);
    setMessages(std::move(next));
    const qint64 id = local.id;
    try {
        if (image)
            co_await social::sendPicture(m_api, m_username, *image, stop);
        else
            co_await social::sendText(m_api, m_username, text, stop);
    } catch (const Failure &failure) {
        QList<ChatMessage> marked = m_messages;
        for (ChatMessage &message : marked) {
            if (message.id == id) {
                message.delivery = ChatMessage::Delivery::Failed;
                break;
            }
        }
        setMessages(std::move(marked));
        if (!stop.stop_requested())
            setError(failure.text());
        co_return;
    }
    QList<ChatMessage> kept = m_messages;
    kept.removeIf([id](const ChatMessage &message) { return message.id == id; });
    setMessages(std::move(kept));
    co_await load(stop);
}

void ChatScreen::replyToMessage(qint64 id)
{
    if (const auto message = find(id)) {
        m_replyTo = message;
        emit replyChanged();
    }
}

void ChatScreen::cancelReply()
{
    if (!m_replyTo)
        return;
    m_replyTo.reset();
    emit replyChanged();
}

void ChatScreen::deleteMessage(qint64 id)
{
    const auto message = find(id);
    if (!message || !message->mine || message->id <= 0)
        return;
    m_actions.start([this, message = *message](std::stop_token stop) { return remove(message, stop); });
}

QCoro::Task<> ChatScreen::remove(ChatMessage message, std::stop_token stop)
{
    // The row stays until the service has answered, and stays when it refuses.
    try {
        co_await social::deleteMessage(m_api, message.id, stop);
    } catch (const Failure &failure) {
        if (!stop.stop_requested())
            setError(failure.text());
        co_return;
    }
    QList<ChatMessage> kept = m_messages;
    kept.removeIf([&message](const ChatMessage &m) { return m.id == message.id; });
    setMessages(std::move(kept));
}

void ChatScreen::retry(qint64 id)
{
    const auto message = find(id);
    if (!message || message->id >= 0)
        return;
    m_actions.start([this, message = *message](std::stop_token stop) { return resend(message, stop); });
}

QCoro::Task<> ChatScreen::resend(ChatMessage message, std::stop_token stop)
{
    if (message.id >= 0)
        co_return;
    QList<ChatMessage> kept = m_messages;
    kept.removeIf([&message](const ChatMessage &m) { return m.id == message.id; });
    setMessages(std::move(kept));
    // The stored text (or picture) goes again as it was sent, quote and all; the draft and the reply
    // target are the viewer's and stay as they are.
    std::optional<QString> image = message.image;
    if (image && image->isEmpty())
        image.reset();
    co_await post(message.text, std::move(image), stop);
}

void ChatScreen::copyText(qint64 id)
{
    if (const auto message = find(id); message && m_copy)
        m_copy(message->text);
}

void ChatScreen::openCard(qint64 id)
{
    if (const auto message = find(id))
        m_sharing.openCard(message->text);
}

std::optional<ChatMessage> ChatScreen::find(qint64 id) const
{
    for (const ChatMessage &message : m_messages) {
        if (message.id == id)
            return message;
    }
    return std::nullopt;
}

void ChatScreen::offerActions(const QString &subject)
{
    bool ok = false;
    const qint64 id = subject.toLongLong(&ok);
    const auto message = ok ? find(id) : std::nullopt;
    QList<MenuAction> actions;
    if (message) {
        actions.append({QStringLiteral("reply"), QStringLiteral("Reply"), QStringLiteral("arrowshape.turn.up.left")});
        if (!message->text.isEmpty())
            actions.append({QStringLiteral("copy"), QStringLiteral("Copy"), QStringLiteral("doc.on.doc")});
        if (message->mine && message->id > 0)
            actions.append({QStringLiteral("delete"), QStringLiteral("Delete"), QStringLiteral("trash"), true});
    }
    m_menu.setActions(actions);
}

void ChatScreen::act(const QString &key, const QString &subject)
{
    bool ok = false;
    const qint64 id = subject.toLongLong(&ok);
    if (!ok)
        return;
    if (key == u"reply")
        replyToMessage(id);
    else if (key == u"copy")
        copyText(id);
    else if (key == u"delete")
        deleteMessage(id);
}

void ChatScreen::setMessages(QList<ChatMessage> messages)
{
    const bool countChanged = messages.size() != m_messages.size();
    const bool wasStart = startOfConversation();
    m_messages = std::move(messages);
    refreshRows();
    if (countChanged || wasStart != startOfConversation())
        emit messagesChanged();
}

void ChatScreen::refreshRows()
{
    const QDateTime now = m_clock.now();
    m_rows.setItems(chat::rows(chat::matching(m_messages, m_search), now, QTimeZone::systemTimeZone(), QLocale()));
}

void ChatScreen::setError(const QString &error)
{
    if (error == m_error)
        return;
    m_error = error;
    emit errorChanged();
}

void ChatScreen::setLoading(bool loading)
{
    if (loading == m_loading)
        return;
    const bool wasStart = startOfConversation();
    m_loading = loading;
    emit loadingChanged();
    if (wasStart != startOfConversation())
        emit messagesChanged();
}

} // namespace orvane
