/*
 * Runs one conversation page: whileShown polls the service, and the viewer's sends, deletes and
 * retries run as separate tasks on m_actions. Both routes end in setMessages, which replaces the
 * list, prunes the picture and voice note state tied to it and rebuilds the rows. A large reply is
 * read by readPoll from copies on a worker, then applyPoll merges the result with the pending
 * messages, which are told apart by negative ids. Tasks interleave wherever one awaits, so code
 * after a wait reads m_messages afresh and looks messages up by id, not by position. The menu
 * works through subject strings: offerActions fills it for a subject and act carries out the
 * chosen key.
 */
#include "chat_screen.h"

#include "chat_pictures.h"

#include "app/client/api_client.h"
#include "app/social/social_calls.h"
#include "platform/audio_data_url.h"
#include "platform/clock.h"
#include "platform/failure.h"
#include "platform/text.h"
#include "platform/worker_thread.h"

#include <QFile>

#include <QQmlEngine>
#include <QTimeZone>

namespace orvane {

namespace {

// The message of a picture's menu subject ("picture:<id>").
std::optional<qint64> pictureOf(const QString &subject)
{
    static const QString prefix = QStringLiteral("picture:");
    if (!subject.startsWith(prefix))
        return std::nullopt;
    bool ok = false;
    // "picture:42" gives 42 and "picture:-1700" gives a pending message's id; "picture:" and
    // "picture:x" do not convert and count as no picture.
    const qint64 id = QStringView(subject).mid(prefix.size()).toLongLong(&ok);
    return ok ? std::optional(id) : std::nullopt;
}

} // namespace

QHash<int, QByteArray> ListTraits<ChatRow>::roleNames()
{
    return {
        {IsDay, "isDay"},
        {RowId, "rowId"},
        {DayLabel, "dayLabel"},
        {MessageId, "messageId"},
        {Mine, "mine"},
        {Quote, "quote"},
        {Body, "body"},
        {HasBubble, "hasBubble"},
        {HasPicture, "hasPicture"},
        {IsVoiceNote, "isVoiceNote"},
        {Status, "status"},
        {TimeText, "timeText"},
        {Spoken, "spoken"},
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
    // A picture sent without words has no bubble, only its picture.
    case HasBubble:
        return !message.text.isEmpty();
    case HasPicture:
        return ChatPictureStore::isPicture(message);
    case IsVoiceNote:
        // Voice notes travel in the same image field as pictures; the data URL's kind tells them
        // apart.
        return message.image.has_value() && isAudioDataUrl(*message.image);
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
        // The service's moment is turned into the viewer's local time; a message without one shows
        // an empty text.
        return message.at ? shortTimeText(message.at->toLocalTime().time(), QLocale()) : QString();
    }
    return {};
}

// What the call room needs at the least; the sheet grows to its content.
constexpr qreal callSheetHeight = 560;

// The callbacks given to m_sharing use m_actions, which is declared last and so does not exist yet
// when they are made. They may run only once construction is over.
ChatScreen::ChatScreen(Services services, QString username, QObject *parent)
    : PageLifecycle(parent), m_api(services.api), m_clock(services.clock), m_copy(std::move(services.copy)),
      m_copyImage(std::move(services.copyImage)), m_username(std::move(username)),
      m_sharing({services.clock, services.catalog,
                 [this](const QString &body) {
                     // A card goes the way a typed message goes: shown at once, marked when refused.
                     m_actions.start([this, body](std::stop_token stop) { return post(body, std::nullopt, stop); });
                 },
                 std::move(services.openTitle), std::move(services.openParty), [this] { openCall(); }}),
      m_voiceSource(std::move(services.voiceSource))
{
    m_callSheet.setFixedHeight(callSheetHeight);
    // However the sheet goes away, its dismissal is what closes the room, so nothing else has to
    // call closeCall.
    connect(&m_callSheet, &PresentationModel::dismissed, this, &ChatScreen::closeCall);
    // The member, not the parameter, which has been moved from by now.
    setTitle(m_username);
    setLargeTitle(false);
    connect(&m_api, &APIClient::userChanged, this, &ChatScreen::signedInChanged);
    // The menu is filled anew for its subject each time it is about to open, so its entries match
    // the message as it is then.
    connect(&m_menu, &MenuModel::aboutToOpen, this, &ChatScreen::offerActions);
    connect(&m_menu, &MenuModel::triggered, this, &ChatScreen::act);
}

ChatScreen::~ChatScreen()
{
    // The room goes with the chat, sends and all.
    delete m_callRoom;
}

bool ChatScreen::signedIn() const
{
    return m_api.user().has_value();
}

void ChatScreen::setSearch(const QString &search)
{
    // An unchanged value must not signal: a two-way binding would otherwise rebuild the rows for
    // nothing.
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
    // Counted in graphemes, so an emoji made of several code units is one character to the viewer.
    return graphemeCount(m_draft) >= chat::counterFrom;
}

bool ChatScreen::counterOver() const
{
    // Exactly textMaximum still fits; the first grapheme beyond it is over.
    return graphemeCount(m_draft) > chat::textMaximum;
}

QString ChatScreen::counterText() const
{
    return QString::number(graphemeCount(m_draft)) + QStringLiteral("/") + QString::number(chat::textMaximum);
}

QCoro::Task<> ChatScreen::whileShown(std::stop_token stop)
{
    // Each period counts from the end of the round before it, and lasts its whole length.
    co_await load(stop);
    // Reached after a failed first load too, since load turns a Failure into the error text. On
    // later showings it changes nothing.
    setLoading(false);
    // The loop has no exit of its own: it ends through what it awaits or with the coroutine.
    for (;;) {
        co_await m_clock.sleepAtLeast(pollPeriod, stop);
        co_await load(stop);
    }
}

QCoro::Task<> ChatScreen::load(std::stop_token stop)
{
    // Without a session there is nothing to ask for, and no error is shown.
    if (!co_await m_api.restoreSession(stop))
        co_return;
    try {
        co_await receivePoll(stop);
        // A round that succeeds also clears an error left by a send or delete; a message that
        // failed keeps its own mark.
        setError({});
    } catch (const Failure &failure) {
        // A failure that comes after a stop is most likely the stop itself, so the viewer is not
        // told.
        if (!stop.stop_requested())
            setError(failure.text());
        // Nothing new was received, so nothing is marked read.
        co_return;
    }
    try {
        co_await social::markRead(m_api, m_username, stop);
    } catch (const Failure &) {
        // The conversation stays unread at the service; the next load marks it again.
    }
}

ChatScreen::ReplyDigest ChatScreen::ReplyDigest::of(const QByteArray &reply)
{
    // The seed belongs to this process, so a digest may be compared within one run but never
    // stored for the next.
    return {reply.size(), qHash(QByteArrayView(reply), QHashSeed::globalSeed())};
}

ChatScreen::PollReading ChatScreen::readPoll(const QByteArray &reply, const QList<ChatMessage> &shown,
                                             const ChatPictureStore::Urls &known, const ReplyDigest &read)
{
    // A conversation left open polls the same reply every few seconds: megabytes, with its pictures.
    PollReading reading;
    reading.digest = ReplyDigest::of(reply);
    // A cleared digest has size -1, which no reply has, so the first reply after a local change is
    // always read in full.
    if (reading.digest == read) {
        reading.unchanged = true;
        return reading;
    }
    reading.messages = social::parseMessages(reply);
    // Positions by id, so that matching a long conversation takes one pass instead of a search of
    // the whole list for each message.
    QHash<qint64, qsizetype> held;
    held.reserve(shown.size());
    for (qsizetype i = 0; i < shown.size(); ++i)
        held.insert(shown[i].id, i);
    for (ChatMessage &message : reading.messages) {
        const auto at = held.constFind(message.id);
        // The whole message is compared, not just the id: one whose content changed at the service
        // keeps the new content.
        if (at != held.cend() && shown[*at] == message)
            message = shown[*at];
    }
    reading.layouts = ChatPictureStore::layoutsOfNew(reading.messages, known);
    return reading;
}

void ChatScreen::applyPoll(PollReading reading)
{
    if (reading.unchanged) {
        // The conversation as shown; only the headers' names turn with the day.
        if (m_rowsDay != m_clock.now().toTimeZone(QTimeZone::systemTimeZone()).date())
            refreshRows();
        return;
    }
    // The pending ones as they are now: a send started during the request is kept too.
    for (const ChatMessage &message : std::as_const(m_messages)) {
        // Negative ids are messages still being sent or refused; the service does not list them,
        // so without this each poll would drop them.
        if (message.id < 0)
            reading.messages.append(message);
    }
    setMessages(std::move(reading.messages), reading.layouts);
    // Must follow setMessages, which clears the digest. The other way round, every poll would be
    // read in full again.
    m_shownReply = reading.digest;
}

// The worker gets copies of the list, the known pictures and the digest, so the main thread may
// change its own meanwhile. applyPoll then merges into the members as they are after the wait.
QCoro::Task<> ChatScreen::takeReply(QByteArray reply, std::stop_token stop)
{
    // A conversation with pictures is megabytes of JSON: it is read, compared with what is shown and its new
    // pictures laid out on a worker, so that the window keeps drawing.
    applyPoll(co_await onWorkerThread([reply = std::move(reply), shown = m_messages, known = m_pictures.urls(),
                                       read = m_shownReply] { return readPoll(reply, shown, known, read); },
                                      stop));
}

// The list and digest are copied when the request starts. A send or delete during it clears
// m_shownReply but not the copy, so an identical reply still counts as unchanged and leaves the
// local change in place.
QCoro::Task<> ChatScreen::receivePoll(std::stop_token stop)
{
    // Megabytes of inline pictures: received, read, compared with what is shown and its new pictures laid out
    // off the main thread, which only shows the result.
    applyPoll(co_await social::fetchMessagesOffMainThread(
        m_api, m_username,
        [shown = m_messages, known = m_pictures.urls(), read = m_shownReply](const QByteArray &reply) {
            return readPoll(reply, shown, known, read);
        },
        stop));
}

qint64 ChatScreen::nextLocalId()
{
    // The negated milliseconds since 1970, and below every id made before, however fast the sends come.
    qint64 id = -m_clock.now().toMSecsSinceEpoch();
    // With the clock at 1000 ms the first id is -1000; a second in the same millisecond would
    // repeat it and becomes -1001. If the clock is then set back to 900, -900 is above the last id
    // and -1002 is used.
    if (m_lastLocalId != 0 && id >= m_lastLocalId)
        id = m_lastLocalId - 1;
    m_lastLocalId = id;
    return id;
}

void ChatScreen::send()
{
    m_actions.start([this](std::stop_token stop) { return sendDraft(stop); });
}

bool ChatScreen::handleComposerKey(int key, int modifiers)
{
    // The keypad's Enter carries the keypad modifier; dropped here, it counts as a plain key.
    // Ctrl, Alt or Shift still leave the key to the field.
    const auto mods = Qt::KeyboardModifiers(modifiers) & ~Qt::KeypadModifier;
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) || mods != Qt::NoModifier)
        return false;
    if (signedIn())
        send();
    // Taken while signed out as well, where it sends nothing.
    return true;
}

