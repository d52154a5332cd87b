#pragma once
// Makes the sign-in sheet's C++ side (QML singleton `Account` of Orvane.Account) and gives its building
// blocks their fixed geometry. A screen that presents the sheet owns a PresentationModel and places
// `AuthenticationSheet` over itself; the "SignIn" screen opens the sheet alone, over a small account
// status page, for screenshots and flows. The module's install hands over the services before the first
// QML file loads.

#include "auth_rules.h"
#include "authentication_model.h"

#include "app/navigation/presentation.h"
#include "platform/module_install.h"
#include "platform/task_scope.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace orvane {

struct AccountInstall;

struct AccountServices
{
    static inline InstalledPointer<APIClient, AccountInstall> api{"AccountServices::api"};
    // The app's own scope: sign-in, registration and sign-out run on when their screen goes.
    static inline InstalledPointer<TaskScope, AccountInstall> tasks{"AccountServices::tasks"};
};

// Puts the account screens' services in place for QML, and takes them away when it goes.
struct AccountInstall : ModuleInstall<AccountInstall>
{
    AccountInstall(APIClient &api, TaskScope &tasks) : ModuleInstall("AccountInstall")
    {
        AccountServices::api.set(&api);
        AccountServices::tasks.set(&tasks);
    }
    ~AccountInstall()
    {
        AccountServices::api.clear();
        AccountServices::tasks.clear();
    }
};

// One backdrop circle as QML draws it: a radial gradient reaching `gradientRadius` from its centre.
struct AuthCircleEntry
{
    Q_GADGET
    QML_VALUE_TYPE(authCircle)
    Q_PROPERTY(bool accent MEMBER accent CONSTANT FINAL)
    Q_PROPERTY(QColor color MEMBER color CONSTANT FINAL)
    Q_PROPERTY(double opacity MEMBER opacity CONSTANT FINAL)
    Q_PROPERTY(double diameter MEMBER diameter CONSTANT FINAL)
    Q_PROPERTY(double gradientRadius MEMBER gradientRadius CONSTANT FINAL)
    Q_PROPERTY(QList<double> stopPositions MEMBER stopPositions CONSTANT FINAL)
    Q_PROPERTY(QList<double> stopAlphas MEMBER stopAlphas CONSTANT FINAL)
public:
    bool accent = false;
    QColor color;
    double opacity = 1;
    double diameter = 0;
    double gradientRadius = 0;
    QList<double> stopPositions;
    QList<double> stopAlphas;
};

class Account : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QList<orvane::AuthCircleEntry> backdropCircles READ backdropCircles CONSTANT FINAL)
    Q_PROPERTY(int driftMilliseconds READ driftMilliseconds CONSTANT FINAL)
    // The glow under the logo mark: the accent at 0.45, blurred by 22 around its 76-point tile.
    Q_PROPERTY(orvane::AuthCircleEntry markGlow READ markGlow CONSTANT FINAL)
    // The "SignIn" screen's sheet, presented as it opens, and what the screen says about the account.
    Q_PROPERTY(orvane::PresentationModel *launchSheet READ launchSheet CONSTANT FINAL)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY accountChanged FINAL)
    Q_PROPERTY(QString accountText READ accountText NOTIFY accountChanged FINAL)
    Q_PROPERTY(QString signInTitle READ signInTitle CONSTANT FINAL)
    Q_PROPERTY(QString signOutTitle READ signOutTitle CONSTANT FINAL)

public:
    // How many stops draw one soft circle.
    static constexpr int discStops = 7;

    explicit Account(QObject *parent = nullptr);
    static Account *create(QQmlEngine *, QJSEngine *) { return new Account; }

    static QList<AuthCircleEntry> backdropCircles();
    static AuthCircleEntry softDisc(const QColor &color, double opacity, double diameter, double blur);
    static int driftMilliseconds() { return authDriftMilliseconds; }
    static AuthCircleEntry markGlow();
    PresentationModel *launchSheet() { return &m_launchSheet; }
    bool signedIn() const;
    QString accountText() const;
    static QString signInTitle() { return QStringLiteral("Sign in"); }
    static QString signOutTitle() { return QStringLiteral("Sign out"); }

    // The sheet's side for one presenting screen, owned by `owner`, starting afresh with each presentation
    // of `presentation`.
    Q_INVOKABLE orvane::AuthenticationModel *authentication(QObject *owner, orvane::PresentationModel *presentation);
    // The centre of backdrop circle `index` at `phase` of its glide (0 at rest, 1 drifted), from the
    // backdrop's centre.
    Q_INVOKABLE double circleOffsetX(int index, double phase, bool reduceMotion) const;
    Q_INVOKABLE double circleOffsetY(int index, double phase, bool reduceMotion) const;
    Q_INVOKABLE static QString outline(double width, double height, double topRadius, double bottomRadius)
    {
        return roundedRectPath(width, height, topRadius, bottomRadius);
    }
    // The title above a field's input, upper-cased.
    Q_INVOKABLE static QString fieldTitle(const QString &title) { return authFieldTitle(title); }
    Q_INVOKABLE void signOut();

signals:
    void accountChanged();

private:
    PresentationModel m_launchSheet;
};

} // namespace orvane
