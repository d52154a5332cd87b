#pragma once
// What every picture that comes from elsewhere passes through: the formats its bytes may be decoded
// from, a reader that knows a picture's size and refuses one past its bound before it decodes anything,
// and the one JPEG encoder of the pictures the app writes.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QRect>
#include <QSize>

#include <optional>
#include <variant>

namespace orvane {

// Raster formats that a picture from another person or a server may come in: a vector picture could
// reach outside or cost without bound, and rarer decoders are more surface than they are worth.
bool isRasterFormat(const QByteArray &format);
// The formats of a photo the viewer picks from their own files: the raster ones and the camera's.
bool isPickedPhotoFormat(const QByteArray &format);

// The JPEG of `image` at `quality` (0 ... 1); empty when encoding fails.
QByteArray encodeJpeg(const QImage &image, double quality);

// A GIF: at least 7 bytes, beginning "GIF87a" or "GIF89a".
bool isGifFile(const QByteArray &file);

// What a GIF's blocks say of it, read without decoding: its logical screen, how far its images reach on
// it, and each image's delay in milliseconds as written (-1 for one that names none). Its decoder makes
// every frame as large as the screen, whatever the frames' own size; a side the screen does not give is as
// long as the images reach on it.
struct GifFacts
{
    QSize screen;
    QSize reach;
    QList<int> delaysMs;
};
// Nothing for bytes that are no GIF; the images before a cut are counted.
std::optional<GifFacts> gifFacts(const QByteArray &bytes);

// Why a picture from elsewhere is not shown.
enum class PictureRefusal {
    NotAPicture, // no format of its origin, or bytes that do not decode
    TooLarge,    // its header gives a size past the bound
};

// Where a picture comes from, which sets the formats it may be in.
enum class PictureOrigin {
    Received, // another person's, or a server's: `isRasterFormat`
    Picked,   // a photo of the viewer's own files: `isPickedPhotoFormat`
};

// `size` made to fit inside `box` (Qt::KeepAspectRatio) or to cover it (Qt::KeepAspectRatioByExpanding),
// never larger than it is, and at least one pixel each way. An invalid or empty box leaves it as it is.
QSize shrunkTo(QSize size, QSize box, Qt::AspectRatioMode mode);

// One picture from elsewhere. Its size is read from its header when it is made: the size its decoder
// makes, as shown after the picture's own quarter turn (for a GIF, its screen, each side it does not give
// as long as its images reach). A picture whose size passes `mostPixels`, or whose format its origin does
// not allow, is refused before anything is decoded; one whose header tells no size is
// decoded within the allocation that the bound comes to, and refused when it turns out larger.
class BoundedPicture
{
public:
    BoundedPicture(QByteArray bytes, qint64 mostPixels, PictureOrigin origin = PictureOrigin::Received);
    BoundedPicture(const BoundedPicture &) = delete;
    BoundedPicture &operator=(const BoundedPicture &) = delete;

    // Nothing while the picture may be decoded; else why not.
    std::optional<PictureRefusal> refusal() const { return m_refusal; }
    // Invalid when the header tells none.
    QSize size() const { return m_size; }
    bool turned() const { return m_turned; }
    // The frames its header announces; 1 for a still.
    int imageCount() const;
    const std::optional<GifFacts> &gif() const { return m_gif; }

    // The next image at `scaled` (a size as shown, which the caller keeps near the picture's own; an
    // invalid one for that size): the decoder scales as it reads where the format allows and the turn
    // comes after, else the image is scaled once decoded. Null once there is no further image, or for one that does not
    // decode; a refused picture reads nothing, and one that decodes past its bound is refused then.
    QImage read(QSize scaled = {});
    // The next image scaled to cover `pixels` and cut to it about its centre, as a row draws a picture
    // in a frame of another shape: only the part kept is scaled, so a picture far longer than its frame
    // is never made whole at the frame's scale.
    QImage readCovering(QSize pixels);

private:
    QImage decodeNext(QRect clip, QSize scaled);

    QByteArray m_bytes;
    QBuffer m_buffer;
    QImageReader m_reader;
    qint64 m_mostPixels = 0;
    std::optional<GifFacts> m_gif;
    QSize m_size;
    bool m_turned = false;
    int m_imagesRead = 0;
    std::optional<PictureRefusal> m_refusal;
};

// How far a covering picture may reach past its box either way, in times the box's side.
inline constexpr int coverOverflow = 4;

// One picture from elsewhere decoded no larger than `box` (fitted or covering as `mode` says, never
// enlarged; an invalid box for its whole size), within `mostPixels`. A covering one is kept about its
// centre at most `coverOverflow` times the box either way.
std::variant<QImage, PictureRefusal> decodeBoundedPicture(const QByteArray &bytes, QSize box, Qt::AspectRatioMode mode,
                                                          qint64 mostPixels,
                                                          PictureOrigin origin = PictureOrigin::Received);

} // namespace orvane
