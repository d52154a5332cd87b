// A keystroke in the Hungarian list of 10,000 titles: the text changes, the list is filtered afresh and
// the grid's next frame is drawn, against one frame of scrolling the same grid (budget 3 times). Both in
// one window of the browse screen, drawn on the display scripts/bench provides.

#include "budget.h"

#include "app/browse/browse_catalog.h"
#include "app/browse/browse_screens.h"
#include "app/browse/recent_searches.h"
#include "app/client/anime_library.h"
#include "app/kit/kit_types.h"
#include "app/kit/symbols.h"
#include "app/theme/motion_settings.h"
#include "app/theme/palette_store.h"
#include "platform/clock.h"
#include "platform/settings.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

// The QML modules are linked in statically, and a static plugin is registered only if the
// executable refers to it by this macro. The scene's imports are resolved at run time, so a
// missing line shows up there as a component that is not ready.
Q_IMPORT_QML_PLUGIN(Orvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_NavigationPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_BrowsePlugin)

using namespace orvane;

namespace {

// The factor is 1 because one baseline iteration already draws three scrolling frames. At 12 ms a
// frame the baseline is 36 ms, and a keystroke of 30 ms passes at 0.83.
const orvane::bench::Budgets budgets{{"BM_BrowseKeystroke", "time", 1}};

// Frames are drawn one at a time on the calling thread, so that a frame's cost is what the loop measures.
[[maybe_unused]] const bool g_basicLoop = qputenv("QSG_RENDER_LOOP", "basic");

constexpr int titleCount = 10000;
constexpr double scrollStep = 23;
// Scrolling turns back at the first position at or past this: 261 steps of 23 reach 6003, and 261
// steps back end at 0.
constexpr double scrollRange = 6000;
// Typing and deleting, one keystroke each: every text narrows or widens the list by thousands of titles.
const QStringList keystrokes{QStringLiteral("7"), QStringLiteral("72"), QStringLiteral("7"), QString(),
                             QStringLiteral("s"), QStringLiteral("sk"), QStringLiteral("s"), QString()};

// The id picks both words, so id 10 gives "Orchard Signal 10" (10 % 8 = 2, 10 / 8 = 1). Word pairs
// repeat every 64 ids; the number keeps the titles distinct.
const char *const words[] = {"Sky", "Signal", "Orchard", "Engine", "Compass", "River", "Lantern", "Archive"};

// Holds its titles from construction on, so that loading ends at once and no network time enters
// the figures. The list is handed out by reference and is valid only as long as this object.
class TenThousandTitles final : public BrowseCatalog
{
public:
    TenThousandTitles()
    {
        for (int id = 1; id <= titleCount; ++id) {
            Anime anime;
            anime.id = id;
            anime.title = QStringLiteral("%1 %2 %3")
                              .arg(QLatin1String(words[id % 8]), QLatin1String(words[(id / 8) % 8]))
                              .arg(id);
            anime.format = QStringLiteral("TV");
            anime.genres = {QStringLiteral("Action")};
            m_titles.append(anime);
        }
    }
    QCoro::Task<QList<Anime>> search(CatalogModel::SearchFilters, std::stop_token) override { co_return {}; }
    const QList<Anime> &hungarianTitles() const override { return m_titles; }
    QCoro::Task<> loadHungarian(std::stop_token) override { co_return; }

private:
    QList<Anime> m_titles;
};

// One window with the Hungarian browse screen over 10,000 titles.
class BrowseScene
{
public:
    // Builds the screen once, outside the timed loops. A failure is left in m_error, and scroll()
    // and keystroke() use m_grid and m_screen unchecked, so a caller has to look at error() first.
    BrowseScene()
    {
        m_engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\nimport Orvane.Navigation\nimport Orvane.Browse\n"
                          "NavigationStack { rootPage: Component { HungarianBrowse {} } }",
                          QUrl::fromLocalFile(QStringLiteral("browse.qml")));
        if (component.isReady())
            m_stack.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!m_stack) {
            m_error = "the browse screen did not load: " + component.errorString().toStdString();
            return;
        }
        m_window.resize(390, 844);
        m_stack->setParentItem(m_window.contentItem());
        m_stack->setSize(QSizeF(390, 844));
        // Under the basic render loop this signal comes on the calling thread, so a plain bool is
        // enough.
        QObject::connect(&m_window, &QQuickWindow::frameSwapped, [this] { m_swapped = true; });
        m_window.show();
        for (int i = 0; i < 5; ++i)
            frame();
        m_grid = find(m_stack.get(), "browse.grid");
        QQuickItem *page = m_grid ? m_grid->parentItem() : nullptr;
        // The page is the nearest ancestor of the grid with a "screen" property. An undeclared
        // property reads as an invalid QVariant, which sends the walk one item further up, to null
        // past the root.
        while (page && !page->property("screen").isValid())
            page = page->parentItem();
        m_screen = page ? page->property("screen").value<BrowseScreen *>() : nullptr;
        // An empty or shorter list would be filtered faster and pass for a good result, hence the
        // exact count.
        if (!m_grid || !m_screen || m_screen->results()->rowCount() != titleCount)
            m_error = "the browse screen shows no list of 10,000 titles";
    }

    const std::string &error() const { return m_error; }

    void scroll()
    {
        m_position += m_direction * scrollStep;
        if (m_position >= scrollRange || m_position <= 0)
            m_direction = -m_direction;
        m_grid->setProperty("contentY", m_position);
        frame();
    }

    void keystroke()
    {
        m_screen->setQuery(keystrokes[m_next]);
        // Neighbouring texts differ, also from the last back to the first, so no step sets the
        // text that is already there.
        m_next = (m_next + 1) % keystrokes.size();
        frame();
    }

