// Reading a manga chapter in the page reader, against a stand-in. Two figures: the cost of one frame while
// the strip of a 200-page chapter scrolls, against the same scroll of the title grid over 100 titles
// (budget 1.2 times); and the most picture memory the reader holds while every page of the chapter comes
// into view in turn, against the same pass through a chapter of 20 pages (budget 1.2 times), since pages
// far off screen give their pictures back. Drawn in a real window on the display scripts/bench provides.

#include "budget.h"

#include "app/client/anime_list_model.h"
#include "app/kit/kit_types.h"
#include "app/kit/symbols.h"
#include "app/manga-screens/manga_reader_screen.h"
#include "app/manga/manga_relay.h"
#include "app/manga/mangadex_client.h"
#include "app/navigation/navigation_stack.h"
#include "app/theme/motion_settings.h"
#include "app/theme/palette_store.h"
#include "platform/clock.h"
#include "platform/settings.h"
#include "platform/transfer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QUuid>

#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

Q_IMPORT_QML_PLUGIN(Orvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_NavigationPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_MangaScreensPlugin)

using namespace orvane;

namespace {

const orvane::bench::Budgets budgets{{"BM_MangaReaderScrollFrame", "time", 1.2},
                                     {"BM_MangaChapterPictures", "held_mib", 1.2}};

// Frames are drawn one at a time on the calling thread, so that a frame's cost is what the loop measures.
[[maybe_unused]] const bool g_basicLoop = qputenv("QSG_RENDER_LOOP", "basic");

constexpr int windowWidth = 390;
constexpr int windowHeight = 844;
constexpr double scrollStep = 23;
// Back and forth over the first stretch: some twenty tall pages, which load, and drop as they pass.
constexpr double scrollRange = 20000;
constexpr int waitMs = 60000;

// The stand-in, once per program; its addresses read from the environment file it writes.
struct Standin
{
    QProcess process;
    QString dir;
    QHash<QString, QString> env;
    bool ok = false;

    Standin()
    {
        dir = QDir::currentPath() + QStringLiteral("/manga-standin-")
            + QUuid::createUuid().toString(QUuid::Id128).left(8);
        QDir().mkpath(dir);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(ORVANE_STANDIN_PROGRAM), {QStringLiteral("--dir"), dir});
        QElapsedTimer waited;
        waited.start();
        while (!QFile::exists(dir + QStringLiteral("/env")) && waited.elapsed() < 30000)
            process.waitForReadyRead(100);
        QFile file(dir + QStringLiteral("/env"));
        if (!file.open(QIODevice::ReadOnly))
            return;
        static const QRegularExpression line(QStringLiteral("^export (\\w+)='([^']*)'$"),
                                             QRegularExpression::MultilineOption);
        auto it = line.globalMatch(QString::fromUtf8(file.readAll()));
        while (it.hasNext()) {
            const auto match = it.next();
            env.insert(match.captured(1), match.captured(2));
        }
        qputenv("ORVANE_CA_FILE", env.value(QStringLiteral("ORVANE_CA_FILE")).toUtf8());
        Transfer::trustConfiguredAuthority();
        ok = env.contains(QStringLiteral("ORVANE_MANGADEX_URL"));
    }
    ~Standin()
    {
        process.terminate();
        if (!process.waitForFinished(5000))
            process.kill();
        QDir(dir).removeRecursively();
    }
};

Standin &standin()
{
    static Standin instance;
    return instance;
}

struct Services
{
    Settings settings{QString()};
    OrvanePaletteStore palette{settings, nullptr};
    MotionSettings motion{settings, nullptr};
    BootAnimation boot{false, SystemClock::instance()};
    KitInstall kit{palette, motion, boot};
    Transfer transfer;
    MangaDexClient mangadex{transfer, QUrl(standin().env.value(QStringLiteral("ORVANE_MANGADEX_URL")))};
};

Services &services()
{
    static Services instance;
    return instance;
}

