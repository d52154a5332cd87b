#pragma once
// What the flows share: the fixture that starts the app against the stand-in and shows its real window,
// fails the test on any warning logged, and finds items by objectName.

#include "standin_process.h"

#include "app/shell/composition_root.h"

#include <QAccessible>
#include <QList>
#include <QPoint>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRect>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace orvane::test {

// Collects every warning from its creation to its end, of any category, passing every message on.
class QmlWarnings
{
public:
    QmlWarnings();
    ~QmlWarnings();
    QmlWarnings(const QmlWarnings &) = delete;
    QmlWarnings &operator=(const QmlWarnings &) = delete;

    const QStringList &seen() const;
};

// Items made by repeaters and loaders are visual children, not always object children: walks the item tree.
QQuickItem *findItem(QQuickItem *item, const QString &name);
// The same, passing over hidden items: a stack keeps hidden pages whose controls share their names.
QQuickItem *findShownItem(QQuickItem *item, const QString &name);

// One object that assistive tools are told is showing, as a screen reader walks the window's tree.
struct ReportedObject
{
    QObject *object = nullptr;
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QAccessible::State state;
    QRect rect;
};
// Every showing object under the window, depth first; the parts under a hidden object are passed over, as
// a screen reader passes them.
QList<ReportedObject> reportedObjects(QQuickWindow *window);
// What assistive tools are told the showing object of that object name is called; empty when none shows.
QString reportedName(QQuickWindow *window, const QString &objectName);
// The object names, beginning with `prefix`, of the showing objects.
QStringList reportedNames(QQuickWindow *window, const QString &prefix);

class Flow : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The command line the app starts with, and the device it takes itself for ("phone" or "pad").
    virtual QStringList launchArguments() const;
    virtual QByteArray idiom() const { return QByteArrayLiteral("phone"); }

    // Ends the app as a quit would and starts it again on the same profile (settings, history, caches).
    void restart();

    // The visible item of that name, once it is there (null after a wait in vain).
    QQuickItem *control(const QString &name);
    QPoint centreOf(const QString &name);
    // Scrolls the flickable `pageName` as the viewer would with the wheel until the item is made, and on
    // until it rests in the upper middle of the view (or as near as the view's ends allow).
    void reveal(const QString &pageName, const QString &name);
    // The same in a flickable found by the caller, such as the one on the page on top.
    void reveal(QQuickItem *page, const QString &name);
    // Tabs until the item has the focus; false when it never gets it.
    bool tabTo(const QString &name);

    // Launches the app and waits for its window.
    void startApp();

    std::unique_ptr<QmlWarnings> warnings;
    std::unique_ptr<StandinProcess> standin;
    std::unique_ptr<CompositionRoot> root;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow *window = nullptr;
};

} // namespace orvane::test
