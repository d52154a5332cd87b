#pragma once
// The widget kinds the program offers and the families (sizes) each can be shown in. The kinds are exact
// strings: the app asks for a reload by these names, and a name no widget declares reloads nothing.

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace orvane::widgets {

// The four home-screen sizes and the three lock-screen ones, which have no lock screen here and are shown
// as small windows like the others.
enum class Family { Small, Medium, Large, ExtraLarge, Circular, Rectangular, Inline };

inline constexpr std::array allFamilies{Family::Small,    Family::Medium,      Family::Large, Family::ExtraLarge,
                                        Family::Circular, Family::Rectangular, Family::Inline};

// The family's name in placements, options and QML ("small", "extraLarge", "circular", ...).
QString familyName(Family family);
std::optional<Family> familyFromName(QStringView name);
bool isAccessory(Family family);
// The size of a window of the family, in logical pixels.
QSize familySize(Family family);
// The longest side of a cover's thumbnail in the family, for the widgets whose covers fill their hero
// card (latest airings, new releases); the subtitle radar and trending keep smaller sizes of their own.
int artworkPixelSize(Family family);

namespace kinds {
inline const QString latestEpisodes = QStringLiteral("OrvaneLatestEpisodes");
inline const QString newReleases = QStringLiteral("OrvaneNewReleases");
inline const QString subtitleRadar = QStringLiteral("OrvaneSubtitleRadar");
inline const QString trending = QStringLiteral("OrvaneTrending");
} // namespace kinds

// The four kinds in the order the gallery lists them.
QStringList bundleKinds();

} // namespace orvane::widgets
