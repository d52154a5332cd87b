// The symbol table and the remote picture provider.

#include "picture_files.h"
#include "standin_process.h"
#include "test_support.h"

#include "app/kit/remote_images.h"
#include "app/kit/rounded_svg.h"
#include "app/kit/symbols.h"
#include "platform/clock.h"
#include "platform/transfer.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickTextureFactory>
#include <QRawFont>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

using namespace orvane;
using namespace orvane::test;

TEST(Symbols, EveryNameHasAGlyphInTheIconFont)
{
    const QRawFont font(symbolFontPath(), 24);
    ASSERT_TRUE(font.isValid()) << symbolFontPath().toStdString();
    const auto table = symbolTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_TRUE(font.supportsCharacter(QChar(table[i].glyph))) << table[i].name;
        if (i > 0)
            EXPECT_LT(QLatin1String(table[i - 1].name), QLatin1String(table[i].name)) << "the table must stay sorted";
    }
    EXPECT_EQ(symbolGlyph(u"play.fill"), QString(QChar(u'\ue037')));
    EXPECT_TRUE(symbolGlyph(u"no.such.symbol").isEmpty());
}

namespace {

// The symbol names that the app's QML and C++ sources ask for: every dotted literal that begins like a
// symbol of the table, wherever it stands, and in QML every word in a symbol's place (a property or line
// that speaks of a symbol, icon or glyph, a Symbol's name); in C++ a word only when it begins like a symbol
// too. Identifiers (objectName) are passed over.
QMap<QString, QStringList> symbolNamesInSources()
{
    QSet<QString> prefixes;
    for (const SymbolEntry &entry : symbolTable())
        prefixes.insert(QString::fromLatin1(entry.name).section(u'.', 0, 0));
    static const QRegularExpression literal(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    static const QRegularExpression shape(QStringLiteral("^[a-z0-9]+(\\.[a-z0-9]+)*$"));
    static const QRegularExpression place(QStringLiteral("symbol|icon|glyph"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression symbolName(QStringLiteral("^\\s*name\\s*:"));
    QMap<QString, QStringList> names;
    QDirIterator files(QStringLiteral(ORVANE_SOURCE_DIR "/app"),
                       {QStringLiteral("*.qml"), QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (path.endsWith(QStringLiteral("/app/kit/symbols.cpp")))
            continue;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const bool qml = path.endsWith(QStringLiteral(".qml"));
        int line = 0;
        int inSymbol = 0; // lines left of a Symbol block's head
        for (const QString &text : QString::fromUtf8(file.readAll()).split(u'\n')) {
            ++line;
            const QString code = text.section(QStringLiteral("//"), 0, 0);
            inSymbol = code.contains(QStringLiteral("Symbol {")) ? 6 : std::max(0, inSymbol - 1);
            if (code.contains(QStringLiteral("objectName")))
                continue;
            const bool symbolPlace
                = place.match(code).hasMatch() || (inSymbol > 0 && symbolName.match(code).hasMatch());
            for (auto it = literal.globalMatch(code); it.hasNext();) {
                const QString value = it.next().captured(1);
                if (!shape.match(value).hasMatch())
                    continue;
                const bool known = prefixes.contains(value.section(u'.', 0, 0));
                // A C++ line that speaks of symbols also names the roles and keys that carry them; a list
                // model's role table names nothing but roles.
                const bool roles = !qml && code.contains(QStringLiteral("Role, \""));
                const bool word = !value.contains(u'.') && symbolPlace && !roles && (qml || known);
                if ((value.contains(u'.') && known) || word)
                    names[value].append(path.mid(int(qstrlen(ORVANE_SOURCE_DIR)) + 1) + u':' + QString::number(line));
            }
        }
    }
    return names;
}

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A request of the provider for `address`, as an image makes it; `done` is set once it has finished.
std::unique_ptr<QQuickImageResponse> ask(RemoteImageProvider &provider, const QUrl &address, QSize size, bool &done)
{
    std::unique_ptr<QQuickImageResponse> response(
        provider.requestImageResponse(RemoteImageProvider::sourceFor(address).mid(15), size));
    done = false;
    QObject::connect(response.get(), &QQuickImageResponse::finished, [&done] { done = true; });
    return response;
}

QImage pictureOf(QQuickImageResponse &response)
{
    std::unique_ptr<QQuickTextureFactory> factory(response.textureFactory());
    return factory ? factory->image() : QImage();
}

// Waits for a response of the provider and returns its picture (null on error).
QImage resolve(RemoteImageProvider &provider, const QUrl &address, QSize size, QString *error = nullptr,
               const QString &options = {})
{
    std::unique_ptr<QQuickImageResponse> response(
        provider.requestImageResponse(RemoteImageProvider::sourceFor(address).mid(15) + options, size));
    bool done = false;
    QObject::connect(response.get(), &QQuickImageResponse::finished, [&] { done = true; });
    EXPECT_TRUE(waitUntil([&] { return done; }));
    if (error)
        *error = response->errorString();
    std::unique_ptr<QQuickTextureFactory> factory(response->textureFactory());
    return factory ? factory->image() : QImage();
}

} // namespace

TEST(Symbols, EveryNameTheScreensAskForHasAGlyph)
{
    const QMap<QString, QStringList> names = symbolNamesInSources();
    // The search sees the names a screen draws, from QML and from the C++ that hands them over.
    for (const char *known : {"chevron.right", "bell.badge.fill", "sparkles", "trash", "heart.text.square"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(known))) << known;
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        QtMessageHandler previous
            = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        const bool drawn = !symbolGlyph(it.key()).isEmpty();
        qInstallMessageHandler(previous);
        EXPECT_TRUE(drawn) << "no glyph for \"" << it.key().toStdString() << "\", asked for at "
                           << it.value().join(QStringLiteral(", ")).toStdString();
    }
}

namespace {

QStringList g_logged;
QStringList g_infos;

void keepWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg)
        g_logged.append(message);
    else if (type == QtInfoMsg && qstrcmp(context.category, "orvane.pictures") == 0)
        g_infos.append(message);
}

} // namespace

TEST(Symbols, AControlWithoutASymbolDrawsNothingAndWarnsOfNothing)
{
    const SymbolCatalog catalog;
    g_logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepWarnings);
    const QString none = catalog.glyph(QString());
    const QString unknown = catalog.glyph(QStringLiteral("no.such.symbol.here"));
    qInstallMessageHandler(previous);
    EXPECT_TRUE(none.isEmpty());
    EXPECT_TRUE(unknown.isEmpty());
    // Only the unknown name is reported.
    ASSERT_EQ(g_logged.size(), 1);
    EXPECT_TRUE(g_logged[0].contains(QStringLiteral("no.such.symbol.here")));
}

