// The preset table, the reading of banner texts, the choice of what a banner shows, and the sparkle dots.

#include "app/banners/banner_rules.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

QString jpegBanner(QSize size, const QColor &color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return QStringLiteral("data:image/jpeg;base64,") + QString::fromLatin1(bytes.toBase64());
}

} // namespace

TEST(BannerPreset, TheSixteenLooksInTheirOrder)
{
    const struct
    {
        const char *id, *name, *animation, *first, *second;
    } rows[] = {
        {"cosmic", "Cosmic", "", "#6b33c7", "#1a1f4d"},
        {"aurora", "Aurora", "", "#26d9b8", "#523dcc"},
        {"ember", "Ember", "", "#ff7a47", "#6b0f29"},
        {"sakura", "Sakura", "", "#ff7ab5", "#592985"},
        {"midnight", "Midnight", "", "#21429e", "#080d29"},
        {"mint", "Mint", "", "#5cf0ad", "#0d5257"},
        {"sunset", "Sunset", "", "#ff9e52", "#b82e70"},
        {"noir", "Noir", "", "#4d4d4d", "#0d0d0d"},
        {"stars", "Starfield", "stars", "#0d1233", "#05050f"},
        {"flow", "Aurora Flow", "aurora", "#1a8c8c", "#47299e"},
        {"drift", "Sakura Drift", "petals", "#9e3d70", "#3d1a52"},
        {"tide", "Tide", "waves", "#0d577a", "#051a38"},
        {"emberwave", "Ember Wave", "embers", "#731f0f", "#24080d"},
        {"grid", "Neon Grid", "neon", "#3d0d57", "#05293d"},
        {"comet", "Comet", "comet", "#1a1f5c", "#05081a"},
        {"frost", "Frost", "frost", "#4d739e", "#14243d"},
    };
    const QList<BannerPreset> &all = BannerPreset::all();
    ASSERT_EQ(all.size(), std::size(rows));
    for (qsizetype k = 0; k < all.size(); ++k) {
        const BannerPreset &preset = all[k];
        const auto &row = rows[k];
        EXPECT_EQ(preset.id, QLatin1String(row.id));
        EXPECT_EQ(preset.name, QLatin1String(row.name)) << row.id;
        EXPECT_EQ(preset.animation ? rawValue(*preset.animation) : QString(), QLatin1String(row.animation)) << row.id;
        ASSERT_EQ(preset.colors.size(), 2) << row.id;
        EXPECT_EQ(preset.colors[0].name(), QLatin1String(row.first)) << row.id;
        EXPECT_EQ(preset.colors[1].name(), QLatin1String(row.second)) << row.id;
        EXPECT_EQ(preset.colors[0].alpha(), 255);
    }
    // The presets are told apart by every field, so a changed colour is a different look.
    BannerPreset recoloured = all[0];
    recoloured.colors[1] = Qt::black;
    EXPECT_NE(recoloured, all[0]);
    EXPECT_NE(qHash(recoloured), qHash(all[0]));
}

TEST(BannerPreset, AnimationsAreReadExactly)
{
    for (BannerAnimation animation : allBannerAnimations())
        EXPECT_EQ(bannerAnimationFromRaw(rawValue(animation)), animation);
    EXPECT_EQ(allBannerAnimations().size(), 8);
    EXPECT_FALSE(bannerAnimationFromRaw(QStringLiteral("Stars")));
    EXPECT_FALSE(bannerAnimationFromRaw(QStringLiteral("stars ")));
    EXPECT_FALSE(bannerAnimationFromRaw(QString()));
}

