#pragma once
// What assistive tools are told of an item, mended where Qt 6.4 tells it wrong: a disabled item is
// reported as enabled, a password field as nameless, an item that a view keeps culled (a card in its reuse
// pool, or the card of a row taken out of its model) as showing, under its old name and place, and so is
// an item scrolled or slid out of what an ancestor clips to (a row scrolled out of a sheet); a stepper
// whose steps stand for another number (a score in half points) reports its steps, not what it shows; a
// popup, which takes no Accessible properties, is a nameless dialog: it is named by its `title`. Installed
// once, before the first window; every accessible Quick item is then described through it.
//
// What a modal layer covers stays drawn under it but is no longer read: `setCoveredForAssistiveTools`
// reports an item and everything in it as not showing until it is uncovered.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

namespace orvane {

void installAccessibleStates();

// Whether any part of `box` (in the coordinates of `clip`) lies inside `clip`; an empty box, such as an
// item that only places its children, counts as inside.
bool reachesInto(const QRectF &box, const QRectF &clip);

void setCoveredForAssistiveTools(QQuickItem *item, bool covered);
bool isCoveredForAssistiveTools(const QQuickItem *item);

// A modal overlay drawn inside a page (the level-up celebration) covers, while `active`, everything in the
// window beside `item` itself and what holds it: the page's content and bar, the sidebar, the other tabs.
class AssistiveCover : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *item READ item WRITE setItem NOTIFY changed FINAL)
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY changed FINAL)
public:
    using QObject::QObject;
    ~AssistiveCover() override;

    QQuickItem *item() const { return m_item; }
    void setItem(QQuickItem *item);
    bool isActive() const { return m_active; }
    void setActive(bool active);

signals:
    void changed();

private:
    void apply();
    void lift();

    QPointer<QQuickItem> m_item;
    bool m_active = false;
    QList<QPointer<QQuickItem>> m_covered;
};

} // namespace orvane
