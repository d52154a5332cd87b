#pragma once
// What the home and For You screens take from the rest of the app: the shared models, the clock, and the
// facts the composition root keeps current: whether the wide-phone layout is in force, whether the
// full-screen player covers the window, whether the viewer's profile look hides their watch activity, and
// whether the two alert feeds have rows to shelve, with the refresh of those feeds.

#include <QCoroTask>
#include <QObject>

#include <functional>
#include <stop_token>

namespace orvane {

class AnimeLibrary;
class CatalogModel;
class Clock;
class HomeLayout8;

class HomeContext : public QObject
{
    Q_OBJECT
public:
    struct Services
    {
        CatalogModel &catalog;
        AnimeLibrary &library;
        HomeLayout8 &layout;
        Clock &clock;
    };

    explicit HomeContext(Services services, QObject *parent = nullptr) : QObject(parent), m_services(services) {}

    CatalogModel &catalog() const { return m_services.catalog; }
    AnimeLibrary &library() const { return m_services.library; }
    HomeLayout8 &layout() const { return m_services.layout; }
    Clock &clock() const { return m_services.clock; }

    bool widePhone() const { return m_widePhone; }
    void setWidePhone(bool on)
    {
        if (on != m_widePhone) {
            m_widePhone = on;
            emit widePhoneChanged();
        }
    }
    // While the player covers the window, the screens under it leave their lists as they are.
    bool covered() const { return m_covered; }
    void setCovered(bool on)
    {
        if (on != m_covered) {
            m_covered = on;
            emit coveredChanged();
        }
    }

    // While on, the home screen leaves out its "Continue watching" section.
    bool hideActivity() const { return m_hideActivity; }
    void setHideActivity(bool on)
    {
        if (on != m_hideActivity) {
            m_hideActivity = on;
            emit hideActivityChanged();
        }
    }
    // The release feed and the subtitle feed: whether each has rows, so that its shelf shows.
    bool hasReleases() const { return m_releases; }
    bool hasDrops() const { return m_drops; }
    void setFeedRows(bool releases, bool drops)
    {
        if (releases != m_releases || drops != m_drops) {
            m_releases = releases;
            m_drops = drops;
            emit feedRowsChanged();
        }
    }
    // Whether a home screen has given its list rows of the catalogue's titles, which its next frame makes
    // and draws; the launch's report of home waits for it.
    bool titleRowsListed() const { return m_titleRows; }
    void noteTitleRowsListed()
    {
        if (!m_titleRows) {
            m_titleRows = true;
            emit titleRowsListedChanged();
        }
    }

    // Refreshes both feeds, forced or within their own throttles; nothing when the app has no feeds.
    using FeedRefresh = std::function<QCoro::Task<>(bool force, std::stop_token stop)>;
    void setFeedRefresh(FeedRefresh refresh) { m_feedRefresh = std::move(refresh); }
    QCoro::Task<> refreshFeeds(bool force, std::stop_token stop)
    {
        if (m_feedRefresh)
            co_await m_feedRefresh(force, stop);
    }

signals:
    void widePhoneChanged();
    void coveredChanged();
    void hideActivityChanged();
    void feedRowsChanged();
    void titleRowsListedChanged();

private:
    Services m_services;
    bool m_widePhone = false;
    bool m_covered = false;
    bool m_hideActivity = false;
    bool m_releases = false;
    bool m_drops = false;
    bool m_titleRows = false;
    FeedRefresh m_feedRefresh;
};

} // namespace orvane
