#pragma once
// Which layers (sheets, covers, menus, dialogs) are over the window, in the order they came. Only the top
// one takes the pointer: Qt hands a tap on a layer to the pointer handlers of whatever lies under it too,
// however modal the layer, so the window's content and the layers below the top one are disabled while
// it is there. The window's content is also covered for assistive tools, which read the layers alone.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace orvane {

class WindowLayers : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int count READ count NOTIFY changed FINAL)
    Q_PROPERTY(QObject *top READ top NOTIFY changed FINAL)
public:
    explicit WindowLayers(QObject *parent = nullptr) : QObject(parent) {}
    static WindowLayers *create(QQmlEngine *, QJSEngine *) { return new WindowLayers; }

    int count() const { return static_cast<int>(m_shown.size()); }
    QObject *top() const { return m_shown.isEmpty() ? nullptr : m_shown.last().data(); }

    // A layer that shows goes on top; one that hides (or goes) leaves wherever it is. `overlay` is the item
    // the layer lies in, whose window's content is blocked while any layer shows.
    Q_INVOKABLE void setShown(QObject *layer, bool shown, QQuickItem *overlay);

signals:
    void changed();

private:
    void forget(QObject *layer);
    void block(QQuickItem *overlay);

    QList<QPointer<QObject>> m_shown;
    // What this disabled, to enable again once no layer shows.
    QList<QPointer<QQuickItem>> m_blocked;
};

} // namespace orvane