QCoro::Task<> ChatScreen::sendDraft(std::stop_token stop)
{
    const QString typed = chat::trimmedDraft(m_draft);
    if (!chat::canSend(m_draft))
        co_return;
    // Emptied before the first wait, so a second press does not find the same text, and the viewer
    // can type on while this one is sent.
    setDraft({});
    QString text = typed;
    if (m_replyTo) {
        // The quote becomes part of the text itself, so a later retry needs no reply target.
        text = chat::replyText(m_replyTo->text, typed);
        m_replyTo.reset();
        emit replyChanged();
    }
    co_await post(std::move(text), std::nullopt, stop);
}

// The pending message lives in the list under its local id for as long as the request runs. A
// failure marks it; a success removes it and lets load bring the service's own copy.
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
    // The one picture is laid out here against no known ones, so its row has a size from the
    // moment it appears.
    setMessages(std::move(next), ChatPictureStore::layoutsOfNew({local}, {}));
    const qint64 id = local.id;
    try {
        if (image)
            co_await social::sendPicture(m_api, m_username, *image, stop);
        else
            co_await social::sendText(m_api, m_username, text, stop);
    } catch (const Failure &failure) {
        // Read again after the wait: polls may have replaced the list since, though they carry
        // pending messages over.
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
    // Removed before the reload, because applyPoll keeps each negative id and would show the
    // message twice, once as pending and once from the service.
    kept.removeIf([id](const ChatMessage &message) { return message.id == id; });
    setMessages(std::move(kept));
    co_await load(stop);
}

