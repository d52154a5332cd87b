/*
 * Declares two QML pages that borrow their data from shared alert services and own just their view
 * state and row models. QML reads properties and calls the invokable methods; the services answer
 * with signals, and a private rebuild refills the model and emits changed. The settings page runs
 * its button tasks in a scope it is given, whereas the radar has a refresh control of its own. The
 * services, the clock and that scope are held by reference and have to outlive the screens.
 */
#pragma once
// The two subtitle screens' sides in C++: the notification settings (permission, the four choices,
// "Check now", the test banner, forgetting what was seen, the latest drops) and the subtitle radar (the
// drops of a window of days, narrowed to one language, newest first).

#include "app/alert-rows/alert_rows.h"
#include "app/alert-rows/subtitle_rows.h"
#include "app/alerts/alert_records.h"
#include "app/navigation/page_lifecycle.h"
#include "app/navigation/refresh_control.h"

#include <optional>

namespace orvane {

// These three appear in this header by reference only, so declarations are enough.
class AlertServices;
class Clock;
class TaskScope;

// What "Check now" reports: the count of new subtitles, else the feed's own failure, else why nothing shows.
QString checkResultLine(int hits, const std::optional<QString> &feedError, bool allowed);

// Live properties share the one changed signal, and fixed texts are CONSTANT. A new live property
// needs no signal of its own, but whatever alters it has to emit changed.
class NotificationSettingsScreen : public orvane::PageLifecycle
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by AlertScreens.")
    // The page title, as QML reads it from the screen.
    Q_PROPERTY(QString heading READ title CONSTANT FINAL)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed FINAL)
    Q_PROPERTY(bool allowed READ allowed NOTIFY changed FINAL)
    Q_PROPERTY(QString explanation READ explanation NOTIFY changed FINAL)
    Q_PROPERTY(bool showPermissionHint READ showPermissionHint NOTIFY changed FINAL)
    Q_PROPERTY(bool busy READ busy NOTIFY changed FINAL)
    Q_PROPERTY(bool enabled READ enabled NOTIFY changed FINAL)
    Q_PROPERTY(QString summary READ summary NOTIFY changed FINAL)
    Q_PROPERTY(bool hungarian READ hungarian NOTIFY changed FINAL)
    Q_PROPERTY(bool english READ english NOTIFY changed FINAL)
    Q_PROPERTY(QString hungarianCount READ hungarianCount NOTIFY changed FINAL)
    Q_PROPERTY(QString englishCount READ englishCount NOTIFY changed FINAL)
    Q_PROPERTY(bool followedOnly READ followedOnly NOTIFY changed FINAL)
    Q_PROPERTY(QString followLine READ followLine NOTIFY changed FINAL)
    Q_PROPERTY(QString resultLine READ resultLine NOTIFY changed FINAL)
    Q_PROPERTY(QString lastCheckLine READ lastCheckLine NOTIFY changed FINAL)
    Q_PROPERTY(orvane::AlertRowModel *latest READ latest CONSTANT FINAL)
    Q_PROPERTY(bool latestEmpty READ latestEmpty NOTIFY changed FINAL)
    // Fixed texts, block by block.
    Q_PROPERTY(QString headline READ headline CONSTANT FINAL)
    Q_PROPERTY(QString intro READ intro CONSTANT FINAL)
    Q_PROPERTY(QString allowLabel READ allowLabel CONSTANT FINAL)
    Q_PROPERTY(QString permissionHint READ permissionHint CONSTANT FINAL)
    Q_PROPERTY(QString masterTitle READ masterTitle CONSTANT FINAL)
    Q_PROPERTY(QString masterNote READ masterNote CONSTANT FINAL)
    Q_PROPERTY(QString languagesTitle READ languagesTitle CONSTANT FINAL)
    Q_PROPERTY(QString followedOnlyTitle READ followedOnlyTitle CONSTANT FINAL)
    Q_PROPERTY(QString followedOnlyDetail READ followedOnlyDetail CONSTANT FINAL)
    Q_PROPERTY(QString manageLabel READ manageLabel CONSTANT FINAL)
    Q_PROPERTY(QString checkLabel READ checkLabel CONSTANT FINAL)
    Q_PROPERTY(QString testLabel READ testLabel CONSTANT FINAL)
    Q_PROPERTY(QString resetLabel READ resetLabel CONSTANT FINAL)
    Q_PROPERTY(QString latestTitle READ latestTitle CONSTANT FINAL)
    Q_PROPERTY(QString allLabel READ allLabel CONSTANT FINAL)
    Q_PROPERTY(QString latestEmptyText READ latestEmptyText CONSTANT FINAL)
    Q_PROPERTY(QString howTitle READ howTitle CONSTANT FINAL)
    Q_PROPERTY(QString howText READ howText CONSTANT FINAL)

