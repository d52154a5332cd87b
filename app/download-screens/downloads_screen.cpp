/*
 * Turns download items into the lines a viewer reads and carries out the actions of a library row.
 * The engine is held through a QPointer, so every use checks that it still exists. Playing and
 * retrying report a Failure as the message, which a later success clears.
 */
#include "downloads_screen.h"

#include "app/downloads/downloads.h"
#include "platform/failure.h"

#include <QLocale>

namespace orvane {

namespace {

QString size(qint64 bytes)
{
    // SI steps of 1000 and no decimals, in English whatever the system's locale: 312400000 bytes
    // read "312 MB".
    return QLocale(QLocale::English).formattedDataSize(bytes, 0, QLocale::DataSizeSIFormat);
}

} // namespace

QString downloadLine(const DownloadItem &item)
{
    using State = DownloadItem::State;
    const QString episode = QStringLiteral("Episode %1").arg(item.episode);
    switch (item.state) {
    case State::Downloaded:
        return episode + QStringLiteral(" · ") + size(item.bytesOnDisk);
    case State::Downloading:
        // Progress is bounded before rounding: 0.424 reads 42%, 1.7 reads 100%. From 0.995 on it
        // also reads 100% while the item is still downloading.
        return episode + QStringLiteral(" · Downloading %1%").arg(qRound(qBound(0.0, item.progress, 1.0) * 100));
    case State::Failed:
        return episode + QStringLiteral(" · ") + (item.note.isEmpty() ? item.stateText() : item.note);
    case State::Queued:
        return episode + QStringLiteral(" · ") + (item.note.isEmpty() ? item.stateText() : item.note);
    default:
        return episode + QStringLiteral(" · ") + item.stateText();
    }
}

QString bannerTitle(const DownloadItem &item)
{
    return QStringLiteral("Saving %1 · Episode %2").arg(item.title).arg(item.episode);
}

QString bannerDetail(const DownloadItem &item, int pending)
{
    // One is taken off for the item the banner itself names: pending 3 gives "2 more waiting",
    // while 1 or 0 adds nothing.
    const int waiting = qMax(0, pending - 1);
    QString detail = item.state == DownloadItem::State::Downloading
        ? QStringLiteral("%1%").arg(qRound(qBound(0.0, item.progress, 1.0) * 100))
        : item.stateText();
    if (waiting == 1)
        detail += QStringLiteral(" · 1 more waiting");
    else if (waiting > 1)
        detail += QStringLiteral(" · %1 more waiting").arg(waiting);
    return detail;
}

DownloadsScreen::DownloadsScreen(Downloads &downloads, PlayRoute play, QObject *parent)
    : QObject(parent), m_downloads(&downloads), m_play(std::move(play))
{
    connect(&downloads, &Downloads::itemsChanged, this, &DownloadsScreen::rowsChanged);
}

QString DownloadsScreen::indexNote() const
{
    return m_downloads ? m_downloads->indexNote() : QString();
}

KeyedListModelBase *DownloadsScreen::rows()
{
    return m_downloads ? m_downloads->model() : nullptr;
}

bool DownloadsScreen::empty() const
{
    return !m_downloads || m_downloads->items().isEmpty();
}

bool DownloadsScreen::canPlay(const DownloadItem &item) const
{
    return item.state == DownloadItem::State::Downloaded;
}

bool DownloadsScreen::canRetry(const DownloadItem &item) const
{
    // An imported item offers no retry, even when it failed.
    return item.state == DownloadItem::State::Failed && !item.imported;
}

void DownloadsScreen::setMessage(const QString &message)
{
    // An unchanged text sends no signal, so clearing an empty message costs QML nothing.
    if (m_message == message)
        return;
    m_message = message;
    emit messageChanged();
}

void DownloadsScreen::play(const QString &id)
{
    // An empty m_play must be caught here: calling it would throw std::bad_function_call, which
    // the handler for Failure is not written for.
    if (!m_downloads || !m_play)
        return;
    try {
        // The route is worked out first, so a Failure from offlineRoute leaves the player
        // untouched.
        m_play(m_downloads->offlineRoute(id));
        setMessage({});
    } catch (const Failure &failure) {
        setMessage(failure.text());
    }
}

void DownloadsScreen::retry(const QString &id)
{
    if (!m_downloads)
        return;
    try {
        m_downloads->retry(id);
        setMessage({});
    } catch (const Failure &failure) {
        setMessage(failure.text());
    }
}

void DownloadsScreen::remove(const QString &id)
{
    if (m_downloads)
        m_downloads->remove(id);
    // A message about an earlier play or retry goes too, as it may concern the removed row.
    setMessage({});
}

} // namespace orvane
