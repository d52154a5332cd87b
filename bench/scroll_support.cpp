/*
 * Builds the scenes that the scrolling benchmarks measure and drives them frame by frame. An item
 * is made from a QML document held in memory, its scrolling view is looked up through a property,
 * and ScrollWindow then takes both: show() has to come before frame(), which writes to the view it
 * was given. Each frame is waited for, so an iteration of the timing loop covers one whole drawn
 * frame.
 */
#include "scroll_support.h"

#include <QCoreApplication>
#include <QQmlComponent>

namespace orvane::bench {

namespace {

// Frames are drawn one at a time on the calling thread, so that a frame's cost is what the loop measures.
// Set before the program's first window makes the render loop.
[[maybe_unused]] const bool g_basicLoop = qputenv("QSG_RENDER_LOOP", "basic");

} // namespace

QList<Anime> sampleTitles(int count, bool scored)
{
    QList<Anime> list;
    list.reserve(count);
    for (int id = 1; id <= count; ++id) {
        Anime anime;
        anime.id = id;
        anime.title = QStringLiteral("Sample title number %1 with a longer name").arg(id);
        anime.format = QStringLiteral("TV");
        // Scores run from 5.0 to 9.9 by id: 7 gets 5.7, while 6 is a multiple of three and keeps
        // the default.
        if (scored && id % 3 != 0)
            anime.score = 5 + (id % 50) / 10.0;
        list.append(anime);
    }
    return list;
}

std::unique_ptr<QQuickItem> createItem(QQmlEngine &engine, const QByteArray &document, const QString &fileName,
                                       const QVariantMap &properties, QString &errors)
{
    QQmlComponent component(&engine);
    component.setData(document, QUrl::fromLocalFile(fileName));
    std::unique_ptr<QQuickItem> item;
    if (component.isReady())
        item.reset(qobject_cast<QQuickItem *>(component.createWithInitialProperties(properties)));
    if (!item)
        errors = component.errorString();
    return item;
}

ScrolledItem createTitleGrid(QQmlEngine &engine, AnimeListModel &model, QString &errors)
{
    ScrolledItem grid;
    // The model is handed over as a pointer, so it has to outlive the grid.
    grid.item = createItem(engine, "import QtQuick\nimport Orvane.Kit\nAnimeGrid {}", QStringLiteral("grid.qml"),
                           {{QStringLiteral("model"), QVariant::fromValue(&model)}}, errors);
    if (grid.item)
        grid.view = grid.item->property("view").value<QQuickItem *>();
    return grid;
}

ScrolledItem createPage(QQmlEngine &engine, const QByteArray &document, const QString &fileName,
                        PageLifecycle &lifecycle, NavigationStackModel &navigation, QString &errors)
{
    ScrolledItem page;
    page.item = createItem(engine, document, fileName,
                           {{QStringLiteral("lifecycle"), QVariant::fromValue(&lifecycle)},
                            {QStringLiteral("navigation"), QVariant::fromValue(&navigation)}},
                           errors);
    if (page.item)
        page.view = page.item->property("flickable").value<QQuickItem *>();
    return page;
}

void ScrollWindow::show(QQuickItem &root, QQuickItem &view, QRectF area)
{
    m_view = &view;
    m_window.resize(windowWidth, windowHeight);
    // This sets the visual parent and not the owner: the caller keeps `root` alive while the
    // window shows it.
    root.setParentItem(m_window.contentItem());
    root.setPosition(area.topLeft());
    root.setSize(area.size());
    QObject::connect(&m_window, &QQuickWindow::frameSwapped, [this] { m_swapped = true; });
    m_window.show();
}

void ScrollWindow::frame()
{
    m_position += m_direction * scrollStep;
    // The turn comes after the step that reaches or passes an end. With a range of 100 the
    // positions go 23, 46, 69, 92, 115 and then back to 92.
    if (m_position >= m_range || m_position <= 0)
        m_direction = -m_direction;
    m_view->setProperty("contentY", m_position);
    // Cleared before the update is asked for, so that an earlier frame's signal cannot end the
    // wait.
    m_swapped = false;
    m_window.update();
    while (!m_swapped)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool ScrollWindow::showsDelegates() const
{
    auto *content = m_view ? m_view->property("contentItem").value<QQuickItem *>() : nullptr;
    return content && content->childItems().size() >= 4;
}

void measureFrames(benchmark::State &state, ScrollWindow &window)
{
    for (auto _ : state)
        window.frame();
    // The count is divided by the measured time: 60 iterations in half a second report 120.
    // Warm-up frames are the caller's to draw beforehand.
    state.counters["frames_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace orvane::bench
