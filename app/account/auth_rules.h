#pragma once
// The rules of the sign-in sheet that do not depend on the service: its three modes and their texts,
// when the submit button is enabled, and the geometry and colours of the drifting backdrop.

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>

namespace orvane {

// Verification takes precedence over the sign-in / create-account switch.
enum class AuthMode { SignIn, CreateAccount, VerifyEmail };

AuthMode authMode(bool registering, bool verification);

// The heading and sub-heading follow the switch alone, also while a code is being entered.
QString authHeading(bool registering);
QString authSubheading(bool registering);
QString authSubmitTitle(AuthMode mode);

// The texts are sent as typed: only an empty e-mail, or an empty password outside verification, holds the
// button back. Blanks count as text.
bool canSubmitAuth(bool busy, const QString &email, bool verification, const QString &password);
inline double authSubmitOpacity(bool enabled)
{
    return enabled ? 1.0 : 0.45;
}

// The upper-cased title above a field's input.
QString authFieldTitle(const QString &title);

// One soft circle of the backdrop: its colour (the palette's accent where `accent` is set), its size, how
// far it is blurred, and where its centre sits from the backdrop's centre at rest and while drifting
// (positive y downwards).
struct AuthCircle
{
    bool accent = false;
    QColor color; // when not the accent
    double opacity = 1;
    double diameter = 0;
    double blur = 0;
    QPointF rest;
    QPointF drift;
};

QList<AuthCircle> authBackdropCircles();
// The circles glide to their drift offsets and back, each way in this time.
inline constexpr int authDriftMilliseconds = 9000;
// Where a circle's centre is at `phase` (0 at rest, 1 at the drift offset) of its eased glide; always at
// rest when motion is reduced.
QPointF authCircleOffset(const AuthCircle &circle, double phase, bool reduceMotion);

// A blurred disc drawn as a radial gradient: the alpha (0 ... 1, times the circle's opacity) at a share of
// the gradient's radius, which reaches beyond the disc by three times the blur's deviation.
struct GradientStop
{
    double position = 0;
    double alpha = 0;
};
double blurredDiscRadius(double diameter, double blur);
QList<GradientStop> blurredDiscStops(double diameter, double blur, int count = 9);

// The outline of a rectangle whose top and bottom corners are rounded by their own radii, as an SVG
// path; a radius is held to half the shorter side.
QString roundedRectPath(double width, double height, double topRadius, double bottomRadius);

} // namespace orvane
