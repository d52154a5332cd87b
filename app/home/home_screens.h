#pragma once
// Makes the home module's screens' C++ sides (QML singleton `Home`): each page asks for its own, owned by
// the page, and follows the page's showing and hiding. The module's install hands over the context before
// the first QML file loads.

#include "home_layout.h"
#include "home_screen.h"
#include "radar_screen.h"

#include "app/navigation/page_lifecycle.h"
#include "platform/module_install.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace orvane {

class HomeContext;

struct HomeInstall;

struct HomeServices
{
    static inline InstalledPointer<HomeContext, HomeInstall> context{"HomeServices::context"};
};

// Puts the home screens' services in place for QML, and takes them away when it goes.
struct HomeInstall : ModuleInstall<HomeInstall>
{
    explicit HomeInstall(HomeContext &context) : ModuleInstall("HomeInstall") { HomeServices::context.set(&context); }
    ~HomeInstall() { HomeServices::context.clear(); }
};

// The layout editor's side: its texts and rows over the shared layout, and the changes a row asks for.
class HomeLayoutEditor : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by Home.")
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(QString sectionsHeading READ sectionsHeading CONSTANT FINAL)
    Q_PROPERTY(QString resetText READ resetText CONSTANT FINAL)
    Q_PROPERTY(QString note READ note CONSTANT FINAL)
    Q_PROPERTY(orvane::HomeLayoutRows *rows READ rows CONSTANT FINAL)
public:
    explicit HomeLayoutEditor(HomeLayout8 &layout, QObject *parent = nullptr);

    static QString title() { return QStringLiteral("Home layout"); }
    static QString sectionsHeading() { return QStringLiteral("Sections"); }
    static QString resetText() { return QStringLiteral("Reset the home screen"); }
    // The quick tiles are a section like the others here, so the note names only what always stays.
    static QString note()
    {
        return QStringLiteral("The hero banner, the genre shortcuts and Surprise me always stay — every section "
                              "above can be reordered or hidden.");
    }
    HomeLayoutRows *rows() { return &m_rows; }

    Q_INVOKABLE void move(const QString &rawValue, bool up);
    // The name of a row's arrow for assistive tools: "Move up " or "Move down " and the section's title.
    Q_INVOKABLE static QString moveName(const QString &title, bool up);
    Q_INVOKABLE void setVisible(const QString &rawValue, bool visible);
    Q_INVOKABLE void reset() { m_layout.reset(); }

private:
    HomeLayout8 &m_layout;
    HomeLayoutRows m_rows;
};

class Home : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit Home(QObject *parent = nullptr) : QObject(parent) {}
    static Home *create(QQmlEngine *, QJSEngine *) { return new Home; }

    // A screen's C++ side, owned by `page`, shown and hidden with `lifecycle`.
    Q_INVOKABLE orvane::HomeScreen *screen(QObject *page, orvane::PageLifecycle *lifecycle);
    Q_INVOKABLE orvane::RadarScreen *radar(QObject *page, orvane::PageLifecycle *lifecycle);
    Q_INVOKABLE orvane::HomeLayoutEditor *layoutEditor(QObject *page);
    // Names the page "Surprise me" waits on, with nothing to draw from yet, small in its bar.
    Q_INVOKABLE void waiting(orvane::PageLifecycle *lifecycle);
};

} // namespace orvane
