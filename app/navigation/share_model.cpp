#include "share_model.h"

#include "platform/language.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

namespace orvane {

ShareModel::ShareModel(QObject *parent) : QObject(parent) {}

QString ShareModel::heading()
{
    return bilingualText(QStringLiteral("Share"), QStringLiteral("Megosztás"));
}

QString ShareModel::copyLabel()
{
    return bilingualText(QStringLiteral("Copy"), QStringLiteral("Másolás"));
}

QString ShareModel::saveLabel()
{
    return bilingualText(QStringLiteral("Save as…"), QStringLiteral("Mentés másként…"));
}

QString ShareModel::doneLabel()
{
    return bilingualText(QStringLiteral("Done"), QStringLiteral("Kész"));
}

QString ShareModel::suggestedFileName() const
{
    // Letters, digits and dashes only, so the name is valid on every file system.
    static const QRegularExpression unsafe(QStringLiteral("[^\\p{L}\\p{N}]+"));
    QString name = m_title.trimmed();
    name.replace(unsafe, QStringLiteral("-"));
    while (name.startsWith(u'-'))
        name.remove(0, 1);
    while (name.endsWith(u'-'))
        name.chop(1);
    return (name.isEmpty() ? QStringLiteral("shared") : name.left(80)) + QStringLiteral(".txt");
}

QUrl ShareModel::suggestedFile() const
{
    return QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) + u'/'
                               + suggestedFileName());
}

void ShareModel::share(const QString &title, const QString &text)
{
    m_title = title;
    m_text = text;
    emit contentChanged();
    setStatus({}, false);
    if (!m_presented) {
        m_presented = true;
        emit presentedChanged();
    }
}

void ShareModel::copy()
{
    QGuiApplication::clipboard()->setText(m_text);
    setStatus(bilingualText(QStringLiteral("Copied to the clipboard."), QStringLiteral("A vágólapra másolva.")), false);
}

bool ShareModel::saveTo(const QUrl &file)
{
    if (!file.isLocalFile()) {
        setStatus(bilingualText(QStringLiteral("Choose a file on this computer."),
                                QStringLiteral("Válassz egy fájlt ezen a gépen.")),
                  true);
        return false;
    }
    QSaveFile out(file.toLocalFile());
    const QByteArray bytes = m_text.toUtf8();
    const bool saved = out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
    if (saved)
        setStatus(bilingualText(QStringLiteral("Saved."), QStringLiteral("Mentve.")), false);
    else
        setStatus(bilingualText(QStringLiteral("The file could not be saved."),
                                QStringLiteral("A fájlt nem sikerült menteni.")),
                  true);
    return saved;
}

void ShareModel::close()
{
    if (!m_presented)
        return;
    m_presented = false;
    emit presentedChanged();
}

void ShareModel::setStatus(const QString &status, bool failed)
{
    if (m_status == status && m_failed == failed)
        return;
    m_status = status;
    m_failed = failed;
    emit statusChanged();
}

} // namespace orvane
