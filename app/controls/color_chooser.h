#pragma once
// The state of the colour chooser: a colour as hue, saturation and brightness (and opacity, where the
// picker offers it), edited by the plane, the hue strip and the keyboard, and handed back as a QColor.
// The components stay put where the colour alone would lose them: a grey keeps its hue, black keeps its
// hue and saturation, so dragging back out of a corner returns to the colour the viewer came from.

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvane {

class ColorChooserModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Each from 0 to 1.
    Q_PROPERTY(double hue READ hue WRITE setHue NOTIFY changed FINAL)
    Q_PROPERTY(double saturation READ saturation WRITE setSaturation NOTIFY changed FINAL)
    Q_PROPERTY(double brightness READ brightness WRITE setBrightness NOTIFY changed FINAL)
    Q_PROPERTY(double opacity READ opacity WRITE setOpacity NOTIFY changed FINAL)
    // Without it the colour is always opaque and setting one drops its alpha.
    Q_PROPERTY(bool showsOpacity READ showsOpacity WRITE setShowsOpacity NOTIFY changed FINAL)
    // The colour of the components; setting it from outside is no edit.
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed FINAL)
    // The pure hue, for the plane's ground.
    Q_PROPERTY(QColor hueColor READ hueColor NOTIFY changed FINAL)
    // "#FF3344", or "#FF3344 · 80 %" with opacity.
    Q_PROPERTY(QString summary READ summary NOTIFY changed FINAL)
    // What assistive tools read for the plane: its two components in words.
    Q_PROPERTY(QString planeDescription READ planeDescription NOTIFY changed FINAL)
    Q_PROPERTY(double keyStep READ keyStepSize CONSTANT FINAL)
    Q_PROPERTY(QString planeLabel READ planeLabel CONSTANT FINAL)
    Q_PROPERTY(QString hueLabel READ hueLabel CONSTANT FINAL)
    Q_PROPERTY(QString opacityLabel READ opacityLabel CONSTANT FINAL)
    Q_PROPERTY(QString doneLabel READ doneLabel CONSTANT FINAL)

public:
    // One arrow key moves a component by this much.
    static constexpr double keyStep = 0.02;

    using QObject::QObject;

    double keyStepSize() const { return keyStep; }
    double hue() const { return m_hue; }
    double saturation() const { return m_saturation; }
    double brightness() const { return m_brightness; }
    double opacity() const { return m_showsOpacity ? m_opacity : 1.0; }
    bool showsOpacity() const { return m_showsOpacity; }
    QColor color() const;
    QColor hueColor() const;
    QString summary() const;
    QString planeDescription() const;
    QString planeLabel() const;
    QString hueLabel() const;
    QString opacityLabel() const;
    QString doneLabel() const;

    // Edits by the viewer: each clamps, and announces `edited` when the colour changed.
    void setHue(double hue);
    void setSaturation(double saturation);
    void setBrightness(double brightness);
    void setOpacity(double opacity);
    // A point of the plane, `x` and `y` in an area of `width` by `height`: saturation grows to the right,
    // brightness upwards. Points outside take the nearest edge.
    Q_INVOKABLE void pickOnPlane(double x, double y, double width, double height);
    // The arrow keys on the plane: `right` steps saturation, `up` brightness, each by `keyStep`.
    Q_INVOKABLE void nudge(int right, int up);

    void setShowsOpacity(bool shows);
    void setColor(const QColor &color);

signals:
    void changed();
    // The viewer changed the colour (not a `color` set from outside).
    void edited();

private:
    // Sets all four components, clamped; returns whether any of them changed.
    bool assign(double hue, double saturation, double brightness, double opacity);
    void edit(double hue, double saturation, double brightness, double opacity);

    double m_hue = 0;
    double m_saturation = 0;
    double m_brightness = 0;
    double m_opacity = 1;
    bool m_showsOpacity = false;
};

} // namespace orvane
