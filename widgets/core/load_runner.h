#pragma once
// Where a widget's loads run. The program runs each in a short-lived process of its own
// (widgets/host/child_loads.h), so that the process that runs all day never holds a network stack between
// loads; the tests run them in their own process through InProcessLoads. Either answers with the load in
// its form (load_form.h), or with nothing when it could not be run or gave nothing whole; `runLoad` turns
// that nothing into what a failed fetch gives.

#include "widgets/core/kinds.h"
#include "widgets/core/load_form.h"
#include "widgets/core/widget_kind.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QLoggingCategory>
#include <QString>

#include <functional>
#include <optional>
#include <stop_token>

namespace orvane::widgets {

Q_DECLARE_LOGGING_CATEGORY(lcWidgetLoads)

class LoadRunner
{
public:
    virtual ~LoadRunner() = default;
    // Throws only Cancelled, once `stop` is requested.
    virtual QCoro::Task<std::optional<QByteArray>> run(QString kind, Family family, std::stop_token stop) = 0;
};

// Runs each kind's load here, with `services`.
class InProcessLoads : public LoadRunner
{
public:
    InProcessLoads(ProviderServices &services, QList<WidgetKind> kinds);

    QCoro::Task<std::optional<QByteArray>> run(QString kind, Family family, std::stop_token stop) override;

private:
    ProviderServices &m_services;
    QList<WidgetKind> m_kinds;
};

// One load of `kind` through `runner`: what `read` makes of its body, or, when the load did not run, or its
// form is not whole or not this kind's, `fallback()`: the cache, else the empty entry, as a failed fetch
// gives. Throws only Cancelled.
template<typename Load>
QCoro::Task<Load> runLoad(LoadRunner &runner, QString kind, Family family,
                          std::function<std::optional<Load>(const QJsonObject &)> read, std::function<Load()> fallback,
                          std::stop_token stop)
{
    const std::optional<QByteArray> bytes = co_await runner.run(kind, family, stop);
    if (bytes) {
        if (const std::optional<QJsonObject> body = readLoadForm(*bytes, kind)) {
            if (std::optional<Load> load = read(*body))
                co_return std::move(*load);
        }
        qCWarning(lcWidgetLoads).noquote() << "the load of" << kind << "gave nothing readable";
    }
    co_return fallback();
}

} // namespace orvane::widgets
