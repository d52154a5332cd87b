/*
 * Gives the account QML its circle geometry, its sheet models and the text about who is signed in.
 * The geometry comes straight from the rules in auth_rules, while the account side goes through
 * the pointers in AccountServices, which must be installed before a sheet model is made. A change
 * of user reaches QML as accountChanged, which makes it read signedIn and accountText again.
 */
#include "account_screens.h"

#include "app/client/api_client.h"

#include <QJSEngine>

namespace orvane {

Account::Account(QObject *parent) : QObject(parent)
{
    if (APIClient *api = AccountServices::api)
        connect(api, &APIClient::userChanged, this, &Account::accountChanged);
}

AuthCircleEntry Account::softDisc(const QColor &color, double opacity, double diameter, double blur)
{
    AuthCircleEntry entry;
    entry.color = color;
    entry.opacity = opacity;
    entry.diameter = diameter;
    // For the mark's glow, diameter 76 and blur 22 give a deviation of 11, so the gradient reaches
    // 38 + 33 = 71 from the centre.
    entry.gradientRadius = blurredDiscRadius(diameter, blur);
    for (const GradientStop &stop : blurredDiscStops(diameter, blur, discStops)) {
        entry.stopPositions.append(stop.position);
        entry.stopAlphas.append(stop.alpha);
    }
    return entry;
}

AuthCircleEntry Account::markGlow()
{
    static constexpr double markSize = 76;
    static constexpr double markGlowBlur = 22;
    static constexpr double markGlowOpacity = 0.45;
    AuthCircleEntry entry = softDisc({}, markGlowOpacity, markSize, markGlowBlur);
    entry.accent = true;
    return entry;
}

QList<AuthCircleEntry> Account::backdropCircles()
{
    QList<AuthCircleEntry> entries;
    for (const AuthCircle &circle : authBackdropCircles()) {
        AuthCircleEntry entry = softDisc(circle.color, circle.opacity, circle.diameter, circle.blur);
        entry.accent = circle.accent;
        entries.append(entry);
    }
    return entries;
}

namespace {

QPointF circleOffset(int index, double phase, bool reduceMotion)
{
    const QList<AuthCircle> circles = authBackdropCircles();
    // An index outside the list gives a zero offset; valid ones follow the order of
    // backdropCircles().
    if (index < 0 || index >= circles.size())
        return {};
    return authCircleOffset(circles[index], phase, reduceMotion);
}

} // namespace

double Account::circleOffsetX(int index, double phase, bool reduceMotion) const
{
    return circleOffset(index, phase, reduceMotion).x();
}

double Account::circleOffsetY(int index, double phase, bool reduceMotion) const
{
    return circleOffset(index, phase, reduceMotion).y();
}

AuthenticationModel *Account::authentication(QObject *owner, PresentationModel *presentation)
{
    auto *model = new AuthenticationModel({*AccountServices::api, *AccountServices::tasks}, presentation, owner);
    // Keeps the QML engine from garbage-collecting the model, whose life belongs to its QObject
    // parent.
    QJSEngine::setObjectOwnership(model, QJSEngine::CppOwnership);
    return model;
}

bool Account::signedIn() const
{
    return AccountServices::api && AccountServices::api->user().has_value();
}

QString Account::accountText() const
{
    if (!signedIn())
        return QStringLiteral("Not signed in");
    return QStringLiteral("Signed in as %1").arg(AccountServices::api->user()->username);
}

void Account::signOut()
{
    // The task captures the client and not this object, so it does not need the QML singleton to
    // stay alive.
    if (APIClient *api = AccountServices::api)
        AccountServices::tasks->start([api](std::stop_token stop) { return api->signOut(stop); });
}

} // namespace orvane
