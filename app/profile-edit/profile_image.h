#pragma once
// Turns a picked photo into the text that a profile's avatar or banner field holds: the photo shrunk to
// a caller's width, encoded as JPEG and written as a "data:image/jpeg;base64," text. Each caller has its
// own policy of width, qualities and limits.

#include "platform/pictures.h"

#include <QByteArray>
#include <QCoroTask>
#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>
#include <stop_token>
#include <variant>

namespace orvane {

struct ProfileImagePolicy
{
    double widthLimit = 0;               // in points; narrower pictures keep their size
    QList<double> qualitySteps;          // JPEG qualities 0 ... 1, tried in order; the first is always used
    std::optional<qsizetype> byteBudget; // while the JPEG is larger, the next quality is tried
    std::optional<qsizetype> textLimit;  // the most characters the finished text may have
};

// The edit screen's avatar and banner, and the profile studio's banner.
ProfileImagePolicy editAvatarPolicy();
ProfileImagePolicy editBannerPolicy();
ProfileImagePolicy studioBannerPolicy();

inline const QString jpegDataPrefix = QStringLiteral("data:image/jpeg;base64,");

// The outcome of one encoding: the data text, nothing (the bytes are no picture, or JPEG encoding
// failed), or a text over the policy's limit.
struct NoProfileImage
{
    friend bool operator==(NoProfileImage, NoProfileImage) = default;
};
struct ProfileImageTooLarge
{
    friend bool operator==(ProfileImageTooLarge, ProfileImageTooLarge) = default;
};
using ProfileImageResult = std::variant<QString, NoProfileImage, ProfileImageTooLarge>;

// "Choose a smaller image.": what a viewer is told about a text over the limit.
QString smallerImageText();

// The largest picked file read, and the most memory its decoding may take.
inline constexpr qint64 pickedPhotoByteLimit = 64LL * 1024 * 1024;
inline constexpr int pickedPhotoAllocationLimitMb = 256;

// The size a picture of `size` points is drawn at: never wider than the limit, never enlarged, the
// height following the width's factor (a picture at most 1 point wide keeps its size).
QSizeF profileImageTarget(QSizeF size, double widthLimit);

// The whole encoding of `bytes` under `policy`; `pixelRatio` is the screen's pixels per point. Raster
// formats only. Safe to run on any thread.
ProfileImageResult encodeProfileImage(const QByteArray &bytes, const ProfileImagePolicy &policy,
                                      double pixelRatio = 1.0);

// The JPEG encoder the ladder uses; tests put one of known output sizes in its place.
using JpegEncoder = std::function<QByteArray(const QImage &, double)>;

// The same, with a rendered picture already in hand: the quality ladder and the limits.
ProfileImageResult encodeRenderedImage(const QImage &rendered, const ProfileImagePolicy &policy,
                                       const JpegEncoder &encoder = encodeJpeg);

// The bytes of a picked local file, read and encoded on a worker thread so that the window keeps
// drawing. Throws AppFailure when the file cannot be read or is too large, Cancelled after a stop.
QCoro::Task<ProfileImageResult> encodePickedPhoto(QString localFile, ProfileImagePolicy policy, double pixelRatio,
                                                  std::stop_token stop);

} // namespace orvane
