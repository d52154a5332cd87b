#pragma once
// Where the scrubber draws its parts for a width, a value and a duration: the played share, the thumb's
// place and size, the track's height and the chapter ticks inside the track; and the value under a point.

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace orvane {

class ScrubberGeometry : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY changed FINAL)
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY changed FINAL)
    Q_PROPERTY(double duration READ duration WRITE setDuration NOTIFY changed FINAL)
    Q_PROPERTY(bool dragging READ dragging WRITE setDragging NOTIFY changed FINAL)
    Q_PROPERTY(QList<double> chapters READ chapters WRITE setChapters NOTIFY changed FINAL)
    Q_PROPERTY(double progressWidth READ progressWidth NOTIFY changed FINAL)
    Q_PROPERTY(double trackHeight READ trackHeight NOTIFY changed FINAL)
    Q_PROPERTY(double thumbSize READ thumbSize NOTIFY changed FINAL)
    Q_PROPERTY(double thumbX READ thumbX NOTIFY changed FINAL)
    Q_PROPERTY(QList<double> tickPositions READ tickPositions NOTIFY changed FINAL)
public:
    static constexpr double height = 24;
    static constexpr double tickWidth = 2;
    static constexpr double accessibleStep = 15; // seconds per increment of assistive tools

    using QObject::QObject;

    double width() const { return m_width; }
    void setWidth(double width);
    double value() const { return m_value; }
    void setValue(double value);
    double duration() const { return m_duration; }
    void setDuration(double duration);
    bool dragging() const { return m_dragging; }
    void setDragging(bool dragging);
    const QList<double> &chapters() const { return m_chapters; }
    void setChapters(const QList<double> &chapters);

    double fraction() const;
    double progressWidth() const { return fraction() * measuredWidth(); }
    double trackHeight() const { return m_dragging ? 8 : 5; }
    double thumbSize() const { return m_dragging ? 18 : 13; }
    double thumbX() const;
    // The ticks' left edges, for chapters strictly inside the episode.
    QList<double> tickPositions() const;

    // The value under `x` of the scrubber's own coordinates.
    Q_INVOKABLE double valueAt(double x) const;
    // The value after one step of assistive tools, up or down.
    Q_INVOKABLE double steppedValue(bool up) const;

signals:
    void changed();

private:
    double measuredWidth() const { return m_width < 1 ? 1 : m_width; }

    double m_width = 0;
    double m_value = 0;
    double m_duration = 0;
    bool m_dragging = false;
    QList<double> m_chapters;
};

} // namespace orvane
