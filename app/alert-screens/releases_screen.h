#pragma once
// The "New in Hungarian" screen's side in C++: the release feed grouped by day under three filters, the
// header's count and freshness, which of loading, failure, empty filter or sections shows, and the
// refreshes (unforced when shown; forced by pulling, the toolbar and "Try again").

#include "app/alert-rows/alert_rows.h"
#include "app/alert-rows/release_rows.h"
#include "app/navigation/page_lifecycle.h"
#include "app/navigation/refresh_control.h"

#include <QStringList>

namespace orvane {

class Clock;
class ReleaseFeed;

class ReleasesScreen : public orvane::PageLifecycle
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by AlertScreens.")
    // The page title, as QML reads it from the screen.
    Q_PROPERTY(QString heading READ title CONSTANT FINAL)
    Q_PROPERTY(QString countLine READ countLine NOTIFY changed FINAL)
    Q_PROPERTY(QString explanation READ explanation CONSTANT FINAL)
    Q_PROPERTY(QString updatedLine READ updatedLine NOTIFY changed FINAL)
    Q_PROPERTY(bool savedCopy READ savedCopy NOTIFY changed FINAL)
    Q_PROPERTY(QStringList filterTitles READ filterTitles CONSTANT FINAL)
    Q_PROPERTY(QStringList filterKeys READ filterKeys CONSTANT FINAL)
    Q_PROPERTY(int filter READ filter NOTIFY changed FINAL)
    // "loading", "failure", "filterEmpty" or "sections".
    Q_PROPERTY(QString content READ content NOTIFY changed FINAL)
    Q_PROPERTY(QString errorLine READ errorLine NOTIFY changed FINAL)
    Q_PROPERTY(QString footnote READ footnote CONSTANT FINAL)
    Q_PROPERTY(orvane::AlertRowModel *rows READ rows CONSTANT FINAL)
    Q_PROPERTY(orvane::RefreshControl *refresher READ refresher CONSTANT FINAL)

public:
    ReleasesScreen(ReleaseFeed &feed, Clock &clock, QObject *parent = nullptr);

    QString countLine() const;
    static QString explanation()
    {
        return QStringLiteral("Every entry already has a Hungarian subtitle track in the player.");
    }
    QString updatedLine() const;
    bool savedCopy() const;
    static QStringList filterTitles();
    static QStringList filterKeys();
    int filter() const { return int(m_filter); }
    QString content() const;
    QString errorLine() const;
    static QString footnote()
    {
        return QStringLiteral("The feed lists episodes that already have Hungarian subtitles. Times are when the "
                              "subtitle went live, not the Japanese broadcast.");
    }
    AlertRowModel *rows() { return &m_rows; }
    RefreshControl *refresher() { return &m_refresher; }

    Q_INVOKABLE void setFilter(int filter);
    // The toolbar button and "Try again": a forced refresh that nobody waits for.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void open(qint64 animeId);

signals:
    void changed();
    void titleRequested(const orvane::Anime &anime, qint64 episode);

protected:
    QCoro::Task<> whileShown(std::stop_token stop) override;

private:
    void rebuild();

    ReleaseFeed &m_feed;
    Clock &m_clock;
    ReleaseFilter m_filter = ReleaseFilter::All;
    AlertRowModel m_rows;
    RefreshControl m_refresher;
    TaskScope m_buttons;
};

} // namespace orvane