public:
    // Tasks started in `buttons` are not bound to this object's life, which is why those that
    // write back guard themselves with a QPointer.
    NotificationSettingsScreen(AlertServices &alerts, Clock &clock, TaskScope &buttons, QObject *parent = nullptr);

    QString statusText() const;
    bool allowed() const;
    QString explanation() const;
    // True once a permission request ends without a grant, until a later request is granted.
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
    // Looks at the built rows and not at the feed, so a feed whose drops are all too old or in
    // other languages counts as empty too.
    bool latestEmpty() const { return m_latest.count() == 0; }

    static QString headline() { return QStringLiteral("Subtitle alerts"); }
    static QString intro()
    {
        return QStringLiteral("Pick the languages you read and Orvane tells you the moment a new subtitle lands — "
                              "Hungarian, English, or both.");
    }
    static QString allowLabel() { return QStringLiteral("Allow notifications"); }
    static QString permissionHint()
    {
        return QStringLiteral("Notifications stay off. Choose Allow notifications again whenever you change your "
                              "mind.");
    }
    static QString masterTitle() { return QStringLiteral("Subtitle alerts"); }
    static QString masterNote()
    {
        return QStringLiteral("A banner arrives at most once per series per language, and only for the newest missing "
                              "episode — a series that catches up three episodes at once is still one notification.");
    }
    static QString languagesTitle() { return QStringLiteral("Languages"); }
    static QString followedOnlyTitle() { return QStringLiteral("Only series I follow"); }
    static QString followedOnlyDetail() { return QStringLiteral("Off: every series in the catalog can alert you."); }
    static QString manageLabel() { return QStringLiteral("Manage"); }
    static QString checkLabel() { return QStringLiteral("Check now"); }
    static QString testLabel() { return QStringLiteral("Test banner"); }
    static QString resetLabel() { return QStringLiteral("Forget what I have seen"); }
    static QString latestTitle() { return QStringLiteral("Latest drops"); }
    static QString allLabel() { return QStringLiteral("All"); }
    // "Two weeks" stands for feedDays, 14 in the .cpp; the two have to agree.
    static QString latestEmptyText()
    {
        return QStringLiteral("Nothing published in the selected languages in the last two weeks.");
    }
    static QString howTitle() { return QStringLiteral("How the check works"); }
    // Names the feed on the service's own host, which the build configures.
    static QString howText();

    // Busy until the answer arrives; a refusal then turns on the permission hint.
    Q_INVOKABLE void requestPermission();
    // Does nothing while busy. The outcome lands in resultLine, worded by checkResultLine.
    Q_INVOKABLE void checkNow();
    Q_INVOKABLE void sendTest();
    // Clears the record in the shared settings and replaces the result line, so the report of an
    // earlier check does not stay on show.
    Q_INVOKABLE void forgetSeen();
    Q_INVOKABLE void setEnabled(bool on);
    // `code` is the raw text of a language, turned into the enum before it reaches the settings.
    Q_INVOKABLE void setLanguage(const QString &code, bool on);
    Q_INVOKABLE void setFollowedOnly(bool on);

signals:
    // Carries no detail about what changed, so QML reads all the live properties again.
    void changed();

protected:
    QCoro::Task<> whileShown(std::stop_token stop) override;

private:
    // Shared by hungarianCount and englishCount, so both use the same window and wording.
    QString countLine(SubtitleLanguage language) const;
    void rebuild();
    // Emits changed even when the flag keeps its value, so fields set just before the call are
    // announced with it.
    void setBusy(bool busy);

    AlertServices &m_alerts;
    Clock &m_clock;
    // Borrowed, unlike the radar's refresh control, which is a member.
    TaskScope &m_buttons;
    bool m_busy = false;
    bool m_showPermissionHint = false;
    QString m_resultLine;
    // Refilled in place and not replaced, which lets `latest` be a CONSTANT property.
    AlertRowModel m_latest;
};

// Filter and window live in this object and are not written to the settings, so a new screen
// starts with both languages and 14 days.
class SubtitleRadarScreen : public orvane::PageLifecycle
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by AlertScreens.")
    // The page title, as QML reads it from the screen.
    Q_PROPERTY(QString heading READ title CONSTANT FINAL)
    // -1 for both languages, 0 Hungarian, 1 English.
    Q_PROPERTY(int filter READ filter NOTIFY changed FINAL)
    Q_PROPERTY(int window READ window NOTIFY changed FINAL)
    Q_PROPERTY(bool empty READ empty NOTIFY changed FINAL)
    Q_PROPERTY(orvane::AlertRowModel *rows READ rows CONSTANT FINAL)
    Q_PROPERTY(orvane::RefreshControl *refresher READ refresher CONSTANT FINAL)

public:
    SubtitleRadarScreen(AlertServices &alerts, Clock &clock, QObject *parent = nullptr);

    // Passed to recentDrops where the settings page passes 6, as the limit for one list.
    static constexpr int cardLimit = 120;

    int filter() const { return m_filter; }
    int window() const { return m_window; }
    bool empty() const { return m_rows.count() == 0; }
    AlertRowModel *rows() { return &m_rows; }
    RefreshControl *refresher() { return &m_refresher; }

    // Clamps to -1 through 1 and rebuilds even when the value stays the same.
    Q_INVOKABLE void setFilter(int filter);
    // Accepts 7, 14 or 30 and ignores other values.
    Q_INVOKABLE void setWindow(int days);
    // Emits titleRequested for episode 1, whichever episode the drop was for.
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
    // Declared after the services and the rows, so it is destroyed before them, and its callback
    // can rely on m_alerts being set.
    RefreshControl m_refresher;
};

} // namespace orvane
