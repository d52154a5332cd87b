#pragma once
// A chat message's picture. Out: a picked photo or GIF as the data URL it travels in, within the size every
// picture message keeps to. In: another person's bytes, so read strictly (Base64 that stops at the first
// stray character, raster formats only, Qt's allocation limit, a bounded number of GIF frames) and laid out
// and decoded here, never handed to QML as an address.

#include "platform/pictures.h"

#include <QByteArray>
#include <QImage>
#include <QLatin1StringView>
#include <QList>
#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>
#include <variant>

namespace orvane::chat {

// The longest data URL a picture message is sent as, prefix included.
inline constexpr qsizetype pictureUrlLimit = 380000;
inline constexpr QLatin1StringView gifUrlPrefix{"data:image/gif;base64,"};
inline constexpr QLatin1StringView jpegUrlPrefix{"data:image/jpeg;base64,"};
// What alone marks a received picture as animated.
inline constexpr QLatin1StringView animatedPrefix{"data:image/gif"};

// A still photo is tried at these sides (the longer one, in pixels) and JPEG qualities, in this order:
// the quality steps down first, and each size down restarts at `stillRetryQuality`.
inline constexpr double stillFirstSide = 1200;
inline constexpr double stillFirstQuality = 0.75;
inline constexpr double stillQualityStep = 0.15;
inline constexpr double stillLowestQuality = 0.35; // reaching it steps the side down instead
inline constexpr double stillRetryQuality = 0.6;
inline constexpr double stillSideStep = 0.75;
inline constexpr double stillSmallestSide = 400;
// The most pixels a picked photo may have to be decoded.
inline constexpr qint64 pickedPixelMost = 64LL * 1024 * 1024;

// How a row shows a picture, in points.
inline constexpr qreal pictureWidth = 210;
inline constexpr qreal placeholderHeight = 120;
inline constexpr qreal tallestStill = 1.4; // times the width: a taller still is cropped
inline constexpr qreal pictureCorner = 14;
// Bounds of one received picture: the pixels its header may give (for a GIF, of its screen), the frames
// of a GIF, and the pixels of all of a GIF's frames together at the size shown (a larger one is decoded
// smaller and drawn stretched).
inline constexpr qint64 receivedPixelMost = 16LL * 1024 * 1024;
inline constexpr int gifFrameMost = 200;
inline constexpr qint64 gifPixelMost = 24LL * 1024 * 1024;
// Frame times of a GIF: a shorter delay counts as the shortest, a frame that names none as the default.
inline constexpr int gifShortestDelayMs = 20;
inline constexpr int gifDefaultDelayMs = 100;

using JpegEncoder = std::function<QByteArray(const QImage &, double)>;

// The data URL `file` is sent as: a GIF (`isGifFile`) byte for byte, anything else as a JPEG made smaller
// until it fits. Refused for a file that is no picture, or that is too large even then (a GIF is never
// made a still).
std::variant<QString, PictureRefusal> encodePicture(const QByteArray &file, const JpegEncoder &encoder = encodeJpeg);

bool isAnimatedPicture(QStringView dataUrl);

// Where a row draws a message's picture: its frame, `pictureWidth` wide, and whether a picture shows
// there (or the placeholder, 120 points tall). A GIF keeps its aspect and a still is cut, both at most 1.4
// times their width tall.
struct PictureLayout
{
    QSizeF frame{pictureWidth, placeholderHeight};
    bool shown = false;
    bool animated = false;

    friend bool operator==(const PictureLayout &, const PictureLayout &) = default;
};
PictureLayout pictureLayout(QStringView dataUrl);

// A picture decoded at the size it is drawn at: its frames (one for a still), each filling the frame, cut
// about its centre and with its corners rounded; every frame of an animation shows for `frameMs`.
struct DecodedPicture
{
    QList<QImage> frames;
    int frameMs = 0;
};
// `pixels` is the layout's frame times the screen's pixels per point. No frames for anything the layout
// would not show.
DecodedPicture decodePicture(QStringView dataUrl, QSize pixels);

// The picture that "Copy image" puts on the clipboard: the Base64 after the last comma, strictly, as a
// raster picture; a null image otherwise.
QImage copiedPicture(QStringView dataUrl);

} // namespace orvane::chat
