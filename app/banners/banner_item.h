#pragma once
// The Quick item that draws one banner text: a preset's gradient (with its looping decoration, following
// the shared decoration clock while it may move), an inline picture, or the fallback gradient. Still art
// is drawn once and kept in a shared cache. An address on the service is not drawn here: `remote` names
// it for the remote picture view the QML lays over this item.

#include "banner_rules.h"

#include "app/decorations/view/clock_follower.h"

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace orvane {

class BannerItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(BannerPainter)
    Q_PROPERTY(QString raw READ raw WRITE setRaw NOTIFY lookChanged FINAL)
    // Whether a still gradient carries the sparkle dots (the picker's tiles have none).
    Q_PROPERTY(bool sparkles READ sparkles WRITE setSparkles NOTIFY sparklesChanged FINAL)
    // Corners cut round to this radius; 0 keeps the rectangle.
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged FINAL)
    Q_PROPERTY(QString remote READ remote NOTIFY lookChanged FINAL)
    Q_PROPERTY(bool animatedPreset READ animatedPreset NOTIFY lookChanged FINAL)
    Q_PROPERTY(QString accessibleLabel READ accessibleLabel NOTIFY lookChanged FINAL)
    // Whether this item follows the clock right now (an animated preset, shown, motion not reduced).
    Q_PROPERTY(bool moving READ moving NOTIFY movingChanged FINAL)

public:
    explicit BannerItem(QQuickItem *parent = nullptr);

    QString raw() const { return m_raw; }
    void setRaw(const QString &raw);
    bool sparkles() const { return m_sparkles; }
    void setSparkles(bool on);
    double radius() const { return m_radius; }
    void setRadius(double radius);
    QString remote() const;
    bool animatedPreset() const { return m_look.kind == BannerLook::Kind::Animated; }
    QString accessibleLabel() const;
    bool moving() const { return m_clock.moving(); }
    BannerLook::Kind kind() const { return m_look.kind; }

    void paint(QPainter *painter) override;

    // Still pictures drawn and moving frames drawn so far, for tests and the benchmark.
    static qint64 stillPicturesDrawn();
    static qint64 movingFramesDrawn();

signals:
    void lookChanged();
    void sparklesChanged();
    void radiusChanged();
    void movingChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    // The still art of this look at this size (a preset, a held frame, the fallback), from the cache.
    QImage stillArt(QSizeF size, double scale);
    void paintArt(QPainter &painter, QSizeF size, double scale, double t) const;

    QString m_raw;
    BannerLook m_look;
    bool m_sparkles = true;
    double m_radius = 0;
    // Banners stop only with reduced motion, not with the card tilt off.
    ClockFollower m_clock{*this, [this] { return animatedPreset(); }, DecorationClock::MotionRule::ReducedMotionOnly};
};

} // namespace orvane
