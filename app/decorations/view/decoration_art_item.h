#pragma once
// The Quick item that draws one decoration: its scene at the shared clock's time while it may move, or
// once, still, from a shared cache of still pictures. The item is larger than the drawing (`drawSize`)
// so that rings, rays and shadows beyond the rim show; the QML around it lays out the drawing's square.

#include "clock_follower.h"

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace orvane {

class DecorationArtItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(DecorationPainter)
    Q_PROPERTY(QString decorationId READ decorationId WRITE setDecorationId NOTIFY changed FINAL)
    Q_PROPERTY(double drawSize READ drawSize WRITE setDrawSize NOTIFY changed FINAL)
    Q_PROPERTY(bool animated READ animated WRITE setAnimated NOTIFY changed FINAL)
    // Whether this item follows the clock right now (animated, shown and motion allowed).
    Q_PROPERTY(bool moving READ moving NOTIFY movingChanged FINAL)

public:
    // How much larger than the drawing the item is, on each side together.
    static constexpr double extentFactor = 1.9;

    explicit DecorationArtItem(QQuickItem *parent = nullptr);

    QString decorationId() const { return m_id; }
    void setDecorationId(const QString &id);
    double drawSize() const { return m_size; }
    void setDrawSize(double size);
    bool animated() const { return m_animated; }
    void setAnimated(bool animated);
    bool moving() const { return m_clock.moving(); }

    void paint(QPainter *painter) override;

    // The still pictures drawn so far and the frames drawn while moving, for the benchmark and tests.
    static qint64 stillPicturesDrawn();
    static qint64 movingFramesDrawn();

signals:
    void changed();
    void movingChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    QString m_id;
    double m_size = 0;
    bool m_animated = false;
    ClockFollower m_clock{*this, [this] { return m_animated; }};
};

} // namespace orvane
