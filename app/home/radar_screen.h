#pragma once
// The For You screen's side in C++: the viewer's taste from the watch history and favourites, and up to
// twenty picks ranked on this device from the catalogue's titles, trending and seasonal lists. It asks the
// catalogue to load when it shows with no titles, and on pull to refresh or F5. Like the home screen, it
// ranks again only when its inputs changed, and not while it is off screen or behind the player.

#include "home_rows.h"

#include "app/navigation/refresh_control.h"
#include "platform/task_scope.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace orvane {

class HomeContext;

// The catalogue's titles, then trending, then seasonal, each id once, in that order.
QList<Anime> radarCandidatePool(const QList<Anime> &titles, const QList<Anime> &trending, const QList<Anime> &seasonal);
// The line under the screen's title, naming the strongest genre in lower case when there is one.
QString tasteLine(const std::optional<QString> &strongestGenre);

class RadarScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by Home.")
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(QString heading READ heading CONSTANT FINAL)
    Q_PROPERTY(QString picksHeading READ picksHeading CONSTANT FINAL)
    Q_PROPERTY(QString emptyTitle READ emptyTitle CONSTANT FINAL)
    Q_PROPERTY(QString emptyDetail READ emptyDetail CONSTANT FINAL)
    Q_PROPERTY(orvane::SuggestionListModel *suggestions READ suggestions CONSTANT FINAL)
    Q_PROPERTY(orvane::RefreshControl *refresher READ refresher CONSTANT FINAL)
    Q_PROPERTY(QString tasteText READ tasteText NOTIFY tasteChanged FINAL)
    Q_PROPERTY(QString watchedText READ watchedText NOTIFY tasteChanged FINAL)
    Q_PROPERTY(QString savedText READ savedText NOTIFY tasteChanged FINAL)
    Q_PROPERTY(QString strongestGenre READ strongestGenre NOTIFY tasteChanged FINAL)
    Q_PROPERTY(bool empty READ empty NOTIFY tasteChanged FINAL)
public:
    static constexpr int limit = 20;

    explicit RadarScreen(HomeContext &context, QObject *parent = nullptr);

    static QString title() { return QStringLiteral("For You"); }
    static QString heading() { return QStringLiteral("Orvane Radar"); }
    static QString picksHeading() { return QStringLiteral("Picked for you"); }
    static QString emptyTitle() { return QStringLiteral("Not enough history yet"); }
    static QString emptyDetail()
    {
        return QStringLiteral("Watch or save a few series and this page fills itself with picks that share their "
                              "genres.");
    }
    SuggestionListModel *suggestions() { return &m_suggestions; }
    RefreshControl *refresher() { return &m_refresher; }
    QString tasteText() const { return tasteLine(m_strongest); }
    QString watchedText() const;
    QString savedText() const;
    QString strongestGenre() const { return m_strongest.value_or(QString()); }
    bool empty() const { return m_suggestions.count() == 0; }

    int rankings() const { return m_rankings; }

    void shown();
    void hidden();

signals:
    void tasteChanged();

private:
    bool onScreen() const;
    void inputsChanged();
    void catchUp();

    HomeContext &m_context;
    SuggestionListModel m_suggestions;
    std::optional<QString> m_strongest;
    bool m_shown = false;
    bool m_stale = true;
    int m_rankings = 0;
    TaskScope m_tasks;
    RefreshControl m_refresher;
};

} // namespace orvane
