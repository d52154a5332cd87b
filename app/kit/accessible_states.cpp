#include "accessible_states.h"

#include <QAccessible>
#include <QQuickItem>

#include <private/qaccessiblequickitem_p.h>
#include <private/qquickitem_p.h>

namespace orvane {

namespace {

// Qt's description of a Quick item, with the states it leaves out.
class QuickItemStates : public QAccessibleQuickItem
{
public:
    using QAccessibleQuickItem::QAccessibleQuickItem;

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleQuickItem::state();
        if (!item()->isEnabled()) {
            state.disabled = true;
            state.focusable = false;
        }
        // A culled item draws nothing, nor does anything inside it.
        for (const QQuickItem *at = item(); at; at = at->parentItem()) {
            if (QQuickItemPrivate::get(at)->culled) {
                state.invisible = true;
                break;
            }
        }
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        const QString text = QAccessibleQuickItem::text(kind);
        // Qt gives a protected field no name at all; what it is for is no secret, and the app's fields say
        // it in their description too.
        if (kind == QAccessible::Name && text.isEmpty() && state().passwordEdit)
            return QAccessibleQuickItem::text(QAccessible::Description);
        // A popup takes no Accessible properties; the item it draws in is named by the popup's title.
        if (kind == QAccessible::Name && text.isEmpty() && item()->inherits("QQuickPopupItem") && item()->parent())
            return item()->parent()->property("title").toString();
        return text;
    }
};

QAccessibleInterface *describe(const QString &className, QObject *object)
{
    Q_UNUSED(className);
    if (!object || !object->isQuickItemType())
        return nullptr;
    auto *item = static_cast<QQuickItem *>(object);
    // Only the items that Qt itself would describe: the others stay out of the tree.
    if (!QQuickItemPrivate::get(item)->isAccessible)
        return nullptr;
    return new QuickItemStates(item);
}

} // namespace

void installAccessibleStates()
{
    static const bool installed = [] {
        // The factory installed last is asked first, so this one comes before Qt Quick's own.
        QAccessible::installFactory(describe);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace orvane