TEST(RemotePictures, DecodeAtTheSizeShownAndOnlyRasterFormats)
{
    const auto decoded = [](const QByteArray &bytes, QSize size) {
        const auto result = RemoteImageProvider::decode(bytes, size);
        return std::holds_alternative<QImage>(result) ? std::get<QImage>(result) : QImage();
    };
    QImage wide(800, 400, QImage::Format_RGB32);
    wide.fill(Qt::darkCyan);
    EXPECT_EQ(decoded(encoded(wide, "PNG"), QSize(100, 100)).size(), QSize(200, 100)); // covers the box
    EXPECT_EQ(decoded(encoded(wide, "JPEG"), QSize()).size(), wide.size());
    EXPECT_TRUE(decoded("<svg xmlns='http://www.w3.org/2000/svg'/>", QSize(10, 10)).isNull());
    EXPECT_TRUE(decoded("not a picture", QSize(10, 10)).isNull());
    // A picture whose header gives more pixels than the bound is refused, not allocated.
    QImage huge(20000, 20000, QImage::Format_Mono);
    huge.fill(0);
    EXPECT_EQ(std::get<PictureRefusal>(RemoteImageProvider::decode(encoded(huge, "PNG"), QSize())),
              PictureRefusal::TooLarge);
    for (const orvane::test::PromisingPicture &picture : orvane::test::promisingPictures()) {
        SCOPED_TRACE(picture.name);
        const auto result = RemoteImageProvider::decode(picture.bytes, QSize(300, 450));
        if (qint64(picture.shown.width()) * picture.shown.height() > RemoteImageProvider::maxDecodedPixels) {
            EXPECT_EQ(std::get<PictureRefusal>(result), PictureRefusal::TooLarge);
            continue;
        }
        // Covering the cover's box, no larger than the header's size, and at most four boxes either way:
        // never the GIF's screen whole.
        const QImage &image = std::get<QImage>(result);
        EXPECT_EQ(
            image.size(),
            shrunkTo(picture.shown, QSize(300, 450), Qt::KeepAspectRatioByExpanding).boundedTo(QSize(1200, 1800)));
    }
}