void ChatScreen::replyToMessage(qint64 id)
{
    if (const auto message = find(id)) {
        // A copy of the message, so the quote holds even if the original is deleted before the
        // reply is sent.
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
    // Only the viewer's own messages that the service knows by id can be deleted there; a pending
    // one has no such id.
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
    // Taken from the list as it is after the answer, so messages that arrived during the request
    // are kept.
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
    // The old row goes first: post makes a new message with a new id and time at the end, and the
    // failed one would otherwise stay beside it.
    QList<ChatMessage> kept = m_messages;
    kept.removeIf([&message](const ChatMessage &m) { return m.id == message.id; });
    setMessages(std::move(kept));
    // The stored text (or picture) goes again as it was sent, quote and all; the draft and the reply
    // target are the viewer's and stay as they are.
    std::optional<QString> image = message.image;
    // post chooses by whether an image is set, not by its content, so an empty one would send a
    // picture instead of the text.
    if (image && image->isEmpty())
        image.reset();
    co_await post(message.text, std::move(image), stop);
}

void ChatScreen::copyText(qint64 id)
{
    // The copier may be unset, and calling an empty std::function throws.
    if (const auto message = find(id); message && m_copy)
        m_copy(message->text);
}

void ChatScreen::copyPicture(qint64 id)
{
    // A picture that does not decode puts nothing there.
    const auto message = find(id);
    // The picture check comes before the image is dereferenced below, which needs it to be set.
    if (!message || !ChatPictureStore::isPicture(*message) || !m_copyImage)
        return;
    const QImage picture = chat::copiedPicture(*message->image);
    if (!picture.isNull())
        m_copyImage(picture);
}

QString ChatScreen::pictureSubject(qint64 id)
{
    // The form pictureOf reads back: 42 becomes "picture:42", while a bubble's subject is the bare
    // number.
    return QStringLiteral("picture:") + QString::number(id);
}

void ChatScreen::sendPicture(const QUrl &file)
{
    if (!file.isLocalFile())
        return;
    m_actions.start([this, path = file.toLocalFile()](std::stop_token stop) { return attach(path, stop); });
}

QCoro::Task<> ChatScreen::attach(QString localFile, std::stop_token stop)
{
    setAttaching(true);
    // Read and made small enough on a worker: a large photo takes longer than many frames to encode.
    using Encoded = std::variant<QString, PictureRefusal>;
    // Three outcomes: nothing when the file could not be read, a refusal when it cannot be sent,
    // or the encoded picture as text.
    const std::optional<Encoded> encoded = co_await onWorkerThread(
        [localFile]() -> std::optional<Encoded> {
            QFile file(localFile);
            if (!file.open(QIODevice::ReadOnly))
                return std::nullopt;
            // One byte past the limit is enough to tell a larger file without reading all of it:
            // at most 67108865 bytes are read, and a file of exactly 67108864 goes on to be
            // encoded.
            const QByteArray bytes = file.read(pickedFileLimit + 1);
            // An empty file and a failed read look the same here, and both are reported as
            // unreadable.
            if (bytes.isEmpty())
                return std::nullopt;
            if (bytes.size() > pickedFileLimit)
                return PictureRefusal::TooLarge; // no picture that large fits
            return chat::encodePicture(bytes);
        },
        stop);
    // Points into encoded, which lives in the coroutine's frame and so outlasts the wait for post
    // below.
    const QString *picture = encoded ? std::get_if<QString>(&*encoded) : nullptr;
    if (!picture) {
        // The empty case is tested first, as the variant may only be looked into when there is
        // one. Refusals other than TooLarge read as not being a picture.
        setError(!encoded                                                             ? unreadableText()
                     : std::get<PictureRefusal>(*encoded) == PictureRefusal::TooLarge ? tooLargeText()
                                                                                      : notAPictureText());
        setAttaching(false);
        co_return;
    }
    try {
        co_await post(QString(), *picture, stop);
    } catch (...) {
        // post handles a Failure itself; anything else that escapes must still lower the count, or
        // the progress row would never go.
        setAttaching(false);
        throw;
    }
    setAttaching(false);
}

void ChatScreen::setAttaching(bool attaching)
{
    const bool was = this->attaching();
    // Counts overlapping sends, so each true needs exactly one false. Two at once go 0, 1, 2, 1,
    // 0, and only the first and last steps signal.
    m_attaching += attaching ? 1 : -1;
    if (was != this->attaching())
        emit attachingChanged();
}

void ChatScreen::openCard(qint64 id)
{
    if (const auto message = find(id))
        m_sharing.openCard(message->text);
}

VoiceNote *ChatScreen::voiceNote(qint64 id)
{
    // The same object is returned for each call, so a row that is built again gets the note it had
    // before.
    if (VoiceNote *note = m_voiceNotes.value(id))
        return note;
    const auto message = find(id);
    if (!message || !message->image || !isAudioDataUrl(*message->image))
        return nullptr;
    auto *note = new VoiceNote(*message->image, this);
    // Handed to QML by a call, which would otherwise give it to the script engine's collector.
    QQmlEngine::setObjectOwnership(note, QQmlEngine::CppOwnership);
    m_voiceNotes.insert(id, note);
    return note;
}

void ChatScreen::openCall()
{
    if (!m_callRoom) {
        m_callRoom = new CallRoom(
            {m_api, m_clock, m_voiceSource, [](const QByteArray &file) { return chat::encodePicture(file); }},
            m_username, this);
        connect(m_callRoom, &CallRoom::closeRequested, &m_callSheet, &PresentationModel::dismiss);
        // Announced before the sheet is presented, so the sheet finds its room when it opens.
        emit callRoomChanged();
    }
    m_callSheet.present();
}

void ChatScreen::closeCall()
{
    // The member is emptied first, so bindings woken by the signal read no room, and a further
    // dismissal caused by close finds nothing left to do.
    if (CallRoom *room = std::exchange(m_callRoom, nullptr)) {
        emit callRoomChanged();
        room->close();
    }
}

// Gives a copy, which stays valid when a poll replaces the list; a reference into it would not.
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
    // A picture's subject is not a plain number, so it never matches here and falls to its own
    // branch.
    const auto message = ok ? find(id) : std::nullopt;
    QList<MenuAction> actions;
    if (const auto picture = pictureOf(subject)) {
        // A picture's own menu.
        if (const auto shown = find(*picture); shown && ChatPictureStore::isPicture(*shown)) {
            actions.append({QStringLiteral("copyImage"), QStringLiteral("Copy image"), QStringLiteral("doc.on.doc")});
            if (shown->mine && shown->id > 0)
                actions.append({QStringLiteral("delete"), QStringLiteral("Delete"), QStringLiteral("trash"), true});
        }
    } else if (message) {
        actions.append({QStringLiteral("reply"), QStringLiteral("Reply"), QStringLiteral("arrowshape.turn.up.left")});
        if (!message->text.isEmpty())
            actions.append({QStringLiteral("copy"), QStringLiteral("Copy"), QStringLiteral("doc.on.doc")});
        if (message->mine && message->id > 0)
            actions.append({QStringLiteral("delete"), QStringLiteral("Delete"), QStringLiteral("trash"), true});
    }
    // Set even when empty: a message that has gone must not leave the previous subject's entries
    // in the menu.
    m_menu.setActions(actions);
}

