// Scrolling the credit shop: the cost of one frame while the shop's list of all 190 decorations scrolls,
// each row with its still decoration art, against the same scroll of the title grid over 100 titles
// (budget 1.5 times). Drawn in a real window on the display scripts/bench provides.

#include "budget.h"
#include "no_keychain.h"

#include "app/client/anime_library.h"
#include "app/client/anime_list_model.h"
#include "app/client/api_client.h"
#include "app/client/connectivity.h"
#include "app/credits/credit_store.h"
#include "app/decoration-screens/decoration_screens.h"
#include "app/decorations/decoration_favourites.h"
#include "app/decorations/view/decoration_art_item.h"
#include "app/decorations/view/decoration_clock.h"
#include "app/kit/kit_types.h"
#include "app/kit/symbols.h"
#include "app/navigation/navigation_stack.h"
#include "app/theme/motion_settings.h"
#include "app/theme/palette_store.h"
#include "platform/clock.h"
#include "platform/reachability.h"
#include "platform/settings.h"
#include "platform/transfer.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

Q_IMPORT_QML_PLUGIN(Orvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_NavigationPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_DecorationScreensPlugin)

using namespace orvane;

namespace {

const orvane::bench::Budgets budgets{{"BM_ShopScrollFrame", "time", 1.5}};

// Frames are drawn one at a time on the calling thread, so that a frame's cost is what the loop measures.
[[maybe_unused]] const bool g_basicLoop = qputenv("QSG_RENDER_LOOP", "basic");

constexpr int windowWidth = 390;
constexpr int windowHeight = 844;
constexpr double scrollStep = 23;
constexpr double scrollRange = 6000;

QList<Anime> titles(int count)
{
    QList<Anime> list;
    for (int id = 1; id <= count; ++id) {
        Anime anime;
        anime.id = id;
        anime.title = QStringLiteral("Sample title number %1 with a longer name").arg(id);
        anime.format = QStringLiteral("TV");
        list.append(anime);
    }
    return list;
}

// The services every scene shares.
struct Services
{
    Settings settings{QString()};
    OrvanePaletteStore palette{settings, nullptr};
    MotionSettings motion{settings, nullptr};
    ManualClock clock;
    DecorationClock decorationClock{&motion, clock};
    DecorationClockInstall decorationClockInstall{decorationClock};
    AnimeLibrary library{settings, clock};
    CreditStore store{settings, clock, library};
    DecorationFavourites favourites{settings};
    Transfer transfer;
    NoKeychain keychain;
    Reachability reachability;
    Connectivity connectivity{reachability};
    APIClient api{QUrl(QStringLiteral("https://127.0.0.1:9/")), QUrl(QStringLiteral("https://127.0.0.1:9/graphql")),
                  APIClient::Services{transfer, keychain, connectivity, clock, library}};
    BootAnimation boot{false, clock};
    KitInstall kit{palette, motion, boot};
    DecorationInstall decorations{store, favourites, api, clock, palette};
};

// One window with either the credit shop page or the title grid, scrolled a step a frame.
class ScrollScene
{
public:
    explicit ScrollScene(bool shop)
    {
        m_engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&m_engine);
        if (shop) {
            component.setData("import QtQuick\nimport Orvane.DecorationScreens\nNativeDecorationShop {}",
                              QUrl::fromLocalFile(QStringLiteral("shop.qml")));
            if (component.isReady())
                m_root.reset(qobject_cast<QQuickItem *>(component.createWithInitialProperties(
                    {{QStringLiteral("lifecycle"), QVariant::fromValue(&m_lifecycle)},
                     {QStringLiteral("navigation"), QVariant::fromValue(&m_navigation)}})));
            if (m_root)
                m_view = m_root->property("flickable").value<QQuickItem *>();
        } else {
            m_titles.setItems(titles(100));
            component.setData("import QtQuick\nimport Orvane.Kit\nAnimeGrid {}",
                              QUrl::fromLocalFile(QStringLiteral("grid.qml")));
            if (component.isReady())
                m_root.reset(qobject_cast<QQuickItem *>(component.createWithInitialProperties(
                    {{QStringLiteral("model"), QVariant::fromValue(&m_titles)}})));
            if (m_root)
                m_view = m_root->property("view").value<QQuickItem *>();
        }
        if (!m_root || !m_view) {
            m_error = "the scene did not load: " + component.errorString().toStdString();
            return;
        }
        m_window.resize(windowWidth, windowHeight);
        m_root->setParentItem(m_window.contentItem());
        m_root->setSize(QSizeF(windowWidth, windowHeight));
        QObject::connect(&m_window, &QQuickWindow::frameSwapped, [this] { m_swapped = true; });
        m_window.show();
        for (int i = 0; i < 5; ++i)
            frame();
        auto *content = m_view->property("contentItem").value<QQuickItem *>();
        if (!content || content->childItems().size() < 4)
            m_error = "the list shows no rows";
    }

    const std::string &error() const { return m_error; }

    void frame()
    {
        m_position += m_direction * scrollStep;
        if (m_position >= scrollRange || m_position <= 0)
            m_direction = -m_direction;
        m_view->setProperty("contentY", m_position);
        m_swapped = false;
        m_window.update();
        while (!m_swapped)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    }

private:
    QQmlEngine m_engine;
    PageLifecycle m_lifecycle;
    NavigationStackModel m_navigation;
    AnimeListModel m_titles;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_root;
    QQuickItem *m_view = nullptr;
    std::string m_error;
    double m_position = 0;
    double m_direction = 1;
    bool m_swapped = false;
};

void scroll(benchmark::State &state, bool shop)
{
    loadAppFonts();
    static Services services;
    ScrollScene scene(shop);
    if (!scene.error().empty()) {
        state.SkipWithError(scene.error().c_str());
        return;
    }
    const qint64 stillBefore = DecorationArtItem::stillPicturesDrawn();
    for (auto _ : state)
        scene.frame();
    state.counters["frames_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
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
