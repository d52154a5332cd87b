// The shared decoration clock, counted in frames and subscribers, never in real time; the painter's
// conversions to Qt's gradients and dashes; and the avatar's layers and pictures.

#include "picture_files.h"
#include "test_support.h"

#include "app/decoration-screens/stats_model.h"
#include "app/decorations/view/avatar_rules.h"
#include "app/decorations/view/decoration_art_item.h"
#include "app/decorations/view/decoration_chooser.h"
#include "app/decorations/view/decoration_clock.h"
#include "app/decorations/view/decoration_painter.h"
#include "app/kit/kit_types.h"
#include "app/theme/motion_settings.h"
#include "platform/clock.h"
#include "platform/settings.h"

#include <QBuffer>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <memory>

#include <gtest/gtest.h>

using namespace orvane;

TEST(DecorationClock, RunsOnlyWhileSomeoneMovesAndMotionIsAllowed)
{
    QTemporaryDir folder;
    Settings settings(folder.filePath(QStringLiteral("settings.json")));
    MotionSettings motion(settings, nullptr);
    ManualClock time(QDateTime(QDate(2001, 1, 1), QTime(0, 0, 12), Qt::UTC));
    DecorationClock clock(&motion, time);
    EXPECT_NEAR(clock.now(), 12, 1e-9);
    EXPECT_FALSE(clock.isRunning());

    QObject a, b;
    clock.subscribe(&a);
    clock.subscribe(&b);
    EXPECT_TRUE(clock.isRunning());
    clock.unsubscribe(&a);
    EXPECT_TRUE(clock.isRunning());
    clock.unsubscribe(&b);
    EXPECT_FALSE(clock.isRunning());

    // Reduced motion or the card tilt off stops it for everyone and holds every decoration at 12 s.
    int motionChanges = 0;
    QObject::connect(&clock, &DecorationClock::motionChanged, [&] { ++motionChanges; });
    clock.subscribe(&a);
    motion.setReduceMotionSwitch(true);
    EXPECT_FALSE(clock.isRunning());
    EXPECT_EQ(clock.timeFor(true), DecorationClock::stillTime);
    motion.setReduceMotionSwitch(false);
    EXPECT_TRUE(clock.isRunning());
    motion.setCardTilt(false);
    EXPECT_FALSE(clock.isRunning());
    EXPECT_EQ(motionChanges, 3);
    motion.setCardTilt(true);
    time.advance(std::chrono::seconds(100));
    EXPECT_NEAR(clock.timeFor(true), 112, 1e-9);
    EXPECT_EQ(clock.timeFor(false), DecorationClock::stillTime);

    // Every subscriber redraws on the one frame signal.
    int frames = 0;
    QObject::connect(&clock, &DecorationClock::frame, [&] { ++frames; });
    clock.advanceFrame();
    clock.advanceFrame();
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(clock.framesSent(), 2);
}

TEST(DecorationPainter, ClockwiseGradientsAndDashesInPoints)
{
    // Qt's conical gradient runs anticlockwise: the colour a quarter turn clockwise sits at 0.75.
    const QConicalGradient gradient
        = conicalGradient(DecorationPaint::angular({Qt::red, Qt::green, Qt::blue, Qt::white, Qt::red}));
    const QGradientStops stops = gradient.stops();
    ASSERT_EQ(stops.size(), 5);
    EXPECT_EQ(stops[0], QGradientStop(0, QColor(Qt::red)));
    EXPECT_EQ(stops[1], QGradientStop(0.25, QColor(Qt::white)));
    EXPECT_EQ(stops[3], QGradientStop(0.75, QColor(Qt::green)));
    // Qt's dashes count pen widths.
    EXPECT_EQ(dashInPenWidths({12, 6}, 4), (QList<qreal>{3, 1.5}));
    EXPECT_EQ(dashInPenWidths({2}, 4), (QList<qreal>{0.5, 0.5}));

    // A ring drawn still at 100 points: paint on its rim, nothing at its centre.
    OrvaneDecoration ring;
    ring.style = DecorationStyle::Ring;
    ring.colors = {DecorationColor::hex(0xff0000)};
    const QImage image = renderDecorationScene(decorationScene(ring, 100, 12, Qt::blue), 190, 1);
    EXPECT_GT(qAlpha(image.pixel(95 + 47, 95)), 200);
    EXPECT_EQ(qAlpha(image.pixel(95, 95)), 0);
    EXPECT_GT(qRed(image.pixel(95 + 47, 95)), qBlue(image.pixel(95 + 47, 95)));
}

namespace {

QByteArray png(int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::green);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QString dataUrl(const QByteArray &bytes, const char *type = "png")
{
    return QStringLiteral("data:image/%1;base64,").arg(QLatin1String(type)) + QString::fromLatin1(bytes.toBase64());
}

} // namespace

