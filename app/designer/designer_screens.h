#pragma once
// The profile designer's module as QML sees it (singleton `Designer`): it makes the designer screen's C++
// side for its page, and holds the shared look, ledger, saved looks and account the composition root hands
// over before the first QML file loads.

#include "designer_screen.h"

#include "app/navigation/navigation_stack.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace orvane {

class APIClient;
class CreditStore;
class Settings;
class Studio8;
class StudioPresetStore8;

struct DesignerServices
{
    static inline Studio8 *studio = nullptr;
    static inline Settings *settings = nullptr;
    static inline CreditStore *store = nullptr;
    static inline StudioPresetStore8 *presets = nullptr;
    static inline APIClient *api = nullptr;
    // Whether a launch switch opens the designer alone in the window.
    static inline bool launchWindow = false;
};

class Designer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool launchWindow READ launchWindow CONSTANT)
    Q_PROPERTY(double avatarMargin READ avatarMargin CONSTANT)

public:
    // "--designer" opens the designer alone, for screenshots and flows, until the profile leads there.
    static inline const QString launchSwitch = QStringLiteral("--designer");

    explicit Designer(QObject *parent = nullptr) : QObject(parent) {}
    static Designer *create(QQmlEngine *, QJSEngine *) { return new Designer; }

    static bool launchWindow() { return DesignerServices::launchWindow; }
    // The avatar's square is this much wider than its picture, on both sides together.
    static double avatarMargin() { return 20; }

    // As many columns of at least `least` wide, `gap` apart, as fit in `width`; at least one.
    Q_INVOKABLE static int columns(double width, double least, double gap);

    // Whether `list` holds `text` exactly; QML passes the look's list, so a binding follows its changes.
    Q_INVOKABLE static bool holds(const QStringList &list, const QString &text) { return list.contains(text); }

    // The designer screen's C++ side, owned by `page`. "Done" goes back in `navigation`; on the page at the
    // bottom it closes the window.
    Q_INVOKABLE orvane::DesignerScreen *screen(QObject *page, orvane::NavigationStackModel *navigation);
};

} // namespace orvane
