/*
 * Fills one dialog with the notification question and its two answers, then turns each showing of
 * it into a yes or no for the coroutine that asked.
 */
#include "alert_screen_services.h"

#include "platform/failure.h"
#include "platform/task_scope.h"

#include <qcorosignal.h>

namespace orvane {

ConsentQuestion::ConsentQuestion(QObject *parent) : QObject(parent)
{
    m_dialog.setContent(QStringLiteral("Allow notifications?"),
                        QStringLiteral("Orvane shows a notification when a followed series gets a new Hungarian "
                                       "episode, when a subtitle you chose is released, and when an episode airs. "
                                       "You can change this here at any time."),
                        {DialogAction{QStringLiteral("deny"), QStringLiteral("Don't allow"), DialogAction::Cancel},
                         DialogAction{allowKey, QStringLiteral("Allow"), DialogAction::Default}});
}

QCoro::Task<bool> ConsentQuestion::ask(std::stop_token stop)
{
    m_dialog.present();
    const auto chosen = co_await qCoro(&m_dialog, &DialogModel::chosen);
    // The stop token is looked at once the dialog has been answered and before the answer is used,
    // so a stopped request does not go on to report consent. Every choice other than allowKey
    // counts as a no.
    throwIfStopped(stop);
    co_return chosen == allowKey;
}

} // namespace orvane
