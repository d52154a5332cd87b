#pragma once
// The C++ side of the manga list: the relay's titles as a cover grid, searched as the viewer types (once
// the text has been still for a moment), paged with "Load more". Only the latest reset load decides the
// list: the reply of any load that started before it is dropped, so a slow "Load more" of an earlier
// search never adds its titles to the new one.

#include "app/manga/manga_title.h"
#include "app/navigation/page_lifecycle.h"
#include "platform/keyed_list_model.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <chrono>

namespace orvane {

class APIClient;
class Clock;

// One card of the grid, in the fields the kit's cover card reads.
struct MangaCard
{
    MangaTitle title;
    friend bool operator==(const MangaCard &, const MangaCard &) = default;
};

template<>
struct ListTraits<MangaCard>
{
    using Key = QString;
    static Key key(const MangaCard &card) { return card.title.id; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const MangaCard &card, int role);
};

class MangaCardList : public KeyedListModel<MangaCard>
{
    Q_OBJECT
public:
    using KeyedListModel<MangaCard>::KeyedListModel;
};

class MangaListScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by MangaScreens.")
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged FINAL)
    Q_PROPERTY(QAbstractItemModel *items READ items CONSTANT FINAL)
    Q_PROPERTY(QString loadingLabel READ loadingLabel CONSTANT FINAL)
    Q_PROPERTY(QString error READ errorText NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool showEmpty READ showEmpty NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool showLoadMore READ showLoadMore NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString prompt READ prompt CONSTANT FINAL)
    Q_PROPERTY(QString intro READ intro CONSTANT FINAL)
    Q_PROPERTY(QString emptyTitle READ emptyTitle CONSTANT FINAL)
    Q_PROPERTY(QString loadMoreLabel READ loadMoreLabel CONSTANT FINAL)
public:
    static constexpr std::chrono::milliseconds searchPause{350};

    struct Services
    {
        APIClient &api;
        Clock &clock;
    };

    MangaListScreen(Services services, QObject *parent = nullptr);

    QString query() const { return m_query; }
    void setQuery(const QString &query);
    QAbstractItemModel *items() { return &m_items; }
    const QList<MangaCard> &cards() const { return m_items.items(); }
    QString errorText() const { return m_error.value_or(QString()); }
    bool loading() const { return m_running > 0; }
    bool primed() const { return m_primed; }
    qint64 offset() const { return m_offset; }
    qint64 total() const { return m_total; }
    bool showEmpty() const { return m_primed && !loading() && m_items.count() == 0; }
    bool showLoadMore() const { return m_items.count() < m_total; }

    QString prompt() const { return QStringLiteral("Search MangaDex"); }
    QString intro() const
    {
        return QStringLiteral(
            "Browse manga from MangaDex. Open a title to see its chapters and start reading inside the app.");
    }
    QString emptyTitle() const { return QStringLiteral("No manga found"); }
    QString loadMoreLabel() const { return QStringLiteral("Load more"); }
    QString loadingLabel() const { return QStringLiteral("Loading"); }

    Q_INVOKABLE void loadMore();
    Q_INVOKABLE void retry();
    Q_INVOKABLE void open(int row);

    // Called by the page's lifecycle: showing starts the first search, hiding stops it.
    void shown();
    void hidden();

signals:
    void queryChanged();
    void stateChanged();
    void titleChosen(const orvane::MangaTitle &title);

private:
    void restartSearch();
    QCoro::Task<> searchAfterPause(std::stop_token stop);
    QCoro::Task<> load(bool reset, std::stop_token stop);

    Services m_services;
    QString m_query;
    MangaCardList m_items;
    std::optional<QString> m_error;
    int m_running = 0;
    qint64 m_offset = 0;
    qint64 m_total = 0;
    bool m_primed = false;
    quint64 m_started = 0;   // loads started so far
    quint64 m_lastReset = 0; // the number of the latest reset load
    TaskScope m_search;      // the one search task; a new search replaces it
    TaskScope m_loads;       // Retry and "Load more"
};

} // namespace orvane
