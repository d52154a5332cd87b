#pragma once
// The still backdrop of the subtitle radar banner: the page's background, the language's colour across
// the middle, the second colour glowing just above the centre, fading into the background towards the
// foot, all cut to the banner's rounded corners. Painted once per size and colour into one texture.

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace orvane {

class RadarBackdropItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RadarBackdrop)
    Q_PROPERTY(QColor background READ background WRITE setBackground NOTIFY lookChanged FINAL)
    Q_PROPERTY(QColor tint READ tint WRITE setTint NOTIFY lookChanged FINAL)
    Q_PROPERTY(QColor secondary READ secondary WRITE setSecondary NOTIFY lookChanged FINAL)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY lookChanged FINAL)

public:
    explicit RadarBackdropItem(QQuickItem *parent = nullptr);

    QColor background() const { return m_background; }
    void setBackground(const QColor &color) { set(m_background, color); }
    QColor tint() const { return m_tint; }
    void setTint(const QColor &color) { set(m_tint, color); }
    QColor secondary() const { return m_secondary; }
    void setSecondary(const QColor &color) { set(m_secondary, color); }
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);

    void paint(QPainter *painter) override;

signals:
    void lookChanged();

private:
    void set(QColor &member, const QColor &color);

    QColor m_background;
    QColor m_tint;
    QColor m_secondary;
    qreal m_radius = 0;
};

} // namespace orvane