TEST(RemotePictures, FetchesOnlySecureAddressesFromTheNetwork)
{
    StandinProcess standin;
    Transfer transfer;
    ManualClock clock;
    RemoteImageProvider provider(transfer, clock);
    QUrl cover = standin.mediaUrl();
    cover.setPath(QStringLiteral("/pictures/test-cover.png"));
    QImage art(460, 650, QImage::Format_RGB32);
    art.fill(Qt::magenta);
    standin.setFault({.host = QStringLiteral("media"),
                      .path = cover.path(),
                      .status = 200,
                      .body = encoded(art, "PNG"),
                      .contentType = QStringLiteral("image/png")});

    EXPECT_EQ(resolve(provider, cover, QSize(136, 200)).size(), QSize(141, 200));
    EXPECT_EQ(standin.requests(QStringLiteral("media"), cover.path()).size(), 1);
    EXPECT_FALSE(resolve(provider, cover, QSize(136, 200)).isNull()); // from the cache
    EXPECT_EQ(standin.requests(QStringLiteral("media"), cover.path()).size(), 1);
    EXPECT_FALSE(standin.requests(QStringLiteral("media"), cover.path()).first().value(u"hasCookie").toBool());
    // With corners the picture comes cut to the frame's shape, its corners transparent; an unknown option
    // after the address is ignored.
    const QImage rounded = resolve(provider, cover, QSize(136, 200), nullptr, QStringLiteral("/corners/0.1"));
    EXPECT_EQ(rounded.size(), QSize(136, 200));
    EXPECT_EQ(qAlpha(rounded.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(rounded.pixel(68, 100)), 255);
    EXPECT_EQ(resolve(provider, cover, QSize(136, 200), nullptr, QStringLiteral("/sepia")).size(), QSize(141, 200));
    // A picture asked for again keeps its corners, and comes from the cache.
    const qsizetype asked = standin.requests(QStringLiteral("media"), cover.path()).size();
    const QImage again = resolve(provider, cover, QSize(136, 200), nullptr, QStringLiteral("/attempt/2/corners/0.1"));
    EXPECT_EQ(again.size(), QSize(136, 200));
    EXPECT_EQ(qAlpha(again.pixel(0, 0)), 0);
    EXPECT_EQ(standin.requests(QStringLiteral("media"), cover.path()).size(), asked);

    QString error;
    QUrl plain = cover;
    plain.setScheme(QStringLiteral("http"));
    EXPECT_TRUE(resolve(provider, plain, QSize(10, 10), &error).isNull());
    EXPECT_TRUE(error.isEmpty()); // an empty picture, reported by the provider rather than by each image
    QUrl missing = cover;
    missing.setPath(QStringLiteral("/pictures/missing.png"));
    standin.setFault({.host = QStringLiteral("media"), .path = missing.path(), .status = 404});
    EXPECT_TRUE(resolve(provider, missing, QSize(10, 10)).isNull());
}

// A served picture of `colour` at `path` of the stand-in's media host.
QUrl servedPicture(StandinProcess &standin, const QString &path, QColor colour)
{
    QUrl address = standin.mediaUrl();
    address.setPath(path);
    QImage art(120, 180, QImage::Format_RGB32);
    art.fill(colour);
    standin.setFault({.host = QStringLiteral("media"),
                      .path = path,
                      .status = 200,
                      .body = encoded(art, "PNG"),
                      .contentType = QStringLiteral("image/png")});
    return address;
}

TEST(RemotePictures, APictureThatTookTooLongIsAskedForAgain)
{
    StandinProcess standin;
    Transfer transfer;
    ManualClock clock;
    RemoteImageProvider provider(transfer, clock);
    const QUrl cover = servedPicture(standin, QStringLiteral("/pictures/slow.png"), Qt::cyan);
    standin.setFault({.host = QStringLiteral("media"), .path = cover.path(), .hang = true, .times = 1});
    const auto asked = [&] { return standin.requests(QStringLiteral("media"), cover.path()).size(); };

    // The first request hangs until the clock passes its time-out: an empty picture, nothing cached.
    bool done = false;
    std::unique_ptr<QQuickImageResponse> first = ask(provider, cover, QSize(60, 90), done);
    ASSERT_TRUE(waitUntil([&] { return asked() == 1; }));
    clock.advance(RemoteImageProvider::totalTimeout - std::chrono::seconds(1));
    unwind();
    EXPECT_FALSE(done);
    clock.advance(std::chrono::seconds(1));
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_TRUE(pictureOf(*first).isNull());
    EXPECT_EQ(provider.fetching(), 0);

    // The next image showing it asks the network again, and draws it.
    EXPECT_FALSE(resolve(provider, cover, QSize(60, 90)).isNull());
    EXPECT_EQ(asked(), 2);
}

TEST(RemotePictures, AnImageThatStopsWaitingBreaksNoTransferOff)
{
    StandinProcess standin;
    Transfer transfer;
    ManualClock clock;
    RemoteImageProvider provider(transfer, clock);
    const QUrl left = servedPicture(standin, QStringLiteral("/pictures/left.png"), Qt::red);
    const QUrl kept = servedPicture(standin, QStringLiteral("/pictures/kept.png"), Qt::green);
    const auto asked
        = [&](const QUrl &address) { return standin.requests(QStringLiteral("media"), address.path()).size(); };

    // The first request to a host that has no connection yet is given up by its image at once; the
    // requests behind it still arrive, and two for the same picture share one transfer.
    bool leftDone = false;
    bool keptDone = false;
    bool twinDone = false;
    std::unique_ptr<QQuickImageResponse> gone = ask(provider, left, QSize(60, 90), leftDone);
    std::unique_ptr<QQuickImageResponse> wanted = ask(provider, kept, QSize(60, 90), keptDone);
    std::unique_ptr<QQuickImageResponse> twin = ask(provider, kept, QSize(60, 90), twinDone);
    gone->cancel();
    ASSERT_TRUE(waitUntil([&] { return leftDone; }));
    EXPECT_TRUE(pictureOf(*gone).isNull());
    ASSERT_TRUE(waitUntil([&] { return keptDone && twinDone; }));
    EXPECT_EQ(pictureOf(*wanted).pixel(30, 45), QColor(Qt::green).rgb());
    EXPECT_EQ(pictureOf(*twin).pixel(30, 45), QColor(Qt::green).rgb());
    EXPECT_EQ(asked(kept), 1);

    // The given-up picture went on into the cache: the next image has it without asking again.
    ASSERT_TRUE(waitUntil([&] { return provider.fetching() == 0; }));
    EXPECT_EQ(resolve(provider, left, QSize(60, 90)).pixel(30, 45), QColor(Qt::red).rgb());
    EXPECT_EQ(asked(left), 1);
}

// The engine asks for pictures on a thread of its own and deletes each response there once it has finished,
// while the provider finishes them on the main thread. A response of the engine's thread could be deleted there
// in the middle of its own signal: each lives on the main thread, and goes when the main thread is done with it.
TEST(RemotePictures, ResponsesAskedForOnTheEnginesThreadAreDeletedOnlyAfterTheirSignal)
{
    Transfer transfer;
    ManualClock clock;
    RemoteImageProvider provider(transfer, clock);
    QThread reader;
    reader.start();
    const auto stopReader = qScopeGuard([&] {
        reader.quit();
        reader.wait();
    });
    QObject engineSide;
    engineSide.moveToThread(&reader);
    constexpr int count = 300;
    std::atomic<int> onMainThread = 0;
    std::atomic<int> deleted = 0;
    // Insecure addresses, which the provider finishes as soon as it has them.
    const QString id = QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("http://media.example/p.png")));
    for (int i = 0; i < count; ++i) {
        QMetaObject::invokeMethod(
            &engineSide,
            [&] {
                QQuickImageResponse *response = provider.requestImageResponse(id, QSize(10, 10));
                if (response->thread() == QCoreApplication::instance()->thread())
                    ++onMainThread;
                QObject::connect(response, &QObject::destroyed, [&deleted] { ++deleted; });
                QObject::connect(response, &QQuickImageResponse::finished, &engineSide,
                                 [response] { response->deleteLater(); });
            },
            Qt::BlockingQueuedConnection);
    }
    EXPECT_TRUE(waitUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return deleted == count;
    }));
    EXPECT_EQ(onMainThread, count);
}

