#pragma once
// The Session Planner room's side in C++: the progress against the daily and weekly caps, the days under
// the cap, the bedtime window, the finish times of a run started now and the device switches. Every
// control writes straight into the shared store. The figures are taken at the clock's now whenever a
// setting or the watch log changes, or the room opens; there is no timer.

#include "app/credits/ledger_records.h"
#include "platform/keyed_list_model.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace orvane {

class Session15Store;

// One finish-time row: "3 episodes", "72 minutes", and the time it ends; assistive tools hear
// "3 episodes, 72 minutes, ends at 21:40".
struct SessionFinishRow
{
    int count = 1;
    QString title;
    QString detail;
    QString time;
    friend bool operator==(const SessionFinishRow &, const SessionFinishRow &) = default;
};

template<>
struct ListTraits<SessionFinishRow>
{
    using Key = int;
    static Key key(const SessionFinishRow &row) { return row.count; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const SessionFinishRow &row, int role);
};

class SessionFinishList : public KeyedListModel<SessionFinishRow>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Session Planner room.")
public:
    using KeyedListModel<SessionFinishRow>::KeyedListModel;
};

// Whether this device can play a haptic. A desktop has no motor to tap with, so the test button stays
// disabled here.
inline constexpr bool deviceHasHaptics = false;

// The room's fixed texts, as its view shows them.
struct SessionTexts
{
    Q_GADGET
    QML_VALUE_TYPE(sessionTexts)
    Q_PROPERTY(QString thisWeek MEMBER thisWeek CONSTANT FINAL)
    Q_PROPERTY(QString daysUnderCap MEMBER daysUnderCap CONSTANT FINAL)
    Q_PROPERTY(QString overCapWarning MEMBER overCapWarning CONSTANT FINAL)
    Q_PROPERTY(QString budget MEMBER budget CONSTANT FINAL)
    Q_PROPERTY(QString budgetNote MEMBER budgetNote CONSTANT FINAL)
    Q_PROPERTY(QString dailyCap MEMBER dailyCap CONSTANT FINAL)
    Q_PROPERTY(QString weeklyCap MEMBER weeklyCap CONSTANT FINAL)
    Q_PROPERTY(QString episodeLength MEMBER episodeLength CONSTANT FINAL)
    Q_PROPERTY(QString episodeLengthDetail MEMBER episodeLengthDetail CONSTANT FINAL)
    Q_PROPERTY(QString bedtime MEMBER bedtime CONSTANT FINAL)
    Q_PROPERTY(QString bedtimeNote MEMBER bedtimeNote CONSTANT FINAL)
    Q_PROPERTY(QString minute MEMBER minute CONSTANT FINAL)
    Q_PROPERTY(QString fitsBeforeBed MEMBER fitsBeforeBed CONSTANT FINAL)
    Q_PROPERTY(QString startNow MEMBER startNow CONSTANT FINAL)
    Q_PROPERTY(QString startNowNote MEMBER startNowNote CONSTANT FINAL)
    Q_PROPERTY(QString device MEMBER device CONSTANT FINAL)
    Q_PROPERTY(QString deviceNote MEMBER deviceNote CONSTANT FINAL)
    Q_PROPERTY(QString keepAwake MEMBER keepAwake CONSTANT FINAL)
    Q_PROPERTY(QString keepAwakeDetail MEMBER keepAwakeDetail CONSTANT FINAL)
    Q_PROPERTY(QString haptics MEMBER haptics CONSTANT FINAL)
    Q_PROPERTY(QString hapticsDetail MEMBER hapticsDetail CONSTANT FINAL)
    Q_PROPERTY(QString testHaptic MEMBER testHaptic CONSTANT FINAL)
public:
    QString thisWeek = QStringLiteral("this week");
    QString daysUnderCap = QStringLiteral("days under cap");
    QString overCapWarning = QStringLiteral(
        "Today already went over the daily cap. Tomorrow starts from zero \u2014 the budget never carries debt.");
    QString budget = QStringLiteral("Budget");
    QString budgetNote = QStringLiteral(
        "A completed episode counts. Starting one and stopping does not, so the counter cannot be inflated by "
        "browsing.");
    QString dailyCap = QStringLiteral("Daily cap");
    QString weeklyCap = QStringLiteral("Weekly cap");
    QString episodeLength = QStringLiteral("Episode length");
    QString episodeLengthDetail = QStringLiteral("Used for every estimate on this screen");
    // The card's title and its first row's.
    QString bedtime = QStringLiteral("Bedtime");
    QString bedtimeNote = QStringLiteral(
        "The window is measured from now to your bedtime; after it passes, the next day's bedtime is used.");
    QString minute = QStringLiteral("Minute");
    QString fitsBeforeBed = QStringLiteral("Fits before bed");
    QString startNow = QStringLiteral("If you start now");
    QString startNowNote
        = QStringLiteral("A straight-line estimate at one episode after another, using the episode length above.");
    QString device = QStringLiteral("Device");
    QString deviceNote = QStringLiteral(
        "Keep awake is applied the moment you flip it and is released when the app closes; it never survives a "
        "relaunch unless the switch is on.");
    QString keepAwake = QStringLiteral("Keep the screen awake");
    QString keepAwakeDetail = QStringLiteral("While the app is in front");
    QString haptics = QStringLiteral("Haptics");
    QString hapticsDetail = QStringLiteral("A light tap on every Lab action");
    QString testHaptic = QStringLiteral("Test the haptic");
};

class SessionScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by LabScreens.")
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(orvane::SessionTexts texts READ texts CONSTANT FINAL)
    Q_PROPERTY(QString todayValue READ todayValue NOTIFY figuresChanged FINAL)
    Q_PROPERTY(QString todayLabel READ todayLabel NOTIFY figuresChanged FINAL)
    Q_PROPERTY(bool overDailyCap READ overDailyCap NOTIFY figuresChanged FINAL)
    Q_PROPERTY(QString weekValue READ weekValue NOTIFY figuresChanged FINAL)
    Q_PROPERTY(bool overWeeklyCap READ overWeeklyCap NOTIFY figuresChanged FINAL)
    Q_PROPERTY(QString underCapValue READ underCapValue NOTIFY figuresChanged FINAL)
    Q_PROPERTY(int dailyCap READ dailyCap NOTIFY figuresChanged FINAL)
    Q_PROPERTY(QString dailyCapText READ dailyCapText NOTIFY figuresChanged FINAL)
    Q_PROPERTY(int weeklyCap READ weeklyCap NOTIFY figuresChanged FINAL)
    Q_PROPERTY(QString weeklyCapText READ weeklyCapText NOTIFY figuresChanged FINAL)
    Q_PROPERTY(int episodeMinutes READ episodeMinutes NOTIFY figuresChanged FINAL)
    Q_PROPERTY(int bedtimeHour READ bedtimeHour NOTIFY figuresChanged FINAL)
    Q_PROPERTY(int bedtimeMinute READ bedtimeMinute NOTIFY figuresChanged FINAL)
    Q_PROPERTY(QString bedtimeText READ bedtimeText NOTIFY figuresChanged FINAL)
    Q_PROPERTY(QString minutesLeftText READ minutesLeftText NOTIFY figuresChanged FINAL)
    Q_PROPERTY(QString episodesBeforeBed READ episodesBeforeBed NOTIFY figuresChanged FINAL)
    Q_PROPERTY(QString fitsName READ fitsName NOTIFY figuresChanged FINAL)
    Q_PROPERTY(orvane::SessionFinishList *finishRows READ finishRows CONSTANT FINAL)
    Q_PROPERTY(bool keepAwake READ keepAwake WRITE setKeepAwake NOTIFY figuresChanged FINAL)
    Q_PROPERTY(bool haptics READ haptics WRITE setHaptics NOTIFY figuresChanged FINAL)
    Q_PROPERTY(bool canTestHaptic READ canTestHaptic NOTIFY figuresChanged FINAL)

public:
    static constexpr int dailyCapMin = 1, dailyCapMax = 20;
    static constexpr int weeklyCapMin = 1, weeklyCapMax = 100, weeklyCapStep = 5;
    static constexpr int episodeMinutesMin = 5, episodeMinutesMax = 90;
    static constexpr int bedMinuteStep = 5, bedMinuteMax = 55;
    // The runs the finish-time card estimates, in its order.
    static constexpr int finishCounts[] = {1, 2, 3, 5, 7};

    explicit SessionScreen(Session15Store &store, QObject *parent = nullptr);

    static QString title() { return QStringLiteral("Session Planner"); }
    static SessionTexts texts() { return {}; }
    QString todayValue() const;
    QString todayLabel() const;
    bool overDailyCap() const;
    QString weekValue() const;
    bool overWeeklyCap() const;
    QString underCapValue() const;
    int dailyCap() const;
    QString dailyCapText() const;
    int weeklyCap() const;
    QString weeklyCapText() const;
    int episodeMinutes() const;
    int bedtimeHour() const;
    int bedtimeMinute() const;
    QString bedtimeText() const;
    QString minutesLeftText() const;
    QString episodesBeforeBed() const;
    // "Fits before bed: 2, 60 minutes left in the window", what assistive tools call that line.
    QString fitsName() const;
    SessionFinishList *finishRows() { return &m_finishRows; }
    bool keepAwake() const;
    void setKeepAwake(bool on);
    bool haptics() const;
    void setHaptics(bool on);
    bool canTestHaptic() const { return haptics() && deviceHasHaptics; }

    // The steppers' values, each kept within its range.
    Q_INVOKABLE void setDailyCap(int cap);
    Q_INVOKABLE void setWeeklyCap(int cap);
    Q_INVOKABLE void setEpisodeMinutes(int minutes);
    Q_INVOKABLE void setBedtimeHour(int hour);
    Q_INVOKABLE void setBedtimeMinute(int minute);
    Q_INVOKABLE QString minutesText(int minutes) const;

    // The watch log the figures count, handed over whenever it changes.
    void setWatchLog(QList<WatchTick> log);

signals:
    void figuresChanged();

private:
    void refresh();

    Session15Store &m_store;
    QList<WatchTick> m_log;
    int m_today = 0;
    int m_week = 0;
    int m_underCap = 0;
    qint64 m_minutesLeft = 0;
    qint64 m_fit = 0;
    SessionFinishList m_finishRows;
};

} // namespace orvane
