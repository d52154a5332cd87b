// The self-update through the real window: a newer build in the stand-in's manifest shows the banner over
// the root and opens the sheet by itself after its pause; the sheet closes and the banner opens it again;
// "Download update" fetches and verifies the package into the updates folder, where the next launch finds
// it ready, and the sheet then shares it, opens the signing page and copies the source address. A damaged package ends
// in its sentence and the button tries again. No QML warning all along.

#include "flow_support.h"
#include "test_support.h"

#include "../standin/update_package_bytes.h"

#include "app/update/update_center.h"
#include "platform/directories.h"
#include "platform/settings.h"

#include <QAccessible>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

constexpr qint64 packageSize = 2 * 1024 * 1024;

// Takes the links the app opens in the browser, which a flow must not start.
class OpenedLinks : public QObject
{
    Q_OBJECT
public:
    OpenedLinks() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open"); }
    ~OpenedLinks() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened.append(url); }
};

class UpdateFlow : public Flow
{
protected:
    bool shown(const QString &name) { return findShownItem(window->contentItem(), name) != nullptr; }

    // Offers build 300 of a package in `mode` and starts the app again, as the next launch after the
    // last check's six hours.
    void offerAndRelaunch(const QString &mode)
    {
        const QByteArray bytes = standin::updatePackageBytes(packageSize);
        standin->setUpdateManifest(QJsonObject{
            {QStringLiteral("ios"),
             QJsonObject{
                 {QStringLiteral("version"), QStringLiteral("2.3.0")},
                 {QStringLiteral("build"), 300},
                 {QStringLiteral("url"), standin->updatePackageUrl(packageSize, mode)},
                 {QStringLiteral("size"), packageSize},
                 {QStringLiteral("sha256"),
                  QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex())},
                 {QStringLiteral("notes"),
                  QJsonArray{QStringLiteral("\U0001F1EC\U0001F1E7 English"), QStringLiteral("\u2022 Faster downloads"),
                             QStringLiteral("  \u2022 A new icon"), QStringLiteral("Plain line")}}}}});
        root->settings().remove(UpdateCenter::lastCheckKey);
        restart();
    }
    QString packagePath() const
    {
        return Directories::support() + QStringLiteral("/Updates/OrvaneAnime-2.3.0-300.ipa");
    }
};