private:
    static QQuickItem *find(QQuickItem *item, const char *name)
    {
        if (item->objectName() == QLatin1String(name))
            return item;
        for (QQuickItem *child : item->childItems()) {
            if (QQuickItem *found = find(child, name))
                return found;
        }
        return nullptr;
    }

    void frame()
    {
        // Cleared before the update is requested, so that an earlier swap cannot end the wait. The
        // update is requested even if nothing changed, since the wait ends only with a swap.
        m_swapped = false;
        m_window.update();
        while (!m_swapped)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    }

    // The order of these members matters: later ones take references to earlier ones, and
    // destruction runs in reverse, so the QML item goes before the window and the engine, and the
    // engine before the objects above it.
    Settings m_settings{QString()};
    OrvanePaletteStore m_palette{m_settings, nullptr};
    MotionSettings m_motion{m_settings, nullptr};
    TenThousandTitles m_catalog;
    RecentSearches m_recents{m_settings};
    BootAnimation m_boot{false, SystemClock::instance()};
    AnimeLibrary m_library{m_settings, SystemClock::instance()};
    KitInstall m_kit{m_palette, m_motion, m_boot};
    BrowseInstall m_browse{m_catalog, m_recents, m_settings, SystemClock::instance(), m_library};
    QQmlEngine m_engine;
    QQuickWindow m_window;
    // Owned here: setParentItem() makes the window's content item the visual parent only.
    std::unique_ptr<QQuickItem> m_stack;
    QQuickItem *m_grid = nullptr;
    BrowseScreen *m_screen = nullptr;
    std::string m_error;
    double m_position = 0;
    double m_direction = 1;
    qsizetype m_next = 0;
    bool m_swapped = false;
};

void BM_BrowseKeystroke(benchmark::State &state)
{
    loadAppFonts();
    BrowseScene scene;
    if (!scene.error().empty()) {
        state.SkipWithError(scene.error().c_str());
        return;
    }
    for (auto _ : state)
        scene.keystroke();
}
BENCHMARK(BM_BrowseKeystroke)->Unit(benchmark::kMicrosecond)->MinTime(3);

// One frame of the same grid scrolling, three times over: the keystroke's budget.
void BM_BrowseKeystroke_baseline(benchmark::State &state)
{
    loadAppFonts();
    BrowseScene scene;
    if (!scene.error().empty()) {
        state.SkipWithError(scene.error().c_str());
        return;
    }
    for (auto _ : state) {
        scene.scroll();
        scene.scroll();
        scene.scroll();
    }
}
BENCHMARK(BM_BrowseKeystroke_baseline)->Unit(benchmark::kMicrosecond)->MinTime(3);

} // namespace