void ChatScreen::act(const QString &key, const QString &subject)
{
    // The keys are those offerActions hands out. The methods called look the message up again,
    // since it may have gone while the menu was open.
    if (const auto picture = pictureOf(subject)) {
        if (key == u"copyImage")
            copyPicture(*picture);
        else if (key == u"delete")
            deleteMessage(*picture);
        return;
    }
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

void ChatScreen::setMessages(QList<ChatMessage> messages, const ChatPictureStore::Layouts &layouts)
{
    // Both are read before the list is replaced, to be compared at the end.
    const bool countChanged = messages.size() != m_messages.size();
    const bool wasStart = startOfConversation();
    m_messages = std::move(messages);
    // Any change breaks the tie between list and reply, so the next poll is read in full;
    // applyPoll sets the digest again afterwards.
    m_shownReply = {};
    m_pictures.keep(m_messages, layouts);
    // A bubble goes with its message; QML may still hold it until its row is gone.
    for (auto it = m_voiceNotes.begin(); it != m_voiceNotes.end();) {
        // erase gives the next position, so the loop steps forward itself only when it keeps a
        // note.
        if (!find(it.key())) {
            it.value()->deleteLater();
            it = m_voiceNotes.erase(it);
        } else {
            ++it;
        }
    }
    refreshRows();
    // Signalled after the rows are in place, since the view scrolls to its end on it. Marking one
    // of 20 messages as failed leaves the count at 20 and does not scroll.
    if (countChanged || wasStart != startOfConversation())
        emit messagesChanged();
}

void ChatScreen::refreshRows()
{
    const QDateTime now = m_clock.now();
    // Taken from the same moment the headers are named from. Two clock readings around midnight
    // could record the new day beside old headers, and applyPoll would not notice.
    m_rowsDay = now.toTimeZone(QTimeZone::systemTimeZone()).date();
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
    // startOfConversation also depends on loading but signals through messagesChanged: in an empty
    // conversation it turns true here with no change in the count.
    if (wasStart != startOfConversation())
        emit messagesChanged();
}

} // namespace orvane
