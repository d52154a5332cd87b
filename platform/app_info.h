#pragma once
// Facts about this build, set by CMake.

#include <QString>

namespace orvane {

// The marketing version ("2.2.4") and the build number.
QString appVersion();
QString appBuild();
// The reverse-domain identifier of the app, and one of its sub-identifiers ("app.orvane.orvane.refresh").
QString appIdentifier();
QString appIdentifier(const QString &suffix);
// The Secret Service name earlier builds kept their items under, before the identifier had three parts.
QString formerKeychainService();
// The addresses of this build, each overridable through its ORVANE_* variable for development.
QString serviceBaseUrl();
QString anilistUrl();
// The AniList web site, where account profiles live.
QString anilistSiteUrl();
// The outside video site whose watch pages play the titles' trailers.
QString trailerSiteUrl();
QString mangadexUrl();
// The outside web page that signs the app's packages.
QString signerPageUrl();
QString urlScheme();
// The folder this program is installed in: the parent of the folder that holds it (its bin/).
QString installPrefix();

} // namespace orvane
