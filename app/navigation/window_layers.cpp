#include "window_layers.h"

#include "app/kit/accessible_states.h"

#include <QQuickWindow>

namespace orvane {

void WindowLayers::setShown(QObject *layer, bool shown, QQuickItem *overlay)
{
    if (!layer)
        return;
    const qsizetype before = m_shown.size();
    QObject *const topBefore = top();
    m_shown.removeIf([layer](const QPointer<QObject> &held) { return !held || held == layer; });
    if (shown) {
        m_shown.append(layer);
        // A layer destroyed while shown leaves without a word: its entry goes with it.
        connect(layer, &QObject::destroyed, this, &WindowLayers::forget, Qt::UniqueConnection);
    }
    block(overlay);
    if (m_shown.size() != before || top() != topBefore)
        emit changed();
}

void WindowLayers::forget(QObject *layer)
{
    setShown(layer, false, nullptr);
}

void WindowLayers::block(QQuickItem *overlay)
{
    if (m_shown.isEmpty()) {
        for (const QPointer<QQuickItem> &item : std::exchange(m_blocked, {})) {
            if (item) {
                item->setEnabled(true);
                setCoveredForAssistiveTools(item, false);
            }
        }
        return;
    }
    if (!overlay || !overlay->window())
        return;
    for (QQuickItem *child : overlay->window()->contentItem()->childItems()) {
        if (child == overlay || child->isAncestorOf(overlay) || !child->isEnabled())
            continue;
        child->setEnabled(false);
        // Drawn under the layer, but no longer read: a screen reader reads the layer alone.
        setCoveredForAssistiveTools(child, true);
        m_blocked.append(child);
    }
}

} // namespace orvane
