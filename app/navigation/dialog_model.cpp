/*
 * Holds the content and the open state of a dialog and turns presses, keys and outside taps into
 * one answer. setContent() puts the buttons in display order, and present() opens the dialog. Taps
 * and keys are routed through handleKey() to choose(), which closes the dialog before it announces
 * the key.
 */
#include "dialog_model.h"

#include "presentation.h"

#include <algorithm>

namespace orvane {

DialogModel::DialogModel(QObject *parent) : QObject(parent) {}

void DialogModel::setContent(const QString &title, const QString &message, QList<DialogAction> actions)
{
    if (actions.isEmpty())
        actions.append({QStringLiteral("ok"), QStringLiteral("OK"), DialogAction::Default});
    m_title = title;
    m_message = message;
    // Stacked buttons end with the cancel button; a pair shows it first.
    QList<DialogAction> ordered;
    // Two passes move the cancel buttons to the end and keep the given order within each group.
    for (const DialogAction &action : std::as_const(actions)) {
        if (action.role != DialogAction::Cancel)
            ordered.append(action);
    }
    for (const DialogAction &action : std::as_const(actions)) {
        if (action.role == DialogAction::Cancel)
            ordered.append(action);
    }
    actions = std::move(ordered);
    // An alert given Cancel and Retry is Retry, Cancel after the passes and Cancel, Retry after
    // this swap. A confirmation keeps Retry, Cancel.
    if (actions.size() == 2 && !m_confirmation && actions.last().role == DialogAction::Cancel)
        std::swap(actions.first(), actions.last());
    m_actions = std::move(actions);
    emit contentChanged();
}

bool DialogModel::sideBySide() const
{
    return !m_confirmation && m_actions.size() == 2;
}

int DialogModel::firstFocused() const
{
    const auto found = std::find_if(m_actions.cbegin(), m_actions.cend(),
                                    [](const DialogAction &action) { return action.role == DialogAction::Default; });
    return found == m_actions.cend() ? 0 : int(found - m_actions.cbegin());
}

void DialogModel::setConfirmation(bool confirmation)
{
    if (m_confirmation == confirmation)
        return;
    m_confirmation = confirmation;
    // The button order depends on m_confirmation, so the buttons are sorted again under the new
    // value. This also sends the property's change signal.
    setContent(m_title, m_message, m_actions);
}

void DialogModel::present()
{
    if (m_actions.isEmpty())
        setContent(m_title, m_message, {});
    if (m_presented)
        return;
    m_presented = true;
    // The dialog is made first, so that it is there when it shows.
    if (!m_wasPresented) {
        m_wasPresented = true;
        emit wasPresentedChanged();
    }
    emit presentedChanged();
}

void DialogModel::choose(const QString &key)
{
    const bool known = std::any_of(m_actions.cbegin(), m_actions.cend(),
                                   [&](const DialogAction &action) { return action.key == key; });
    // A second press after the dialog has closed ends here, so one presentation gives at most one
    // answer.
    if (!m_presented || !known)
        return;
    // Closed before `chosen` goes out, so a handler can present the dialog again and it stays
    // open.
    m_presented = false;
    emit presentedChanged();
    emit chosen(key);
}

const DialogAction *DialogModel::withRole(int role) const
{
    const auto found = std::find_if(m_actions.cbegin(), m_actions.cend(),
                                    [role](const DialogAction &action) { return action.role == role; });
    return found == m_actions.cend() ? nullptr : &*found;
}

bool DialogModel::handleKey(int key)
{
    if (!m_presented)
        return false;
    const DialogAction *answer = nullptr;
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        answer = withRole(DialogAction::Default);
    else if (key == Qt::Key_Escape)
        answer = withRole(DialogAction::Cancel);
    else
        return false;
    if (!answer && m_actions.size() == 1)
        answer = &m_actions.first();
    if (!answer)
        return false;
    // The key is copied because a handler of the signals in choose() may replace m_actions, which
    // would leave a reference into it dangling.
    choose(QString(answer->key));
    return true;
}

bool DialogModel::risesFromBottom(qreal windowWidth) const
{
    return m_confirmation && !PresentationModel::isCardWindow(windowWidth);
}

bool DialogModel::tapOutside()
{
    if (!m_presented || !m_confirmation)
        return false;
    return handleKey(Qt::Key_Escape);
}

} // namespace orvane
