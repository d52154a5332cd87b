#include "web_sign_in.h"

#include "task_scope.h"
#include "wakeup.h"

#include <QDesktopServices>

namespace orvane {

// Lives on the frame of the waiting `run`.
struct WebSignIn::Pending
{
    Wakeup wakeup;
    bool finished = false; // set by finish(); until then the sign-in is this object's
    std::optional<QUrl> result;
};

bool WebSignIn::openInBrowser(const QUrl &page)
{
    return QDesktopServices::openUrl(page);
}

WebSignIn::WebSignIn(QString callbackScheme, Opener opener, QObject *parent)
    : QObject(parent), m_scheme(std::move(callbackScheme)), m_opener(std::move(opener))
{
}

WebSignIn::~WebSignIn()
{
    finish(std::nullopt);
}

QCoro::Task<std::optional<QUrl>> WebSignIn::run(QUrl page, std::stop_token stop)
{
    finish(std::nullopt); // a newer sign-in replaces one that still waits
    throwIfStopped(stop);
    Pending pending;
    m_pending = &pending;
    emit waitingChanged();
    if (!m_opener(page)) {
        finish(std::nullopt);
        co_return std::nullopt;
    }
    {
        const StopWakeup onStop(stop, pending.wakeup);
        co_await pending.wakeup;
    }
    if (!pending.finished) {
        // Woken by the stop, while this object still holds the sign-in: it ends here. Once finished, the
        // object may be gone, so it is not touched.
        m_pending = nullptr;
        emit waitingChanged();
    }
    throwIfStopped(stop);
    co_return pending.result;
}

bool WebSignIn::offer(const QUrl &link)
{
    if (!m_pending || link.scheme() != m_scheme)
        return false;
    finish(link);
    return true;
}

void WebSignIn::cancel()
{
    finish(std::nullopt);
}

void WebSignIn::finish(std::optional<QUrl> result)
{
    Pending *pending = std::exchange(m_pending, nullptr);
    if (!pending)
        return;
    pending->finished = true;
    pending->result = std::move(result);
    pending->wakeup.fire();
    emit waitingChanged();
}

} // namespace orvane
