// Scrolling the credit shop: the cost of one frame while the shop's list of all 190 decorations scrolls,
// each row with its still decoration art, against the same scroll of the title grid over 100 titles
// (budget 1.5 times). Drawn in a real window on the display scripts/bench provides.

#include "budget.h"
#include "no_keychain.h"
#include "scroll_support.h"

#include "app/client/anime_library.h"
#include "app/client/api_client.h"
#include "app/client/connectivity.h"
#include "app/credits/credit_store.h"
#include "app/decoration-screens/decoration_screens.h"
#include "app/decorations/decoration_favourites.h"
#include "app/decorations/view/decoration_art_item.h"
#include "app/decorations/view/decoration_clock.h"
#include "app/kit/symbols.h"
#include "app/navigation/navigation_stack.h"
#include "platform/clock.h"
#include "platform/reachability.h"
#include "platform/transfer.h"

#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

// Both benchmarks run through scroll(), which differs only in the flag that picks the page. It
// loads the fonts, builds the shared Services once, then makes a new ScrollScene, which loads its
// QML, shows it in a ScrollWindow and draws warm-up frames. Only after the scene reports no error
// does measureFrames() take over the window. A failure on the way is kept as text in the scene and
// ends the benchmark as skipped.
Q_IMPORT_QML_PLUGIN(Orvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_NavigationPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_DecorationScreensPlugin)

using namespace orvane;
using namespace orvane::bench;

namespace {

const Budgets budgets{{"BM_ShopScrollFrame", "time", 1.5}};

constexpr double scrollRange = 6000;

// The services every scene shares.
struct Services
{
    // Members are built in the order they are declared, and the later ones take references to the
    // earlier ones, so kit and clock must stay ahead of whatever is given them.
    KitStack kit;
    ManualClock clock;
    DecorationClock decorationClock{&kit.motion, clock};
    DecorationClockInstall decorationClockInstall{decorationClock};
    AnimeLibrary library{kit.settings, clock};
    CreditStore store{kit.settings, clock, library};
    DecorationFavourites favourites{kit.settings};
    Transfer transfer;
    NoKeychain keychain;
    Reachability reachability;
    Connectivity connectivity{reachability};
    // Both addresses are on the loopback interface, so a request made through this client does not
    // leave the machine.
    APIClient api{QUrl(QStringLiteral("https://127.0.0.1:9/")), QUrl(QStringLiteral("https://127.0.0.1:9/graphql")),
                  APIClient::Services{transfer, keychain, connectivity, clock, library}};
    DecorationInstall decorations{store, favourites, api, clock, kit.palette};
};

// One window with either the credit shop page or the title grid, scrolled a step a frame.
class ScrollScene
{
public:
    // Does not throw for a scene that fails to load or shows no rows: it leaves the reason in
    // m_error, so the caller has to look at error() before it measures.
    explicit ScrollScene(bool shop)
    {
        m_engine.addImportPath(QStringLiteral("qrc:/"));
        QString errors;
        if (shop) {
            m_scene = createPage(m_engine, "import QtQuick\nimport Orvane.DecorationScreens\nNativeDecorationShop {}",
                                 QStringLiteral("shop.qml"), m_lifecycle, m_navigation, errors);
        } else {
            m_titles.setItems(sampleTitles(100, false));
            m_scene = createTitleGrid(m_engine, m_titles, errors);
        }
        // Leaves before show(), which dereferences both pointers.
        if (!m_scene.item || !m_scene.view) {
            m_error = "the scene did not load: " + errors.toStdString();
            return;
        }
        m_window.show(*m_scene.item, *m_scene.view);
        // Drawn ahead of the check for rows below, and outside the measured loop, so the cost of
        // the first frames is not counted.
        for (int i = 0; i < warmUpFrames; ++i)
            m_window.frame();
        if (!m_window.showsDelegates())
            m_error = "the list shows no rows";
    }

    const std::string &error() const { return m_error; }
    ScrollWindow &window() { return m_window; }

private:
    // Destruction runs in reverse: m_scene goes before the window, the models and the engine it
    // was created with.
    QQmlEngine m_engine;
    PageLifecycle m_lifecycle;
    NavigationStackModel m_navigation;
    AnimeListModel m_titles;
    ScrollWindow m_window{scrollRange};
    ScrolledItem m_scene;
    std::string m_error;
};

void scroll(benchmark::State &state, bool shop)
{
    loadAppFonts();
    // Static because the library may call a benchmark function several times; the services are
    // built on the first call and serve both pages from then on.
    static Services services;
    ScrollScene scene(shop);
    if (!scene.error().empty()) {
        state.SkipWithError(scene.error().c_str());
        return;
    }
    // Read after the scene's warm-up, so the counter holds only what the measured scroll drew: 40
    // before and 52 after would report 12, a total for the run and not per frame.
    const qint64 stillBefore = DecorationArtItem::stillPicturesDrawn();
    measureFrames(state, scene.window());
    if (shop)
        state.counters["still_pictures_drawn"] = double(DecorationArtItem::stillPicturesDrawn() - stillBefore);
}

void BM_ShopScrollFrame(benchmark::State &state)
{
    scroll(state, true);
}
BENCHMARK(BM_ShopScrollFrame)->Unit(benchmark::kMicrosecond)->MinTime(3);

void BM_ShopScrollFrame_baseline(benchmark::State &state)
{
    scroll(state, false);
}
BENCHMARK(BM_ShopScrollFrame_baseline)->Unit(benchmark::kMicrosecond)->MinTime(3);

} // namespace
