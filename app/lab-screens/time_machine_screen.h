/*
 * Declares the object that QML binds to, the two row types with their list models, and a value
 * type for the fixed wording. Data comes in through setLedger and the store and goes out through
 * properties that share the one signal figuresChanged, so a single emit makes QML read all the
 * changing ones again. The list models are constant properties: their rows change, the models stay
 * the same objects. An edit of the goal travels the other way, from setTargetHours to the store,
 * whose own change signal brings the new figures back.
 */
#pragma once
// The Time Machine room's side in C++: the six summary tiles from the ledger's counters, the heat map of
// the last 84 local days, the months (empty ones too), the habits with the weekly goal's stepper, and the
// share card with its one-line summary for the share dialog. Every figure is worked out again when the
// ledger changes and when the local day turns while the room is shown; the goal is the room's store.

#include "app/lab/time_machine.h"
#include "app/navigation/share_model.h"
#include "platform/keyed_list_model.h"
#include "platform/task_scope.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace orvane {

class Clock;

// One square of the heat map; the squares run down each column of seven days, oldest column first.
struct HeatSquareRow
{
    // Position in the order publish appends the squares, counted from 0, and the row's key in the
    // model. The tenth square has index 9.
    int index = 0;
    // Tells an empty square from a shaded one, so the view need not compare shade with 0.
    bool watched = false;
    double shade = 0; // the accent's opacity of a watched day
    // Defaulted, so a field added later joins the comparison by itself. The shade is compared
    // exactly, without a tolerance.
    friend bool operator==(const HeatSquareRow &, const HeatSquareRow &) = default;
};

// Tells KeyedListModel how to identify a square and how to read it by role. The specialisation has
// to be declared before HeatSquareList below makes use of the model template.
template<>
struct ListTraits<HeatSquareRow>
{
    using Key = int;
    // The key is the place in the grid, not the date: when the day turns, the same keys stay and
    // their contents move along.
    static Key key(const HeatSquareRow &row) { return row.index; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const HeatSquareRow &row, int role);
};

// Gives the template instance a class of its own, since moc does not handle a templated class with
// Q_OBJECT. QML can name the type but cannot create one.
class HeatSquareList : public KeyedListModel<HeatSquareRow>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Time Machine room.")
public:
    using KeyedListModel<HeatSquareRow>::KeyedListModel;
};

// One month as its row shows it.
struct MonthRow
{
    // The month's identity in the model; publish also compares it with the last month's id to set
    // `last`.
    QString id;
    QString name;
    QString detail;   // "3 episodes · 5 active days"
    QString duration; // the month's watch time
    // True for the final row of the list only; with a single month that row is first and last at
    // once.
    bool last = false;
    friend bool operator==(const MonthRow &, const MonthRow &) = default;
};

template<>
struct ListTraits<MonthRow>
{
    using Key = QString;
    // Ids must be unique within one list, because the id alone tells the rows apart.
    static Key key(const MonthRow &row) { return row.id; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const MonthRow &row, int role);
};

// Works as HeatSquareList does, for the month rows.
class MonthList : public KeyedListModel<MonthRow>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Time Machine room.")
public:
    using KeyedListModel<MonthRow>::KeyedListModel;
};