TEST(BannerLook, EachFormOfBannerTextInItsOrder)
{
    using Kind = BannerLook::Kind;
    const struct
    {
        QString raw;
        Kind kind;
        const char *preset;
    } rows[] = {
        {QStringLiteral("preset:noir"), Kind::Preset, "noir"},
        {QStringLiteral("preset:stars"), Kind::Animated, "stars"},
        {QStringLiteral("preset:frost"), Kind::Animated, "frost"},
        // The id is compared as written: no folding, no trimming.
        {QStringLiteral("preset:Noir"), Kind::Fallback, nullptr},
        {QStringLiteral("preset: noir"), Kind::Fallback, nullptr},
        {QStringLiteral("preset:noir "), Kind::Fallback, nullptr},
        {QStringLiteral("preset:"), Kind::Fallback, nullptr},
        {QString(), Kind::Fallback, nullptr},
        {QStringLiteral("http://example.org/banner.jpg"), Kind::Fallback, nullptr},
        {QStringLiteral("https://user:secret@example.org/banner.jpg"), Kind::Fallback, nullptr},
        // An inline text that is no raster picture is not drawn.
        {QStringLiteral("data:image/jpeg;base64,bm90IGEgcGljdHVyZQ=="), Kind::Fallback, nullptr},
        {QStringLiteral("data:image/svg+xml;base64,")
             + QString::fromLatin1(
                 QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>").toBase64()),
         Kind::Fallback, nullptr},
        {QStringLiteral("data:image/jpeg;base64,@@@@"), Kind::Fallback, nullptr},
    };
    for (const auto &row : rows) {
        const BannerLook look = bannerLook(row.raw);
        EXPECT_EQ(look.kind, row.kind) << row.raw.toStdString();
        EXPECT_EQ(look.preset ? look.preset->id : QString(), QLatin1String(row.preset)) << row.raw.toStdString();
    }
    EXPECT_EQ(BannerPreset::fromBanner(std::nullopt), std::nullopt);

    // A photo as the encoders make it is drawn as itself.
    const BannerLook photo = bannerLook(jpegBanner(QSize(64, 16), Qt::red));
    EXPECT_EQ(photo.kind, Kind::Picture);
    EXPECT_EQ(photo.picture.size(), QSize(64, 16));

    // A path on the service resolves against its address; an absolute https address stands.
    const BannerLook path = bannerLook(QStringLiteral("/banners/7.jpg"));
    ASSERT_EQ(path.kind, Kind::Remote);
    EXPECT_EQ(path.remote.scheme(), QStringLiteral("https"));
    EXPECT_FALSE(path.remote.host().isEmpty());
    EXPECT_EQ(path.remote.path(), QStringLiteral("/banners/7.jpg"));
    const BannerLook absolute = bannerLook(QStringLiteral("https://pictures.example/b.png"));
    ASSERT_EQ(absolute.kind, Kind::Remote);
    EXPECT_EQ(absolute.remote, QUrl(QStringLiteral("https://pictures.example/b.png")));
}

TEST(BannerRules, GradientsRunCornerToCorner)
{
    const QSizeF size(300, 108);
    const BannerGradient preset = presetGradient(*BannerPreset::withId(QStringLiteral("sunset")), size);
    EXPECT_EQ(preset.start, QPointF(0, 0));
    EXPECT_EQ(preset.end, QPointF(300, 108));
    EXPECT_EQ(preset.from.name(), QStringLiteral("#ff9e52"));
    EXPECT_EQ(preset.to.name(), QStringLiteral("#b82e70"));

    const BannerGradient fallback = fallbackGradient(QColor(0xff, 0, 0), QColor(0x20, 0x20, 0x20), size);
    EXPECT_EQ(fallback.end, QPointF(300, 108));
    EXPECT_EQ(fallback.from.rgb(), QColor(0xff, 0, 0).rgb());
    EXPECT_NEAR(fallback.from.alphaF(), 0.55, 0.003);
    EXPECT_EQ(fallback.to, QColor(0x20, 0x20, 0x20));
}

TEST(BannerRules, SparkleDotsFollowTheirTable)
{
    // Diameter, then the fractions of the width and height the dot is offset by.
    const double table[12][3]
        = {{4, 0.00, 0.00},  {9, 0.31, 0.47},  {14, 0.62, 0.94}, {19, 0.93, 0.41}, {6, 0.24, 0.88},  {11, 0.55, 0.35},
           {16, 0.86, 0.82}, {21, 0.17, 0.29}, {8, 0.48, 0.76},  {13, 0.79, 0.23}, {18, 0.10, 0.70}, {5, 0.41, 0.17}};
    const double w = 350, h = 108;
    const QList<QRectF> dots = bannerSparkles(QSizeF(w, h));
    ASSERT_EQ(dots.size(), 12);
    for (int i = 0; i < 12; ++i) {
        const double d = table[i][0];
        EXPECT_DOUBLE_EQ(dots[i].width(), d) << i;
        EXPECT_DOUBLE_EQ(dots[i].height(), d) << i;
        // The centre sits half a dot in from the offset, and at the middle of the banner's height below it.
        EXPECT_NEAR(dots[i].center().x(), d / 2 + w * table[i][1] - 20, 1e-9) << i;
        EXPECT_NEAR(dots[i].center().y(), h / 2 + h * table[i][2], 1e-9) << i;
    }
}

TEST(BannerRules, PicturesCoverTheirFrame)
{
    // A wide picture in a taller frame is scaled to the frame's height and cut at the sides.
    EXPECT_EQ(coverRect(QSizeF(400, 100), QRectF(0, 0, 200, 100)), QRectF(-100, 0, 400, 100));
    EXPECT_EQ(coverRect(QSizeF(100, 100), QRectF(0, 0, 300, 108)), QRectF(0, -96, 300, 300));
}