TEST(RemotePictures, APictureThatFailsIsReportedOnceAndNoImageWarns)
{
    StandinProcess standin;
    Transfer transfer;
    QUrl missing = standin.mediaUrl();
    missing.setPath(QStringLiteral("/pictures/gone.png"));
    standin.setFault({.host = QStringLiteral("media"), .path = missing.path(), .status = 404});
    ManualClock clock;
    QQmlEngine engine;
    engine.addImageProvider(QLatin1String(RemoteImageProvider::providerId), new RemoteImageProvider(transfer, clock));
    QQmlComponent component(&engine);
    const QString source = RemoteImageProvider::sourceFor(missing);
    component.setData(QStringLiteral("import QtQuick\nItem {\n"
                                     "    Image { objectName: \"first\"; asynchronous: true; source: \"%1\" }\n"
                                     "    Image { objectName: \"second\"; asynchronous: true; source: \"%1\" }\n}\n")
                          .arg(source)
                          .toUtf8(),
                      QUrl());
    g_logged.clear();
    g_infos.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepWarnings);
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    const QList<QObject *> images{root->findChild<QObject *>(QStringLiteral("first")),
                                  root->findChild<QObject *>(QStringLiteral("second"))};
    ASSERT_TRUE(images[0] && images[1]);
    const bool settled = waitUntil([&] {
        return std::all_of(images.begin(), images.end(), [](QObject *image) {
            return image->property("status").toInt() != 2; // Image.Loading
        });
    });
    qInstallMessageHandler(previous);
    ASSERT_TRUE(settled);
    EXPECT_TRUE(g_logged.isEmpty()) << g_logged.join(u'\n').toStdString();
    EXPECT_EQ(g_infos.size(), 1) << g_infos.join(u'\n').toStdString();
    for (QObject *image : images)
        EXPECT_EQ(image->property("implicitWidth").toReal(), 0.0);
}

