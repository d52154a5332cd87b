#pragma once
// The app's icon as the desktop shows it: the user's own icon entry (an SVG and a bitmap per size in the
// hicolor theme of the user's data folder, under the app's id), which the desktop's launcher prefers over
// the installed one, and the icon of the app's windows. Removing the entry brings the installed icon back.

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

namespace orvane {

class UserAppIcon
{
public:
    // The sizes the installed icon comes in; the user's entry covers each, so none falls through.
    static constexpr std::array sizes{16, 22, 24, 32, 48, 64, 128, 256, 512};

    // `iconsFolder` empty: the hicolor folder under the user's XDG data home.
    explicit UserAppIcon(QString appId, QString iconsFolder = {});

    // False when there is no user data folder to write to.
    bool supported() const { return !m_folder.isEmpty(); }
    QString folder() const { return m_folder; }
    QString svgPath() const;
    QString pngPath(int size) const;

    // The SVG of the user's entry while it is whole (the SVG and every bitmap), else nullopt.
    std::optional<QByteArray> installed() const;
    // Whether any file of the entry exists.
    bool present() const;

    // Writes the entry from `svg`, each file replaced atomically. Returns the reason on failure.
    std::optional<QString> install(const QByteArray &svg) const;
    // Removes the entry's files. Returns the reason on failure.
    std::optional<QString> remove() const;

    // Sets the icon of every window of the app.
    static void showInWindows(const QByteArray &svg);

private:
    QString m_appId;
    QString m_folder;
};

} // namespace orvane
