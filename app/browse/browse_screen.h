#pragma once
// One browse screen in one of its four fixed modes: the search text and filters, the pages loaded so far,
// the Hungarian list filtered on the device, the loading, error and empty states, the filter menus and
// the remembering of searched terms. The page only draws this and forwards what the viewer does.

#include "browse_results.h"
#include "browse_rules.h"
#include "recent_searches.h"

#include "app/navigation/page_lifecycle.h"
#include "app/navigation/refresh_control.h"

#include <QtQml/qqmlregistration.h>

#include <chrono>

namespace orvane {

class BrowseCatalog;
class Clock;

class Settings;

class BrowseScreen : public orvane::PageLifecycle
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by BrowseScreens.")
    Q_PROPERTY(QString modeName READ modeName CONSTANT FINAL)
    Q_PROPERTY(bool hungarian READ hungarian CONSTANT FINAL)
    // The search field takes the keyboard when the Search screen opens.
    Q_PROPERTY(bool searchTakesFocus READ searchTakesFocus CONSTANT FINAL)
    Q_PROPERTY(QString query READ query NOTIFY filtersChanged FINAL)
    Q_PROPERTY(QString prompt READ prompt NOTIFY filtersChanged FINAL)
    Q_PROPERTY(bool showsRecents READ showsRecents NOTIFY filtersChanged FINAL)
    Q_PROPERTY(orvane::RecentSearches *recents READ recents CONSTANT FINAL)
    Q_PROPERTY(QString genreTitle READ genreTitle NOTIFY filtersChanged FINAL)
    Q_PROPERTY(QStringList genreLabels READ genreLabels NOTIFY filtersChanged FINAL)
    Q_PROPERTY(int genreIndex READ genreIndex NOTIFY filtersChanged FINAL)
    Q_PROPERTY(QString sortTitle READ sortTitle NOTIFY filtersChanged FINAL)
    Q_PROPERTY(QStringList sortLabels READ sortLabels NOTIFY filtersChanged FINAL)
    Q_PROPERTY(int sortIndex READ sortIndex NOTIFY filtersChanged FINAL)
    Q_PROPERTY(bool showsFormat READ showsFormat CONSTANT FINAL)
    Q_PROPERTY(QString formatTitle READ formatTitle NOTIFY filtersChanged FINAL)
    Q_PROPERTY(QStringList formatLabels READ formatLabels NOTIFY filtersChanged FINAL)
    Q_PROPERTY(int formatIndex READ formatIndex NOTIFY filtersChanged FINAL)
    Q_PROPERTY(bool showsSeason READ showsSeason CONSTANT FINAL)
    Q_PROPERTY(QString seasonTitle READ seasonTitle CONSTANT FINAL)
    Q_PROPERTY(QStringList seasonLabels READ seasonLabels CONSTANT FINAL)
    Q_PROPERTY(int seasonIndex READ seasonIndex NOTIFY filtersChanged FINAL)
    Q_PROPERTY(bool showsYear READ showsYear CONSTANT FINAL)
    Q_PROPERTY(QString yearTitle READ yearTitle NOTIFY filtersChanged FINAL)
    Q_PROPERTY(QStringList yearLabels READ yearLabels NOTIFY filtersChanged FINAL)
    Q_PROPERTY(int yearIndex READ yearIndex NOTIFY filtersChanged FINAL)
    Q_PROPERTY(QString hungarianNote READ hungarianNote CONSTANT FINAL)
    Q_PROPERTY(orvane::BrowseResultsModel *results READ results CONSTANT FINAL)
    Q_PROPERTY(orvane::RefreshControl *refresher READ refresher CONSTANT FINAL)
    Q_PROPERTY(QString error READ error NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool showsEmpty READ showsEmpty NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool showsLoadMore READ showsLoadMore NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString loadingText READ loadingText CONSTANT FINAL)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY filtersChanged FINAL)
    Q_PROPERTY(QString emptyDetail READ emptyDetail CONSTANT FINAL)
    Q_PROPERTY(QString loadMoreText READ loadMoreText NOTIFY filtersChanged FINAL)

