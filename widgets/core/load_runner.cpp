/*
 * Runs a load in the calling process, using the first kind that matches the name and has a load
 * function.
 */
#include "load_runner.h"

namespace orvane::widgets {

Q_LOGGING_CATEGORY(lcWidgetLoads, "orvane.widgets.loads")

InProcessLoads::InProcessLoads(ProviderServices &services, QList<WidgetKind> kinds)
    : m_services(services), m_kinds(std::move(kinds))
{
}

QCoro::Task<std::optional<QByteArray>> InProcessLoads::run(QString kind, Family family, std::stop_token stop)
{
    for (const WidgetKind &each : m_kinds) {
        if (each.kind == kind && each.load) {
            // This copy lives in the coroutine's frame, so the callable outlasts the load's
            // suspensions.
            const WidgetKind::Load load = each.load;
            co_return co_await load(m_services, family, stop);
        }
    }
    co_return std::nullopt;
}

} // namespace orvane::widgets
