#pragma once
// Whether the machine has a usable network path. Where no reachability backend loads (no NetworkManager,
// as on build machines), the machine counts as online, so that requests are always tried.

#include <QObject>

#include <optional>

namespace orvane {

class Reachability : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool online READ online NOTIFY onlineChanged FINAL)
public:
    // Counts as online until it follows the backend.
    explicit Reachability(QObject *parent = nullptr);
    // Loads the platform's reachability backend and follows it from now on. Loading it costs a plugin load
    // and the backend's first reading of the network (about 5 ms), which a launch spends after its first
    // frame, before its first request.
    void follow();
    bool online() const { return m_online; }
    bool hasBackend() const { return m_backend; }

    // Tests and the offline mode of the app steer the value by hand; it then stops following the backend.
    void setOverride(std::optional<bool> online);

signals:
    void onlineChanged(bool online);

private:
    void update();

    bool m_online = true;
    bool m_backend = false;
    std::optional<bool> m_override;
};

} // namespace orvane
