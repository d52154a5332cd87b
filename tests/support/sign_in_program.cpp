// Signs one of the stand-in's people in as the app does and leaves the session in the keyring, where the
// app finds it at its next launch on the same bus: for the screenshots of the screens behind a sign-in.
//     orvane-sign-in EMAIL PASSWORD
// The service's address and authority come from the environment, as the app's do.

#include "app/client/anime_library.h"
#include "app/client/api_client.h"
#include "app/client/connectivity.h"
#include "platform/app_info.h"
#include "platform/clock.h"
#include "platform/failure.h"
#include "platform/keychain.h"
#include "platform/reachability.h"
#include "platform/settings.h"
#include "platform/transfer.h"

#include <QCoroTask>

#include <QGuiApplication>

#include <cstdio>

using namespace orvane;

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3) {
        std::fputs("usage: orvane-sign-in EMAIL PASSWORD\n", stderr);
        return 2;
    }
    Transfer::trustConfiguredAuthority();
    Settings settings{QString()};
    Transfer transfer;
    SecretServiceKeychain keychain(appIdentifier(), formerKeychainService());
    Reachability reachability;
    Connectivity connectivity{reachability};
    AnimeLibrary library{settings, SystemClock::instance()};
    APIClient api(QUrl(serviceBaseUrl()), QUrl(anilistUrl()),
                  APIClient::Services{transfer, keychain, connectivity, SystemClock::instance(), library});
    try {
        QCoro::waitFor(api.signIn(arguments[1], arguments[2], {}));
    } catch (const Failure &failure) {
        std::fprintf(stderr, "orvane-sign-in: %s\n", qPrintable(failure.text()));
        return 1;
    }
    if (api.authKind() != APIClient::AuthKind::SignedIn) {
        std::fputs("orvane-sign-in: not signed in\n", stderr);
        return 1;
    }
    return 0;
}
