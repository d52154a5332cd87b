#pragma once
// Draws one message's picture from the conversation's store (QML `ChatPictureView`): sized by its layout
// as soon as it is made, drawn once the store has decoded it at the size shown, and played frame by frame
// while it is on screen when it is a GIF. Nothing of the picture passes through QML.

#include "chat_picture_store.h"

#include <QPointer>
#include <QQuickItem>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace orvane {

class ChatPictureItem : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ChatPictureView)
    Q_PROPERTY(orvane::ChatPictureStore *store READ store WRITE setStore NOTIFY storeChanged FINAL)
    // A number, as the rows hold message ids.
    Q_PROPERTY(double messageId READ messageNumber WRITE setMessageNumber NOTIFY messageIdChanged FINAL)
    // A picture shows (else the placeholder does), and it is a GIF.
    Q_PROPERTY(bool shown READ shown NOTIFY layoutChanged FINAL)
    Q_PROPERTY(bool animated READ animated NOTIFY layoutChanged FINAL)
    // Decoded and drawn, with this many frames.
    Q_PROPERTY(bool ready READ ready NOTIFY framesChanged FINAL)
    Q_PROPERTY(int frameCount READ frameCount NOTIFY framesChanged FINAL)
    Q_PROPERTY(int frame READ frame NOTIFY frameChanged FINAL)

public:
    explicit ChatPictureItem(QQuickItem *parent = nullptr);

    ChatPictureStore *store() const { return m_store; }
    void setStore(ChatPictureStore *store);
    qint64 messageId() const { return m_messageId; }
    void setMessageId(qint64 id);
    double messageNumber() const { return double(m_messageId); }
    void setMessageNumber(double id) { setMessageId(qint64(id)); }
    bool shown() const { return m_layout.shown; }
    bool animated() const { return m_layout.animated; }
    bool ready() const { return m_picture && !m_picture->frames.isEmpty(); }
    int frameCount() const { return m_picture ? int(m_picture->frames.size()) : 0; }
    int frame() const { return m_frame; }

signals:
    void storeChanged();
    void messageIdChanged();
    void layoutChanged();
    void framesChanged();
    void frameChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void componentComplete() override;

private:
    void refresh();
    void ask();
    void take(qint64 id);
    void play();

    QPointer<ChatPictureStore> m_store;
    QMetaObject::Connection m_changes;
    qint64 m_messageId = 0;
    chat::PictureLayout m_layout;
    std::shared_ptr<const chat::DecodedPicture> m_picture;
    int m_frame = 0;
    int m_drawnFrame = -1;
    std::shared_ptr<const chat::DecodedPicture> m_drawnPicture;
    QTimer m_timer;
};

} // namespace orvane
