#pragma once
// The two subtitle screens' sides in C++: the notification settings (permission, the four choices,
// "Check now", the test banner, forgetting what was seen, the latest drops) and the subtitle radar (the
// drops of a window of days, narrowed to one language, newest first).

#include "alert_rows.h"

#include "app/alerts/alert_records.h"
#include "app/navigation/page_lifecycle.h"
#include "app/navigation/refresh_control.h"

#include <optional>

namespace orvane {

class AlertServices;
class Clock;
class TaskScope;

// A drop as a row: title, "Episode 7 · 5m ago", the language code in `pill`, Hungarian in `flag`.
AlertRow dropRow(const SubtitleDrop &drop, const QDateTime &now);
// What "Check now" reports: the count of new subtitles, else the feed's own failure, else why nothing shows.
QString checkResultLine(int hits, const std::optional<QString> &feedError, bool allowed);

class NotificationSettingsScreen : public PageLifecycle
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by AlertScreens.")
    // The page title, as QML reads it from the screen.
    Q_PROPERTY(QString heading READ title CONSTANT)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    Q_PROPERTY(bool allowed READ allowed NOTIFY changed)
    Q_PROPERTY(QString explanation READ explanation NOTIFY changed)
    Q_PROPERTY(bool showPermissionHint READ showPermissionHint NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool enabled READ enabled NOTIFY changed)
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
    Q_PROPERTY(bool hungarian READ hungarian NOTIFY changed)
    Q_PROPERTY(bool english READ english NOTIFY changed)
    Q_PROPERTY(QString hungarianCount READ hungarianCount NOTIFY changed)
    Q_PROPERTY(QString englishCount READ englishCount NOTIFY changed)
    Q_PROPERTY(bool followedOnly READ followedOnly NOTIFY changed)
    Q_PROPERTY(QString followLine READ followLine NOTIFY changed)
    Q_PROPERTY(QString resultLine READ resultLine NOTIFY changed)
    Q_PROPERTY(QString lastCheckLine READ lastCheckLine NOTIFY changed)
    Q_PROPERTY(orvane::AlertRowModel *latest READ latest CONSTANT)
    Q_PROPERTY(bool latestEmpty READ latestEmpty NOTIFY changed)

public:
    NotificationSettingsScreen(AlertServices &alerts, Clock &clock, TaskScope &buttons, QObject *parent = nullptr);

    QString statusText() const;
    bool allowed() const;
    QString explanation() const;
    bool showPermissionHint() const { return m_showPermissionHint; }
    bool busy() const { return m_busy; }
    bool enabled() const;
    QString summary() const;
    bool hungarian() const;
    bool english() const;
    QString hungarianCount() const { return countLine(SubtitleLanguage::Hungarian); }
    QString englishCount() const { return countLine(SubtitleLanguage::English); }
    bool followedOnly() const;
    QString followLine() const;
    QString resultLine() const { return m_resultLine; }
    QString lastCheckLine() const;
    AlertRowModel *latest() { return &m_latest; }
    bool latestEmpty() const { return m_latest.count() == 0; }

    Q_INVOKABLE void requestPermission();
    Q_INVOKABLE void checkNow();
    Q_INVOKABLE void sendTest();
    Q_INVOKABLE void forgetSeen();
    Q_INVOKABLE void setEnabled(bool on);
    Q_INVOKABLE void setLanguage(const QString &code, bool on);
    Q_INVOKABLE void setFollowedOnly(bool on);

signals:
    void changed();

protected:
    QCoro::Task<> whileShown(std::stop_token stop) override;

private:
    QString countLine(SubtitleLanguage language) const;
    void rebuild();
    void setBusy(bool busy);

    AlertServices &m_alerts;
    Clock &m_clock;
    TaskScope &m_buttons;
    bool m_busy = false;
    bool m_showPermissionHint = false;
    QString m_resultLine;
    AlertRowModel m_latest;
};

class SubtitleRadarScreen : public PageLifecycle
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by AlertScreens.")
    // The page title, as QML reads it from the screen.
    Q_PROPERTY(QString heading READ title CONSTANT)
    // -1 for both languages, 0 Hungarian, 1 English.
    Q_PROPERTY(int filter READ filter NOTIFY changed)
    Q_PROPERTY(int window READ window NOTIFY changed)
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
    Q_PROPERTY(orvane::AlertRowModel *rows READ rows CONSTANT)
    Q_PROPERTY(orvane::RefreshControl *refresher READ refresher CONSTANT)

public:
    SubtitleRadarScreen(AlertServices &alerts, Clock &clock, QObject *parent = nullptr);

    static constexpr int cardLimit = 120;

    int filter() const { return m_filter; }
    int window() const { return m_window; }
    bool empty() const { return m_rows.count() == 0; }
    AlertRowModel *rows() { return &m_rows; }
    RefreshControl *refresher() { return &m_refresher; }

    Q_INVOKABLE void setFilter(int filter);
    Q_INVOKABLE void setWindow(int days);
    Q_INVOKABLE void open(qint64 animeId);

signals:
    void changed();
    void titleRequested(const orvane::Anime &anime, qint64 episode);

protected:
    QCoro::Task<> whileShown(std::stop_token stop) override;

private:
    void rebuild();

    AlertServices &m_alerts;
    Clock &m_clock;
    int m_filter = -1;
    int m_window = 14;
    AlertRowModel m_rows;
    RefreshControl m_refresher;
};

} // namespace orvane
