#pragma once
// The rules of the cover cards: how many columns a grid of them has, the tilt, shrink and fade of a card
// as it scrolls out of a row, and the tip and shrink of a pressed button. The motions stay still while
// they are off (reduced motion, or card tilt switched off); and the address a cover asks its picture at.

#include <QObject>
#include <QSize>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// How many columns of at least `minimum` fit across `width` with `spacing` between them; at least one.
int adaptiveColumns(double width, double minimum, double spacing);

struct CardTilt
{
    double rotation = 0; // degrees about the vertical axis
    double scale = 1;
    double opacity = 1;

    friend bool operator==(const CardTilt &, const CardTilt &) = default;
};

// Where a card stands against its row's viewport: 0 while wholly in view, falling to -1 as it leaves
// across the leading edge and rising to +1 across the trailing edge. `start` is the card's leading edge
// in the viewport's coordinates.
double scrollPhase(double start, double length, double viewportLength);

// The look of a card at scroll phase `v` for a maximum tilt of `strength` degrees. Off counts as v = 0.
CardTilt cardTilt(double v, double strength, bool enabled);

struct PressTilt
{
    double rotation = 0; // degrees about the horizontal axis
    double scale = 1;

    friend bool operator==(const PressTilt &, const PressTilt &) = default;
};

PressTilt pressTilt(bool pressed, double strength, bool enabled);

// A spring told by the time of one swing (seconds) and its share of critical damping (below 1), as the
// numbers of QML's SpringAnimation, which steps every 16 ms: v += spring * (to - x) - damping * v, then
// x += v * 0.016. Seen every 16 ms the animation then moves as the continuous spring does.
struct SpringSteps
{
    double spring = 0;
    double damping = 0;
};
SpringSteps springSteps(double response, double dampingFraction);

// The liquid press of the voice-note and call-room buttons: the label shrinks a little and brightens while
// held, on a quick, slightly bouncy spring.
struct LiquidPress
{
    double scale = 1;
    double brightness = 0; // added to each colour channel

    static constexpr double pressedScale = 0.955;
    static constexpr double pressedBrightness = 0.035;
    static constexpr double response = 0.25;
    static constexpr double dampingFraction = 0.65;

    friend bool operator==(const LiquidPress &, const LiquidPress &) = default;
};
LiquidPress liquidPress(bool pressed);

// The liquid press's spring.
SpringSteps liquidSteps();

// The rules for QML, one number per call so that bindings stay plain.
class Cards : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE int gridColumns(double width, double minimum, double spacing) const
    {
        return adaptiveColumns(width, minimum, spacing);
    }
    Q_INVOKABLE double scrollPhase(double start, double length, double viewportLength) const
    {
        return orvane::scrollPhase(start, length, viewportLength);
    }
    Q_INVOKABLE double rotation(double v, double strength, bool enabled) const
    {
        return cardTilt(v, strength, enabled).rotation;
    }
    Q_INVOKABLE double scale(double v, bool enabled) const { return cardTilt(v, 0, enabled).scale; }
    Q_INVOKABLE double opacity(double v, bool enabled) const { return cardTilt(v, 0, enabled).opacity; }
    Q_INVOKABLE double pressRotation(bool pressed, double strength, bool enabled) const
    {
        return pressTilt(pressed, strength, enabled).rotation;
    }
    Q_INVOKABLE double pressScale(bool pressed, bool enabled) const { return pressTilt(pressed, 0, enabled).scale; }
    Q_INVOKABLE double liquidScale(bool pressed) const { return liquidPress(pressed).scale; }
    Q_INVOKABLE double liquidBrightness(bool pressed) const { return liquidPress(pressed).brightness; }
    Q_INVOKABLE double liquidSpring() const { return liquidSteps().spring; }
    Q_INVOKABLE double liquidDamping() const { return liquidSteps().damping; }
    // A cover's picture (see RemoteImageProvider::coverSource); `attempt` asks again for one that came empty.
    Q_INVOKABLE QString picture(const QString &address, int requestedWidth, int requestedHeight, double radius,
                                double width, int attempt = 0) const;
};

} // namespace orvane
