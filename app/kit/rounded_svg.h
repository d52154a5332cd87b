#pragma once
// Still pictures cut to a rounded square. `paintRounded` draws a picture into an image at the painter's
// resolution and fills the rounded shape with it, so that the edge is smooth; `RoundedSvg` is a vector
// picture from the app's resources drawn that way. A still picture then needs neither an offscreen layer
// nor a shader of its own.

#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class QSvgRenderer;

namespace orvane {

// Draws `draw` over the whole of `box`, cut to its rounded square of `radius` (at most half a side).
void paintRounded(QPainter &painter, const QRectF &box, qreal radius,
                  const std::function<void(QPainter &, const QRectF &)> &draw);

class RoundedSvgItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RoundedSvg)
    // A resource path, e.g. ":/orvane/logo/OrvaneLogo.svg".
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged FINAL)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged FINAL)

public:
    explicit RoundedSvgItem(QQuickItem *parent = nullptr);
    ~RoundedSvgItem() override;

    QString source() const { return m_source; }
    void setSource(const QString &source);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);

    void paint(QPainter *painter) override;

signals:
    void sourceChanged();
    void radiusChanged();

private:
    QString m_source;
    qreal m_radius = 0;
    std::unique_ptr<QSvgRenderer> m_renderer;
};

} // namespace orvane
