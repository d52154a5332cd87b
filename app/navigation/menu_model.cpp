/*
 * Decides what a menu or a swiped row offers and what a key press or gesture leads to. Opening the
 * menu or beginning a swipe first signals the subject, which lets the owner refill the actions
 * through setActions before the model goes on. A chosen key comes back through trigger, which
 * closes the menu and reports key and subject together; running the action is left to whoever
 * listens.
 */
#include "menu_model.h"

#include <algorithm>

namespace orvane {

int droppedRow(int from, int steps, int count)
{
    // Row 1 moved 5 steps among 4 rows gives 6, clamped to 3. An empty list is answered first,
    // since std::clamp needs a high bound that is not below the low one.
    return count < 1 ? 0 : std::clamp(from + steps, 0, count - 1);
}

MenuModel::MenuModel(QObject *parent) : QObject(parent) {}

void MenuModel::setActions(QList<MenuAction> actions)
{
    if (m_actions == actions)
        return;
    m_actions = std::move(actions);
    emit actionsChanged();
}

QString MenuModel::swipeAction() const
{
    const auto enabled = [](const MenuAction &action) { return action.enabled; };
    const auto destructive = std::find_if(m_actions.cbegin(), m_actions.cend(), [&](const MenuAction &action) {
        return action.enabled && action.destructive;
    });
    if (destructive != m_actions.cend())
        return destructive->key;
    const auto first = std::find_if(m_actions.cbegin(), m_actions.cend(), enabled);
    return first == m_actions.cend() ? QString() : first->key;
}

void MenuModel::openAt(qreal x, qreal y, const QString &subject)
{
    emit aboutToOpen(subject);
    if (m_actions.isEmpty())
        return;
    m_anchorX = x;
    m_anchorY = y;
    m_subject = subject;
    m_open = true;
    emit openChanged();
}

bool MenuModel::handleKey(int key, int modifiers, QPointF at, const QString &subject)
{
    const bool opens = key == Qt::Key_Menu || (key == Qt::Key_F10 && (modifiers & Qt::ShiftModifier));
    if (!opens)
        return false;
    openAt(at.x(), at.y(), subject);
    return m_open;
}

void MenuModel::beginSwipe(const QString &subject)
{
    emit aboutToSwipe(subject);
    if (subject == m_swipeSubject)
        return;
    m_swipeSubject = subject;
    emit swipeSubjectChanged();
}

void MenuModel::close()
{
    if (!m_open)
        return;
    m_open = false;
    emit openChanged();
}

void MenuModel::trigger(const QString &key, const QString &subject)
{
    const auto found = std::find_if(m_actions.cbegin(), m_actions.cend(),
                                    [&](const MenuAction &action) { return action.key == key; });
    if (found == m_actions.cend() || !found->enabled)
        return;
    // Settled before close(), whose openChanged handlers could open the menu for another subject.
    const QString target = subject.isEmpty() ? m_subject : subject;
    close();
    emit triggered(key, target);
}

int MenuModel::swipeOutcome(qreal offset, qreal rowWidth, qreal revealedWidth, qreal velocity)
{
    if (offset <= 0)
        return Close;
    // With a 400 pixel row and 160 pixels of buttons, 240 performs whatever the velocity, and a
    // slow release reveals from 80 on.
    if (offset >= rowWidth * fullSwipeShare)
        return Perform;
    if (velocity > flingVelocity)
        return Reveal;
    if (velocity < -flingVelocity)
        return Close;
    return offset >= revealedWidth / 2 ? Reveal : Close;
}

} // namespace orvane