TEST(AvatarRules, LayersPutAurasUnderFrames)
{
    const QList<AvatarLayer> expected{{QStringLiteral("glow_fire"), 0.96}, {QStringLiteral("frame_neon"), 0.86}};
    EXPECT_EQ(avatarLayers(QStringLiteral("frame_neon|glow_fire")), expected);
    EXPECT_EQ(avatarLayers(QStringLiteral("glow_fire|frame_neon")), expected);
    EXPECT_EQ(avatarLayers(QStringLiteral("glow_cyan|frame_neon|glow_fire")).at(1).id, QStringLiteral("glow_fire"));
    EXPECT_TRUE(avatarLayers(QStringLiteral("none")).isEmpty());
    EXPECT_TRUE(avatarLayers(QString()).isEmpty());
}

TEST(AvatarRules, AnInlinePictureIsReadFirstBoundedAndDecodedAtTheSizeShown)
{
    for (const orvane::test::PromisingPicture &picture : orvane::test::promisingPictures()) {
        SCOPED_TRACE(picture.name);
        const QString raw = QStringLiteral("data:image/gif;base64,") + QString::fromLatin1(picture.bytes.toBase64());
        const std::optional<QImage> avatar = inlinePicture(raw, avatarPicturePixels, Qt::KeepAspectRatioByExpanding);
        const std::optional<QImage> banner = inlinePicture(raw, bannerPicturePixels, Qt::KeepAspectRatio);
        if (qint64(picture.shown.width()) * picture.shown.height() > inlinePicturePixels) {
            EXPECT_FALSE(avatar);
            EXPECT_FALSE(banner);
            continue;
        }
        ASSERT_TRUE(avatar && banner);
        EXPECT_LE(std::min(avatar->width(), avatar->height()), avatarPicturePixels.width());
        EXPECT_LE(std::max(banner->width(), banner->height()), bannerPicturePixels.width());
    }
}

TEST(AvatarRules, InlinePicturesAreDecodedStrictly)
{
    const auto inlinePicture = [](const QString &raw) {
        return orvane::inlinePicture(raw, avatarPicturePixels, Qt::KeepAspectRatioByExpanding);
    };
    EXPECT_TRUE(inlinePicture(dataUrl(png(4))));
    // Up to 600,000 bytes of data; one more and the picture is not decoded (the data after the image's end
    // is padding the decoder ignores).
    QByteArray limit = png(4);
    limit.append(QByteArray(inlinePictureLimit - limit.size(), '\0'));
    EXPECT_TRUE(inlinePicture(dataUrl(limit)));
    EXPECT_FALSE(inlinePicture(dataUrl(limit + '\0')));
    // Wrapped base64, a prefix in capitals, bytes that are no picture, and a vector picture.
    QString wrapped = dataUrl(png(4));
    wrapped.insert(40, u'\n');
    EXPECT_FALSE(inlinePicture(wrapped));
    EXPECT_FALSE(inlinePicture(dataUrl(png(4)).replace(QStringLiteral("data:image/"), QStringLiteral("DATA:IMAGE/"))));
    EXPECT_FALSE(inlinePicture(dataUrl("not a picture at all")));
    EXPECT_FALSE(inlinePicture(dataUrl("<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>", "svg+xml")));
    // A data text is no address; an http address and one with a user name are refused.
    EXPECT_FALSE(remotePicture(dataUrl(png(4))));
    EXPECT_FALSE(remotePicture(QStringLiteral("http://example.org/a.png")));
    EXPECT_FALSE(remotePicture(QStringLiteral("https://user@example.org/a.png")));
    const std::optional<QUrl> relative = remotePicture(QStringLiteral("/avatars/7.png"));
    ASSERT_TRUE(relative);
    EXPECT_EQ(relative->scheme(), QStringLiteral("https"));
    EXPECT_EQ(relative->path(), QStringLiteral("/avatars/7.png"));
}

TEST(Statistics, LevelFiguresAndWatchHours)
{
    const struct
    {
        qint64 xp, level, toNext;
        int percent;
    } rows[] = {{0, 1, 500, 0}, {249, 1, 251, 49}, {499, 1, 1, 99}, {500, 2, 500, 0}, {1499, 3, 1, 99}};
    for (const auto &row : rows) {
        const LevelFigures figures = levelFigures(row.xp);
        EXPECT_EQ(figures.level, row.level) << row.xp;
        EXPECT_EQ(figures.toNext, row.toNext) << row.xp;
        EXPECT_EQ(figures.percent, row.percent) << row.xp;
    }
    EXPECT_EQ(watchHours(5400), QStringLiteral("1.5 h"));
    EXPECT_EQ(watchHours(360), QStringLiteral("0.1 h"));
    EXPECT_EQ(watchHours(170), QStringLiteral("0.0 h"));
}

