#pragma once
// Whether the device is offline, for the client and the screens, and which transfer failures count as
// "offline": those that mean no usable path to the host rather than a refusal by it.

#include <QObject>

#include <exception>

namespace orvane {

class Reachability;

class Connectivity : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isOffline READ isOffline NOTIFY isOfflineChanged FINAL)
public:
    explicit Connectivity(Reachability &reachability, QObject *parent = nullptr);

    bool isOffline() const { return m_offline; }

    // True for a TransferFailure of an offline kind (not connected, lost, timed out, cannot connect,
    // host not found); false for everything else, cancellation and the service's own failures included.
    static bool isOfflineError(const std::exception &error);

signals:
    // Emitted on every update from the system, also when the value did not change.
    void isOfflineChanged();

private:
    bool m_offline = false;
};

} // namespace orvane
