#pragma once
// The options sheet over a real playback of the catalogue's first title, episode 1, for the launch that
// opens the sheet alone ("--screen=PlayerOptions", for screenshots and flows). The playback is resolved through
// the service like any other and never started.

#include "app/playback/playback.h"
#include "platform/task_scope.h"

#include <QObject>

#include <memory>

namespace orvane {

class AnimeLibrary;
class CatalogModel;
class Clock;
class MediaPlayer;
class NowPlaying;
class Settings;
class Transfer;

class PlayerOptionsPreview : public QObject
{
    Q_OBJECT
    Q_PROPERTY(orvane::Playback *playback READ playback NOTIFY playbackChanged FINAL)
    Q_PROPERTY(QString error READ error NOTIFY playbackChanged FINAL)
    Q_PROPERTY(QUrl serviceBase READ serviceBase CONSTANT FINAL)
    Q_PROPERTY(int tab READ tab CONSTANT FINAL)

public:
    struct Services
    {
        CatalogModel &catalog;
        Settings &settings;
        Clock &clock;
        AnimeLibrary &library;
        Transfer &transfer;
        QUrl serviceBase;
        int tab = 0; // the tab the sheet opens on
    };

    explicit PlayerOptionsPreview(Services services, QObject *parent = nullptr);
    ~PlayerOptionsPreview() override;

    Playback *playback() const { return m_playback.get(); }
    QString error() const { return m_error; }
    QUrl serviceBase() const { return m_services.serviceBase; }
    int tab() const { return m_services.tab; }

signals:
    void playbackChanged();

private:
    void resolveFirst();
    static QCoro::Task<> resolve(QPointer<PlayerOptionsPreview> self, Anime anime, std::stop_token stop);

    Services m_services;
    std::unique_ptr<MediaPlayer> m_player;
    std::unique_ptr<NowPlaying> m_nowPlaying;
    std::unique_ptr<Playback> m_playback;
    QString m_error;
    bool m_resolving = false;
    TaskScope m_tasks;
};

} // namespace orvane