// The room's fixed texts, as its view shows them.
struct TimeMachineTexts
{
    // Q_GADGET gives the struct properties without making it a QObject, so it can be copied and
    // returned by value. The macro ends in private access, which is why the members stand under a
    // `public:` of their own. A new text needs both a member and a Q_PROPERTY line, or QML cannot
    // see it.
    Q_GADGET
    QML_VALUE_TYPE(timeMachineTexts)
    Q_PROPERTY(QString totalWatched MEMBER totalWatched CONSTANT FINAL)
    Q_PROPERTY(QString episodesDone MEMBER episodesDone CONSTANT FINAL)
    Q_PROPERTY(QString seriesFinished MEMBER seriesFinished CONSTANT FINAL)
    Q_PROPERTY(QString sessionsLogged MEMBER sessionsLogged CONSTANT FINAL)
    Q_PROPERTY(QString currentStreak MEMBER currentStreak CONSTANT FINAL)
    Q_PROPERTY(QString level MEMBER level CONSTANT FINAL)
    Q_PROPERTY(QString lastTwelveWeeks MEMBER lastTwelveWeeks CONSTANT FINAL)
    Q_PROPERTY(QString heatNote MEMBER heatNote CONSTANT FINAL)
    Q_PROPERTY(QString monthByMonth MEMBER monthByMonth CONSTANT FINAL)
    Q_PROPERTY(QString monthsNote MEMBER monthsNote CONSTANT FINAL)
    Q_PROPERTY(QString nothingLogged MEMBER nothingLogged CONSTANT FINAL)
    Q_PROPERTY(QString habits MEMBER habits CONSTANT FINAL)
    Q_PROPERTY(QString habitsNote MEMBER habitsNote CONSTANT FINAL)
    Q_PROPERTY(QString averageSession MEMBER averageSession CONSTANT FINAL)
    Q_PROPERTY(QString averageSessionDetail MEMBER averageSessionDetail CONSTANT FINAL)
    Q_PROPERTY(QString busiestDay MEMBER busiestDay CONSTANT FINAL)
    Q_PROPERTY(QString weeklyGoal MEMBER weeklyGoal CONSTANT FINAL)
    Q_PROPERTY(QString weeklyGoalStepper MEMBER weeklyGoalStepper CONSTANT FINAL)
    Q_PROPERTY(QString thisWeek MEMBER thisWeek CONSTANT FINAL)
    Q_PROPERTY(QString shareCard MEMBER shareCard CONSTANT FINAL)
    Q_PROPERTY(QString brand MEMBER brand CONSTANT FINAL)
    Q_PROPERTY(QString shareSummary MEMBER shareSummary CONSTANT FINAL)
public:
    // The wording sits in the default initialisers, so a value made with {} is complete and no
    // constructor is needed.
    QString totalWatched = QStringLiteral("total watched");
    QString episodesDone = QStringLiteral("episodes done");
    QString seriesFinished = QStringLiteral("series finished");
    QString sessionsLogged = QStringLiteral("sessions logged");
    QString currentStreak = QStringLiteral("current streak");
    QString level = QStringLiteral("level");
    QString lastTwelveWeeks = QStringLiteral("Last twelve weeks");
    // The two literals are joined as they stand, so the first must end in its own space.
    QString heatNote = QStringLiteral(
        "Each square is one day. Darker means more minutes. Days with no watch time stay empty instead of "
        "guessing.");
    QString monthByMonth = QStringLiteral("Month by month");
    QString monthsNote = QStringLiteral("A month with no entries is listed too \u2014 an empty month is information.");
    QString nothingLogged = QStringLiteral("Nothing logged yet. Watch an episode and this fills in.");
    QString habits = QStringLiteral("Habits");
    QString habitsNote = QStringLiteral("Burn rate assumes 24 minutes an episode. The goal is yours, not ours.");
    QString averageSession = QStringLiteral("Average session");
    QString averageSessionDetail = QStringLiteral("How long one sitting usually lasts");
    QString busiestDay = QStringLiteral("Busiest day");
    QString weeklyGoal = QStringLiteral("Weekly goal");
    QString weeklyGoalStepper = QStringLiteral("Weekly goal in hours");
    QString thisWeek = QStringLiteral("This week");
    QString shareCard = QStringLiteral("Share card");
    QString brand = QStringLiteral("ORVANEANIME");
    QString shareSummary = QStringLiteral("Share the summary");
};

// Owns the figures of the room and both list models, and must outlive any view bound to them. The
// property types are written with their namespace because moc records them as the text given here.
class TimeMachineScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by LabScreens.")
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(orvane::TimeMachineTexts texts READ texts CONSTANT FINAL)
    Q_PROPERTY(QString totalText READ totalText NOTIFY figuresChanged FINAL)
    Q_PROPERTY(QString episodesText READ episodesText NOTIFY figuresChanged FINAL)
    Q_PROPERTY(QString seriesText READ seriesText NOTIFY figuresChanged FINAL)
    Q_PROPERTY(QString sessionsText READ sessionsText NOTIFY figuresChanged FINAL)
    Q_PROPERTY(QString streakText READ streakText NOTIFY figuresChanged FINAL)
    Q_PROPERTY(QString levelText READ levelText NOTIFY figuresChanged FINAL)
    Q_PROPERTY(orvane::HeatSquareList *heat READ heat CONSTANT FINAL)
    Q_PROPERTY(QString heatSummary READ heatSummary NOTIFY figuresChanged FINAL)
    Q_PROPERTY(orvane::MonthList *months READ months CONSTANT FINAL)
    Q_PROPERTY(bool hasMonths READ hasMonths NOTIFY figuresChanged FINAL)
    Q_PROPERTY(QString averageText READ averageText NOTIFY figuresChanged FINAL)
    Q_PROPERTY(QString longestText READ longestText NOTIFY figuresChanged FINAL)
    Q_PROPERTY(QString busiestText READ busiestText NOTIFY figuresChanged FINAL)
    Q_PROPERTY(int targetHours READ targetHours NOTIFY figuresChanged FINAL)
    Q_PROPERTY(int minimumHours READ minimumHours CONSTANT FINAL)
    Q_PROPERTY(int maximumHours READ maximumHours CONSTANT FINAL)
    Q_PROPERTY(QString targetText READ targetText NOTIFY figuresChanged FINAL)
    Q_PROPERTY(QString weekWatched READ weekWatched NOTIFY figuresChanged FINAL)
    Q_PROPERTY(QString weekStatus READ weekStatus NOTIFY figuresChanged FINAL)
    Q_PROPERTY(bool goalReached READ goalReached NOTIFY figuresChanged FINAL)
    Q_PROPERTY(QString shareHeadline READ shareHeadline NOTIFY figuresChanged FINAL)
    Q_PROPERTY(QString shareLine READ shareLine NOTIFY figuresChanged FINAL)
    Q_PROPERTY(orvane::ShareModel *share READ share CONSTANT FINAL)

