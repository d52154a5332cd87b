// Shrinking and encoding picked photos for the profile.

#include "profile_image.h"

#include "platform/worker_thread.h"

#include "platform/failure.h"
#include "platform/pictures.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <cmath>

namespace orvane {

namespace {

// Turns a picked photo file into JPEG data text in stages. encodePickedPhoto reads the file on a
// worker thread, encodeProfileImage checks the format, decodes and works out the size, render
// draws the picture on white, and encodeRenderedImage chooses the quality and applies the limits.
// The policy travels through the stages as a value, and nothing is kept between calls. Trouble
// with the file is thrown to the awaiting caller, while undecodable bytes and texts over the limit
// come back as alternatives of ProfileImageResult.
constexpr double editWidthAvatar = 512;
constexpr double bannerWidth = 1280;
// Counted in characters of the finished text, prefix included. Base64 writes 4 characters for 3
// bytes, so the largest JPEG that fits has 449982 bytes.
constexpr qsizetype editTextLimit = 600000;
// Counted in JPEG bytes before Base64, unlike the text limit: 520000 bytes become a text of 693359
// characters.
constexpr qsizetype studioByteBudget = 520000;

QSize pixelSizeOf(QSizeF points, double pixelRatio)
{
    // A very flat picture would otherwise round to nothing: 4000 by 1 under a limit of 512 is 512
    // by 0.128 points, and a QImage with a side of 0 is null.
    return QSize(std::max(1, int(std::lround(points.width() * pixelRatio))),
                 std::max(1, int(std::lround(points.height() * pixelRatio))));
}

// The picture drawn into the whole target rectangle. JPEG keeps no transparency: transparent parts show
// on white.
QImage render(const QImage &decoded, QSize pixels)
{
    QImage rendered(pixels, QImage::Format_RGB32);
    rendered.fill(Qt::white);
    QPainter painter(&rendered);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Smooth scaling first: the painter alone samples too few source pixels when it shrinks a lot.
    const QImage scaled
        = decoded.size() == pixels ? decoded : decoded.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.drawImage(QRect(QPoint(0, 0), pixels), scaled);
    painter.end();
    return rendered;
}

} // namespace

ProfileImagePolicy editAvatarPolicy()
{
    // With a single quality and no byte budget, a picture whose text is too long is refused rather
    // than encoded again at a lower quality.
    return {editWidthAvatar, {0.7}, std::nullopt, editTextLimit};
}

ProfileImagePolicy editBannerPolicy()
{
    return {bannerWidth, {0.7}, std::nullopt, editTextLimit};
}

ProfileImagePolicy studioBannerPolicy()
{
    return {bannerWidth, {0.7, 0.55, 0.4, 0.25}, studioByteBudget, std::nullopt};
}

QString smallerImageText()
{
    return QStringLiteral("Choose a smaller image.");
}

QSizeF profileImageTarget(QSizeF size, double widthLimit)
{
    // 4000 by 3000 under 512 gives the factor 0.128 and 512 by 384; a width of 300 would give more
    // than 1 and is held at 1. The first branch also keeps a width of 0 out of the division.
    const double factor = size.width() <= 1 ? 1.0 : std::min(widthLimit / size.width(), 1.0);
    return size * factor;
}

ProfileImageResult encodeRenderedImage(const QImage &rendered, const ProfileImagePolicy &policy,
                                       const JpegEncoder &encoder)
{
    if (policy.qualitySteps.isEmpty())
        return NoProfileImage{};
    QByteArray jpeg = encoder(rendered, policy.qualitySteps.first());
    if (jpeg.isEmpty())
        return NoProfileImage{};
    if (policy.byteBudget) {
        // With a budget of 520000 and JPEGs of 900000, 700000 and 500000 bytes, the third is kept
        // and the fourth quality is not tried. When even the last is over the budget it is used
        // all the same, as only textLimit refuses a result.
        for (qsizetype step = 1; step < policy.qualitySteps.size() && jpeg.size() > *policy.byteBudget; ++step) {
            QByteArray next = encoder(rendered, policy.qualitySteps[step]);
            if (next.isEmpty())
                break; // keep the JPEG made before the failed one
            jpeg = std::move(next);
        }
    }
    QString text = jpegDataPrefix + QString::fromLatin1(jpeg.toBase64());
    if (policy.textLimit && text.size() > *policy.textLimit)
        return ProfileImageTooLarge{};
    return text;
}

ProfileImageResult encodeProfileImage(const QByteArray &bytes, const ProfileImagePolicy &policy, double pixelRatio)
{
    // QBuffer wants a pointer to a non-const array; this copy shares the caller's bytes, and
    // reading does not detach it.
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!isPickedPhotoFormat(reader.format()))
        return NoProfileImage{};
    reader.setAutoTransform(true);
    // A picture needing more memory than this makes read() return a null image, which ends as
    // NoProfileImage below.
    reader.setAllocationLimit(pickedPhotoAllocationLimitMb);
    // The size as shown, after the photo's own rotation.
    QSize shown = reader.size();
    // This bit is also part of the 270 degree turn and of the mirrored quarter turns. A photo
    // stored as 4000 by 3000 with such a turn is shown as 3000 by 4000, and the width limit
    // applies to the 3000.
    const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    if (turned)
        shown.transpose();
    if (shown.isEmpty()) {
        // Some formats only know their size once decoded.
        shown = QSize();
    }
    QSize pixels;
    if (shown.isValid()) {
        // The limit is in points: 4000 by 3000 under 512 at a ratio of 2 becomes 1024 by 768
        // pixels. A picture 300 wide becomes 600 pixels there, so the reader is asked to scale
        // only when the target is narrower.
        pixels = pixelSizeOf(profileImageTarget(QSizeF(shown), policy.widthLimit), pixelRatio);
        // A large photo is decoded straight at the size it is drawn at, which keeps memory low. Only
        // without a quarter turn: the reader scales before it turns.
        if (!turned && reader.supportsOption(QImageIOHandler::ScaledSize) && pixels.width() < shown.width())
            reader.setScaledSize(pixels);
    }
    const QImage decoded = reader.read();
    if (decoded.isNull())
        return NoProfileImage{};
    // The decoded image has already been turned by the reader, so its size needs no transposing.
    if (!shown.isValid())
        pixels = pixelSizeOf(profileImageTarget(QSizeF(decoded.size()), policy.widthLimit), pixelRatio);
    return encodeRenderedImage(render(decoded, pixels), policy);
}

