// The update package's download against the stand-in: every mode it serves (whole, slow, chunked, cut,
// corrupt, missing), what lies in the updates folder after each (never a partial file, an earlier package
// kept until the new one is verified), the progress rules and their throttle, the file name's sanitising,
// the https-only address and redirects, and a retry after a failure.

#include "standin_process.h"
#include "test_support.h"

#include "app/update/update_center.h"
#include "platform/clock.h"
#include "platform/language.h"
#include "platform/settings.h"
#include "platform/transfer.h"

#include "../standin/update_package_bytes.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QThread>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>

using namespace orvane;
using namespace orvane::test;

namespace {

using Kind = UpdateCenter::PhaseKind;

constexpr qint64 packageSize = 3 * 1024 * 1024 + 17;

QString digestOf(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

TEST(UpdateDownloadRules, ProgressUsesTheAnnouncedLengthThenTheManifestSize)
{
    const struct
    {
        qint64 written, expected;
        std::optional<qint64> size;
        double progress;
    } cases[] = {{500, 1000, std::nullopt, 0.5},
                 {500, -1, std::nullopt, 0}, // nothing known: 0 with growing bytes
                 {500, -1, 1000, 0.5},       // the manifest's size stands in
                 {1200, -1, 1000, 1},        // never more than 1
                 {500, -1, 0, 0},            // a size of 0 is no size
                 {250, 1000, 4000, 0.25},    // the announced length wins
                 {2000, 1000, std::nullopt, 1}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(updateProgress(c.written, c.expected, c.size), c.progress) << c.written << " " << c.expected;
}

TEST(UpdateDownloadRules, ProgressPassesEveryTwelveHundredthsAndAlwaysAtTheEnd)
{
    ProgressGate gate;
    EXPECT_TRUE(gate.pass(100.00, 0.1)); // the first always passes
    EXPECT_FALSE(gate.pass(100.05, 0.2));
    EXPECT_FALSE(gate.pass(100.11, 0.3));
    EXPECT_TRUE(gate.pass(100.13, 0.4));
    EXPECT_FALSE(gate.pass(100.2, 0.5));
    EXPECT_TRUE(gate.pass(100.14, 1.0)); // reaching 1 always passes
}

TEST(UpdateDownloadRules, TheFileNameLiesDirectlyInItsFolder)
{
    const struct
    {
        const char *version;
        qint64 build;
        const char *name;
    } cases[] = {{"2.3.0", 58, "OrvaneAnime-2.3.0-58.ipa"},
                 {"../../etc/passwd", 1, "OrvaneAnime-.._.._etc_passwd-1.ipa"},
                 {"a\\b", 2, "OrvaneAnime-a_b-2.ipa"},
                 {"x\ny\tz\x7f", 3, "OrvaneAnime-x_y_z_-3.ipa"},
                 {"", -4, "OrvaneAnime---4.ipa"}};
    for (const auto &c : cases) {
        AppRelease release;
        release.version = QString::fromUtf8(c.version);
        release.build = c.build;
        const QString name = updatePackageFileName(release);
        EXPECT_EQ(name, QString::fromUtf8(c.name));
        EXPECT_EQ(QFileInfo(QDir(QStringLiteral("/u")).filePath(name)).absolutePath(), QStringLiteral("/u"));
    }
}

TEST(UpdateDownloadRules, OnlyHttpsAddressesWithAHostAndNoCredentialsAreFetched)
{
    for (const char *good : {"https://cdn.example/p.ipa", "https://cdn.example:8443/a/b?c=d"})
        EXPECT_TRUE(acceptablePackageAddress(QUrl(QString::fromLatin1(good), QUrl::StrictMode))) << good;
    for (const char *bad : {"", "not a url", "http://cdn.example/p.ipa", "ftp://cdn.example/p", "https:///p.ipa",
                            "https://user@cdn.example/p", "https://user:pw@cdn.example/p", "https://:pw@cdn.example/p",
                            "file:///etc/passwd"})
        EXPECT_FALSE(acceptablePackageAddress(QUrl(QString::fromLatin1(bad), QUrl::StrictMode))) << bad;
}

class UpdateDownload : public testing::Test
{
protected:
    UpdateDownload()
    {
        setLanguageSettings(&settings);
        setAppLanguage(AppLanguage::English);
    }
    ~UpdateDownload() override { setLanguageSettings(nullptr); }

    QString folder() const { return testHome() + QStringLiteral("/Updates"); }
    QString target() const { return folder() + QStringLiteral("/OrvaneAnime-2.3.0-225.ipa"); }
    QStringList folderFiles() const
    {
        return QDir(folder()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    // Offers a release of `url` and waits for the offer.
    UpdateCenter &offer(const QString &url, std::optional<qint64> size, std::optional<QString> sha256)
    {
        QJsonObject ios{{QStringLiteral("version"), QStringLiteral("2.3.0")},
                        {QStringLiteral("build"), 225},
                        {QStringLiteral("url"), url}};
        if (size)
            ios.insert(QStringLiteral("size"), *size);
        if (sha256)
            ios.insert(QStringLiteral("sha256"), *sha256);
        standin.setUpdateManifest(QJsonObject{{QStringLiteral("ios"), ios}});
        settings.setInteger(UpdateCenter::seenVersionKey, 225); // no pause before a sheet
        m_center = std::make_unique<UpdateCenter>(UpdateCenter::Services{
            settings, clock, transfer, standin.serviceUrl().toString(), folder(), QStringLiteral("2.2.4"), 224});
        QObject::connect(m_center.get(), &UpdateCenter::phaseChanged, [this] {
            if (m_center->phase().kind == Kind::Downloading)
                reports.append({m_center->phase().progress, m_center->phase().bytes});
        });
        await(m_center->check({}));
        EXPECT_EQ(m_center->phase().kind, Kind::Available);
        return *m_center;
    }
    // Downloads and waits until the phase settles.
    const UpdateCenter::Phase &downloadToEnd(UpdateCenter &center)
    {
        reports.clear();
        center.download();
        EXPECT_TRUE(waitUntil([&] { return center.phase().kind != Kind::Downloading; }, std::chrono::seconds(60)));
        return center.phase();
    }
    // As the app closes: the centre and its download go.
    void closeCenter() { m_center.reset(); }
    // The app started again on the same settings and folder; its launch has not run yet.
    UpdateCenter &relaunch(qint64 installedBuild = 224)
    {
        m_center = std::make_unique<UpdateCenter>(UpdateCenter::Services{settings, clock, transfer,
                                                                         standin.serviceUrl().toString(), folder(),
                                                                         QStringLiteral("2.2.4"), installedBuild});
        return *m_center;
    }
    QString packageUrl(const QString &mode) const { return standin.updatePackageUrl(packageSize, mode); }

    StandinProcess standin;
    Settings settings{QString()};
    ManualClock clock;
    Transfer transfer;
    QList<std::pair<double, qint64>> reports;
    const QByteArray package = standin::updatePackageBytes(packageSize);

private:
    std::unique_ptr<UpdateCenter> m_center;
};

TEST_F(UpdateDownload, AVerifiedPackageIsStoredWholeUnderItsName)
{
    // The digest in upper case matches all the same.
    UpdateCenter &center = offer(packageUrl(QStringLiteral("normal")), packageSize, digestOf(package).toUpper());
    const UpdateCenter::Phase &phase = downloadToEnd(center);
    ASSERT_EQ(phase.kind, Kind::Ready) << phase.message.toStdString();
    EXPECT_TRUE(phase.verified);
    EXPECT_EQ(phase.file, target());
    ASSERT_TRUE(phase.release);
    EXPECT_EQ(phase.release->build, 225);
    QFile stored(target());
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_TRUE(stored.readAll() == package);
    EXPECT_EQ(folderFiles(), QStringList{QFileInfo(target()).fileName()});
    EXPECT_TRUE(center.bannerHidden());

    const QList<QJsonObject> asked
        = standin.requests(QStringLiteral("media"), QStringLiteral("/updates/OrvaneAnime.ipa"));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].value(u"headers").toObject().value(u"user-agent").toString(), u"OrvaneAnime-iOS");
    EXPECT_FALSE(asked[0].value(u"cookie").toBool());
}

TEST_F(UpdateDownload, AVerifiedPackageIsReadyAfterARestartWhileItsFileStillMatches)
{
    const auto asked
        = [&] { return standin.requests(QStringLiteral("service"), QStringLiteral("/api/app/version")).size(); };
    UpdateCenter &first = offer(packageUrl(QStringLiteral("normal")), packageSize, digestOf(package));
    ASSERT_EQ(downloadToEnd(first).kind, Kind::Ready);
    closeCenter();

    // Within the six hours, with no check: the banner offers the package as ready.
    const qsizetype before = asked();
    UpdateCenter &restarted = relaunch();
    restarted.checkIfDue();
    ASSERT_TRUE(waitUntil([&] { return restarted.phase().kind == Kind::Ready; }));
    EXPECT_TRUE(restarted.phase().verified);
    EXPECT_EQ(restarted.phase().file, target());
    ASSERT_TRUE(restarted.phase().release);
    EXPECT_EQ(restarted.phase().release->build, 225);
    EXPECT_FALSE(restarted.bannerHidden());
    EXPECT_EQ(asked(), before);

    // Past them, the check finds the same build and offers its package as ready, not its download, even
    // with nothing remembered.
    clock.advance(std::chrono::hours(7));
    settings.remove(UpdateCenter::readyManifestKey);
    UpdateCenter &later = relaunch();
    later.checkIfDue();
    EXPECT_TRUE(waitUntil([&] { return asked() == before + 1 && later.phase().kind == Kind::Ready; }))
        << int(later.phase().kind);
    EXPECT_TRUE(later.phase().verified);
    EXPECT_TRUE(settings.contains(UpdateCenter::readyManifestKey));

    // A file changed on disk is no ready package: the next launch offers nothing until a check.
    {
        QFile stored(target());
        ASSERT_TRUE(stored.open(QIODevice::ReadWrite));
        stored.seek(10);
        stored.write("changed");
    }
    UpdateCenter &changed = relaunch();
    await(changed.offerStoredPackage({}));
    EXPECT_EQ(changed.phase().kind, Kind::Idle);
    EXPECT_TRUE(settings.contains(UpdateCenter::readyManifestKey));

    // Once this build is the one installed, the remembered package is forgotten.
    UpdateCenter &installed = relaunch(225);
    await(installed.offerStoredPackage({}));
    EXPECT_EQ(installed.phase().kind, Kind::Idle);
    EXPECT_FALSE(settings.contains(UpdateCenter::readyManifestKey));
}

TEST_F(UpdateDownload, WithoutADigestThePackageIsReadyButNotVerified)
{
    for (const std::optional<QString> &none : {std::optional<QString>(), std::optional(QString())}) {
        UpdateCenter &center = offer(packageUrl(QStringLiteral("normal")), packageSize, none);
        const UpdateCenter::Phase &phase = downloadToEnd(center);
        ASSERT_EQ(phase.kind, Kind::Ready) << phase.message.toStdString();
        EXPECT_FALSE(phase.verified);
    }
}

TEST_F(UpdateDownload, ASlowPackageReportsThrottledProgressUpToOne)
{
    UpdateCenter &center = offer(standin.updatePackageUrl(packageSize, QStringLiteral("slow")) + "&pieceDelayMs=15",
                                 packageSize, digestOf(package));
    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(downloadToEnd(center).kind, Kind::Ready);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    ASSERT_GE(reports.size(), 3);
    EXPECT_EQ(reports.first(), (std::pair<double, qint64>{0, 0}));
    EXPECT_EQ(reports.last(), (std::pair<double, qint64>{1, packageSize}));
    for (qsizetype i = 1; i < reports.size(); ++i) {
        EXPECT_GE(reports[i].first, reports[i - 1].first);
        EXPECT_GT(reports[i].second, reports[i - 1].second);
    }
    // Fifty pieces arrived; at most one report per 0.12 s reached the main thread, plus the first and the last.
    EXPECT_LE(reports.size() - 1, qsizetype(seconds / ProgressGate::interval) + 2) << seconds;
}

// Takes the body as a slow disk would: its first write stalls. It notes the largest burst it is handed
// within one turn of the event loop, which is all that piled up in memory meanwhile.
class StallingSink final : public QIODevice
{
public:
    StallingSink() { open(QIODevice::WriteOnly); }
    qint64 written = 0;
    qint64 largestBurst = 0;

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 length) override
    {
        if (written == 0)
            QThread::msleep(500);
        if (!m_inBurst) {
            m_inBurst = true;
            m_burst = 0;
            QMetaObject::invokeMethod(this, [this] { m_inBurst = false; }, Qt::QueuedConnection);
        }
        written += length;
        m_burst += length;
        largestBurst = std::max(largestBurst, m_burst);
        return length;
    }

private:
    bool m_inBurst = false;
    qint64 m_burst = 0;
};

TEST_F(UpdateDownload, ASlowSinkHoldsTheNetworkBackInsteadOfTheBodyPilingUp)
{
    // Far more than the network's thread may hold for a sink, served at the local host's full speed.
    constexpr qint64 large = 96 * 1024 * 1024;
    StallingSink sink;
    TransferRequest request;
    request.url = QUrl(standin.updatePackageUrl(large));
    request.maxBytes = large;
    request.sink = &sink;
    const TransferReply reply = await(transfer.send(request, {}));
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(sink.written, large);
    EXPECT_LT(sink.largestBurst, 16 * 1024 * 1024);
}

TEST_F(UpdateDownload, AChunkedPackageWithoutASizeCountsBytesAtProgressZero)
{
    UpdateCenter &center = offer(packageUrl(QStringLiteral("chunked")), std::nullopt, digestOf(package));
    ASSERT_EQ(downloadToEnd(center).kind, Kind::Ready);
    for (const auto &[progress, bytes] : reports)
        EXPECT_EQ(progress, 0);
    EXPECT_GT(reports.last().second, 0);

    // With the manifest's size the same transfer reaches 1; the package already stored would be offered as
    // ready, so it goes first.
    ASSERT_TRUE(QFile::remove(target()));
    UpdateCenter &sized = offer(packageUrl(QStringLiteral("chunked")), packageSize, digestOf(package));
    ASSERT_EQ(downloadToEnd(sized).kind, Kind::Ready);
    EXPECT_EQ(reports.last().first, 1);
}

struct FailingCase
{
    const char *name;
    const char *mode;
    bool withDigest;
    std::optional<qint64> size; // the manifest's
    const char *message;
};

class UpdateDownloadFailures : public UpdateDownload, public testing::WithParamInterface<FailingCase>
{
};

TEST_P(UpdateDownloadFailures, EndInFailedAndKeepTheEarlierPackage)
{
    const FailingCase &c = GetParam();
    QDir().mkpath(folder());
    QFile earlier(target());
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("the earlier package");
    earlier.close();

    UpdateCenter &center = offer(packageUrl(QString::fromLatin1(c.mode)), c.size,
                                 c.withDigest ? std::optional(digestOf(package)) : std::nullopt);
    const UpdateCenter::Phase &phase = downloadToEnd(center);
    EXPECT_EQ(phase.kind, Kind::Failed);
    EXPECT_EQ(phase.message, QString::fromUtf8(c.message));
    EXPECT_EQ(center.currentRelease(), std::nullopt);
    EXPECT_TRUE(center.bannerHidden());
    // Nothing of the new package stays, and the earlier one is as it was.
    EXPECT_EQ(folderFiles(), QStringList{QFileInfo(target()).fileName()});
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), QByteArrayLiteral("the earlier package"));
}

