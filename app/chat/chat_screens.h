#pragma once
// Puts the chat's services in place (QML singleton `ChatScreens`) and makes the C++ side of a conversation:
// the navigator's maker for a conversation opened with a username, and the page's own for a window that
// shows the chat alone with the username the launch named.

#include "chat_screen.h"

#include "app/navigation/window_cover.h"
#include "platform/module_install.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace orvane {

struct ChatInstall;

struct ChatServices
{
    static inline InstalledPointer<APIClient, ChatInstall> api{"ChatServices::api"};
    static inline InstalledPointer<Clock, ChatInstall> clock{"ChatServices::clock"};
    static inline InstalledPointer<CatalogModel, ChatInstall> catalog{"ChatServices::catalog"};
    // The player over the window, under which a conversation stops asking.
    static inline InstalledPointer<const WindowCover, ChatInstall> cover{"ChatServices::cover"};
    // The person of a chat shown alone in a window; empty otherwise.
    static inline QString launchUsername;
    // Where the call room records from: the desktop's default source, or one a test feeds.
    static inline VoiceRecorder::SourceFactory voiceSource = desktopAudioSource;
};

struct ChatInstall : ModuleInstall<ChatInstall>
{
    ChatInstall(APIClient &api, Clock &clock, CatalogModel &catalog, const WindowCover &cover, QString launchUsername)
        : ModuleInstall("ChatInstall")
    {
        ChatServices::api.set(&api);
        ChatServices::clock.set(&clock);
        ChatServices::catalog.set(&catalog);
        ChatServices::cover.set(&cover);
        ChatServices::launchUsername = std::move(launchUsername);
    }
    ~ChatInstall()
    {
        ChatServices::api.clear();
        ChatServices::clock.clear();
        ChatServices::catalog.clear();
        ChatServices::cover.clear();
        ChatServices::launchUsername.clear();
    }
};

class ChatScreens : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ChatScreens(QObject *parent = nullptr) : QObject(parent) {}
    static ChatScreens *create(QQmlEngine *, QJSEngine *) { return new ChatScreens; }

    // The conversation with `username`, with no parent: the navigator's stack takes it.
    static ChatScreen *make(const QString &username);
    // The page's conversation: its lifecycle when the navigator made it, else one of its own, owned by the
    // page and following `lifecycle`, with the launch's username.
    Q_INVOKABLE orvane::ChatScreen *thread(QObject *page, orvane::PageLifecycle *lifecycle);
};

} // namespace orvane
