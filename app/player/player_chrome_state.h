#pragma once
// Whether the player's controls (the top bar and the bottom panel) are on screen, and their pending hide:
// shown, they hide by themselves after three seconds, but only while the screen says hiding is allowed
// (`eligible`). A tap on the picture shows or hides them.

#include "platform/task_scope.h"

#include <QObject>

#include <chrono>
#include <stop_token>

namespace orvane {

class Clock;

class PlayerChromeState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged FINAL)
public:
    static constexpr std::chrono::milliseconds hideDelay{3000};

    explicit PlayerChromeState(Clock &clock, QObject *parent = nullptr);
    ~PlayerChromeState() override;

    bool isVisible() const { return m_visible; }
    bool isEligible() const { return m_eligible; }
    bool hidePending() const { return m_armed; }

    void setEligible(bool eligible) { m_eligible = eligible; }
    // Shown and eligible: hides at once. Otherwise shows and arms the hide.
    void toggle();
    // Shows the controls and arms the hide.
    void show();
    // Arms the hide anew, when the controls are shown and may hide.
    void scheduleHide();
    void cancelHide();

signals:
    void visibleChanged();

private:
    void setVisible(bool visible);

    Clock &m_clock;
    bool m_visible = true;
    bool m_eligible = false;
    bool m_armed = false;
    std::stop_source m_hideStop;
    TaskScope m_scope;
};

} // namespace orvane
