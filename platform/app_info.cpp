/*
 * Answers questions about the build from macros compiled in through build_config.h. The identifier
 * and the addresses go through one helper that lets an environment variable replace the built-in
 * text, while the version, build number, former keychain name and URL scheme are fixed at compile
 * time. The install prefix comes from where the running program lies.
 */
#include "app_info.h"

#include "build_config.h"

#include <QCoreApplication>
#include <QDir>

namespace orvane {

namespace {
// A variable set to empty text counts as unset, so an override cannot blank an address.
QString overridable(const char *variable, const char *built)
{
    const QString value = qEnvironmentVariable(variable);
    return value.isEmpty() ? QString::fromUtf8(built) : value;
}
} // namespace

QString appVersion()
{
    return QStringLiteral(ORVANE_VERSION);
}

QString appBuild()
{
    return QStringLiteral(ORVANE_BUILD_NUMBER);
}

QString appIdentifier()
{
    // Tests give each process an identifier of its own, so that parallel runs of the app on one bus never
    // take each other for a second launch.
    return overridable("ORVANE_ID_PREFIX", ORVANE_ID_PREFIX_TEXT);
}

QString appIdentifier(const QString &suffix)
{
    return appIdentifier() + u'.' + suffix;
}

QString formerKeychainService()
{
    return QStringLiteral(ORVANE_FORMER_KEYCHAIN_SERVICE_TEXT);
}

QString serviceBaseUrl()
{
    return overridable("ORVANE_SERVICE_URL", ORVANE_SERVICE_URL_TEXT);
}

QString anilistUrl()
{
    return overridable("ORVANE_ANILIST_URL", ORVANE_ANILIST_URL_TEXT);
}

QString anilistSiteUrl()
{
    return overridable("ORVANE_ANILIST_SITE_URL", ORVANE_ANILIST_SITE_URL_TEXT);
}

QString trailerSiteUrl()
{
    return overridable("ORVANE_TRAILER_SITE_URL", ORVANE_TRAILER_SITE_URL_TEXT);
}

QString mangadexUrl()
{
    return overridable("ORVANE_MANGADEX_URL", ORVANE_MANGADEX_URL_TEXT);
}

QString signerPageUrl()
{
    return overridable("ORVANE_SIGNER_URL", ORVANE_SIGNER_URL_TEXT);
}

QString urlScheme()
{
    return QStringLiteral(ORVANE_URL_SCHEME_TEXT);
}

QString installPrefix()
{
    // cleanPath folds the ".." as text: a program in /opt/orvane/bin gives /opt/orvane.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
}

} // namespace orvane
