#pragma once
// The end of an episode, or its failure, on the player: which panel shows, its texts and answers, the
// repair of an episode played from disk, and the auto-next countdown. When an episode ends with auto-next
// on and a next episode there, the still-watching guard is asked first; unless it stops the viewer, eight
// seconds count down and the next episode plays.

#include "app/downloads/offline_repair.h"
#include "app/player/player_rules.h"
#include "platform/task_scope.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <stop_token>

namespace orvane {

class Clock;
class Downloads;
class Playback;
class Settings;
class WatchGuard;

class PlayerEpisodeEnd : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The player screen's model owns the end of its episode.")

    // "none", "end" or "autoNext".
    Q_PROPERTY(QString panel READ panelName NOTIFY changed FINAL)
    Q_PROPERTY(bool ended READ isEnded NOTIFY changed FINAL)
    Q_PROPERTY(QString endSymbol READ endSymbol NOTIFY changed FINAL)
    Q_PROPERTY(QString endTitle READ endTitle NOTIFY changed FINAL)
    // What the panel is called for assistive tools: the end title or the auto-next heading.
    Q_PROPERTY(QString panelTitle READ panelTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString repeatLabel READ repeatLabel NOTIFY changed FINAL)
    Q_PROPERTY(bool offerNext READ offerNext NOTIFY changed FINAL)
    // The countdown's seconds left, -1 while none runs.
    Q_PROPERTY(int autoNextLeft READ autoNextLeftValue NOTIFY changed FINAL)
    Q_PROPERTY(QString autoNextLine READ autoNextLine NOTIFY changed FINAL)
    Q_PROPERTY(double autoNextProgress READ autoNextProgress NOTIFY changed FINAL)
    // "Remove broken download" and "Download again" for an episode played from disk.
    Q_PROPERTY(orvane::OfflineRepair *repair READ repair CONSTANT FINAL)

public:
    struct Services
    {
        Playback &playback;
        Settings &settings;
        Clock &clock;
        WatchGuard &guard;
        // None where there is no download engine: nothing is offered for repair.
        Downloads *downloads = nullptr;
    };

    static inline const QString autoNextKey = QStringLiteral("player.autoNext");
    static constexpr int autoNextSeconds = 8;

    // The repair follows the playback's route from the first to the last it plays.
    explicit PlayerEpisodeEnd(Services services, QObject *parent = nullptr);
    ~PlayerEpisodeEnd() override;

    PlayerPanel panel() const;
    QString panelName() const;
    bool isEnded() const;
    QString endSymbol() const;
    QString endTitle() const;
    QString panelTitle() const;
    QString repeatLabel() const;
    bool offerNext() const;
    const std::optional<int> &autoNextLeft() const { return m_autoNextLeft; }
    int autoNextLeftValue() const { return m_autoNextLeft.value_or(-1); }
    QString autoNextLine() const;
    double autoNextProgress() const;
    OfflineRepair *repair() { return m_repair.get(); }

    // The end panel's Watch again, or Retry episode after a failure.
    Q_INVOKABLE void watchAgainOrRetry();
    // Each asks to close the player once done; a download that cannot be queued again leaves it open with
    // why.
    Q_INVOKABLE void removeBrokenDownload();
    Q_INVOKABLE void downloadAgain();
    Q_INVOKABLE void autoNextPlayNow();
    Q_INVOKABLE void autoNextCancel() { cancelAutoNext(); }
    Q_INVOKABLE void autoNextWatchAgain();

    // The guard's prompt was answered with Continue: an episode that is over counts down after all.
    void resumeAfterGuard();
    void startAutoNext();
    void cancelAutoNext();

signals:
    void changed();
    // The repair is done and the player should close.
    void closeRequested();

private:
    bool autoNextOn() const;
    bool hasNext() const;
    void handlePhaseChange();
    void setAutoNextLeft(std::optional<int> left);

    Services m_services;
    std::unique_ptr<OfflineRepair> m_repair;
    std::optional<int> m_autoNextLeft;
    std::stop_source m_autoNextStop;
    TaskScope m_scope;
};

} // namespace orvane
