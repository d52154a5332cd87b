#pragma once
// Tells when the widgets' schedule may have slept through a reload: the machine woke from a suspend (logind's
// PrepareForSleep ending), or the wall clock was set (a jump that the monotonic timers do not see). Both
// are heard as they happen, without polling.

#include <QObject>
#include <QSocketNotifier>

#include <memory>

namespace orvane::widgets {

class WakeWatch : public QObject
{
    Q_OBJECT
public:
    explicit WakeWatch(QObject *parent = nullptr);
    ~WakeWatch() override;

    // Whether each source could be watched; neither is required.
    bool watchesSleep() const { return m_sleep; }
    bool watchesClock() const { return m_clockFd >= 0; }

signals:
    void woke();

private slots:
    void prepareForSleep(bool starting);

private:
    void armClockTimer();
    void clockSet();

    bool m_sleep = false;
    int m_clockFd = -1;
    std::unique_ptr<QSocketNotifier> m_clockNotifier;
};

} // namespace orvane::widgets
