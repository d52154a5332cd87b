#pragma once
// The Quick items that draw the avatar and backdrop artwork: an avatar outline (filled as a clip mask, or
// stroked as the level track), a decorative ring, the level arc and a backdrop pattern. Every choice comes
// in as a plain value, so the designer can show a tile of each side by side. Moving rings follow the one
// shared decoration clock while they are shown and motion is allowed; still art is drawn once per look and
// kept in a shared cache of pictures.

#include "app/decorations/view/clock_follower.h"

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// The base of the four: redraws on a theme change and knows its pixel scale.
class ArtItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ANONYMOUS
public:
    explicit ArtItem(QQuickItem *parent = nullptr);

    // Still pictures drawn since the process started, for tests and the benchmark.
    static qint64 stillPicturesDrawn();

protected:
    double pixelScale() const;
    // Draws through the shared cache: `draw` paints into a fresh picture of the item's size only when no
    // picture of `key` at this size and scale is kept.
    template<typename Draw>
    void paintCached(QPainter *painter, const QString &key, Draw draw);
};

class AvatarShapeItem : public orvane::ArtItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(AvatarShapeClip8)
    Q_PROPERTY(QString shape READ shape WRITE setShape NOTIFY changed FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed FINAL)
    // Above 0, the outline is stroked along its path at this width instead of filled.
    Q_PROPERTY(double lineWidth READ lineWidth WRITE setLineWidth NOTIFY changed FINAL)
    // The outline's rectangle lies this far inside the item, so that a stroke's outer half shows.
    Q_PROPERTY(double inset READ inset WRITE setInset NOTIFY changed FINAL)

public:
    explicit AvatarShapeItem(QQuickItem *parent = nullptr) : ArtItem(parent) {}
    QString shape() const { return m_shape; }
    void setShape(const QString &shape);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    double lineWidth() const { return m_lineWidth; }
    void setLineWidth(double width);
    double inset() const { return m_inset; }
    void setInset(double inset);
    void paint(QPainter *painter) override;

signals:
    void changed();

private:
    QString m_shape = QStringLiteral("circle");
    QColor m_color = Qt::white;
    double m_lineWidth = 0;
    double m_inset = 0;
};

class AvatarRingItem : public orvane::ArtItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(AvatarRingPainter)
    Q_PROPERTY(QString ring READ ring WRITE setRing NOTIFY changed FINAL)
    Q_PROPERTY(QColor accent READ accent WRITE setAccent NOTIFY changed FINAL)
    // The side of the avatar the ring surrounds, not the ring's own.
    Q_PROPERTY(double size READ size WRITE setSize NOTIFY changed FINAL)
    // The side of the item that holds every ring around an avatar of `size`, its glow included.
    Q_PROPERTY(double extent READ extent NOTIFY changed FINAL)
    Q_PROPERTY(bool moving READ moving NOTIFY movingChanged FINAL)

public:
    explicit AvatarRingItem(QQuickItem *parent = nullptr);
    QString ring() const { return m_ring; }
    void setRing(const QString &ring);
    QColor accent() const { return m_accent; }
    void setAccent(const QColor &accent);
    double size() const { return m_size; }
    void setSize(double size);
    double extent() const;
    bool moving() const { return m_clock.moving(); }
    void paint(QPainter *painter) override;

    static qint64 movingFramesDrawn();

signals:
    void changed();
    void movingChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    QString m_ring = QStringLiteral("none");
    QColor m_accent = Qt::white;
    double m_size = 0;
    double m_start = 0; // the clock's time when the ring began to move
    // Each showing starts from the resting state, as a ring that has just come on screen.
    bool ringMoves() const;
    ClockFollower m_clock{*this, [this] { return ringMoves(); }, {}, [this] { m_start = m_clock.now(); }};
};

class LevelArcItem : public orvane::ArtItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LevelArcPainter)
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY changed FINAL)
    Q_PROPERTY(QColor accent READ accent WRITE setAccent NOTIFY changed FINAL)
    Q_PROPERTY(double size READ size WRITE setSize NOTIFY changed FINAL)

public:
    explicit LevelArcItem(QQuickItem *parent = nullptr) : ArtItem(parent) {}
    double progress() const { return m_progress; }
    void setProgress(double progress);
    QColor accent() const { return m_accent; }
    void setAccent(const QColor &accent);
    double size() const { return m_size; }
    void setSize(double size);
    void paint(QPainter *painter) override;

signals:
    void changed();

private:
    double m_progress = 0;
    QColor m_accent = Qt::white;
    double m_size = 0;
};

class PatternItem : public orvane::ArtItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ProfilePatternView8)
    Q_PROPERTY(QString pattern READ pattern WRITE setPattern NOTIFY changed FINAL)
    Q_PROPERTY(QColor accent READ accent WRITE setAccent NOTIFY changed FINAL)

public:
    explicit PatternItem(QQuickItem *parent = nullptr);
    QString pattern() const { return m_pattern; }
    void setPattern(const QString &pattern);
    QColor accent() const { return m_accent; }
    void setAccent(const QColor &accent);
    void paint(QPainter *painter) override;

signals:
    void changed();

private:
    QString m_pattern = QStringLiteral("mesh");
    QColor m_accent = Qt::white;
};

} // namespace orvane