bool waitFor(const std::function<bool()> &condition)
{
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.elapsed() > waitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// The bench title's chapters: the first of 20 pages, the second of 200.
std::optional<std::pair<MangaTitle, QList<MangaChapter>>> benchTitle()
{
    const QUrl service(standin().env.value(QStringLiteral("ORVANE_SERVICE_URL")));
    TransferRequest request;
    request.url = QUrl(service.toString() + QStringLiteral("/api/manga?offset=0&q=Long%20Strip"));
    request.cookies = false;
    auto reply = QCoro::waitFor(services().transfer.send(request, {}));
    const MangaPage page = readMangaPage(reply.body, service);
    if (page.titles.isEmpty())
        return std::nullopt;
    auto chapters = QCoro::waitFor(services().mangadex.fetchChapters(page.titles.first().id, {}));
    if (chapters.size() != 2)
        return std::nullopt;
    return std::pair{page.titles.first(), chapters};
}

// One window with the reader over a chapter, or with the title grid.
class Scene
{
public:
    // `chapter` 0 or 1 of the bench title; -1 for the title grid.
    explicit Scene(int chapter)
    {
        m_engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&m_engine);
        if (chapter >= 0) {
            const auto title = standin().ok ? benchTitle() : std::nullopt;
            if (!title) {
                m_error = "the stand-in has no bench title";
                return;
            }
            m_reader = std::make_unique<MangaReaderScreen>(
                MangaReaderScreen::Services{services().mangadex, services().settings, services().transfer},
                title->first, title->second, title->second[chapter]);
            component.setData("import QtQuick\nimport Orvane.MangaScreens\nNativeMangaReader {}",
                              QUrl::fromLocalFile(QStringLiteral("reader.qml")));
            if (component.isReady())
                m_root.reset(qobject_cast<QQuickItem *>(component.createWithInitialProperties(
                    {{QStringLiteral("lifecycle"), QVariant::fromValue(static_cast<PageLifecycle *>(m_reader.get()))},
                     {QStringLiteral("navigation"), QVariant::fromValue(&m_navigation)}})));
        } else {
            QList<Anime> titles;
            for (int id = 1; id <= 100; ++id) {
                Anime anime;
                anime.id = id;
                anime.title = QStringLiteral("Sample title number %1 with a longer name").arg(id);
                anime.format = QStringLiteral("TV");
                titles.append(anime);
            }
            m_titles.setItems(titles);
            component.setData("import QtQuick\nimport Orvane.Kit\nAnimeGrid {}",
                              QUrl::fromLocalFile(QStringLiteral("grid.qml")));
            if (component.isReady())
                m_root.reset(qobject_cast<QQuickItem *>(component.createWithInitialProperties(
                    {{QStringLiteral("model"), QVariant::fromValue(&m_titles)}})));
        }
        if (!m_root) {
            m_error = "the scene did not load: " + component.errorString().toStdString();
            return;
        }
        m_view = m_reader ? m_root->property("flickable").value<QQuickItem *>()
                          : m_root->property("view").value<QQuickItem *>();
        m_window.resize(windowWidth, windowHeight);
        m_root->setParentItem(m_window.contentItem());
        m_root->setSize(QSizeF(windowWidth, windowHeight));
        QObject::connect(&m_window, &QQuickWindow::frameSwapped, [this] { m_swapped = true; });
        m_window.show();
        if (m_reader) {
            m_reader->setShown(true);
            if (!waitFor([this] { return !m_reader->loading() && m_reader->strip().pageCount() > 0; })) {
                m_error = "the chapter's pages did not load";
                return;
            }
        }
        for (int i = 0; i < 5; ++i)
            frame();
    }

    const std::string &error() const { return m_error; }
    MangaReaderScreen *reader() const { return m_reader.get(); }
    QQuickItem *view() const { return m_view; }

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
    NavigationStackModel m_navigation;
    AnimeListModel m_titles;
    std::unique_ptr<MangaReaderScreen> m_reader;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_root;
    QQuickItem *m_view = nullptr;
    std::string m_error;
    double m_position = 0;
    double m_direction = 1;
    bool m_swapped = false;
};

void scroll(benchmark::State &state, int chapter)
{
    loadAppFonts();
    Scene scene(chapter);
    if (!scene.error().empty()) {
        state.SkipWithError(scene.error().c_str());
        return;
    }
    for (auto _ : state)
        scene.frame();
    state.counters["frames_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_MangaReaderScrollFrame(benchmark::State &state)
{
    scroll(state, 1);
}
BENCHMARK(BM_MangaReaderScrollFrame)->Unit(benchmark::kMicrosecond)->MinTime(3);

void BM_MangaReaderScrollFrame_baseline(benchmark::State &state)
{
    scroll(state, -1);
}
BENCHMARK(BM_MangaReaderScrollFrame_baseline)->Unit(benchmark::kMicrosecond)->MinTime(3);

// Brings every page of the chapter to the top of the view in turn, each once its picture is in, and
// reports the most picture memory the strip held on the way.
void pictures(benchmark::State &state, int chapter)
{
    loadAppFonts();
    Scene scene(chapter);
    if (!scene.error().empty()) {
        state.SkipWithError(scene.error().c_str());
        return;
    }
    MangaPageStrip &strip = scene.reader()->strip();
    qint64 most = 0;
    for (auto _ : state) {
        for (int page = 0; page < strip.pageCount(); ++page) {
            QMetaObject::invokeMethod(scene.view(), "positionViewAtIndex", Q_ARG(int, page), Q_ARG(int, 0));
            const bool arrived = waitFor([&] {
                const MangaPageItem &item = strip.items()[page];
                return item.state == MangaPageItem::State::Loaded || item.state == MangaPageItem::State::Failed;
            });
            if (!arrived) {
                state.SkipWithError("a page never arrived");
                return;
            }
            scene.frame();
            most = std::max(most, strip.heldBytes());
        }
    }
    state.counters["held_mib"] = double(most) / (1024.0 * 1024.0);
    state.counters["pages"] = strip.pageCount();
}

void BM_MangaChapterPictures(benchmark::State &state)
{
    pictures(state, 1);
}
BENCHMARK(BM_MangaChapterPictures)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_MangaChapterPictures_baseline(benchmark::State &state)
{
    pictures(state, 0);
}
BENCHMARK(BM_MangaChapterPictures_baseline)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
