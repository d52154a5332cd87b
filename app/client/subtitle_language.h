#pragma once
// How the app recognises the language of a subtitle track from its label, and which track addresses it
// is willing to fetch at all. Stream resolution, the track choice, the player and the downloads share it.

#include <QRegularExpression>
#include <QString>

#include <optional>

namespace orvane {

// The three-letter codes the app knows: Hungarian, English and French.
inline constexpr auto hungarianCode = u"hun";
inline constexpr auto englishCode = u"eng";
inline constexpr auto frenchCode = u"fra";

// The label pattern of a language code: "hun" and "fra" have their own, every other code takes the
// English one. Searched anywhere in the label without regard to case; the short forms ("hu", "hun",
// "en", ...) only match a label that is exactly those letters.
const QRegularExpression &subtitleLanguagePattern(QStringView languageCode);
bool labelMatchesLanguage(const QString &label, QStringView languageCode);

// A track file qualifies when it is an absolute https address with a host and no user or password.
bool isSecureTrackAddress(const QString &file);

// "hun", "eng" or "fra" for a track with a secure address whose label matches, tried in that order.
std::optional<QString> trackLanguageCode(const QString &file, const QString &label);

} // namespace orvane
