#pragma once
// Serves the widgets' thumbnails to their views as "image://widget-art/<name>". A timeline publishes the
// bytes of its entry under names of its own and takes them back when the entry is replaced; a name is never
// reused, so a view never shows a stale picture from the image cache. A view asks for a picture at the size
// it shows it, and with "?corner=<share>" for its corners cut round to that share of its width: the picture
// comes decoded at that size and already cut, so that no view needs an offscreen layer to round it.

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QQuickImageProvider>
#include <QString>
#include <QUrl>

namespace orvane::widgets {

class ArtworkImages : public QQuickImageProvider
{
public:
    static constexpr auto providerId = "widget-art";

    ArtworkImages();

    // Keeps `jpeg` and returns the address a view shows it by.
    QUrl publish(const QByteArray &jpeg);
    void withdraw(const QUrl &address);
    int published() const;

    // The address of `picture` with its corners cut to `radius` where it is `width` wide; any other
    // picture, or no radius, as it stands.
    static QUrl withCorners(const QUrl &picture, qreal radius, qreal width);

    // Decodes at `requestedSize` when one is given, filling it (the middle kept, the rest cut off).
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

private:
    mutable QMutex m_mutex; // the image loader may ask from its own thread
    QHash<QString, QByteArray> m_images;
    quint64 m_next = 0;
};

} // namespace orvane::widgets
