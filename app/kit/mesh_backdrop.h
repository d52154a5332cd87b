#pragma once
// The backdrop behind the whole window: the palette's background and over it either a slowly drifting
// 3 x 3 colour mesh or a still diagonal gradient, as the backdrop rules decide from the palette and the
// motion settings. The drifting mesh moves its points at most 12 times a second, each time gliding
// linearly towards where the clock puts them; a still, hidden or off-screen backdrop runs no timer at all.

#include "app/theme/backdrop.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>

namespace orvane {

class MotionSettings;
class OrvanePaletteStore;

class OrvaneMesh : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvane::OrvanePaletteStore *appearance READ appearance WRITE setAppearance NOTIFY inputsChanged FINAL)
    Q_PROPERTY(orvane::MotionSettings *motion READ motion WRITE setMotion NOTIFY inputsChanged FINAL)
    Q_PROPERTY(bool animated READ animated NOTIFY inputsChanged FINAL)
    // The drift's timer runs.
    Q_PROPERTY(bool ticking READ ticking NOTIFY tickingChanged FINAL)

public:
    static constexpr int updatesPerSecond = 12;
    static constexpr double glideSeconds = 0.2;
    // Quads per side of the drawn grid, which smooths the mesh between its nine points.
    static constexpr int subdivisions = 24;

    explicit OrvaneMesh(QQuickItem *parent = nullptr);

    OrvanePaletteStore *appearance() const { return m_palette; }
    void setAppearance(OrvanePaletteStore *palette);
    MotionSettings *motion() const { return m_motion; }
    void setMotion(MotionSettings *motion);
    bool animated() const { return m_backdrop.animated; }
    bool ticking() const { return m_timer.isActive(); }

signals:
    void inputsChanged();
    void tickingChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void geometryChange(const QRectF &next, const QRectF &previous) override;

private:
    void recompute();
    void updateTimer();
    void tick();
    std::array<QPointF, 9> shownPoints() const;

    QPointer<OrvanePaletteStore> m_palette;
    QPointer<MotionSettings> m_motion;
    QPointer<QQuickWindow> m_window;
    Backdrop m_backdrop;
    QTimer m_timer;
    // The glide: from where the points stood at the last tick towards where the clock put them then.
    std::array<QPointF, 9> m_from{};
    std::array<QPointF, 9> m_to{};
    QElapsedTimer m_glide;
};

} // namespace orvane
