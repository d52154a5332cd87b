/*
 * Turns the watch ledger and the weekly target into the rows, summary line and texts that the
 * room's view binds to. The constructor, setLedger, the store's changed signal and a wait for the
 * next local day lead to publish, which rebuilds both lists and the goal from m_ledger and one
 * reading of the clock, then emits figuresChanged. The text getters work from m_ledger, m_goal and
 * the store when they are called, so these must be up to date before that signal goes out.
 */
#include "time_machine_screen.h"

#include "app/lab-kit/lab_text.h"
#include "platform/clock.h"
#include "platform/text.h"

#include <QCoroTask>

namespace orvane {

namespace {

// Custom roles start above Qt::UserRole to stay clear of Qt's own. Both enums begin at the same
// number, which does not clash because they serve different models.
enum SquareRole { WatchedRole = Qt::UserRole + 1, ShadeRole };
enum MonthRole { MonthIdRole = Qt::UserRole + 1, NameRole, DetailRole, DurationRole, LastRole };

const QString none = QStringLiteral("\u2013");

} // namespace

QHash<int, QByteArray> ListTraits<HeatSquareRow>::roleNames()
{
    // A new role needs an entry here and a case in data(): without the entry QML has no name for
    // it, without the case it reads an invalid QVariant.
    return {{WatchedRole, "watched"}, {ShadeRole, "shade"}};
}

QVariant ListTraits<HeatSquareRow>::data(const HeatSquareRow &row, int role)
{
    switch (role) {
    case WatchedRole:
        return row.watched;
    case ShadeRole:
        return row.shade;
    default:
        return {};
    }
}

QHash<int, QByteArray> ListTraits<MonthRow>::roleNames()
{
    return {{MonthIdRole, "monthId"},
            {NameRole, "name"},
            {DetailRole, "detail"},
            {DurationRole, "duration"},
            {LastRole, "last"}};
}

QVariant ListTraits<MonthRow>::data(const MonthRow &row, int role)
{
    switch (role) {
    case MonthIdRole:
        return row.id;
    case NameRole:
        return row.name;
    case DetailRole:
        return row.detail;
    case DurationRole:
        return row.duration;
    case LastRole:
        return row.last;
    default:
        return {};
    }
}

TimeMachineScreen::TimeMachineScreen(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
    connect(&m_services.store, &TimeMachine15Store::changed, this, &TimeMachineScreen::publish);
    publish();
    awaitNextDay();
}

void TimeMachineScreen::awaitNextDay()
{
    // While the room is shown, today's square moves on at the local midnight.
    m_dayTurn.start([this](std::stop_token stop) -> QCoro::Task<> {
        for (;;) {
            const QDateTime now = m_services.clock.now();
            // The step is one calendar day, not 24 hours, and startOfDay finds the first valid
            // time of a day whose midnight a clock change skips. At 22:30 local time on an
            // ordinary day the wait is 90 minutes, or 5400000 ms.
            const QDateTime next = now.toLocalTime().date().addDays(1).startOfDay();
            // At least 1 ms, so that a zero or negative distance cannot turn the loop into a busy
            // one. The loop has no exit of its own and relies on the stop token given to this
            // wait.
            co_await m_services.clock.sleepAtLeast(std::chrono::milliseconds(std::max<qint64>(1, now.msecsTo(next))),
                                                   stop);
            publish();
        }
    });
}

void TimeMachineScreen::setLedger(TimeMachine15::Ledger ledger)
{
    m_ledger = std::move(ledger);
    publish();
}

void TimeMachineScreen::publish()
{
    using namespace TimeMachine15;
    // Read once, so that the heat map, the months and the goal agree on the day even if midnight
    // passes meanwhile.
    const QDateTime now = m_services.clock.now();
    const QList<HeatDay> days = heatDays(m_ledger.watchLog, now);
    // One scale from the whole list comes before any shade, which keeps the squares comparable
    // with each other.
    const double scale = heatScale(days);
    QList<HeatSquareRow> squares;
    int watchedDays = 0;
    for (const HeatDay &day : days) {
        for (const double seconds : day.slotSeconds) {
            const std::optional<double> shade = heatShade(seconds, scale);
            watchedDays += shade ? 1 : 0;
            // The size before the append is the new square's index, so the keys run 0, 1, 2
            // without gaps. A missing shade becomes watched = false with opacity 0.
            squares.append({int(squares.size()), shade.has_value(), shade.value_or(0)});
        }
    }
    m_heat.setItems(squares);
    m_heatSummary = QStringLiteral("Last twelve weeks: %1 of 84 days with watch time").arg(watchedDays);

    const QList<Month15> list = TimeMachine15::months(m_ledger.watchLog, now);
    QList<MonthRow> rows;
    // list.last() is only reached inside the loop, so an empty list never gets asked for its last
    // element.
    for (const Month15 &month : list)
        rows.append({month.id, month.name,
                     countedNoun(month.episodes, QStringLiteral("episode"), QStringLiteral("episodes"))
                         + QStringLiteral(" · ")
                         + countedNoun(month.days, QStringLiteral("active day"), QStringLiteral("active days")),
                     Lab15::durationText(month.seconds), month.id == list.last().id});
    m_months.setItems(rows);

    m_goal = goalProgress(m_ledger.watchLog, now, m_services.store.targetHours());
    // Comes last because the view reads the getters again on this signal, hasMonths from the row
    // count among them.
    emit figuresChanged();
}

QString TimeMachineScreen::totalText() const
{
    return Lab15::durationText(m_ledger.totalSeconds);
}

QString TimeMachineScreen::averageText() const
{
    const std::optional<double> average = TimeMachine15::averageSession(m_ledger.watchLog);
    return average ? Lab15::durationText(*average) : none;
}

QString TimeMachineScreen::longestText() const
{
    const std::optional<WatchTick> longest = TimeMachine15::longestSession(m_ledger.watchLog);
    return longest ? Lab15::durationText(longest->seconds) : none;
}

QString TimeMachineScreen::busiestText() const
{
    const std::optional<WatchTick> longest = TimeMachine15::longestSession(m_ledger.watchLog);
    return longest ? TimeMachine15::weekdayName(*longest) : QStringLiteral("No data yet");
}

int TimeMachineScreen::targetHours() const
{
    return int(m_services.store.targetHours());
}

QString TimeMachineScreen::targetText() const
{
    return countedNoun(targetHours(), QStringLiteral("hour"), QStringLiteral("hours")) + QStringLiteral(" a week");
}

QString TimeMachineScreen::weekWatched() const
{
    return Lab15::durationText(m_goal.watched);
}

QString TimeMachineScreen::weekStatus() const
{
    return m_goal.reached ? QStringLiteral("Goal reached")
                          : Lab15::durationText(m_goal.remaining) + QStringLiteral(" to go");
}

QString TimeMachineScreen::shareHeadline() const
{
    return QStringLiteral("I have watched ") + totalText() + QStringLiteral(" of anime");
}

QString TimeMachineScreen::shareLine() const
{
    return episodesText() + QStringLiteral(" episodes · ") + seriesText() + QStringLiteral(" series · level ")
        + QString::number(TimeMachine15::level(m_ledger.xp));
}

QString TimeMachineScreen::shareText() const
{
    return QStringLiteral("OrvaneAnime: ") + totalText() + QStringLiteral(" watched · ") + shareLine()
        + QStringLiteral(". ") + m_services.serviceHost;
}

void TimeMachineScreen::setTargetHours(int hours)
{
    // No publish here: the figures follow through the store's changed signal.
    m_services.store.setTargetHours(hours);
}

void TimeMachineScreen::shareSummary()
{
    m_share.share(QStringLiteral("Time Machine"), shareText());
}

} // namespace orvane
