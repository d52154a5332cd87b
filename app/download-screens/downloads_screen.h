#pragma once
// The downloads library's side in C++: its fixed texts, the line under each row, which rows play or
// retry, and the actions a row offers (play from disk, retry, remove). A saved row plays its offline
// route through the hand-over to the full-screen player that the composition root gives.

#include "app/client/playback_route.h"
#include "app/downloads/download_item.h"

#include "platform/keyed_list_model.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace orvane {

class Downloads;

// Presents a route in the full-screen player, replacing one already shown.
using PlayRoute = std::function<void(PlaybackRoute)>;

// "Downloaded · 312 MB", "Downloading · 42%", "Failed · The download was cut short."
QString downloadLine(const DownloadItem &item);
// "Saving Kaze no Tabi · Episode 3", "2 more waiting".
QString bannerTitle(const DownloadItem &item);
QString bannerDetail(const DownloadItem &item, int pending);

class DownloadsScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by DownloadScreens.")
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(QString emptyTitle READ emptyTitle CONSTANT FINAL)
    Q_PROPERTY(QString emptyDetail READ emptyDetail CONSTANT FINAL)
    Q_PROPERTY(QString indexNote READ indexNote CONSTANT FINAL)
    Q_PROPERTY(orvane::KeyedListModelBase *rows READ rows CONSTANT FINAL)
    Q_PROPERTY(bool empty READ empty NOTIFY rowsChanged FINAL)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged FINAL)

public:
    DownloadsScreen(Downloads &downloads, PlayRoute play, QObject *parent = nullptr);

    static QString title() { return QStringLiteral("Downloads"); }
    static QString emptyTitle() { return QStringLiteral("No downloads yet"); }
    static QString emptyDetail()
    {
        return QStringLiteral("Episodes you save from a title's page appear here and play without a connection.");
    }
    QString indexNote() const;
    KeyedListModelBase *rows();
    bool empty() const;
    QString message() const { return m_message; }

    Q_INVOKABLE QString line(const orvane::DownloadItem &item) const { return downloadLine(item); }
    Q_INVOKABLE bool canPlay(const orvane::DownloadItem &item) const;
    Q_INVOKABLE bool canRetry(const orvane::DownloadItem &item) const;

    Q_INVOKABLE void play(const QString &id);
    Q_INVOKABLE void retry(const QString &id);
    Q_INVOKABLE void remove(const QString &id);

signals:
    void rowsChanged();
    void messageChanged();

private:
    void setMessage(const QString &message);

    QPointer<Downloads> m_downloads;
    PlayRoute m_play;
    QString m_message;
};

} // namespace orvane
