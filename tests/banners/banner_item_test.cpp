// The banner item on the shared clock (counted in subscribers, never in real time), its cache of still
// art, and the painter's pixels: gradients, pictures, blur and the banner's clip.

#include "app/banners/banner_item.h"
#include "app/banners/banner_painter.h"
#include "app/decorations/view/decoration_art_item.h"
#include "app/decorations/view/decoration_clock.h"
#include "app/theme/motion_settings.h"
#include "platform/clock.h"
#include "platform/settings.h"

#include <QBuffer>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

QImage painted(BannerItem &item)
{
    QImage image(int(item.width()), int(item.height()), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    item.paint(&painter);
    return image;
}

bool near(QColor a, QColor b, int tolerance = 6)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

TEST(BannerItem, AnimatedPresetsFollowTheClockUntilMotionIsReduced)
{
    QTemporaryDir folder;
    Settings settings(folder.filePath(QStringLiteral("settings.json")));
    MotionSettings motion(settings, nullptr);
    ManualClock time;
    DecorationClock clock(&motion, time);
    DecorationClockInstall install(clock);
    {
        QQuickWindow window;
        BannerItem still(window.contentItem()), moving(window.contentItem()), picture(window.contentItem());
        still.setRaw(QStringLiteral("preset:noir"));
        picture.setRaw(QStringLiteral("/banners/1.jpg"));
        moving.setRaw(QStringLiteral("preset:stars"));
        EXPECT_EQ(clock.subscribers(), 1); // only the animated preset asks for frames
        EXPECT_TRUE(moving.moving());
        EXPECT_TRUE(clock.isRunning());
        EXPECT_EQ(moving.accessibleLabel(), QStringLiteral("Starfield animated banner"));
        EXPECT_EQ(picture.remote(), QStringLiteral("https://") + QUrl(picture.remote()).host() + "/banners/1.jpg");

        // The card-tilt setting holds decorations still but not banners.
        DecorationArtItem decoration(window.contentItem());
        decoration.setDecorationId(QStringLiteral("frame_cosmic"));
        decoration.setAnimated(true);
        motion.setCardTilt(false);
        EXPECT_FALSE(decoration.moving());
        EXPECT_TRUE(moving.moving());
        EXPECT_TRUE(clock.isRunning());
        // Reduced motion stops both, and the clock with them.
        motion.setReduceMotionSwitch(true);
        EXPECT_FALSE(moving.moving());
        EXPECT_FALSE(clock.isRunning());
        motion.setReduceMotionSwitch(false);
        EXPECT_TRUE(moving.moving());

        // Hidden, or showing a still look, it leaves the clock.
        moving.setVisible(false);
        EXPECT_FALSE(clock.isRunning());
        moving.setVisible(true);
        moving.setRaw(QStringLiteral("preset:noir"));
        EXPECT_FALSE(moving.moving());
        EXPECT_EQ(clock.subscribers(), 0);
        moving.setRaw(QStringLiteral("preset:comet"));
        EXPECT_TRUE(clock.isRunning());
    }
    EXPECT_EQ(clock.subscribers(), 0);
}

TEST(BannerItem, StillArtIsDrawnOnceAndShared)
{
    BannerItem first, second;
    for (BannerItem *item : {&first, &second}) {
        item->setSize(QSizeF(90, 30));
        item->setRaw(QStringLiteral("preset:midnight"));
    }
    const qint64 before = BannerItem::stillPicturesDrawn();
    const QImage a = painted(first);
    const QImage b = painted(second);
    EXPECT_EQ(BannerItem::stillPicturesDrawn(), before + 1);
    EXPECT_EQ(a, b);
    // A banner not on screen draws its reduced-motion frame, also from the cache: held at the still time.
    BannerItem held;
    held.setSize(QSizeF(90, 30));
    held.setRaw(QStringLiteral("preset:frost"));
    const QImage frost = painted(held);
    EXPECT_EQ(painted(held), frost);
    EXPECT_EQ(BannerItem::stillPicturesDrawn(), before + 2);
    EXPECT_EQ(BannerItem::movingFramesDrawn(), 0);
}

TEST(BannerItem, DrawsGradientsPicturesAndTheFallback)
{
    BannerItem item;
    item.setSize(QSizeF(200, 60));
    item.setSparkles(false);
    item.setRaw(QStringLiteral("preset:noir"));
    QImage image = painted(item);
    EXPECT_TRUE(near(image.pixelColor(0, 0), QColor(0x4d, 0x4d, 0x4d))) << image.pixelColor(0, 0).name().toStdString();
    EXPECT_TRUE(near(image.pixelColor(199, 59), QColor(0x0d, 0x0d, 0x0d)));

    // The sparkles lighten the gradient where a dot lies: dot 5's centre.
    const QRectF dot = bannerSparkles(QSizeF(200, 60)).at(5);
    const QColor plain = image.pixelColor(dot.center().toPoint());
    item.setSparkles(true);
    image = painted(item);
    EXPECT_GT(image.pixelColor(dot.center().toPoint()).red(), plain.red());

    // Rounded corners leave the very corner empty.
    item.setRadius(10);
    image = painted(item);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(100, 0)), 255);
    item.setRadius(0);

    // An inline photo fills the banner, cut rather than letterboxed.
    QImage photo(40, 40, QImage::Format_RGB32);
    photo.fill(Qt::green);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "PNG");
    item.setRaw(QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64()));
    EXPECT_EQ(item.kind(), BannerLook::Kind::Picture);
    image = painted(item);
    for (const QPoint corner : {QPoint(0, 0), QPoint(199, 0), QPoint(0, 59), QPoint(199, 59)})
        EXPECT_TRUE(near(image.pixelColor(corner), Qt::green)) << corner.x() << "," << corner.y();

    // A "preset:" text without a known id is the fallback, never an empty banner: the translucent accent
    // at the top left, the opaque panel at the bottom right.
    item.setRaw(QStringLiteral("preset:Noir"));
    EXPECT_EQ(item.kind(), BannerLook::Kind::Fallback);
    image = painted(item);
    EXPECT_NEAR(qAlpha(image.pixel(0, 0)), 0.55 * 255, 4);
    EXPECT_EQ(qAlpha(image.pixel(199, 59)), 255);
}

TEST(BannerPainter, ScenesStayInsideTheBannerAndBlurSpreads)
{
    // The aurora's ellipses reach beyond the banner; painted with room around it, none of that shows.
    const QSizeF size(100, 40);
    QImage image(140, 80, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.translate(20, 20);
        paintScene(painter, bannerScene(BannerAnimation::Aurora, size, 3, Qt::red), size, 1);
    }
    int inside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const bool within = x >= 20 && x < 120 && y >= 20 && y < 60;
            if (!within)
                ASSERT_EQ(qAlpha(image.pixel(x, y)), 0) << x << "," << y;
            else if (qAlpha(image.pixel(x, y)) > 0)
                ++inside;
        }
    EXPECT_GT(inside, 100 * 40 / 2);

    // A blur keeps a dot's ink and spreads it.
    QImage dot(21, 21, QImage::Format_ARGB32_Premultiplied);
    dot.fill(Qt::transparent);
    dot.setPixel(10, 10, qRgba(255, 255, 255, 255));
    blurImage(dot, 2);
    int total = 0;
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 21; ++x)
            total += qAlpha(dot.pixel(x, y));
    EXPECT_NEAR(total, 255, 60);
    EXPECT_GT(qAlpha(dot.pixel(10, 10)), qAlpha(dot.pixel(13, 10)));
    EXPECT_GT(qAlpha(dot.pixel(13, 10)), 0);
}
