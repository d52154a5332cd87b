#pragma once
// What the scrolling benchmarks share: the kit's stores that their scenes need, a phone-sized window that
// draws one frame at a time on the calling thread while a view in it scrolls a fixed step a frame, back
// and forth, the title grid they measure themselves against, and the loop that times the frames. Every
// benchmark keeps its own scene, its scroll range and its budget.

#include "app/client/anime_list_model.h"
#include "app/kit/boot_animation.h"
#include "app/kit/kit_types.h"
#include "app/navigation/navigation_stack.h"
#include "app/navigation/page_lifecycle.h"
#include "app/theme/motion_settings.h"
#include "app/theme/palette_store.h"
#include "platform/clock.h"
#include "platform/settings.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariantMap>

#include <benchmark/benchmark.h>

#include <memory>

namespace orvane::bench {

inline constexpr int windowWidth = 390;
inline constexpr int windowHeight = 844;
// Each frame moves the view by this much.
inline constexpr double scrollStep = 23;

// The kit's stores in memory, put in place for QML; the splash is off.
struct KitStack
{
    Settings settings{QString()};
    OrvanePaletteStore palette{settings, nullptr};
    MotionSettings motion{settings, nullptr};
    BootAnimation boot{false, SystemClock::instance()};
    KitInstall kit{palette, motion, boot};
};

// `count` titles with long names and ids from 1; with `scored`, all but every third has a score.
QList<Anime> sampleTitles(int count, bool scored);

// The item of a short QML document, made with `properties`; null, with the component's errors in
// `errors`, when it does not load.
std::unique_ptr<QQuickItem> createItem(QQmlEngine &engine, const QByteArray &document, const QString &fileName,
                                       const QVariantMap &properties, QString &errors);

// An item that scrolls, and the view in it that does.
struct ScrolledItem
{
    std::unique_ptr<QQuickItem> item;
    QQuickItem *view = nullptr;
};
// The kit's title grid over `model`: what each scrolling benchmark measures itself against.
ScrolledItem createTitleGrid(QQmlEngine &engine, AnimeListModel &model, QString &errors);
// A screen's page of a short QML document, with its lifecycle and navigation; its view is its flickable.
ScrolledItem createPage(QQmlEngine &engine, const QByteArray &document, const QString &fileName,
                        PageLifecycle &lifecycle, NavigationStackModel &navigation, QString &errors);

// The window a scene scrolls in, from the top to `range` and back.
class ScrollWindow
{
public:
    explicit ScrollWindow(double range) : m_range(range) {}

    // Puts `root` in the window at `area`, shows the window and scrolls `view` from then on.
    void show(QQuickItem &root, QQuickItem &view, QRectF area = QRectF(0, 0, windowWidth, windowHeight));
    // Moves the view one step and draws the frame.
    void frame();
    // Whether the view laid out a few delegates: a view that shows none would measure nothing.
    bool showsDelegates() const;

private:
    double m_range;
    QQuickWindow m_window;
    QQuickItem *m_view = nullptr;
    double m_position = 0;
    double m_direction = 1;
    bool m_swapped = false;
};

// Frames drawn before measuring, so that the first layout and the caches are behind.
inline constexpr int warmUpFrames = 5;

// Draws one frame per iteration, and reports them as frames_per_second.
void measureFrames(benchmark::State &state, ScrollWindow &window);

} // namespace orvane::bench