TEST(RemotePictures, ACoverAsksOnlyOnceItHasAnAddressAndASize)
{
    const QString address = QStringLiteral("https://media.example/a b/cover.png?w=1&h=2");
    const QString encoded = QStringLiteral("image://remote/") + QString::fromLatin1(QUrl::toPercentEncoding(address));
    struct Case
    {
        QString address;
        QSize requested;
        qreal radius;
        qreal width;
        QString source;
        int attempt = 0;
    };
    const Case cases[] = {
        {{}, QSize(136, 200), 10, 136, {}},
        {address, QSize(0, 200), 10, 136, {}},
        {address, QSize(136, -1), 10, 136, {}},
        {address, QSize(136, 200), 0, 136, encoded},
        {address, QSize(136, 200), 13.6, 136, encoded + QStringLiteral("/corners/0.1")},
        // A round picture asked at twice its frame keeps the share of its frame.
        {address, QSize(88, 88), 22, 44, encoded + QStringLiteral("/corners/0.5")},
        // Asked again: a source new to the image.
        {address, QSize(136, 200), 13.6, 136, encoded + QStringLiteral("/corners/0.1/attempt/2"), 2},
        {address, QSize(136, 200), 0, 136, encoded + QStringLiteral("/attempt/1"), 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RemoteImageProvider::coverSource(c.address, c.requested, c.radius, c.width, c.attempt), c.source)
            << c.requested.width() << " " << c.radius;
    // The whole address is one part of the source: the provider reads it back up to the first slash.
    const QString id = RemoteImageProvider::coverSource(address, QSize(10, 10), 0, 10).mid(15);
    EXPECT_EQ(id.indexOf(u'/'), -1);
    EXPECT_EQ(QUrl::fromPercentEncoding(id.toLatin1()), address);
}

TEST(RemotePictures, CutCornersTakeTheMiddleOfTheCoverAndRoundIt)
{
    // A wide cover in a square frame: its left and right thirds in other colours, which the cut leaves out.
    QImage cover(300, 100, QImage::Format_RGB32);
    cover.fill(Qt::green);
    QPainter(&cover).fillRect(0, 0, 100, 100, Qt::red);
    QPainter(&cover).fillRect(200, 0, 100, 100, Qt::blue);
    const QImage cut = RemoteImageProvider::cutCorners(cover, QSize(50, 50), 0.25);
    ASSERT_EQ(cut.size(), QSize(100, 100));
    EXPECT_EQ(qAlpha(cut.pixel(1, 1)), 0);
    EXPECT_EQ(cut.pixel(50, 50), qRgb(0, 255, 0));
    EXPECT_EQ(cut.pixel(1, 50), qRgb(0, 255, 0)); // the middle third only
    EXPECT_EQ(cut.pixel(98, 50), qRgb(0, 255, 0));
    // A share of one half makes the ends of a wide picture round.
    const QImage circle = RemoteImageProvider::cutCorners(cover, QSize(), 0.5);
    EXPECT_EQ(circle.size(), cover.size());
    EXPECT_EQ(qAlpha(circle.pixel(2, 2)), 0);
    EXPECT_EQ(qAlpha(circle.pixel(150, 50)), 255);
}

TEST(RoundedPictures, AreCutToTheirCornersWithASmoothEdgeAtTheDevicesResolution)
{
    // Drawn on a surface of twice the resolution, as on a dense screen.
    QImage surface(200, 120, QImage::Format_ARGB32_Premultiplied);
    surface.fill(Qt::transparent);
    {
        QPainter painter(&surface);
        painter.scale(2, 2);
        paintRounded(painter, QRectF(0, 0, 100, 60), 20,
                     [](QPainter &onPicture, const QRectF &box) { onPicture.fillRect(box, Qt::red); });
    }
    EXPECT_EQ(qAlpha(surface.pixel(1, 1)), 0);          // outside the corner's arc
    EXPECT_EQ(surface.pixel(100, 60), qRgb(255, 0, 0)); // the middle, opaque
    EXPECT_EQ(surface.pixel(100, 1), qRgb(255, 0, 0));  // the straight top edge, whole
    // Somewhere on the arc the edge is partly covered rather than cut.
    bool partial = false;
    for (int d = 0; d < 40 && !partial; ++d)
        partial = qAlpha(surface.pixel(d, d)) > 0 && qAlpha(surface.pixel(d, d)) < 255;
    EXPECT_TRUE(partial);
    // A radius larger than half the height makes the ends round, not the picture empty.
    QImage pill(100, 40, QImage::Format_ARGB32_Premultiplied);
    pill.fill(Qt::transparent);
    {
        QPainter painter(&pill);
        paintRounded(painter, QRectF(0, 0, 100, 40), 500,
                     [](QPainter &onPicture, const QRectF &box) { onPicture.fillRect(box, Qt::blue); });
    }
    EXPECT_EQ(pill.pixel(50, 20), qRgb(0, 0, 255));
    EXPECT_EQ(qAlpha(pill.pixel(0, 0)), 0);
}
