// Reading a manga chapter in the page reader, against a stand-in. Two figures: the cost of one frame while
// the strip of a 200-page chapter scrolls, against the same scroll of the title grid over 100 titles
// (budget 1.2 times); and the most picture memory the reader holds while every page of the chapter comes
// into view in turn, against the same pass through a chapter of 20 pages (budget 1.2 times), since pages
// far off screen give their pictures back. Drawn in a real window on the display scripts/bench provides.

#include "budget.h"
#include "scroll_support.h"

#include "app/kit/symbols.h"
#include "app/manga-screens/manga_reader_screen.h"
#include "app/manga/manga_relay.h"
#include "app/manga/mangadex_client.h"
#include "app/navigation/navigation_stack.h"
#include "platform/transfer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QUuid>

#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

Q_IMPORT_QML_PLUGIN(Orvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_NavigationPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_MangaScreensPlugin)

using namespace orvane;
using namespace orvane::bench;

namespace {

const Budgets budgets{{"BM_MangaReaderScrollFrame", "time", 1.2}, {"BM_MangaChapterPictures", "held_mib", 1.2}};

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
    KitStack kit;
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
        QString errors;
        if (chapter >= 0) {
            const auto title = standin().ok ? benchTitle() : std::nullopt;
            if (!title) {
                m_error = "the stand-in has no bench title";
                return;
            }
            m_reader = std::make_unique<MangaReaderScreen>(
                MangaReaderScreen::Services{services().mangadex, services().kit.settings, services().transfer},
                title->first, title->second, title->second[chapter]);
            m_scene = createPage(m_engine, "import QtQuick\nimport Orvane.MangaScreens\nNativeMangaReader {}",
                                 QStringLiteral("reader.qml"), *m_reader, m_navigation, errors);
        } else {
            m_titles.setItems(sampleTitles(100, false));
            m_scene = createTitleGrid(m_engine, m_titles, errors);
        }
        if (!m_scene.item || !m_scene.view) {
            m_error = "the scene did not load: " + errors.toStdString();
            return;
        }
        m_window.show(*m_scene.item, *m_scene.view);
        if (m_reader) {
            m_reader->setShown(true);
            if (!waitFor([this] { return !m_reader->loading() && m_reader->strip().pageCount() > 0; })) {
                m_error = "the chapter's pages did not load";
                return;
            }
        }
        for (int i = 0; i < warmUpFrames; ++i)
            m_window.frame();
    }

    const std::string &error() const { return m_error; }
    MangaReaderScreen *reader() const { return m_reader.get(); }
    QQuickItem *view() const { return m_scene.view; }

    void frame() { m_window.frame(); }
    ScrollWindow &window() { return m_window; }

private:
    QQmlEngine m_engine;
    NavigationStackModel m_navigation;
    AnimeListModel m_titles;
    std::unique_ptr<MangaReaderScreen> m_reader;
    ScrollWindow m_window{scrollRange};
    ScrolledItem m_scene;
    std::string m_error;
};

void scroll(benchmark::State &state, int chapter)
{
    loadAppFonts();
    Scene scene(chapter);
    if (!scene.error().empty()) {
        state.SkipWithError(scene.error().c_str());
        return;
    }
    measureFrames(state, scene.window());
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
