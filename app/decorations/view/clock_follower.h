#pragma once
// What every drawing that may move shares: it follows the one decoration clock while it wants to move, is
// shown in a window and the clock's motion rule allows it; it redraws its item on each of the clock's
// frames while it follows, and at once when motion is allowed or stopped. The item holds one as a member and
// asks it to look again whenever what it shows, its visibility or its window changes.

#include "decoration_clock.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QQuickItem;

namespace orvane {

class ClockFollower : public QObject
{
    Q_OBJECT
public:
    using Wants = std::function<bool()>;

    // `wantsToMove` says whether what the item shows moves at all; `starting` runs just before each start.
    ClockFollower(QQuickItem &item, Wants wantsToMove, DecorationClock::MotionRule rule = {},
                  std::function<void()> starting = {});
    ~ClockFollower() override;

    bool moving() const { return m_moving; }
    // The time the item draws a moving frame at: its clock's, or the still time with no clock.
    double now() const;
    void follow();

signals:
    void movingChanged();

private:
    QQuickItem &m_item;
    // The clock it follows, the installed one when it was made; an item made with none installed, or that
    // outlives its clock (torn down after the app's services), follows none and stays still.
    QPointer<DecorationClock> m_clock;
    Wants m_wants;
    DecorationClock::MotionRule m_rule;
    std::function<void()> m_starting;
    bool m_moving = false;
    // Whether a clock was installed when it was made, and whether the lack of one has been told.
    bool m_made = false;
    bool m_told = false;
};

} // namespace orvane
