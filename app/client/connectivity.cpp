#include "connectivity.h"

#include "platform/failure.h"
#include "platform/reachability.h"

namespace orvane {

Connectivity::Connectivity(Reachability &reachability, QObject *parent) : QObject(parent)
{
    // Until the first update arrives the device counts as online, so requests are allowed at launch.
    m_offline = !reachability.online();
    connect(&reachability, &Reachability::onlineChanged, this, [this](bool online) {
        m_offline = !online;
        emit isOfflineChanged();
    });
}

bool Connectivity::isOfflineError(const std::exception &error)
{
    const auto *transfer = dynamic_cast<const TransferFailure *>(&error);
    return transfer && transfer->isOfflineKind();
}

} // namespace orvane
