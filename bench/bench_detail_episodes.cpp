// Opening the page of a title with 5,000 released episodes, against one with 12 (budget 1.3 times, for the
// time and for the memory): from making the page to its first frame, and the heap one open page holds.
// The episode grid makes only the cells in view, so the number of episodes must not show. Drawn in a real
// window on the display scripts/bench provides; the pages are not shown, so nothing reaches the network.

#include "budget.h"
#include "no_keychain.h"

#include "app/client/anime_library.h"
#include "app/client/api_client.h"
#include "app/client/catalog_model.h"
#include "app/client/connectivity.h"
#include "app/credits/credit_store.h"
#include "app/detail-extras/extras_services.h"
#include "app/detail/detail_screen.h"
#include "app/download-options/download_options.h"
#include "app/download-screens/download_screens.h"
#include "app/downloads/downloads.h"
#include "app/kit/kit_types.h"
#include "app/kit/symbols.h"
#include "app/navigation/navigation_stack.h"
#include "app/playback/now_playing.h"
#include "app/player/player_presenter.h"
#include "app/theme/motion_settings.h"
#include "app/theme/palette_store.h"
#include "platform/clock.h"
#include "platform/keychain.h"
#include "platform/reachability.h"
#include "platform/settings.h"
#include "platform/task_scope.h"
#include "platform/transfer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

#include <malloc.h>

Q_IMPORT_QML_PLUGIN(Orvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_NavigationPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_DetailPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_DetailExtrasPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_DownloadScreensPlugin)

using namespace orvane;

namespace {

const orvane::bench::Budgets budgets{{"BM_OpenTitle", "time", 1.3}, {"BM_OpenTitle", "page_kib", 1.3}};

// Frames are drawn one at a time on the calling thread, so that the loop measures a frame's whole cost.
[[maybe_unused]] const bool g_basicLoop = qputenv("QSG_RENDER_LOOP", "basic");

constexpr int windowWidth = 390;
constexpr int windowHeight = 844;
// Pages held open at once to weigh one of them.
constexpr int pagesWeighed = 6;

// The heap in use, which a page's objects take from: steadier than the resident size, which the allocator
// keeps after a page goes.
qint64 heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

Anime titleOf(qint64 released)
{
    Anime anime;
    anime.id = 4242;
    anime.title = QStringLiteral("A long-running series with a name of some length");
    anime.synopsis = QStringLiteral("<p>A crew sails from island to island, <i>looking</i> for the treasure &amp; "
                                    "each other.</p> It goes on for a long time.");
    anime.episodes = released;
    anime.availableEpisodes = released;
    anime.status = QStringLiteral("RELEASING");
    anime.score = 8.7;
    anime.year = 1999;
    return anime;
}

class DetailScene
{
public:
    DetailScene()
    {
        m_engine.addImportPath(QStringLiteral("qrc:/"));
        m_component.setData("import Orvane.Detail\nNativeDetail {}\n", QUrl::fromLocalFile(QStringLiteral("page.qml")));
        if (!m_component.isReady())
            m_error = "the page did not load: " + m_component.errorString().toStdString();
        m_window.resize(windowWidth, windowHeight);
        QObject::connect(&m_window, &QQuickWindow::frameSwapped, [this] { m_swapped = true; });
        m_window.show();
        frame();
    }

    DetailScene(const DetailScene &) = delete;
    DetailScene &operator=(const DetailScene &) = delete;

    const std::string &error() const { return m_error; }

    struct Page
    {
        std::unique_ptr<DetailScreen> screen;
        std::unique_ptr<QQuickItem> item;
    };

    // A page of `anime` in the window, with its first frame drawn.
    Page open(const Anime &anime)
    {
        Page page;
        page.screen = std::make_unique<DetailScreen>(
            DetailScreen::Services{m_catalog, m_api, m_library, m_credits, {}, m_api.base()}, anime, 1);
        page.item.reset(qobject_cast<QQuickItem *>(m_component.createWithInitialProperties(
            {{QStringLiteral("lifecycle"), QVariant::fromValue<QObject *>(page.screen.get())},
             {QStringLiteral("navigation"), QVariant::fromValue<QObject *>(&m_stack)}})));
        if (!page.item) {
            m_error = "the page was not made: " + m_component.errorString().toStdString();
            return page;
        }
        page.item->setParentItem(m_window.contentItem());
        frame();
        return page;
    }

