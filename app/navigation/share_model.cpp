/*
 * Offers one piece of content, a text or a file, to be copied to the clipboard or saved. A
 * non-empty m_file is what marks the content as a file, and the suggested name, copy and saveTo
 * branch on it. A text is written at once in saveTo, while a file is copied on a worker thread by
 * saveFileTo. Both report their outcome through setStatus.
 */
#include "share_model.h"

#include "platform/language.h"
#include "platform/worker_thread.h"

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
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
    if (!m_file.isEmpty())
        return QFileInfo(m_file).fileName();
    // Letters, digits and dashes only, so the name is valid on every file system.
    static const QRegularExpression unsafe(QStringLiteral("[^\\p{L}\\p{N}]+"));
    // Each run of other characters becomes one dash, and dashes at the ends are dropped: "Re:
    // Zero, 2!" gives "Re-Zero-2.txt". A title with no letter or digit ends up empty and gives
    // "shared.txt". The cut at 80 comes before the extension, so the extension is kept.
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
    m_file.clear();
    m_title = title;
    m_text = text;
    emit contentChanged();
    // Clears the message left by an earlier copy or save, which was about the previous content.
    setStatus({}, false);
    // Sharing again while presented swaps the content without a second presentedChanged.
    if (!m_presented) {
        m_presented = true;
        emit presentedChanged();
    }
}

void ShareModel::shareFile(const QString &title, const QString &path)
{
    share(title, title);
    // Must follow share(), which clears m_file; the second contentChanged announces the path, on
    // which the suggested name depends.
    m_file = path;
    emit contentChanged();
}

void ShareModel::copy()
{
    if (!m_file.isEmpty()) {
        // As a file manager copies one: its address, which a paste into a folder or a program takes as the file.
        auto *data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(m_file)});
        // The path as plain text serves a paste into something that takes only text.
        data->setText(m_file);
        // The clipboard takes ownership of the data, so it is not deleted here.
        QGuiApplication::clipboard()->setMimeData(data);
    } else {
        QGuiApplication::clipboard()->setText(m_text);
    }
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
    if (!m_file.isEmpty()) {
        // The copy goes on after this returns, so true means only that it was started; the result
        // arrives as a status.
        saveFileTo(file.toLocalFile());
        return true;
    }
    QSaveFile out(file.toLocalFile());
    const QByteArray bytes = m_text.toUtf8();
    // The steps run in order and stop at the first failure. Without commit() the QSaveFile drops
    // what it wrote, so an existing file at the destination keeps its old content.
    const bool saved = out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
    if (saved)
        setStatus(bilingualText(QStringLiteral("Saved."), QStringLiteral("Mentve.")), false);
    else
        setStatus(bilingualText(QStringLiteral("The file could not be saved."),
                                QStringLiteral("A fájlt nem sikerült menteni.")),
                  true);
    return saved;
}

void ShareModel::saveFileTo(const QString &destination)
{
    setStatus(bilingualText(QStringLiteral("Saving…"), QStringLiteral("Mentés…")), false);
    // The path is captured by value, because another share may change m_file while the copy runs.
    m_saving.start([this, source = m_file, destination](std::stop_token stop) -> QCoro::Task<> {
        // Written whole beside its name and renamed at the end, so a failed copy leaves nothing half made.
        const bool saved = co_await onWorkerThread(
            [source, destination] {
                // Copying in pieces of 1 MiB keeps memory use the same for a file of any size: 2.5
                // MiB takes two full reads and a half one, then a read of 0 ends the loop.
                constexpr qint64 piece = 1024 * 1024;
                QFile in(source);
                QSaveFile out(destination);
                if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
                    return false;
                QByteArray buffer(piece, Qt::Uninitialized);
                for (;;) {
                    const qint64 read = in.read(buffer.data(), piece);
                    // Negative is a read error and 0 the end of the file; taking an error for the
                    // end would commit a truncated copy.
                    if (read < 0)
                        return false;
                    if (read == 0)
                        break;
                    if (out.write(buffer.constData(), read) != read)
                        return false;
                }
                return out.commit();
            },
            stop);
        if (saved)
            setStatus(bilingualText(QStringLiteral("Saved."), QStringLiteral("Mentve.")), false);
        else
            setStatus(bilingualText(QStringLiteral("The file could not be saved."),
                                    QStringLiteral("A fájlt nem sikerült menteni.")),
                      true);
    });
}

void ShareModel::close()
{
    if (!m_presented)
        return;
    // Only the presentation ends: the content, the status and a running copy are left as they are.
    m_presented = false;
    emit presentedChanged();
}

void ShareModel::setStatus(const QString &status, bool failed)
{
    // Both values are compared, so the same text still signals when only the failed flag differs.
    if (m_status == status && m_failed == failed)
        return;
    m_status = status;
    m_failed = failed;
    emit statusChanged();
}

} // namespace orvane