TEST_F(UpdateFlow, BannerSheetDownloadAndTheReadyActions)
{
    // The first launch learned that it is the newest build: no banner.
    ASSERT_TRUE(waitUntil([&] { return root->settings().real(UpdateCenter::lastCheckKey).has_value(); }));
    EXPECT_FALSE(shown(QStringLiteral("update.banner")));

    offerAndRelaunch(QStringLiteral("normal"));
    ASSERT_TRUE(waitForRest(QStringLiteral("update.banner")));
    EXPECT_EQ(textOf(QStringLiteral("update.banner.title")), QStringLiteral("Update available · 2.3.0 (300)"));
    EXPECT_EQ(textOf(QStringLiteral("update.banner.detail")),
              QStringLiteral("Tap to download inside the app · 2.1 MB"));
    EXPECT_EQ(reportedName(window, QStringLiteral("update.banner")), QStringLiteral("Update available, version 2.3.0"));
    // The root begins below the banner.
    EXPECT_GT(control(QStringLiteral("update.banner"))->height(), 0);

    // The sheet opens by itself once the pause has passed (which may have passed on its own already).
    skipPause(UpdateCenter::sheetDelay);
    ASSERT_TRUE(waitForRest(QStringLiteral("update.heading")));
    EXPECT_EQ(textOf(QStringLiteral("update.heading")), QStringLiteral("OrvaneAnime 2.3.0"));
    EXPECT_EQ(textOf(QStringLiteral("update.installed")), QStringLiteral("Installed: 2.2.4 (224) · 2.1 MB"));
    EXPECT_TRUE(shown(QStringLiteral("update.notes")));
    // The flag line marks a section and is no note; the card draws the bullets, so none is doubled.
    EXPECT_EQ(reportedNames(window, QStringLiteral("update.note.")),
              (QStringList{"update.note.0", "update.note.1", "update.note.2"}));
    EXPECT_EQ(textOf(QStringLiteral("update.note.0")), QStringLiteral("Faster downloads"));
    EXPECT_EQ(textOf(QStringLiteral("update.note.1")), QStringLiteral("A new icon"));
    EXPECT_EQ(textOf(QStringLiteral("update.note.2")), QStringLiteral("Plain line"));

    // Closed, it comes back from the banner.
    click(QStringLiteral("update.close"));
    ASSERT_TRUE(waitUntil([&] { return !shown(QStringLiteral("update.heading")); }));
    click(QStringLiteral("update.banner"));
    ASSERT_TRUE(waitForRest(QStringLiteral("update.download")));

    click(QStringLiteral("update.download"));
    ASSERT_TRUE(waitUntil([&] { return textOf(QStringLiteral("update.status")) == u"Downloaded and verified"; },
                          std::chrono::seconds(60)));
    EXPECT_EQ(textOf(QStringLiteral("update.file")), QStringLiteral("OrvaneAnime-2.3.0-300.ipa"));
    EXPECT_EQ(QFileInfo(packagePath()).size(), packageSize);
    EXPECT_FALSE(shown(QStringLiteral("update.download")));
    EXPECT_FALSE(shown(QStringLiteral("update.banner"))); // hidden once the download began

    // Started again within the six hours, with no check: the banner is back and its sheet has the
    // verified package ready, not its download.
    restart();
    ASSERT_TRUE(waitForRest(QStringLiteral("update.banner")));
    click(QStringLiteral("update.banner"));
    ASSERT_TRUE(waitUntil([&] { return textOf(QStringLiteral("update.status")) == u"Downloaded and verified"; }))
        << textOf(QStringLiteral("update.status")).toStdString();
    EXPECT_EQ(textOf(QStringLiteral("update.file")), QStringLiteral("OrvaneAnime-2.3.0-300.ipa"));
    EXPECT_FALSE(shown(QStringLiteral("update.download")));

    // Sharing the package: Copy puts the file itself on the clipboard.
    reveal(QStringLiteral("update.scroll"), QStringLiteral("update.share"));
    click(QStringLiteral("update.share"));
    ASSERT_TRUE(waitForRest(QStringLiteral("share.copy")));
    click(QStringLiteral("share.copy"));
    ASSERT_TRUE(waitUntil([&] {
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        return data && data->urls() == QList<QUrl>{QUrl::fromLocalFile(packagePath())};
    }));
    click(QStringLiteral("share.done"));
    ASSERT_TRUE(waitUntil([&] { return !shown(QStringLiteral("share.card")); }));

    // The signing page opens in the browser; the source address is copied.
    OpenedLinks links;
    reveal(QStringLiteral("update.scroll"), QStringLiteral("update.signer"));
    click(QStringLiteral("update.signer"));
    ASSERT_TRUE(waitUntil([&] { return !links.opened.isEmpty(); }));
    EXPECT_EQ(links.opened, QList<QUrl>{QUrl(QStringLiteral("https://signer.orvane.example"))});
    reveal(QStringLiteral("update.scroll"), QStringLiteral("update.copySource"));
    click(QStringLiteral("update.copySource"));
    ASSERT_TRUE(waitUntil([&] { return textOf(QStringLiteral("update.copySource")) == u"Source address copied"; }));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), standin->serviceUrl().toString() + "/api/app/source.json");
    ASSERT_TRUE(skipPause(std::chrono::milliseconds(1800)));
    EXPECT_TRUE(waitUntil([&] { return textOf(QStringLiteral("update.copySource")) == u"Copy the sideload source"; }));
}

