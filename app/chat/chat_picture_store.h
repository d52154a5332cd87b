#pragma once
// The pictures of one conversation, by message id: where each is laid out, known as soon as its message
// is, and its frames, decoded off the main thread the first time a row shows it and kept for as long as
// the message stays in the conversation. A reload that brings the same picture under the same id decodes
// nothing again.

#include "chat_pictures.h"

#include "app/social/social_records.h"

#include <QHash>
#include <QObject>
#include <QSize>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace orvane {

class ChatPictureStore : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the chat screen.")
public:
    using Layouts = QHash<qint64, chat::PictureLayout>;
    // Messages by id with the data URLs of their pictures.
    using Urls = QHash<qint64, QString>;

    explicit ChatPictureStore(QObject *parent = nullptr);
    ~ChatPictureStore() override;

    // Whether a message's attachment is a picture (not a voice note, not nothing).
    static bool isPicture(const ChatMessage &message);
    // The layouts of the pictures in `messages` that `known` does not already hold under the same id and
    // URL. Safe to run on any thread: a poll lays out its new pictures on a worker.
    static Layouts layoutsOfNew(const QList<ChatMessage> &messages, const Urls &known);

    // Keeps the pictures of `messages` and forgets every other; a new one takes its layout from `layouts`,
    // or is laid out here.
    void keep(const QList<ChatMessage> &messages, const Layouts &layouts = {});
    const Urls &urls() const { return m_urls; }
    chat::PictureLayout layout(qint64 id) const;
    std::shared_ptr<const chat::DecodedPicture> decoded(qint64 id) const;
    // Starts decoding the picture at `pixels`, unless it is decoded at that size or on its way there.
    void request(qint64 id, QSize pixels);
    // How many decodings have been started, for tests and measurements.
    int decodingsStarted() const { return m_started; }

signals:
    // The picture of `id` is decoded, or laid out anew.
    void changed(qint64 id);

private:
    struct Entry
    {
        chat::PictureLayout layout;
        std::shared_ptr<const chat::DecodedPicture> decoded;
        QSize pixels; // the size decoded at, or being decoded at
    };
    Urls m_urls;
    QHash<qint64, Entry> m_entries;
    int m_started = 0;
    // Decoding finishes on a worker thread; its result is dropped once the store is gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace orvane
