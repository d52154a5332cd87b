// Scrolling a grid of covers: the cost of one frame while the grid scrolls through a catalogue of 10,000
// titles, against the same scroll through 100 (budget 1.2 times). The grid reuses its cards, so the size of
// the list must not show in the frame. Drawn in a real window on the display scripts/bench provides.

#include "budget.h"

#include "app/client/anime_list_model.h"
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

Q_IMPORT_QML_PLUGIN(Orvane_KitPlugin)

using namespace orvane;

namespace {

const orvane::bench::Budgets budgets{{"BM_GridScrollFrame", "time", 1.2}};

// Frames are drawn one at a time on the calling thread, so that a frame's cost is what the loop measures.
[[maybe_unused]] const bool g_basicLoop = qputenv("QSG_RENDER_LOOP", "basic");

constexpr int windowWidth = 390;
constexpr int windowHeight = 844;
// Each frame moves the grid by this much, back and forth over the first stretch of both lists.
constexpr double scrollStep = 23;
constexpr double scrollRange = 6000;

QList<Anime> titles(int count)
{
    QList<Anime> list;
    list.reserve(count);
    for (int id = 1; id <= count; ++id) {
        Anime anime;
        anime.id = id;
        anime.title = QStringLiteral("Sample title number %1 with a longer name").arg(id);
        anime.format = QStringLiteral("TV");
        if (id % 3 != 0)
            anime.score = 5 + (id % 50) / 10.0;
        list.append(anime);
    }
    return list;
}

// One window with an AnimeGrid over a list of `count` titles.
class GridScene
{
public:
    explicit GridScene(int count)
    {
        m_engine.addImportPath(QStringLiteral("qrc:/"));
        m_model.setItems(titles(count));
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\nimport Orvane.Kit\nAnimeGrid {}",
                          QUrl::fromLocalFile(QStringLiteral("grid.qml")));
        if (component.isReady()) {
            m_grid.reset(qobject_cast<QQuickItem *>(
                component.createWithInitialProperties({{QStringLiteral("model"), QVariant::fromValue(&m_model)}})));
        }
        if (!m_grid) {
            m_error = "the grid did not load: " + component.errorString().toStdString();
            return;
        }
        m_view = m_grid->property("view").value<QQuickItem *>();
        m_window.resize(windowWidth, windowHeight);
        m_grid->setParentItem(m_window.contentItem());
        m_grid->setSize(QSizeF(windowWidth - 40, windowHeight));
        m_grid->setX(20);
        QObject::connect(&m_window, &QQuickWindow::frameSwapped, [this] { m_swapped = true; });
        m_window.show();
        for (int i = 0; i < 5 && m_view; ++i)
            frame();
        // A grid that laid out no cards would measure nothing.
        auto *content = m_view ? m_view->property("contentItem").value<QQuickItem *>() : nullptr;
        if (!content || content->childItems().size() < 4)
            m_error = "the grid shows no cards";
    }

    const std::string &error() const { return m_error; }

    // Moves the grid one step and draws the frame.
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
    Settings m_settings{QString()};
    OrvanePaletteStore m_palette{m_settings, nullptr};
    MotionSettings m_motion{m_settings, nullptr};
    BootAnimation m_boot{false, SystemClock::instance()};
    KitInstall m_kit{m_palette, m_motion, m_boot};
    QQmlEngine m_engine;
    AnimeListModel m_model;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_grid;
    QQuickItem *m_view = nullptr;
    std::string m_error;
    double m_position = 0;
    double m_direction = 1;
    bool m_swapped = false;
};

void scrollGrid(benchmark::State &state, int count)
{
    loadAppFonts();
    GridScene scene(count);
    if (!scene.error().empty()) {
        state.SkipWithError(scene.error().c_str());
        return;
    }
    for (auto _ : state)
        scene.frame();
    state.counters["frames_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_GridScrollFrame(benchmark::State &state)
{
    scrollGrid(state, 10000);
}
BENCHMARK(BM_GridScrollFrame)->Unit(benchmark::kMicrosecond)->MinTime(3);

void BM_GridScrollFrame_baseline(benchmark::State &state)
{
    scrollGrid(state, 100);
}
BENCHMARK(BM_GridScrollFrame_baseline)->Unit(benchmark::kMicrosecond)->MinTime(3);

} // namespace