TEST_F(UpdateFlow, ADamagedPackageSaysSoAndTheButtonTriesAgain)
{
    ASSERT_TRUE(waitUntil([&] { return root->settings().real(UpdateCenter::lastCheckKey).has_value(); }));
    offerAndRelaunch(QStringLiteral("corrupt"));
    skipPause(UpdateCenter::sheetDelay);
    click(QStringLiteral("update.download"));
    ASSERT_TRUE(
        waitUntil([&] { return textOf(QStringLiteral("update.status")).startsWith(u"The checksum does not match"); },
                  std::chrono::seconds(60)));
    EXPECT_FALSE(QFile::exists(packagePath()));
    // The failed phase carries no release: the header loses it, and the button fetches it again.
    EXPECT_EQ(textOf(QStringLiteral("update.heading")), QStringLiteral("OrvaneAnime "));
    EXPECT_FALSE(shown(QStringLiteral("update.notes")));
    QQuickItem *retry = control(QStringLiteral("update.download"));
    ASSERT_TRUE(retry);
    EXPECT_TRUE(retry->isEnabled());
    click(QStringLiteral("update.download"));
    const auto fetched
        = [&] { return standin->requests(QStringLiteral("media"), QStringLiteral("/updates/OrvaneAnime.ipa")).size(); };
    ASSERT_TRUE(waitUntil([&] { return fetched() == 2; }));
    ASSERT_TRUE(
        waitUntil([&] { return textOf(QStringLiteral("update.status")).startsWith(u"The checksum does not match"); },
                  std::chrono::seconds(60)));
}

TEST_F(UpdateFlow, WhileDownloadingTheSheetTellsTheProgressAndOffersNoSecondDownload)
{
    ASSERT_TRUE(waitUntil([&] { return root->settings().real(UpdateCenter::lastCheckKey).has_value(); }));
    // Thirty-two pieces a tenth of a second apart: the download runs while the sheet is looked at.
    offerAndRelaunch(QStringLiteral("slow&pieceDelayMs=100"));
    skipPause(UpdateCenter::sheetDelay);
    click(QStringLiteral("update.download"));
    ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("update.downloading")); }));

    // In place of "Download update", a dimmed shape that assistive tools hear as unavailable, and the
    // progress as a progress bar.
    EXPECT_FALSE(shown(QStringLiteral("update.download")));
    const auto reported = [&](const QString &name) {
        for (const ReportedObject &object : reportedObjects(window)) {
            if (object.object && object.object->objectName() == name)
                return std::optional(object);
        }
        return std::optional<ReportedObject>();
    };
    const std::optional<ReportedObject> downloading = reported(QStringLiteral("update.downloading"));
    ASSERT_TRUE(downloading);
    EXPECT_EQ(downloading->name, QStringLiteral("Downloading…"));
    EXPECT_TRUE(downloading->state.disabled);
    // Told once the sheet has laid the bar out, as a screen reader hears of a change and looks again.
    ASSERT_TRUE(waitUntil([&] { return reported(QStringLiteral("update.progress")).has_value(); }));
    const std::optional<ReportedObject> progress = reported(QStringLiteral("update.progress"));
    EXPECT_EQ(progress->role, QAccessible::ProgressBar);

    // An assistive tool's press on the shape starts nothing: one request for the package in all.
    QAccessibleInterface *shape = QAccessible::queryAccessibleInterface(control(QStringLiteral("update.downloading")));
    ASSERT_TRUE(shape && shape->actionInterface());
    shape->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(waitUntil([&] { return textOf(QStringLiteral("update.status")) == u"Downloaded and verified"; },
                          std::chrono::seconds(60)));
    EXPECT_EQ(standin->requests(QStringLiteral("media"), QStringLiteral("/updates/OrvaneAnime.ipa")).size(), 1);
}

} // namespace

#include "update_flow_test.moc"
