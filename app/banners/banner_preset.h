#pragma once
// The built-in banner looks: sixteen two-colour gradients, eight of them with a looping decoration, and
// the reading of a "preset:<id>" banner text.

#include <QColor>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace orvane {

// The decorations a banner can loop, in their fixed order; each raw value is the case name as written.
// QML never sees the case itself, only whether a preset moves.
enum class BannerAnimation { Stars, Aurora, Petals, Waves, Embers, Neon, Comet, Frost };

QString rawValue(BannerAnimation animation);
// An exact, case-sensitive match of a raw value, else nothing.
std::optional<BannerAnimation> bannerAnimationFromRaw(const QString &raw);
QList<BannerAnimation> allBannerAnimations();

struct BannerPreset
{
    Q_GADGET
    QML_VALUE_TYPE(bannerPreset)
    Q_PROPERTY(QString id MEMBER id CONSTANT FINAL)
    Q_PROPERTY(QString name MEMBER name CONSTANT FINAL)
    Q_PROPERTY(bool animated READ animated CONSTANT FINAL)
    Q_PROPERTY(QColor first READ first CONSTANT FINAL)
    Q_PROPERTY(QColor second READ second CONSTANT FINAL)

public:
    QString id;
    QString name;
    QList<QColor> colors; // first then second, opaque sRGB
    std::optional<BannerAnimation> animation;

    bool animated() const { return animation.has_value(); }
    QColor first() const { return colors.value(0); }
    QColor second() const { return colors.value(1); }

    // The sixteen looks in their fixed order, made once.
    static const QList<BannerPreset> &all();
    // The preset a banner text names: everything after "preset:", compared exactly, else nothing.
    static std::optional<BannerPreset> fromBanner(const std::optional<QString> &banner);
    static std::optional<BannerPreset> withId(const QString &id);

    friend bool operator==(const BannerPreset &, const BannerPreset &) = default;
};

// The prefix of a banner text that names a preset.
inline const QString bannerPresetPrefix = QStringLiteral("preset:");

size_t qHash(const BannerPreset &preset, size_t seed = 0);

} // namespace orvane

Q_DECLARE_METATYPE(orvane::BannerPreset)
