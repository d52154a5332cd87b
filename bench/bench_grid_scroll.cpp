// Scrolling a grid of covers: the cost of one frame while the grid scrolls through a catalogue of 10,000
// titles, against the same scroll through 100 (budget 1.2 times). The grid reuses its cards, so the size of
// the list must not show in the frame. Drawn in a real window on the display scripts/bench provides.

#include "budget.h"
#include "scroll_support.h"

#include "app/kit/symbols.h"

#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

Q_IMPORT_QML_PLUGIN(Orvane_KitPlugin)

using namespace orvane;
using namespace orvane::bench;

namespace {

const Budgets budgets{{"BM_GridScrollFrame", "time", 1.2}};

// Back and forth over the first stretch of both lists.
constexpr double scrollRange = 6000;
// The grid stands this far in from either side of the window.
constexpr int gridMargin = 20;

// One window with an AnimeGrid over a list of `count` titles.
class GridScene
{
public:
    explicit GridScene(int count)
    {
        m_engine.addImportPath(QStringLiteral("qrc:/"));
        m_model.setItems(sampleTitles(count, true));
        QString errors;
        m_grid = createTitleGrid(m_engine, m_model, errors);
        if (!m_grid.item) {
            m_error = "the grid did not load: " + errors.toStdString();
            return;
        }
        if (m_grid.view) {
            m_window.show(*m_grid.item, *m_grid.view,
                          QRectF(gridMargin, 0, windowWidth - 2 * gridMargin, windowHeight));
            for (int i = 0; i < warmUpFrames; ++i)
                m_window.frame();
        }
        if (!m_window.showsDelegates())
            m_error = "the grid shows no cards";
    }

    const std::string &error() const { return m_error; }
    ScrollWindow &window() { return m_window; }

private:
    KitStack m_kit;
    QQmlEngine m_engine;
    AnimeListModel m_model;
    ScrollWindow m_window{scrollRange};
    ScrolledItem m_grid;
    std::string m_error;
};

void scrollGrid(benchmark::State &state, int count)
{
    loadAppFonts();
    GridScene scene(count);
    if (!scene.error().empty()) {
        state.SkipWithError(scene.error().c_str());
        return;
    }
    measureFrames(state, scene.window());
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
