/*
 * Holds at most one content item, built from the view's URL and the timeline and kept at this
 * item's size. A change of either property, or the end of QML's own setup, leads to rebuild(),
 * which throws the old content away first and leaves the item empty if something is absent or
 * fails to load.
 */
#include "widget_view.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

namespace orvane::widgets {

WidgetView::WidgetView(QQuickItem *parent) : QQuickItem(parent) {}

WidgetView::~WidgetView()
{
    delete m_content;
}

void WidgetView::setTimeline(WidgetTimeline *timeline)
{
    if (m_timeline == timeline)
        return;
    m_timeline = timeline;
    emit timelineChanged();
    rebuild();
}

void WidgetView::setView(const QUrl &view)
{
    if (m_view == view)
        return;
    m_view = view;
    emit viewChanged();
    rebuild();
}

void WidgetView::componentComplete()
{
    // The base call marks the item complete; before it, rebuild() would return at once.
    QQuickItem::componentComplete();
    rebuild();
}

void WidgetView::geometryChange(const QRectF &next, const QRectF &previous)
{
    QQuickItem::geometryChange(next, previous);
    if (m_content)
        m_content->setSize(next.size());
}

void WidgetView::rebuild()
{
    if (!isComponentComplete())
        return;
    // The member is null before the old item dies and stays null on the early returns below.
    delete std::exchange(m_content, nullptr);
    QQmlEngine *const engine = qmlEngine(this);
    if (!engine || !m_timeline || m_view.isEmpty())
        return;
    QQmlComponent component(engine, m_view, QQmlComponent::PreferSynchronous);
    // Qt 6.4 crashes when a component that failed to load is asked for an object: ask only a ready one.
    if (!component.isReady()) {
        qWarning().noquote() << "widget view" << m_view.toString() << "failed:" << component.errorString();
        return;
    }
    QObject *const made
        = component.createWithInitialProperties({{QStringLiteral("timeline"), QVariant::fromValue(m_timeline.data())},
                                                 {QStringLiteral("family"), m_timeline->familyText()}},
                                                qmlContext(this));
    if (!made) {
        qWarning().noquote() << "widget view" << m_view.toString() << "failed:" << component.errorString();
        return;
    }
    m_content = qobject_cast<QQuickItem *>(made);
    if (!m_content) {
        delete made;
        return;
    }
    // Makes the content visible within this item; deleting it stays with rebuild() and the
    // destructor.
    m_content->setParentItem(this);
    m_content->setSize(size());
}

} // namespace orvane::widgets
