#pragma once
// The credits block's side in C++: loads the staff, studios and cast of one title through the metadata
// call, and holds what the block shows of them: which of its four states, how many tiles, the toggle.

#include "credits.h"

#include "app/client/anime.h"
#include "platform/task_scope.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace orvane {

class APIClient;

class CreditsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 mediaId READ mediaId WRITE setMediaId NOTIFY mediaIdChanged FINAL)
    // The shown title; only its id counts.
    Q_PROPERTY(orvane::Anime anime READ anime WRITE setAnime NOTIFY mediaIdChanged FINAL)
    // Showing loads, unless the staff is there already; hiding stops a load.
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged FINAL)
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY phaseChanged FINAL)
    Q_PROPERTY(QString error READ error NOTIFY phaseChanged FINAL)
    // Shown only beside people: studios alone read as no credits.
    Q_PROPERTY(orvane::ChipListModel *studios READ studios CONSTANT FINAL)
    Q_PROPERTY(orvane::CreditTileModel *staff READ staffModel CONSTANT FINAL)
    Q_PROPERTY(orvane::CreditTileModel *cast READ castModel CONSTANT FINAL)
    // What the filled block shows: studios appear only beside people.
    Q_PROPERTY(bool studiosShown READ studiosShown NOTIFY phaseChanged FINAL)
    Q_PROPERTY(bool staffShown READ staffShown NOTIFY phaseChanged FINAL)
    Q_PROPERTY(bool castShown READ castShown NOTIFY phaseChanged FINAL)
    Q_PROPERTY(bool toggleShown READ toggleShown NOTIFY phaseChanged FINAL)
    Q_PROPERTY(bool expanded READ expanded NOTIFY expandedChanged FINAL)
    Q_PROPERTY(bool canExpand READ canExpand NOTIFY creditsChanged FINAL)
    Q_PROPERTY(QString toggleLabel READ toggleLabel NOTIFY expandedChanged FINAL)
    Q_PROPERTY(QString heading READ heading CONSTANT FINAL)
    Q_PROPERTY(QString loadingText READ loadingText CONSTANT FINAL)
    Q_PROPERTY(QString staffHeading READ staffHeading CONSTANT FINAL)
    Q_PROPERTY(QString castHeading READ castHeading CONSTANT FINAL)
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT FINAL)
    Q_PROPERTY(QString retryLabel READ retryLabel CONSTANT FINAL)

public:
    enum class Phase { Loading, Filled, Failed, Empty };
    Q_ENUM(Phase)

    // Collapsed rows show this many tiles.
    static constexpr qsizetype collapsedStaff = 12;
    static constexpr qsizetype collapsedCast = 14;

    explicit CreditsModel(QObject *parent = nullptr);
    CreditsModel(APIClient &api, QObject *parent = nullptr);

    qint64 mediaId() const { return m_mediaId; }
    void setMediaId(qint64 id);
    Anime anime() const { return m_anime; }
    void setAnime(const Anime &anime);
    bool shown() const { return m_shown; }
    void setShown(bool shown);
    // Loading first, then filled (staff or cast), failed (an error), else empty.
    Phase phase() const;
    bool loading() const { return m_loading; }
    QString error() const { return m_error.value_or(QString()); }
    const CreditsData &credits() const { return m_credits; }
    ChipListModel *studios() { return &m_studios; }
    CreditTileModel *staffModel() { return &m_staff; }
    CreditTileModel *castModel() { return &m_cast; }
    bool studiosShown() const { return phase() == Phase::Filled && !m_credits.studios.isEmpty(); }
    bool staffShown() const { return phase() == Phase::Filled && !m_credits.staff.isEmpty(); }
    bool castShown() const { return phase() == Phase::Filled && !m_credits.cast.isEmpty(); }
    bool toggleShown() const { return phase() == Phase::Filled && canExpand(); }
    bool expanded() const { return m_expanded; }
    bool canExpand() const { return m_credits.staff.size() > collapsedStaff || m_credits.cast.size() > collapsedCast; }
    QString toggleLabel() const
    {
        return m_expanded ? QStringLiteral("Show less") : QStringLiteral("Show full credits");
    }
    static QString heading() { return QStringLiteral("Credits"); }
    static QString loadingText() { return QStringLiteral("Loading credits…"); }
    static QString staffHeading() { return QStringLiteral("Staff"); }
    static QString castHeading() { return QStringLiteral("Cast & voice actors"); }
    static QString emptyText() { return QStringLiteral("Credits are not available at the moment."); }
    static QString retryLabel() { return QStringLiteral("Retry"); }

    Q_INVOKABLE void toggleExpanded();
    // Loads again whatever is shown; ignored while a load runs.
    Q_INVOKABLE void retry();

    // One load; a call while one runs sends nothing.
    QCoro::Task<> load(qint64 mediaID, std::stop_token stop);

signals:
    void mediaIdChanged();
    void shownChanged();
    void phaseChanged();
    void creditsChanged();
    void expandedChanged();

private:
    void start();
    void setLoading(bool loading);
    void setCredits(CreditsData credits);
    void showTiles();

    APIClient &m_api;
    qint64 m_mediaId = 0;
    Anime m_anime;
    bool m_shown = false;
    bool m_loading = false;
    std::optional<QString> m_error;
    CreditsData m_credits;
    bool m_expanded = false;
    ChipListModel m_studios;
    CreditTileModel m_staff;
    CreditTileModel m_cast;
    TaskScope m_tasks;
};

} // namespace orvane
