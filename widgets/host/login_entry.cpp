/*
 * Holds only the folder and the program path: whether the switch is on is read from the presence
 * of the entry's file each time. Switching on writes contents() to filePath(), replacing an entry
 * already there.
 */
#include "login_entry.h"

#include "platform/app_info.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace orvane::widgets {

namespace {

// The Exec key's quoting: the whole path in double quotes, with its reserved characters escaped.
QString quotedProgram(const QString &program)
{
    QString escaped = program;
    // The backslash must come first, or it would double the ones added for the other characters:
    // a$b becomes a\$b, not a\\$b.
    for (const QString &reserved :
         {QStringLiteral("\\"), QStringLiteral("\""), QStringLiteral("`"), QStringLiteral("$")})
        escaped.replace(reserved, u'\\' + reserved);
    return u'"' + escaped + u'"';
}

} // namespace

LoginEntry::LoginEntry(QString folder, QString program) : m_folder(std::move(folder)), m_program(std::move(program)) {}

QString LoginEntry::filePath() const
{
    return m_folder + u'/' + appIdentifier(QStringLiteral("widgets")) + QStringLiteral(".desktop");
}

bool LoginEntry::enabled() const
{
    return QFile::exists(filePath());
}

QString LoginEntry::contents() const
{
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Orvane widgets\n"
                          "Comment=Shows the Orvane widgets on the desktop\n"
                          "Exec=%1\n"
                          "Icon=%2\n"
                          "NoDisplay=true\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(quotedProgram(m_program), appIdentifier());
}

bool LoginEntry::setEnabled(bool enabled) const
{
    // Switching off an entry that does not exist counts as success.
    if (!enabled)
        return !QFile::exists(filePath()) || QFile::remove(filePath());
    if (!QDir().mkpath(m_folder))
        return false;
    QSaveFile file(filePath());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(contents().toUtf8());
    // A failed write makes commit() return false and leaves an earlier entry as it was.
    return file.commit();
}

} // namespace orvane::widgets
