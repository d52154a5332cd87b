/*
 * Draws one SVG into a per-user icon theme folder as a PNG for each size plus the SVG itself,
 * reads that entry back, deletes it, or uses the drawing as the window icon. Installing and the
 * window icon share render(), and the paths build on the folder settled in the constructor, so the
 * file operations first ask supported(). Nothing is cached: installed() and present() look at the
 * disk on each call. The SVG marks a complete entry, which is why install() writes it last and
 * remove() deletes it first.
 */
#include "user_icon.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSvgRenderer>

#include <algorithm>

namespace orvane {

namespace {

QImage render(QSvgRenderer &renderer, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so without the fill stray pixels would show through
    // the transparent parts.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    return image;
}

std::optional<QString> save(const QString &path, const QByteArray &bytes)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return QStringLiteral("The folder %1 could not be created.").arg(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // Until commit() the bytes sit apart from the target, so a failed or short write leaves the
    // previous file at this path untouched.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace

UserAppIcon::UserAppIcon(QString appId, QString iconsFolder)
    : m_appId(std::move(appId)), m_folder(std::move(iconsFolder))
{
    // If no data location is found either, the folder stays empty and supported() returns false.
    if (m_folder.isEmpty()) {
        const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        if (!data.isEmpty())
            m_folder = data + QStringLiteral("/icons/hicolor");
    }
}

QString UserAppIcon::svgPath() const
{
    return m_folder + QStringLiteral("/scalable/apps/") + m_appId + QStringLiteral(".svg");
}

QString UserAppIcon::pngPath(int size) const
{
    // Both %1 markers take the same number, so 48 gives "/48x48/apps/".
    return m_folder + QStringLiteral("/%1x%1/apps/").arg(size) + m_appId + QStringLiteral(".png");
}

std::optional<QByteArray> UserAppIcon::installed() const
{
    if (!supported())
        return std::nullopt;
    for (int size : sizes) {
        if (!QFileInfo::exists(pngPath(size)))
            return std::nullopt;
    }
    QFile file(svgPath());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool UserAppIcon::present() const
{
    if (!supported())
        return false;
    if (QFileInfo::exists(svgPath()))
        return true;
    return std::any_of(sizes.begin(), sizes.end(), [this](int size) { return QFileInfo::exists(pngPath(size)); });
}

std::optional<QString> UserAppIcon::install(const QByteArray &svg) const
{
    if (!supported())
        return QStringLiteral("There is no folder for the user's icons.");
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return QStringLiteral("The icon's picture could not be read.");
    // The bitmaps first, the SVG last: the entry counts as whole only once the SVG is there.
    for (int size : sizes) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!render(renderer, size).save(&buffer, "PNG"))
            return QStringLiteral("The icon could not be drawn at %1 pixels.").arg(size);
        if (auto failure = save(pngPath(size), png))
            return failure;
    }
    return save(svgPath(), svg);
}

std::optional<QString> UserAppIcon::remove() const
{
    if (!supported())
        return std::nullopt;
    QStringList paths{svgPath()};
    for (int size : sizes)
        paths.append(pngPath(size));
    // Missing files are skipped, so removing an absent or partial entry succeeds; the first file
    // that cannot be deleted ends the loop.
    for (const QString &path : paths) {
        QFile file(path);
        if (file.exists() && !file.remove())
            return file.errorString();
    }
    return std::nullopt;
}

void UserAppIcon::showInWindows(const QByteArray &svg)
{
    QSvgRenderer renderer(svg);
    // An unreadable SVG leaves the current window icon as it is.
    if (!renderer.isValid())
        return;
    QIcon icon;
    for (int size : sizes)
        icon.addPixmap(QPixmap::fromImage(render(renderer, size)));
    QGuiApplication::setWindowIcon(icon);
}

} // namespace orvane