public:
    struct Services
    {
        BrowseCatalog &catalog;
        RecentSearches &recents;
        Settings &settings; // "catalog.adult" adds the adult genre to the menu
        Clock &clock;
    };
    // Typing waits this long before a search is sent.
    static constexpr std::chrono::milliseconds searchPause{300};

    BrowseScreen(Services services, BrowseMode mode, QString initialGenre, QObject *parent = nullptr);
    ~BrowseScreen() override;

    BrowseMode mode() const { return m_mode; }
    QString modeName() const { return browseModeName(m_mode); }
    bool hungarian() const { return m_mode == BrowseMode::Hungarian; }
    bool searchTakesFocus() const { return m_mode == BrowseMode::Search; }
    const BrowseFilters &filters() const { return m_filters; }
    QString taskKey() const { return browseTaskKey(m_filters); }
    QString query() const { return m_filters.query; }
    static QString prompt();
    bool showsRecents() const { return m_filters.query.isEmpty(); }
    RecentSearches *recents() { return &m_services.recents; }
    static QString genreTitle();
    QStringList genreLabels() const;
    int genreIndex() const;
    static QString sortTitle();
    QStringList sortLabels() const;
    int sortIndex() const;
    bool showsFormat() const { return m_mode == BrowseMode::Search; }
    static QString formatTitle();
    QStringList formatLabels() const;
    int formatIndex() const;
    bool showsSeason() const { return m_mode == BrowseMode::Seasonal; }
    static QString seasonTitle() { return QStringLiteral("Season"); }
    QStringList seasonLabels() const;
    int seasonIndex() const;
    bool showsYear() const { return m_mode == BrowseMode::Search || m_mode == BrowseMode::Seasonal; }
    static QString yearTitle();
    QStringList yearLabels() const;
    int yearIndex() const;
    static QString hungarianNote();
    BrowseResultsModel *results() { return &m_results; }
    RefreshControl *refresher() { return &m_refresher; }
    QString error() const { return m_error.value_or(QString()); }
    bool loading() const { return m_running > 0; }
    bool primed() const { return m_primed; }
    int page() const { return m_page; }
    bool hasMore() const { return m_hasMore; }
    bool showsEmpty() const { return m_primed && m_results.rowCount() == 0 && !loading(); }
    bool showsLoadMore() const { return m_hasMore && m_mode != BrowseMode::Hungarian && !m_items.isEmpty(); }
    static QString loadingText() { return QStringLiteral("Loading…"); }
    static QString emptyTitle();
    static QString emptyDetail() { return QStringLiteral("Try another title or filter."); }
    static QString loadMoreText();

    Q_INVOKABLE void setQuery(const QString &query);
    Q_INVOKABLE void pickRecent(const QString &term) { setQuery(term); }
    Q_INVOKABLE void chooseGenre(int index);
    Q_INVOKABLE void chooseSort(int index);
    Q_INVOKABLE void chooseFormat(int index);
    Q_INVOKABLE void chooseSeason(int index);
    Q_INVOKABLE void chooseYear(int index);
    // The error's Retry and "Load more": loads of their own, which no change of the filters stops.
    Q_INVOKABLE void retry();
    Q_INVOKABLE void loadMore();

    // The first page again (reset) or the next one; in the Hungarian mode only makes sure the list is there.
    QCoro::Task<> load(bool reset, std::stop_token stop);

signals:
    void filtersChanged();
    void stateChanged();

private:
    void onShown();
    void setFilters(const BrowseFilters &filters);
    void restartSearch();
    QCoro::Task<> searchAfterPause(std::stop_token stop);
    void mergePage(const QList<Anime> &reply, bool reset, int page, const QString &key);
    void setError(std::optional<QString> error);
    void endLoad();
    void setPrimed();
    void showHungarian();
    int currentYear() const;

    Services m_services;
    const BrowseMode m_mode;
    const QString m_initialGenre;
    BrowseFilters m_filters;
    QList<Anime> m_items;
    // The search the loaded pages belong to; a later page is only ever asked for that same search.
    QString m_itemsKey;
    int m_page = 1;
    bool m_hasMore = true;
    bool m_primed = false;
    int m_running = 0;
    std::optional<QString> m_error;
    BrowseResultsModel m_results;
    TaskScope m_search; // the one search task; a new search replaces it
    TaskScope m_loads;  // Retry and "Load more"
    RefreshControl m_refresher;
};

} // namespace orvane
