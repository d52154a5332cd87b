#include "refresh_control.h"

#include "platform/failure.h"
#include "platform/language.h"

namespace orvane {

RefreshControl::RefreshControl(Work work, QObject *parent) : QObject(parent), m_work(std::move(work)) {}

QString RefreshControl::label()
{
    return bilingualText(QStringLiteral("Refresh"), QStringLiteral("Frissítés"));
}

bool RefreshControl::releasePull(qreal distance)
{
    return distance >= pullThreshold && refresh();
}

bool RefreshControl::refresh()
{
    if (refreshing() || !m_work)
        return false;
    ++m_running;
    emit refreshingChanged();
    m_scope.start([this](std::stop_token stop) -> QCoro::Task<> {
        // Cancelled unwinds past the end below: a stopped refresh touches nothing of a dying owner. A
        // failure is the work's own to show; the indicator goes either way.
        try {
            co_await m_work(stop);
        } catch (const Failure &) {
        }
        --m_running;
        emit refreshingChanged();
    });
    return true;
}

bool RefreshControl::handleKey(int key)
{
    return key == Qt::Key_F5 && refresh();
}

} // namespace orvane