public:
    // What the screen borrows and what it keeps: the store and the clock are references and must
    // outlive the screen, while the host text is held as its own string.
    struct Services
    {
        TimeMachine15Store &store;
        Clock &clock;
        QString serviceHost; // closes the share text
    };

    // Publishes once with an empty ledger, so the properties hold valid values before the first
    // setLedger.
    explicit TimeMachineScreen(Services services, QObject *parent = nullptr);

    static QString title() { return QStringLiteral("Time Machine"); }
    // Builds a fresh value at every call; as the texts never change, the property can be CONSTANT.
    static TimeMachineTexts texts() { return {}; }
    QString totalText() const;
    QString episodesText() const { return QString::number(m_ledger.episodesCompleted); }
    QString seriesText() const { return QString::number(m_ledger.seriesCompleted); }
    // Counts the entries of the log itself, unlike the two counters above, which the ledger
    // carries ready-made.
    QString sessionsText() const { return QString::number(m_ledger.watchLog.size()); }
    // Number and unit without a space: a streak of 12 reads "12d".
    QString streakText() const { return QString::number(m_ledger.streakDays) + u'd'; }
    QString levelText() const { return QStringLiteral("Lv ") + QString::number(TimeMachine15::level(m_ledger.xp)); }
    HeatSquareList *heat() { return &m_heat; }
    QString heatSummary() const { return m_heatSummary; }
    MonthList *months() { return &m_months; }
    // Depends on the model's rows, so publish has to fill m_months before it emits figuresChanged.
    bool hasMonths() const { return m_months.rowCount() > 0; }
    QString averageText() const;
    QString longestText() const;
    // The weekday of the longest sitting, or "No data yet".
    QString busiestText() const;
    // Read from the store at each call rather than kept here, so there is no second copy to fall
    // out of step.
    int targetHours() const;
    // Both limits come from the store's constants, which gives the stepper and the store one
    // source for the range.
    static int minimumHours() { return int(TimeMachine15Store::minimumHours); }
    static int maximumHours() { return int(TimeMachine15Store::maximumHours); }
    QString targetText() const;
    QString weekWatched() const;
    QString weekStatus() const;
    bool goalReached() const { return m_goal.reached; }
    QString shareHeadline() const;
    QString shareLine() const;
    // "OrvaneAnime: 17h watched · 34 episodes · 3 series · level 6. orvane.example", on one line.
    QString shareText() const;
    ShareModel *share() { return &m_share; }

    // The ledger's log and counters, handed over whenever they change.
    void setLedger(TimeMachine15::Ledger ledger);

    // The stepper's new value, kept within 1 to 60.
    Q_INVOKABLE void setTargetHours(int hours);
    // Opens the share dialog with the one-line summary.
    Q_INVOKABLE void shareSummary();

signals:
    // The one notification for all changing properties. It is emitted at the end of publish, also
    // when a figure comes out the same as before.
    void figuresChanged();

private:
    // Rebuilds everything that depends on the ledger, the target or the date; a new stored figure
    // belongs in it.
    void publish();
    void awaitNextDay();

    // Declared first because the constructor body and the members' later work rely on it.
    Services m_services;
    TimeMachine15::Ledger m_ledger;
    // Worked out by publish; weekWatched, weekStatus and goalReached read it, so they describe the
    // same moment.
    TimeMachine15::GoalProgress m_goal;
    QString m_heatSummary;
    HeatSquareList m_heat;
    MonthList m_months;
    ShareModel m_share;
    // Declared last and so destroyed first, before the ledger, models and services that its task
    // uses through publish.
    TaskScope m_dayTurn;
};

} // namespace orvane
