/*
 * Keeps two tables by message id: the URLs of the last keep() and, for each picture, its layout,
 * frames and requested size. keep() brings both in line with the conversation, and request()
 * decodes on the global thread pool. The result is queued back to the application's thread, where
 * it is checked against the tables before it is stored and announced by changed. The tables are
 * used without locks, so the store has to live on that thread.
 */
#include "chat_picture_store.h"

#include "platform/audio_data_url.h"

#include <QCoreApplication>
#include <QThreadPool>

namespace orvane {

ChatPictureStore::ChatPictureStore(QObject *parent) : QObject(parent) {}

// Jobs under way share the flag, so it outlives the store and tells their queued results not to
// touch it.
ChatPictureStore::~ChatPictureStore()
{
    *m_alive = false;
}

bool ChatPictureStore::isPicture(const ChatMessage &message)
{
    return message.image && !message.image->isEmpty() && !isAudioDataUrl(*message.image);
}

ChatPictureStore::Layouts ChatPictureStore::layoutsOfNew(const QList<ChatMessage> &messages, const Urls &known)
{
    Layouts layouts;
    for (const ChatMessage &message : messages) {
        if (!isPicture(message))
            continue;
        const auto seen = known.constFind(message.id);
        if (seen == known.cend() || *seen != *message.image)
            layouts.insert(message.id, chat::pictureLayout(*message.image));
    }
    return layouts;
}

void ChatPictureStore::keep(const QList<ChatMessage> &messages, const Layouts &layouts)
{
    Urls urls;
    urls.reserve(messages.size());
    for (const ChatMessage &message : messages) {
        if (!isPicture(message))
            continue;
        // Recorded before the check for an unchanged picture, since the clean-up below removes
        // each entry whose id is not in this table.
        urls.insert(message.id, *message.image);
        const auto had = m_urls.constFind(message.id);
        if (had != m_urls.cend() && *had == *message.image)
            continue;
        // New, or another picture under the same id: laid out afresh, and decoded again once shown.
        const auto laidOut = layouts.constFind(message.id);
        m_entries.insert(message.id,
                         {laidOut != layouts.cend() ? *laidOut : chat::pictureLayout(*message.image), nullptr, {}});
        if (had != m_urls.cend())
            emit changed(message.id);
    }
    // An item that still holds the decoded picture keeps its frames alive through its own shared
    // pointer.
    m_entries.removeIf([&urls](const auto &entry) { return !urls.contains(entry.key()); });
    m_urls = std::move(urls);
}

chat::PictureLayout ChatPictureStore::layout(qint64 id) const
{
    // An unknown id yields a default entry, and so the placeholder layout.
    return m_entries.value(id).layout;
}

std::shared_ptr<const chat::DecodedPicture> ChatPictureStore::decoded(qint64 id) const
{
    const auto entry = m_entries.constFind(id);
    return entry == m_entries.cend() ? nullptr : entry->decoded;
}

void ChatPictureStore::request(qint64 id, QSize pixels)
{
    const auto entry = m_entries.find(id);
    if (entry == m_entries.end() || !entry->layout.shown || pixels.isEmpty() || entry->pixels == pixels)
        return;
    // Noted before the work starts, so repeated requests for this size start nothing more. It
    // stays after a decoding that gave no frames, which is therefore not retried at the same size.
    entry->pixels = pixels;
    ++m_started;
    // The worker gets its own copy, as m_urls may change on the main thread meanwhile.
    const QString url = m_urls.value(id);
    QThreadPool::globalInstance()->start([this, alive = m_alive, id, url, pixels] {
        auto picture = std::make_shared<const chat::DecodedPicture>(chat::decodePicture(url, pixels));
        // Queued to the application object, not to the store, which may be gone by now.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [this, alive, id, url, pixels, picture = std::move(picture)]() mutable {
                if (!*alive)
                    return;
                // Dropped when the message has gone, or its picture has changed, or another size was asked.
                const auto entry = m_entries.find(id);
                // If 420 by 588 was asked and then 630 by 882, the first result no longer matches
                // entry->pixels and is dropped, whichever finishes first.
                if (entry == m_entries.end() || entry->pixels != pixels || m_urls.value(id) != url)
                    return;
                entry->decoded = std::move(picture);
                emit changed(id);
            },
            Qt::QueuedConnection);
    });
}

} // namespace orvane