QCoro::Task<ProfileImageResult> encodePickedPhoto(QString localFile, ProfileImagePolicy policy, double pixelRatio,
                                                  std::stop_token stop)
{
    struct Read
    {
        // Carries a file error out of the worker as a value; it is thrown once the awaiting
        // coroutine has resumed.
        std::optional<QString> failure;
        ProfileImageResult result = NoProfileImage{};
    };
    const Read read = co_await onWorkerThread(
        [localFile, policy, pixelRatio]() -> Read {
            QFile file(localFile);
            if (!file.open(QIODevice::ReadOnly))
                return {QStringLiteral("The photo could not be opened."), NoProfileImage{}};
            if (file.size() > pickedPhotoByteLimit)
                return {QStringLiteral("This photo is too large to use."), NoProfileImage{}};
            // The size reported above may not match what can be read, for instance when the file
            // grows meanwhile. Reading one byte past the limit bounds the memory and still reveals
            // a file that is too large.
            const QByteArray bytes = file.read(pickedPhotoByteLimit + 1);
            if (bytes.size() > pickedPhotoByteLimit)
                return {QStringLiteral("This photo is too large to use."), NoProfileImage{}};
            if (bytes.isEmpty())
                return {std::nullopt, NoProfileImage{}};
            return {std::nullopt, encodeProfileImage(bytes, policy, pixelRatio)};
        },
        stop);
    if (read.failure)
        throw AppFailure(*read.failure);
    co_return read.result;
}

} // namespace orvane
