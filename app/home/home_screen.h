#pragma once
// The home screen's side in C++: the catalogue's state (backup and saved-data notices, loading, error with
// Retry), the hero, the viewer's sections in their order with what each shows, the genre shortcuts, the
// surprise pick and the metadata line. It sends no request of its own but the catalogue's reload on pull
// to refresh, F5 and Retry, and the two alert feeds' refresh (within their throttles on every showing,
// forced with the reload). Its lists follow the shared models while the screen is on screen; behind the
// player or another page they wait, and catch up once when the screen shows again.

#include "hero_carousel.h"
#include "home_rows.h"

#include "app/client/anime_list_model.h"
#include "app/navigation/refresh_control.h"
#include "platform/task_scope.h"

#include <QObject>
#include <QRandomGenerator>
#include <QtQml/qqmlregistration.h>

namespace orvane {

class HomeContext;

// The home screen's lists: what is left of the For You shelf when fewer than four picks come back.
QList<RadarSuggestion> forYouSuggestions(const QList<Anime> &titles, const QList<WatchRecord> &history,
                                         const QSet<qint64> &favorites);
// "Source: AniList · Updated Dec 29, 2026 1:40 AM", or the line for a catalogue never updated.
QString metadataSourceText(const QString &source, const std::optional<QDateTime> &updated);

class HomeScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by Home.")
    Q_PROPERTY(orvane::HeroCarousel *hero READ hero CONSTANT FINAL)
    Q_PROPERTY(orvane::HomeSectionListModel *sections READ sections CONSTANT FINAL)
    Q_PROPERTY(orvane::ContinueListModel *continueWatching READ continueWatching CONSTANT FINAL)
    Q_PROPERTY(orvane::TrendingListModel *trending READ trending CONSTANT FINAL)
    Q_PROPERTY(orvane::AnimeListModel *seasonal READ seasonal CONSTANT FINAL)
    Q_PROPERTY(orvane::AnimeListModel *hungarian READ hungarian CONSTANT FINAL)
    Q_PROPERTY(orvane::SuggestionListModel *forYou READ forYou CONSTANT FINAL)
    Q_PROPERTY(orvane::RefreshControl *refresher READ refresher CONSTANT FINAL)
    Q_PROPERTY(bool backupMetadata READ backupMetadata NOTIFY catalogChanged FINAL)
    Q_PROPERTY(bool savedData READ savedData NOTIFY catalogChanged FINAL)
    Q_PROPERTY(bool showLoading READ showLoading NOTIFY catalogChanged FINAL)
    Q_PROPERTY(QString error READ error NOTIFY catalogChanged FINAL)
    Q_PROPERTY(QString metadataText READ metadataText NOTIFY catalogChanged FINAL)
    Q_PROPERTY(QString trendingTitle READ trendingTitle NOTIFY catalogChanged FINAL)
    Q_PROPERTY(QString trendingPill READ trendingPill NOTIFY catalogChanged FINAL)
    Q_PROPERTY(QString seasonalTitle READ seasonalTitle NOTIFY catalogChanged FINAL)
    Q_PROPERTY(bool widePhone READ widePhone NOTIFY widePhoneChanged FINAL)
    Q_PROPERTY(double columnMaxWidth READ columnMaxWidth NOTIFY widePhoneChanged FINAL)
    Q_PROPERTY(double margin READ margin NOTIFY widePhoneChanged FINAL)
    Q_PROPERTY(double quickTileMinWidth READ quickTileMinWidth NOTIFY widePhoneChanged FINAL)
    Q_PROPERTY(QStringList genres READ genres CONSTANT FINAL)
    Q_PROPERTY(int searchMode READ searchMode CONSTANT FINAL)
    // The footer's information links: their labels and the kinds of the pages they open.
    Q_PROPERTY(QStringList informationLabels READ informationLabels CONSTANT FINAL)
    Q_PROPERTY(QStringList informationKinds READ informationKinds CONSTANT FINAL)
    Q_PROPERTY(QString informationScreen READ informationScreen CONSTANT FINAL)
    Q_PROPERTY(QString loadingText READ loadingText CONSTANT FINAL)
    Q_PROPERTY(QString backupText READ backupText CONSTANT FINAL)
    Q_PROPERTY(QString savedText READ savedText CONSTANT FINAL)
public:
    HomeScreen(HomeContext &context, QObject *parent = nullptr);
    ~HomeScreen() override;

