// Shrinking and encoding picked photos: real pictures of several sizes and formats, the quality ladder
// and the text limit at their edges (with an encoder of known sizes), and the work off the main thread.

#include "test_support.h"

#include "app/profile-edit/profile_image.h"
#include "platform/failure.h"
#include "platform/worker_thread.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

// A gradient under random speckles of up to `noise` levels; pure noise (256) makes the largest JPEGs.
QImage photo(int width, int height, bool transparent = false, int noise = 32)
{
    QImage image(width, height, transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    QRandomGenerator random(width * 7919 + height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto speckle = [&] { return int(random.bounded(noise)); };
            image.setPixel(x, y,
                           qRgba((x * 255 / width + speckle()) % 256, (y * 255 / height + speckle()) % 256, speckle(),
                                 transparent ? 0 : 255));
        }
    }
    return image;
}

QByteArray bytesOf(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format));
    return bytes;
}

// The picture a data text holds.
QImage decodedText(const ProfileImageResult &result)
{
    const auto *text = std::get_if<QString>(&result);
    if (!text) {
        ADD_FAILURE() << "no data text";
        return {};
    }
    EXPECT_TRUE(text->startsWith(jpegDataPrefix));
    const auto decoded = QByteArray::fromBase64Encoding(text->mid(jpegDataPrefix.size()).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    EXPECT_TRUE(bool(decoded));
    EXPECT_TRUE(decoded.decoded.startsWith("\xff\xd8")); // a JPEG's start of image
    return QImage::fromData(decoded.decoded, "jpeg");
}

} // namespace

