#include "reachability.h"

#include <QNetworkInformation>

namespace orvane {

Reachability::Reachability(QObject *parent) : QObject(parent) {}

void Reachability::follow()
{
    if (m_backend)
        return;
    if (QNetworkInformation::instance()
        || QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        m_backend = true;
        connect(QNetworkInformation::instance(), &QNetworkInformation::reachabilityChanged, this,
                &Reachability::update);
    }
    update();
}

void Reachability::setOverride(std::optional<bool> online)
{
    m_override = online;
    update();
}

void Reachability::update()
{
    bool online = true;
    if (m_override) {
        online = *m_override;
    } else if (m_backend) {
        const auto reachability = QNetworkInformation::instance()->reachability();
        // Unknown means the backend cannot tell: keep trying rather than refuse every request.
        online = reachability == QNetworkInformation::Reachability::Online
            || reachability == QNetworkInformation::Reachability::Unknown;
    }
    // Every update is published, also an unchanged one, as the rest of the app expects.
    m_online = online;
    emit onlineChanged(m_online);
}

} // namespace orvane
