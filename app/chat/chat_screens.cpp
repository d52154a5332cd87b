#include "chat_screens.h"

#include "app/navigation/navigator.h"
#include "app/party-views/linked_party_screen.h"

#include <QClipboard>
#include <QGuiApplication>

namespace orvane {

ChatScreen *ChatScreens::make(const QString &username)
{
    auto *screen = new ChatScreen(
        {*ChatServices::api, *ChatServices::clock,
         [](const QString &text) { QGuiApplication::clipboard()->setText(text); }, ChatServices::catalog.get(),
         // A shared title is known by its id alone: it loads on the chat's
         // own stack, and its page follows there.
         [](qint64 animeId) {
             if (Navigator *navigator = Navigator::instance())
                 navigator->openTitleById(animeId);
         },
         // A party card's lobby goes there too, with the card's code.
         [](const QString &code) {
             if (Navigator *navigator = Navigator::instance())
                 navigator->openScreenAbout(LinkedPartyScreen::screenName, code);
         },
         [](const QImage &picture) { QGuiApplication::clipboard()->setImage(picture); }, ChatServices::voiceSource},
        username);
    followCover(*screen, ChatServices::cover.get());
    return screen;
}

ChatScreen *ChatScreens::thread(QObject *page, PageLifecycle *lifecycle)
{
    if (auto *screen = qobject_cast<ChatScreen *>(lifecycle))
        return screen;
    ChatScreen *screen = make(ChatServices::launchUsername);
    screen->setParent(page);
    // The window's page carries the title bar: a conversation's title is the small one.
    if (lifecycle)
        lifecycle->setLargeTitle(false);
    return followPage(screen, lifecycle);
}

} // namespace orvane
