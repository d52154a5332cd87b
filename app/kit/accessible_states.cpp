#include "accessible_states.h"

#include <QAccessible>
#include <QQuickWindow>
#include <QSet>

#include <optional>
#include <utility>

#include <private/qaccessiblequickitem_p.h>
#include <private/qqmlbinding_p.h>
#include <private/qqmlproperty_p.h>
#include <private/qquickaccessibleattached_p.h>
#include <private/qquickitem_p.h>

namespace orvane {

namespace {

// The items a modal layer covers; each leaves the set when it goes.
QSet<const QQuickItem *> &coveredItems()
{
    static QSet<const QQuickItem *> items;
    return items;
}

// Whether the item lies wholly outside something that clips it: an ancestor that clips its children, or
// the window. A row scrolled out of a sheet, or the page that a pushed page has slid aside, draws nothing
// there.
bool clippedAway(const QQuickItem *item)
{
    const QRectF box(0, 0, item->width(), item->height());
    for (const QQuickItem *at = item->parentItem(); at; at = at->parentItem()) {
        if (at->clip() && !reachesInto(item->mapRectToItem(at, box), QRectF(0, 0, at->width(), at->height())))
            return true;
    }
    if (const QQuickWindow *window = item->window()) {
        if (!reachesInto(item->mapRectToScene(box), QRectF(QPointF(0, 0), window->size())))
            return true;
    }
    return false;
}

// What a button of the app binds to an Accessible property (a row told as a link while it leads out, a
// tile or a swatch checked while it is the choice made). Qt's buttons write their own role and checked
// state over those when they are made and again whenever an assistive tool connects, and a binding is not
// asked again until what it reads changes: a choice made before the page opened would be told as not made.
std::optional<QVariant> boundOnButton(const QQuickItem *item, const char *property)
{
    if (!item->inherits("QQuickAbstractButton"))
        return std::nullopt;
    QQuickAccessibleAttached *attached = QQuickAccessibleAttached::attachedProperties(item);
    if (!attached)
        return std::nullopt;
    QQmlAbstractBinding *binding = QQmlPropertyPrivate::binding(QQmlProperty(attached, QString::fromLatin1(property)));
    if (!binding || binding->kind() != QQmlAbstractBinding::QmlBinding)
        return std::nullopt;
    return static_cast<QQmlBinding *>(binding)->evaluate();
}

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
        // A culled item draws nothing, nor does anything inside it; a covered one is drawn but not read.
        for (const QQuickItem *at = item(); at; at = at->parentItem()) {
            if (QQuickItemPrivate::get(at)->culled || isCoveredForAssistiveTools(at)) {
                state.invisible = true;
                break;
            }
        }
        // A checkable button's own state is the truth; another one is told as its page binds it.
        if (!item()->property("checkable").toBool()) {
            if (const std::optional<QVariant> chosen = boundOnButton(item(), "checked")) {
                state.checkable = true;
                state.checked = chosen->toBool();
            }
        }
        if (!state.invisible && clippedAway(item())) {
            state.invisible = true;
            state.offscreen = true;
        }
        return state;
    }

    QAccessible::Role role() const override
    {
        if (const std::optional<QVariant> bound = boundOnButton(item(), "role"))
            return QAccessible::Role(bound->toInt());
        return QAccessibleQuickItem::role();
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value && stepWorth() != 1.0)
            return item()->property("displayText").toString();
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

    // A stepper tells its value as it shows it: its steps times what each is worth.
    QVariant currentValue() const override { return shown(QAccessibleQuickItem::currentValue()); }
    QVariant maximumValue() const override { return shown(QAccessibleQuickItem::maximumValue()); }
    QVariant minimumValue() const override { return shown(QAccessibleQuickItem::minimumValue()); }
    QVariant minimumStepSize() const override { return shown(QAccessibleQuickItem::minimumStepSize()); }
    void setCurrentValue(const QVariant &value) override
    {
        const double worth = stepWorth();
        if (worth == 1.0 || !value.canConvert<double>())
            QAccessibleQuickItem::setCurrentValue(value);
        else
            QAccessibleQuickItem::setCurrentValue(qRound(value.toDouble() / worth));
    }

private:
    double stepWorth() const
    {
        bool ok = false;
        const double worth = item()->property("stepWorth").toDouble(&ok);
        return ok && worth > 0 ? worth : 1.0;
    }
    QVariant shown(const QVariant &steps) const
    {
        const double worth = stepWorth();
        if (worth == 1.0 || !steps.isValid())
            return steps;
        return steps.toDouble() * worth;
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

void tellCovered(QQuickItem *item)
{
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.invisible = true;
    QAccessibleStateChangeEvent event(item, changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace

bool reachesInto(const QRectF &box, const QRectF &clip)
{
    if (box.width() <= 0 || box.height() <= 0)
        return true;
    return box.intersects(clip);
}

void setCoveredForAssistiveTools(QQuickItem *item, bool covered)
{
    if (!item || covered == coveredItems().contains(item))
        return;
    if (covered) {
        coveredItems().insert(item);
        QObject::connect(item, &QObject::destroyed, [item] { coveredItems().remove(item); });
    } else {
        coveredItems().remove(item);
    }
    tellCovered(item);
}

bool isCoveredForAssistiveTools(const QQuickItem *item)
{
    return coveredItems().contains(item);
}

AssistiveCover::~AssistiveCover()
{
    lift();
}

void AssistiveCover::setItem(QQuickItem *item)
{
    if (item == m_item)
        return;
    lift();
    m_item = item;
    apply();
    emit changed();
}

void AssistiveCover::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    lift();
    apply();
    emit changed();
}

void AssistiveCover::apply()
{
    if (!m_active || !m_item)
        return;
    for (QQuickItem *kept = m_item; kept->parentItem(); kept = kept->parentItem()) {
        for (QQuickItem *beside : kept->parentItem()->childItems()) {
            if (beside == kept || isCoveredForAssistiveTools(beside))
                continue;
            setCoveredForAssistiveTools(beside, true);
            m_covered.append(beside);
        }
    }
}

void AssistiveCover::lift()
{
    for (const QPointer<QQuickItem> &item : std::exchange(m_covered, {}))
        setCoveredForAssistiveTools(item, false);
}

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
