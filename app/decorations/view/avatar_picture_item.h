#pragma once
// An avatar's inline picture (a "data:image/" text) drawn into a circle, scaled to fill. It decodes only
// when the text changes; `valid` tells the avatar whether to show it or fall back.

#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace orvane {

class AvatarPictureItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(InlineAvatarPicture)
    Q_PROPERTY(QString raw READ raw WRITE setRaw NOTIFY rawChanged FINAL)
    Q_PROPERTY(bool valid READ valid NOTIFY rawChanged FINAL)

public:
    explicit AvatarPictureItem(QQuickItem *parent = nullptr);

    QString raw() const { return m_raw; }
    void setRaw(const QString &raw);
    bool valid() const { return !m_image.isNull(); }

    void paint(QPainter *painter) override;

signals:
    void rawChanged();

private:
    QString m_raw;
    QImage m_image;
};

} // namespace orvane