INSTANTIATE_TEST_SUITE_P(Modes, UpdateDownloadFailures,
                         testing::Values(FailingCase{"corrupt", "corrupt", true, packageSize,
                                                     "The checksum does not match — the download is damaged."},
                                         FailingCase{"missing", "missing", false, std::nullopt,
                                                     "The download stopped: the server answered with status 404."},
                                         FailingCase{"missingWithDigest", "missing", true, packageSize,
                                                     "The download stopped: the server answered with status 404."},
                                         FailingCase{"cut", "cut", true, packageSize,
                                                     "The download stopped: The connection was lost. Try again."},
                                         FailingCase{"cutWithoutSize", "cut", false, std::nullopt,
                                                     "The download stopped: The connection was lost. Try again."},
                                         FailingCase{"overItsSize", "normal", false, packageSize - 1,
                                                     "The download stopped: The server sent more data than expected."},
                                         FailingCase{"underItsSize", "normal", false, packageSize + 1,
                                                     "The download stopped: the package arrived incomplete."}),
                         caseName);

TEST_F(UpdateDownload, ANewPackageReplacesTheEarlierOnlyOnceVerifiedAndOtherBuildsStay)
{
    QDir().mkpath(folder());
    for (const QString &name : {QFileInfo(target()).fileName(), QStringLiteral("OrvaneAnime-2.2.9-220.ipa")}) {
        QFile file(QDir(folder()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("older");
    }
    UpdateCenter &center = offer(packageUrl(QStringLiteral("normal")), packageSize, digestOf(package));
    ASSERT_EQ(downloadToEnd(center).kind, Kind::Ready);
    QFile stored(target());
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.size(), packageSize);
    EXPECT_EQ(folderFiles(),
              (QStringList{QStringLiteral("OrvaneAnime-2.2.9-220.ipa"), QFileInfo(target()).fileName()}));
}

TEST_F(UpdateDownload, AnInvalidAddressOrRedirectFailsWithoutStoringAnything)
{
    const QString media = standin.mediaUrl().toString();
    QUrl withUser(media + QStringLiteral("/updates/OrvaneAnime.ipa"));
    withUser.setUserInfo(QStringLiteral("user:secret"));
    const auto redirectTo = [&](const QString &to) {
        QUrl redirect(media + QStringLiteral("/updates/redirect"));
        redirect.setQuery(QUrlQuery{{QStringLiteral("to"), QString::fromLatin1(QUrl::toPercentEncoding(to))}});
        return redirect.toString(QUrl::FullyEncoded);
    };
    QString plain = media + QStringLiteral("/updates/OrvaneAnime.ipa");
    plain.replace(QStringLiteral("https://"), QStringLiteral("http://"));
    for (const QString &url :
         {QString(), QStringLiteral("::not an address"), plain, withUser.toString(),
          QStringLiteral("https:///OrvaneAnime.ipa"), redirectTo(plain), redirectTo(withUser.toString())}) {
        UpdateCenter &center = offer(url, packageSize, digestOf(package));
        const UpdateCenter::Phase &phase = downloadToEnd(center);
        EXPECT_EQ(phase.kind, Kind::Failed) << url.toStdString();
        EXPECT_EQ(phase.message, QStringLiteral("The download address is invalid.")) << url.toStdString();
        EXPECT_TRUE(folderFiles().isEmpty()) << url.toStdString();
    }
    // Only the redirects reached a host at all, and nothing followed them.
    EXPECT_EQ(standin.requests(QStringLiteral("media"), QStringLiteral("/updates/redirect")).size(), 2);
    EXPECT_TRUE(standin.requests(QStringLiteral("media"), QStringLiteral("/updates/OrvaneAnime.ipa")).isEmpty());

    // An https redirect with a host and no credentials is followed.
    UpdateCenter &center = offer(redirectTo(packageUrl(QStringLiteral("normal"))), packageSize, digestOf(package));
    EXPECT_EQ(downloadToEnd(center).kind, Kind::Ready) << center.phase().message.toStdString();
}

TEST_F(UpdateDownload, DownloadInFailedTriesTheSameReleaseAgain)
{
    setAppLanguage(AppLanguage::Hungarian);
    UpdateCenter &center = offer(packageUrl(QStringLiteral("normal")), packageSize, digestOf(package));
    standin.setFault({.host = QStringLiteral("media"),
                      .path = QStringLiteral("/updates/OrvaneAnime.ipa"),
                      .status = 503,
                      .body = QByteArrayLiteral("busy"),
                      .times = 1});
    const UpdateCenter::Phase &failed = downloadToEnd(center);
    ASSERT_EQ(failed.kind, Kind::Failed);
    EXPECT_EQ(failed.message, QStringLiteral("A letöltés megszakadt: a szerver 503 állapotkóddal válaszolt."));
    ASSERT_TRUE(center.downloadableRelease());

    const UpdateCenter::Phase &ready = downloadToEnd(center);
    EXPECT_EQ(ready.kind, Kind::Ready);
    EXPECT_TRUE(ready.verified);
}

TEST_F(UpdateDownload, AWriteThatFailsEndsWithTheFileErrorAndLeavesNoFile)
{
    // The disk refuses the file past a size: once in the middle of the body, once at its very last bytes,
    // which are written only as the download ends.
    for (const qint64 limit : {qint64(1536 * 1024), packageSize - 10}) {
        UpdateCenter &center = offer(packageUrl(QStringLiteral("normal")), packageSize, digestOf(package));
        const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit previous{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
        rlimit capped = previous;
        capped.rlim_cur = rlim_t(limit);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &capped), 0);
        const UpdateCenter::Phase &phase = downloadToEnd(center);
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousSignal);

        EXPECT_EQ(phase.kind, Kind::Failed) << limit;
        EXPECT_TRUE(phase.message.startsWith(u"The file could not be saved: ")) << phase.message.toStdString();
        EXPECT_TRUE(folderFiles().isEmpty()) << folderFiles().join(u' ').toStdString();
    }
}

TEST_F(UpdateDownload, ClosingTheAppMidDownloadLeavesNoPartialFile)
{
    UpdateCenter &center = offer(standin.updatePackageUrl(packageSize, QStringLiteral("slow")) + "&pieceDelayMs=200",
                                 packageSize, digestOf(package));
    center.download();
    ASSERT_TRUE(waitUntil([&] { return center.phase().bytes > 0; }));
    // The package is written to a file with no name until it is whole.
    EXPECT_TRUE(folderFiles().isEmpty());
    closeCenter();
    unwind(); // the stopped download's frames end on the next turns of the event loop
    EXPECT_TRUE(folderFiles().isEmpty());
}

} // namespace