    HeroCarousel *hero() { return &m_hero; }
    HomeSectionListModel *sections() { return &m_sections; }
    ContinueListModel *continueWatching() { return &m_continue; }
    TrendingListModel *trending() { return &m_trending; }
    AnimeListModel *seasonal() { return &m_seasonal; }
    AnimeListModel *hungarian() { return &m_hungarian; }
    SuggestionListModel *forYou() { return &m_forYou; }
    RefreshControl *refresher() { return &m_refresher; }
    bool backupMetadata() const;
    bool savedData() const;
    bool showLoading() const;
    QString error() const;
    QString metadataText() const;
    QString trendingTitle() const;
    QString trendingPill() const;
    QString seasonalTitle() const;
    bool widePhone() const;
    double columnMaxWidth() const;
    double margin() const { return widePhone() ? 22 : 16; }
    double quickTileMinWidth() const { return widePhone() ? 190 : 118; }
    static QStringList genres();
    // The browse screen's search mode, for the genre shortcuts.
    static int searchMode() { return 0; }
    static QStringList informationLabels()
    {
        return {QStringLiteral("FAQ"), QStringLiteral("Privacy"), QStringLiteral("DMCA")};
    }
    static QStringList informationKinds()
    {
        return {QStringLiteral("faq"), QStringLiteral("privacy"), QStringLiteral("dmca")};
    }
    static QString informationScreen() { return QStringLiteral("Information"); }
    static QString loadingText() { return QStringLiteral("Loading current anime…"); }
    static QString backupText() { return QStringLiteral("Backup catalog · Live airing counts may be unavailable"); }
    static QString savedText() { return QStringLiteral("Saved metadata · Pull to refresh"); }

    // How many times the For You picks were ranked since the screen was made.
    int rankings() const { return m_rankings; }
    // Seeds the surprise draw, for tests.
    void seedRandom(quint32 seed) { m_random.seed(seed); }

    Q_INVOKABLE double heroHeight(bool compactHeight) const;
    Q_INVOKABLE void retry();
    // Draws a title and asks for its screen; false with nothing to draw from (the caller shows the wait).
    Q_INVOKABLE bool surprise();

    void shown();
    void hidden();

signals:
    void catalogChanged();
    void widePhoneChanged();
    // A title the viewer chose here, and the episode its screen opens at.
    void titleRequested(const orvane::Anime &anime, int episode);

private:
    enum Input { Titles = 1, Trending = 2, Seasonal = 4, Library = 8, Layout = 16, History = 32, Feeds = 64 };
    // Pull to refresh and F5: the catalogue, then both feeds, forced.
    QCoro::Task<> reload(std::stop_token stop);
    void changedInputs(int inputs);
    bool onScreen() const;
    void catchUp();
    void rebuildSections();

    HomeContext &m_context;
    HeroCarousel m_hero;
    HomeSectionListModel m_sections;
    ContinueListModel m_continue;
    TrendingListModel m_trending;
    AnimeListModel m_seasonal;
    AnimeListModel m_hungarian;
    SuggestionListModel m_forYou;
    QRandomGenerator m_random{QRandomGenerator::securelySeeded()};
    bool m_shown = false;
    int m_stale = 0;
    int m_rankings = 0;
    TaskScope m_tasks;
    // The feeds' refresh of a showing, stopped when the screen goes off screen.
    TaskScope m_feedTasks;
    // Declared last: it goes first and stops its reload before the lists go.
    RefreshControl m_refresher;
};

} // namespace orvane
