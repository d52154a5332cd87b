#pragma once
// A size that follows another once it has stopped changing for a turn of the event loop. A picture laid
// out through several sizes on its way to the last one is then asked for once, at the last: every request
// abandoned on the way would be a transfer broken off, and broken-off transfers can hold up the ones that
// follow them to the same host.

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace orvane {

class SettledSize : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal inputWidth READ inputWidth WRITE setInputWidth NOTIFY inputChanged FINAL)
    Q_PROPERTY(qreal inputHeight READ inputHeight WRITE setInputHeight NOTIFY inputChanged FINAL)
    Q_PROPERTY(qreal width READ width NOTIFY settled FINAL)
    Q_PROPERTY(qreal height READ height NOTIFY settled FINAL)
public:
    explicit SettledSize(QObject *parent = nullptr);

    qreal inputWidth() const { return m_inputWidth; }
    void setInputWidth(qreal width);
    qreal inputHeight() const { return m_inputHeight; }
    void setInputHeight(qreal height);
    qreal width() const { return m_width; }
    qreal height() const { return m_height; }

signals:
    void inputChanged();
    void settled();

private:
    void settle();

    QTimer m_quiet;
    qreal m_inputWidth = 0;
    qreal m_inputHeight = 0;
    qreal m_width = 0;
    qreal m_height = 0;
};

} // namespace orvane