TEST(DecorationClock, ShownAnimatedItemsSubscribeAndHiddenOnesLeave)
{
    QTemporaryDir folder;
    Settings settings(folder.filePath(QStringLiteral("settings.json")));
    MotionSettings motion(settings, nullptr);
    ManualClock time;
    DecorationClock clock(&motion, time);
    DecorationClockInstall install(clock);
    {
        QQuickWindow window;
        DecorationArtItem still(window.contentItem()), moving(window.contentItem());
        still.setDecorationId(QStringLiteral("frame_cosmic"));
        moving.setDecorationId(QStringLiteral("frame_cosmic"));
        moving.setAnimated(true);
        EXPECT_EQ(clock.subscribers(), 1); // the still one never asks for frames
        EXPECT_TRUE(clock.isRunning());
        moving.setVisible(false);
        EXPECT_EQ(clock.subscribers(), 0);
        EXPECT_FALSE(clock.isRunning());
        moving.setVisible(true);
        motion.setCardTilt(false);
        EXPECT_FALSE(moving.moving());
        EXPECT_FALSE(clock.isRunning());
        motion.setCardTilt(true);
        EXPECT_TRUE(moving.moving());
        // Hiding a parent hides the item too.
        window.contentItem()->setVisible(false);
        EXPECT_FALSE(clock.isRunning());
    }
    EXPECT_EQ(clock.subscribers(), 0);
}

// The window's items go after the app's services: an animated item whose clock and motion settings are
// gone leaves them alone (under the address sanitizer, touching them fails the test).
TEST(DecorationClock, AnItemThatOutlivesItsClockLeavesItAlone)
{
    QTemporaryDir folder;
    ManualClock time;
    QQuickWindow window;
    std::unique_ptr<DecorationArtItem> item;
    {
        Settings settings(folder.filePath(QStringLiteral("settings.json")));
        OrvanePaletteStore palette(settings, nullptr);
        auto motion = std::make_unique<MotionSettings>(settings, nullptr);
        BootAnimation boot(false, time);
        auto kit = std::make_unique<KitInstall>(palette, *motion, boot);
        auto clock = std::make_unique<DecorationClock>(motion.get(), time);
        auto install = std::make_unique<DecorationClockInstall>(*clock);
        item = std::make_unique<DecorationArtItem>(window.contentItem());
        item->setDecorationId(QStringLiteral("frame_cosmic"));
        item->setAnimated(true);
        EXPECT_TRUE(item->moving());
        install.reset();
        clock.reset();
        kit.reset();
        motion.reset();
    }
    item->setVisible(false);
    item.reset();
}

namespace {
QStringList g_logged;
void keepLog(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_logged.append(message);
}
} // namespace

// The drawings' clock and the profile forms' way to the picker are there only while their installs stand.
// Without the clock, a drawing that would move stays still and says once what is missing; without the
// chooser, a form's picker has no side, and says so.
TEST(DecorationInstalls, WithoutTheirInstallsDrawingsStayStillAndTheChooserOpensNothing)
{
    g_logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepLog);
    {
        QQuickWindow window;
        DecorationArtItem item(window.contentItem());
        item.setDecorationId(QStringLiteral("frame_cosmic"));
        item.setAnimated(true);
        EXPECT_FALSE(item.moving());
        item.setVisible(false);
        item.setVisible(true);
    }
    EXPECT_EQ(DecorationChooser::open(QStringLiteral("frame_cosmic"), nullptr, {}), nullptr);
    qInstallMessageHandler(previous);
    EXPECT_EQ(g_logged.filter(QStringLiteral("DecorationClockServices::clock is asked for with no install")).size(), 1)
        << g_logged.join(u'\n').toStdString();
    EXPECT_EQ(g_logged.filter(QStringLiteral("DecorationChooser::make is asked for with no install")).size(), 1)
        << g_logged.join(u'\n').toStdString();

    QString asked;
    QString chosen;
    {
        DecorationChooserInstall install(
            [&](const QString &equipped, NavigationStackModel *, DecorationChooser::Chosen tell) -> PageLifecycle * {
                asked = equipped;
                tell(QStringLiteral("frame_noir"));
                return nullptr;
            });
        DecorationChooser::open(QStringLiteral("frame_cosmic"), nullptr,
                                [&](const QString &equipped) { chosen = equipped; });
    }
    EXPECT_EQ(asked, QStringLiteral("frame_cosmic"));
    EXPECT_EQ(chosen, QStringLiteral("frame_noir"));
    EXPECT_FALSE(DecorationChooser::make.isSet());
}
