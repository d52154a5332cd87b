#pragma once
// The geometry of the phone's bottom tab strip: where the selection pill sits for a tab or a finger, how it
// tilts between slots, and which tab a released scrub lands on.

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace orvane {

struct TabStripGeometry
{
    static constexpr double maxBarWidth = 620;
    static constexpr double endPadding = 8;
    static constexpr double pillInset = 12;
    static constexpr double tiltPerSlot = 24;

    double width = 0; // the full width given to the bar
    int count = 5;

    double barWidth() const;
    double inset() const;
    double slotWidth() const;
    // The fractional slot under a finger at `x` (window coordinates), clamped to the strip.
    double positionAt(double x) const;
    // The slot the highlight shows for a position: halves round away from zero.
    static int highlighted(double position);
    double pillWidth() const;
    double pillX(double position) const;
    // Degrees about the vertical axis: up to 12 either way between two slots, flat on one.
    static double pillTilt(double position);
};

// The geometry for QML, over the width of the window.
class TabStrip : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY geometryChanged FINAL)
    Q_PROPERTY(double barWidth READ barWidth NOTIFY geometryChanged FINAL)
    Q_PROPERTY(double inset READ inset NOTIFY geometryChanged FINAL)
    Q_PROPERTY(double slotWidth READ slotWidth NOTIFY geometryChanged FINAL)
    Q_PROPERTY(double pillWidth READ pillWidth NOTIFY geometryChanged FINAL)
    // The position the pill stands at, and where that puts it: it follows the width as well as the
    // position, so a window that starts on another tab or is resized keeps the pill under its tab.
    Q_PROPERTY(double position READ position WRITE setPosition NOTIFY geometryChanged FINAL)
    Q_PROPERTY(double pillOffset READ pillOffset NOTIFY geometryChanged FINAL)
public:
    using QObject::QObject;
    double width() const { return m_geometry.width; }
    void setWidth(double width);
    double barWidth() const { return m_geometry.barWidth(); }
    double inset() const { return m_geometry.inset(); }
    double slotWidth() const { return m_geometry.slotWidth(); }
    double pillWidth() const { return m_geometry.pillWidth(); }
    double position() const { return m_position; }
    void setPosition(double position);
    double pillOffset() const { return m_geometry.pillX(m_position); }

    Q_INVOKABLE double positionAt(double x) const { return m_geometry.positionAt(x); }
    Q_INVOKABLE int highlighted(double position) const { return TabStripGeometry::highlighted(position); }
    Q_INVOKABLE double pillX(double position) const { return m_geometry.pillX(position); }
    Q_INVOKABLE double pillTilt(double position) const { return TabStripGeometry::pillTilt(position); }
    // A drag counts as a scrub when it is mainly horizontal.
    Q_INVOKABLE static bool isScrub(double dx, double dy) { return std::abs(dx) > 1.2 * std::abs(dy); }

signals:
    void geometryChanged();

private:
    TabStripGeometry m_geometry;
    double m_position = 0;
};

} // namespace orvane