    // The cells the last page made; a page without them would measure nothing.
    static int cellsOf(QQuickItem *item)
    {
        int cells = item->objectName().startsWith(QLatin1String("episode.")) ? 1 : 0;
        for (QQuickItem *child : item->childItems())
            cells += cellsOf(child);
        return cells;
    }

    void frame()
    {
        m_swapped = false;
        m_window.update();
        while (!m_swapped)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    }

private:
    Settings m_settings{QString()};
    OrvanePaletteStore m_palette{m_settings, nullptr};
    MotionSettings m_motion{m_settings, nullptr};
    Transfer m_transfer;
    NoKeychain m_keychain;
    Reachability m_reachability;
    Connectivity m_connectivity{m_reachability};
    AnimeLibrary m_library{m_settings, SystemClock::instance()};
    APIClient m_api{QUrl(QStringLiteral("https://127.0.0.1:9/")), QUrl(QStringLiteral("https://127.0.0.1:9/graphql")),
                    APIClient::Services{m_transfer, m_keychain, m_connectivity, SystemClock::instance(), m_library}};
    CatalogModel m_catalog{
        CatalogModel::Services{m_api, m_connectivity, SystemClock::instance(), m_settings, m_transfer}, QString()};
    CreditStore m_credits{m_settings, SystemClock::instance(), m_library};
    TaskScope m_tasks;
    QTemporaryDir m_support;
    Downloads m_downloads{Downloads::Services{m_transfer, SystemClock::instance(), m_connectivity},
                          OfflineStore(m_support.path())};
    NowPlaying m_nowPlaying{SystemClock::instance(), nullptr, nullptr};
    // Never asked to play: the page is only scrolled.
    PlayerPresenter m_player{PlayerScreenModel::Services{m_settings, SystemClock::instance(), m_library, m_transfer,
                                                         m_nowPlaying, &m_downloads, &m_api},
                             [] { return std::unique_ptr<MediaPlayer>(); }};
    PresentationModel m_librarySheet;
    BootAnimation m_boot{false, SystemClock::instance()};
    KitInstall m_kit{m_palette, m_motion, m_boot};
    // The blocks under the title (comments, trailer, cast) read the app's services when they are made, and
    // the page's download sheet reads the download engine.
    DetailExtrasInstall m_extras{m_api, m_catalog, SystemClock::instance(), m_tasks, QUrl()};
    DownloadScreensInstall m_downloadScreens{
        m_catalog, m_downloads, [this](PlaybackRoute route) { m_player.show(std::move(route)); }, m_librarySheet};
    DownloadOptionsInstall m_downloadOptions{m_downloads};
    QQmlEngine m_engine;
    QQmlComponent m_component{&m_engine};
    NavigationStackModel m_stack;
    QQuickWindow m_window;
    std::string m_error;
    bool m_swapped = false;
};

void openTitle(benchmark::State &state, qint64 released)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("no display: run it through scripts/bench");
        return;
    }
    loadAppFonts();
    DetailScene scene;
    if (!scene.error().empty()) {
        state.SkipWithError(scene.error().c_str());
        return;
    }
    const Anime anime = titleOf(released);
    for (auto _ : state) {
        QElapsedTimer elapsed;
        elapsed.start();
        DetailScene::Page page = scene.open(anime);
        state.SetIterationTime(double(elapsed.nsecsElapsed()) / 1e9);
        if (!scene.error().empty() || !page.item || DetailScene::cellsOf(page.item.get()) < 2) {
            state.SkipWithError(scene.error().empty() ? "the page shows no episode cells" : scene.error().c_str());
            return;
        }
    }
    // What one open page holds: several at once, so that the figure stands above the allocator's noise.
    const qint64 before = heapInUse();
    std::vector<DetailScene::Page> pages;
    for (int i = 0; i < pagesWeighed; ++i)
        pages.push_back(scene.open(anime));
    scene.frame();
    state.counters["page_kib"] = double(heapInUse() - before) / 1024.0 / pagesWeighed;
}

void BM_OpenTitle_baseline(benchmark::State &state)
{
    openTitle(state, 12);
}
BENCHMARK(BM_OpenTitle_baseline)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

void BM_OpenTitle(benchmark::State &state)
{
    openTitle(state, 5000);
}
BENCHMARK(BM_OpenTitle)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

} // namespace
