#pragma once
// Serves the widgets' thumbnails to their views as "image://widget-art/<name>". A timeline publishes the
// bytes of its entry under names of its own and takes them back when the entry is replaced; a name is never
// reused, so a view never shows a stale picture from the image cache.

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

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

private:
    mutable QMutex m_mutex; // the image loader may ask from its own thread
    QHash<QString, QByteArray> m_images;
    quint64 m_next = 0;
};

} // namespace orvane::widgets
