#pragma once
// The profile's summaries of what the viewer keeps and watches: the storage section (cached subtitles and
// downloaded episodes on this device, and emptying the subtitle cache), the three most-watched series and
// the one-line statistics to share.

#include "app/client/anime.h"
#include "app/client/watch_record.h"
#include "app/credits/ledger_records.h"
#include "app/navigation/share_model.h"
#include "platform/directories.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace orvane {

class AnimeLibrary;
class CreditStore;

// Entries directly inside `folder`, hidden ones included; none when it cannot be listed.
QStringList folderEntries(const QString &folder);
// Removes every entry directly inside `folder` and returns how many went; one that will not go stays.
int removeFolderEntries(const QString &folder);
// A size as the desktop's file manager writes it ("1.2 MB").
QString fileSizeText(qint64 bytes);

// The storage section of the settings: what the caption cache and the downloads take up, and clearing the
// caption cache (the downloads are only measured here).
class StorageSectionModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by BrowseScreens.")
    Q_PROPERTY(QString header READ header CONSTANT FINAL)
    Q_PROPERTY(QString captionsLabel READ captionsLabel CONSTANT FINAL)
    Q_PROPERTY(QString captionsText READ captionsText NOTIFY changed FINAL)
    Q_PROPERTY(QString mediaLabel READ mediaLabel CONSTANT FINAL)
    Q_PROPERTY(QString mediaText READ mediaText NOTIFY changed FINAL)
    Q_PROPERTY(QString clearLabel READ clearLabel CONSTANT FINAL)
    Q_PROPERTY(QString cleared READ cleared NOTIFY changed FINAL)
    Q_PROPERTY(QString note READ note CONSTANT FINAL)

public:
    StorageSectionModel(QString captionFolder, QString mediaFolder, QObject *parent = nullptr);

    static QString header() { return QStringLiteral("Storage on this device"); }
    static QString captionsLabel() { return QStringLiteral("Cached subtitles"); }
    QString captionsText() const;
    static QString mediaLabel() { return QStringLiteral("Downloaded episodes"); }
    QString mediaText() const { return fileSizeText(m_mediaBytes); }
    static QString clearLabel() { return QStringLiteral("Clear cached subtitles"); }
    QString cleared() const { return m_cleared; }
    static QString note()
    {
        return QStringLiteral(
            "Downloaded episodes are managed on the Downloads screen so you can see what is removed.");
    }
    int captions() const { return m_captions; }
    qint64 captionBytes() const { return m_captionBytes; }
    qint64 mediaBytes() const { return m_mediaBytes; }

    // Measures both folders; run when the section comes on screen.
    Q_INVOKABLE void scan();
    Q_INVOKABLE void clearCaptions();

signals:
    void changed();

private:
    QString m_captionFolder;
    QString m_mediaFolder;
    int m_captions = 0;
    qint64 m_captionBytes = 0;
    qint64 m_mediaBytes = 0;
    QString m_cleared;
};

// One series of the most-watched card.
struct TopSeriesRow
{
    Q_GADGET
    QML_VALUE_TYPE(topSeriesRow)
    Q_PROPERTY(orvane::Anime anime MEMBER anime CONSTANT FINAL)
    Q_PROPERTY(int position MEMBER position CONSTANT FINAL)
    Q_PROPERTY(QString minutesText READ minutesText CONSTANT FINAL)
    // The anime id in decimal, which names the row.
    Q_PROPERTY(QString key READ key CONSTANT FINAL)
public:
    Anime anime;
    qint64 minutes = 0;
    int position = 1;
    QString minutesText() const { return QStringLiteral("%1 min watched").arg(minutes); }
    QString key() const { return QString::number(anime.id); }
    friend bool operator==(const TopSeriesRow &, const TopSeriesRow &) = default;
};

// The seconds of the watch log summed per series (a negative or undefined entry adds nothing), largest
// first, each series with its newest record in the history, at most three; a series no longer in the
// history is passed over. Equal totals keep the order in which their series first appear in the log.
QList<TopSeriesRow> topSeries(const QList<WatchTick> &watchLog, const QList<WatchRecord> &history);

// "OrvaneAnime · Level 2 · 12 episodes watched · 1.5 hours · 1 series finished".
QString shareStatsText(qint64 xp, qint64 episodesCompleted, double totalSeconds, qint64 seriesCompleted);

// The most-watched card and the share button over the ledger and the watch history.
class ProfileCards : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by BrowseScreens.")
    Q_PROPERTY(QString topTitle READ topTitle CONSTANT FINAL)
    Q_PROPERTY(QString topEmptyText READ topEmptyText CONSTANT FINAL)
    Q_PROPERTY(QList<orvane::TopSeriesRow> topRows READ topRows NOTIFY changed FINAL)
    Q_PROPERTY(QString shareLabel READ shareLabel CONSTANT FINAL)
    Q_PROPERTY(orvane::ShareModel *share READ share CONSTANT FINAL)

public:
    ProfileCards(CreditStore &credits, AnimeLibrary &library, QObject *parent = nullptr);

    static QString topTitle() { return QStringLiteral("Most watched"); }
    static QString topEmptyText() { return QStringLiteral("Watch a few episodes and your top series appear here."); }
    QList<TopSeriesRow> topRows() const;
    static QString shareLabel() { return QStringLiteral("Share my stats"); }
    ShareModel *share() { return &m_share; }
    QString shareText() const;

    Q_INVOKABLE void shareStats();

signals:
    void changed();

private:
    CreditStore &m_credits;
    AnimeLibrary &m_library;
    ShareModel m_share;
};

} // namespace orvane