TEST(ProfileImage, ShrinksWidePhotosToTheLimitAndKeepsNarrowOnes)
{
    const struct
    {
        QSize size;
        const char *format;
        ProfileImagePolicy policy;
        QSize expected;
    } cases[] = {
        {{400, 300}, "png", editAvatarPolicy(), {400, 300}},
        {{2048, 1536}, "jpeg", editAvatarPolicy(), {512, 384}},
        {{1280, 720}, "png", editBannerPolicy(), {1280, 720}},
        {{3000, 1000}, "jpeg", editBannerPolicy(), {1280, 427}},
        {{1, 900}, "png", editAvatarPolicy(), {1, 900}},
        {{900, 1600}, "webp", studioBannerPolicy(), {900, 1600}},
        {{2560, 1440}, "bmp", studioBannerPolicy(), {1280, 720}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1x%2 %3").arg(c.size.width()).arg(c.size.height()).arg(c.format).toStdString());
        if (!QImageReader::supportedImageFormats().contains(c.format))
            continue;
        const QImage shrunk
            = decodedText(encodeProfileImage(bytesOf(photo(c.size.width(), c.size.height()), c.format), c.policy));
        EXPECT_EQ(shrunk.size(), c.expected);
    }
}

TEST(ProfileImage, DrawsAtTheScreensPixelsPerPoint)
{
    const QImage shrunk = decodedText(encodeProfileImage(bytesOf(photo(2048, 1536), "png"), editAvatarPolicy(), 2));
    EXPECT_EQ(shrunk.size(), QSize(1024, 768));
}

TEST(ProfileImage, TransparentPartsShowOnWhite)
{
    const QImage shrunk = decodedText(encodeProfileImage(bytesOf(photo(64, 64, true), "png"), editAvatarPolicy()));
    const QColor corner = shrunk.pixelColor(32, 32);
    EXPECT_GT(corner.red(), 240);
    EXPECT_GT(corner.green(), 240);
    EXPECT_GT(corner.blue(), 240);
}

TEST(ProfileImage, NoPictureGivesNothing)
{
    const QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' width='2000' height='2000'>"
                           "<rect width='2000' height='2000' fill='red'/></svg>";
    for (const QByteArray &bytes :
         {QByteArray("not a picture at all"), QByteArray(), svg, bytesOf(photo(100, 100), "png").left(60)}) {
        EXPECT_EQ(encodeProfileImage(bytes, editAvatarPolicy()), ProfileImageResult(NoProfileImage{}))
            << bytes.left(20).toStdString();
    }
}

TEST(ProfileImage, TheLadderStepsDownOnlyWhileTheJpegIsOverTheBudget)
{
    // Each quality gives a JPEG of a known size; the budget is 520,000 bytes.
    const auto encoderOf = [](QMap<double, qsizetype> sizes, QList<double> *asked) -> JpegEncoder {
        return [sizes, asked](const QImage &, double quality) {
            asked->append(quality);
            return QByteArray(sizes.value(quality), 'j');
        };
    };
    const struct
    {
        QMap<double, qsizetype> sizes;
        QList<double> asked;
        qsizetype used;
    } cases[] = {
        {{{0.7, 520000}}, {0.7}, 520000},
        {{{0.7, 520001}, {0.55, 300000}}, {0.7, 0.55}, 300000},
        {{{0.7, 900000}, {0.55, 700000}, {0.4, 600000}, {0.25, 530000}}, {0.7, 0.55, 0.4, 0.25}, 530000},
        // A failed step keeps the JPEG made before it.
        {{{0.7, 900000}, {0.55, 0}}, {0.7, 0.55}, 900000},
    };
    const QImage rendered(8, 8, QImage::Format_RGB32);
    for (const auto &c : cases) {
        QList<double> asked;
        const ProfileImageResult result
            = encodeRenderedImage(rendered, studioBannerPolicy(), encoderOf(c.sizes, &asked));
        EXPECT_EQ(asked, c.asked);
        ASSERT_TRUE(std::holds_alternative<QString>(result));
        EXPECT_EQ(std::get<QString>(result), jpegDataPrefix + QString::fromLatin1(QByteArray(c.used, 'j').toBase64()));
    }
    // The edit screen's policies encode once, whatever the size.
    QList<double> asked;
    encodeRenderedImage(rendered, editBannerPolicy(), encoderOf({{0.7, 590000}}, &asked));
    EXPECT_EQ(asked, QList<double>{0.7});
    // A first encoding that fails gives nothing.
    EXPECT_EQ(encodeRenderedImage(rendered, studioBannerPolicy(), encoderOf({}, &asked)),
              ProfileImageResult(NoProfileImage{}));
}

TEST(ProfileImage, TheTextLimitCountsThePrefixToo)
{
    const QImage rendered(8, 8, QImage::Format_RGB32);
    const auto ofBytes = [](qsizetype count) -> JpegEncoder {
        return [count](const QImage &, double) { return QByteArray(count, 'j'); };
    };
    // 449,982 bytes make 599,976 Base64 characters, 599,999 with the prefix; 449,985 make 600,003.
    EXPECT_TRUE(std::holds_alternative<QString>(encodeRenderedImage(rendered, editAvatarPolicy(), ofBytes(449982))));
    EXPECT_EQ(encodeRenderedImage(rendered, editAvatarPolicy(), ofBytes(449985)),
              ProfileImageResult(ProfileImageTooLarge{}));
    // Exactly at a limit is accepted: 6 bytes are 8 characters, 31 with the prefix.
    ProfileImagePolicy tight = editAvatarPolicy();
    tight.textLimit = 31;
    EXPECT_TRUE(std::holds_alternative<QString>(encodeRenderedImage(rendered, tight, ofBytes(6))));
    EXPECT_EQ(encodeRenderedImage(rendered, tight, ofBytes(7)), ProfileImageResult(ProfileImageTooLarge{}));
    // The studio has no text limit.
    EXPECT_TRUE(std::holds_alternative<QString>(encodeRenderedImage(rendered, studioBannerPolicy(), ofBytes(900000))));
}

TEST(ProfileImage, AStudioBannerOfRealDetailComesInUnderTheBudgetAtALowerQuality)
{
    // Pure noise at the banner's width: drawn at its own size, its JPEG at the first quality is far over
    // the budget.
    const QImage noise = photo(1280, 960, false, 256);
    const QByteArray first = encodeJpeg(noise, 0.7);
    ASSERT_GT(first.size(), 520000);
    const auto text = std::get<QString>(encodeProfileImage(bytesOf(noise, "png"), studioBannerPolicy()));
    const QByteArray used = QByteArray::fromBase64(text.mid(jpegDataPrefix.size()).toLatin1());
    // The ladder went down to the first quality under the budget, or to its last step.
    QByteArray expected;
    for (const double quality : studioBannerPolicy().qualitySteps) {
        expected = encodeJpeg(noise, quality);
        if (expected.size() <= 520000)
            break;
    }
    EXPECT_EQ(used, expected);
    EXPECT_LT(used.size(), first.size());
    EXPECT_EQ(decodedText(text).size(), QSize(1280, 960));
    // Over the edit screen's text limit, the same picture is refused there.
    EXPECT_EQ(encodeProfileImage(bytesOf(noise, "png"), editBannerPolicy()),
              ProfileImageResult(ProfileImageTooLarge{}));
}

TEST(ProfileImage, APickedFileIsReadAndEncodedOffTheMainThread)
{
    QThread *worker = nullptr;
    const int answer = await(onWorkerThread(
        [&worker] {
            worker = QThread::currentThread();
            return 42;
        },
        {}));
    EXPECT_EQ(answer, 42);
    EXPECT_NE(worker, QCoreApplication::instance()->thread());

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("photo.jpg"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytesOf(photo(1600, 1200), "jpeg"));
    out.close();
    const ProfileImageResult result = await(encodePickedPhoto(file, editAvatarPolicy(), 1, {}));
    EXPECT_EQ(decodedText(result).size(), QSize(512, 384));

    // A file that cannot be read says so; a stop ends the wait with Cancelled.
    try {
        await(encodePickedPhoto(dir.filePath(QStringLiteral("missing.jpg")), editAvatarPolicy(), 1, {}));
        ADD_FAILURE() << "expected a failure";
    } catch (const Failure &failure) {
        EXPECT_EQ(failure.text(), QStringLiteral("The photo could not be opened."));
    }
    std::stop_source stop;
    auto running = encodePickedPhoto(file, editAvatarPolicy(), 1, stop.get_token());
    stop.request_stop();
    EXPECT_THROW(await(std::move(running)), Cancelled);
}
