/*
 * Works out the sign-in sheet's mode, texts and backdrop geometry as plain functions that keep no
 * state. A blurred circle is approximated by a radial gradient: the radius and the stops both
 * derive from the same deviation, so they must be computed from the same diameter and blur to fit
 * together.
 */
#include "auth_rules.h"

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

// A blur's radius spreads about two standard deviations of a Gaussian.
double deviationOf(double blur)
{
    // The floor of 0.5 keeps the deviation above zero, since the stops divide by it even for a
    // blur of 0.
    return std::max(blur / 2.0, 0.5);
}

double normalCdf(double x)
{
    return 0.5 * std::erfc(-x / std::sqrt(2.0));
}

} // namespace

AuthMode authMode(bool registering, bool verification)
{
    if (verification)
        return AuthMode::VerifyEmail;
    return registering ? AuthMode::CreateAccount : AuthMode::SignIn;
}

QString authHeading(bool registering)
{
    return registering ? QStringLiteral("Create your account") : QStringLiteral("Welcome back");
}

QString authSubheading(bool registering)
{
    return registering ? QStringLiteral("One account for the watchlist, credits, decorations and messages.")
                       : QStringLiteral("Sign in to keep your watchlist, credits and decorations in sync.");
}

QString authSubmitTitle(AuthMode mode)
{
    switch (mode) {
    case AuthMode::SignIn:
        return QStringLiteral("Sign in");
    case AuthMode::CreateAccount:
        return QStringLiteral("Create account");
    // Leaves the switch for the return below, which also gives the function a value after the last
    // case.
    case AuthMode::VerifyEmail:
        break;
    }
    return QStringLiteral("Verify email");
}

bool canSubmitAuth(bool busy, const QString &email, bool verification, const QString &password)
{
    if (busy || email.isEmpty())
        return false;
    return verification || !password.isEmpty();
}

QString authFieldTitle(const QString &title)
{
    return title.toUpper();
}

QList<AuthCircle> authBackdropCircles()
{
    return {
        {true, {}, 0.55, 340, 90, {-140, -220}, {-110, -260}},
        {false, QColor::fromRgbF(0.2f, 0.72f, 0.95f), 0.38, 300, 100, {120, 280}, {150, 240}},
        {false, QColor::fromRgbF(1.0f, 0.45f, 0.62f), 0.22, 240, 110, {-130, 260}, {-160, 300}},
    };
}

QPointF authCircleOffset(const AuthCircle &circle, double phase, bool reduceMotion)
{
    // A phase that is not a number would pass through std::clamp unchanged and spoil the position,
    // so it counts as rest.
    if (reduceMotion || !std::isfinite(phase))
        return circle.rest;
    const double t = std::clamp(phase, 0.0, 1.0);
    // Half way, the first circle stands at (-125, -240), between (-140, -220) and (-110, -260).
    return circle.rest + (circle.drift - circle.rest) * t;
}

double blurredDiscRadius(double diameter, double blur)
{
    return diameter / 2.0 + 3.0 * deviationOf(blur);
}

QList<GradientStop> blurredDiscStops(double diameter, double blur, int count)
{
    // Across the disc's edge a Gaussian blur falls off as the normal distribution of the distance.
    const double radius = diameter / 2.0;
    const double sigma = deviationOf(blur);
    const double outer = blurredDiscRadius(diameter, blur);
    const double centre = normalCdf(radius / sigma);
    QList<GradientStop> stops;
    // At least two stops, or the division by count - 1 below would be by zero.
    count = std::max(count, 2);
    for (int i = 0; i < count; ++i) {
        const double position = double(i) / (count - 1);
        // With diameter 76, blur 22 and 7 stops, the fourth has position 0.5 and distance 35.5;
        // (38 - 35.5) / 11 is about 0.23, which gives an alpha near 0.59. The last stop is forced
        // to 0 because the curve still has about 0.001 left at three deviations, and the gradient
        // should end fully clear.
        const double distance = position * outer;
        // Scaled so that the centre is the circle's full colour.
        stops.append({position, i == count - 1 ? 0.0 : normalCdf((radius - distance) / sigma) / centre});
    }
    return stops;
}

QString roundedRectPath(double width, double height, double topRadius, double bottomRadius)
{
    // Negative sizes become 0 so that `most` is never below 0, as std::clamp needs its bounds in
    // order.
    width = std::max(width, 0.0);
    height = std::max(height, 0.0);
    const double most = std::min(width, height) / 2;
    const double top = std::clamp(topRadius, 0.0, most);
    const double bottom = std::clamp(bottomRadius, 0.0, most);
    const auto n = [](double value) { return QString::number(value, 'g', 10); };
    // Runs clockwise from the end of the top-left corner. At 100 by 40, a top radius of 30 is held
    // to 20, so the top edge goes from 20 to 80.
    return QStringLiteral("M %1 0 L %2 0 A %3 %3 0 0 1 %4 %3 L %4 %5 A %6 %6 0 0 1 %7 %8 L %6 %8 "
                          "A %6 %6 0 0 1 0 %5 L 0 %3 A %3 %3 0 0 1 %1 0 Z")
        .arg(n(top), n(width - top), n(top), n(width), n(height - bottom), n(bottom), n(width - bottom), n(height));
}

} // namespace orvane
