// The Shortcuts room through the real window, from the lab hub: the empty Continue card and slots, the
// picker pinning four titles (the oldest drops out) and searching, the slots and the Links card that
// follow, the copy labels, and the links handed to the desktop. The desktop is played here: web pages are
// noted as the browser's, and the app's own link starts a second launch of the app, which hands it to the
// running one over the session bus, as the desktop's handler of the scheme does; the running app then
// opens the title's sheet. All without a QML warning.

#include "lab_room_flow.h"
#include "tests/platform/child_role.h"

#include "app/client/catalog_model.h"
#include "app/credits/credit_store.h"
#include "app/navigation/presentation.h"
#include "app/shell/linked_detail_sheet.h"
#include "platform/app_info.h"
#include "platform/settings.h"
#include "platform/single_instance.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QJsonArray>
#include <QTest>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;
using namespace std::chrono_literals;

namespace {

constexpr int handedOverExit = 11;

// A later launch of the app with the link of ORVANE_TEST_LINK, as the desktop starts one for the scheme.
int launchWithLink()
{
    SingleInstance instance(appIdentifier());
    return instance.claim({qEnvironmentVariable("ORVANE_TEST_LINK")}) == SingleInstance::Role::Secondary
        ? handedOverExit
        : 1;
}
const bool launchRegistered = registerChildRole("shortcuts-second-launch", launchWithLink);

// The desktop's side of opening a link.
class Desktop : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> browsed;
    QList<QUrl> launched;
    QList<int> launchExits;

public slots:
    void openInBrowser(const QUrl &url) { browsed << url; }
    void launchApp(const QUrl &url)
    {
        launched << url;
        auto *launch = new QProcess(this);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ORVANE_TEST_LINK"), url.toString());
        connect(launch, &QProcess::finished, this, [this, launch](int code) {
            launchExits << code;
            launch->deleteLater();
        });
        startChild(*launch, "shortcuts-second-launch", environment);
    }
};

class ShortcutsFlow : public LabRoomFlow
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(launchRegistered);
        LabRoomFlow::SetUp();
        if (HasFatalFailure())
            return;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &desktop, "openInBrowser");
        QDesktopServices::setUrlHandler(urlScheme(), &desktop, "launchApp");
        ASSERT_TRUE(waitUntil([&] { return root->catalog().titles().size() >= 4; }));
    }
    void TearDown() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(urlScheme());
        EXPECT_TRUE(waitUntil([&] { return desktop.launchExits.size() == desktop.launched.size(); }, 30s));
        LabRoomFlow::TearDown();
    }

    QList<qint64> storedPins()
    {
        QList<qint64> pins;
        for (const QJsonValue &pin :
             root->settings().list(QStringLiteral("lab15.shortcuts.pins")).value_or(QJsonArray()))
            pins << pin.toInteger();
        return pins;
    }

    void pickRow(qint64 id)
    {
        const QString row = QStringLiteral("shortcuts.picker.row.%1").arg(id);
        QQuickItem *list = control(QStringLiteral("shortcuts.picker.list"));
        ASSERT_TRUE(list);
        reveal(list, row);
        click(row);
    }

    Desktop desktop;
};

} // namespace

TEST_F(ShortcutsFlow, PinsSearchesCopiesAndHandsLinksToTheDesktop)
{
    const QList<Anime> titles = root->catalog().titles();
    NavigationStackModel *stack = openRoom(QStringLiteral("shortcuts"));
    ASSERT_TRUE(stack);
    EXPECT_EQ(stack->current()->title(), QStringLiteral("Shortcuts"));

    // Nothing watched and nothing pinned.
    ASSERT_TRUE(waitForRest(QStringLiteral("shortcuts.continue.empty")));
    EXPECT_FALSE(shown(QStringLiteral("shortcuts.continue.open")));
    for (int position = 0; position < 3; ++position)
        EXPECT_EQ(textOf(QStringLiteral("shortcuts.slot.%1.title").arg(position)), QStringLiteral("Empty"));
    EXPECT_EQ(textOf(QStringLiteral("shortcuts.pick")), QStringLiteral("Pin a title"));
    EXPECT_TRUE(shown(QStringLiteral("shortcuts.linksEmpty")));
    EXPECT_EQ(reportedName(window, QStringLiteral("shortcuts.slot.0")), QStringLiteral("Empty slot, pin a title"));

    // A watch shows up in the Continue card at once.
    const Anime &watched = titles.at(0);
    root->credits().recordWatch(watched.id, watched.title, 3, false, 120, 0);
    ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("shortcuts.continue.open")); }));
    EXPECT_EQ(textOf(QStringLiteral("shortcuts.continue.title")), watched.title);
    EXPECT_EQ(textOf(QStringLiteral("shortcuts.continue.episode")), QStringLiteral("Episode 3"));

    // An empty slot opens the picker; four titles pinned in a row leave the last three.
    click(QStringLiteral("shortcuts.slot.0"));
    ASSERT_TRUE(waitForRest(QStringLiteral("shortcuts.picker.list")));
    for (int index = 0; index < 4; ++index)
        pickRow(titles.at(index).id);
    EXPECT_TRUE(
        waitUntil([&] { return storedPins() == QList<qint64>{titles.at(1).id, titles.at(2).id, titles.at(3).id}; }));
    EXPECT_EQ(control(QStringLiteral("shortcuts.picker.row.%1.pin").arg(titles.at(0).id))->property("name").toString(),
              QStringLiteral("pin"));
    EXPECT_EQ(control(QStringLiteral("shortcuts.picker.row.%1.pin").arg(titles.at(3).id))->property("name").toString(),
              QStringLiteral("pin.fill"));

    // The search ignores case and lists only what matches.
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("shortcuts.picker.search")));
    for (const QChar c : titles.at(2).title.toUpper())
        QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(c), Qt::NoModifier);
    ASSERT_TRUE(waitUntil([&] { return !shown(QStringLiteral("shortcuts.picker.row.%1").arg(titles.at(0).id)); }));
    EXPECT_TRUE(shown(QStringLiteral("shortcuts.picker.row.%1").arg(titles.at(2).id)));
    click(QStringLiteral("shortcuts.picker.done"));
    ASSERT_TRUE(waitUntil([&] { return !shown(QStringLiteral("shortcuts.picker.list")); }));

    // The slots and the Links card follow.
    for (int position = 0; position < 3; ++position)
        EXPECT_EQ(textOf(QStringLiteral("shortcuts.slot.%1.title").arg(position)), titles.at(position + 1).title);
    EXPECT_EQ(textOf(QStringLiteral("shortcuts.pick")), QStringLiteral("Change pins"));
    EXPECT_FALSE(shown(QStringLiteral("shortcuts.linksEmpty")));

    // Copy labels: only the last copy reads "Copied".
    click(QStringLiteral("shortcuts.continue.copy"));
    EXPECT_TRUE(waitUntil([&] { return textOf(QStringLiteral("shortcuts.continue.copy")) == u"Copied"; }));
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              serviceBaseUrl() + QStringLiteral("/anime/") + QString::number(watched.id));
    reveal(QStringLiteral("shortcuts.form"), QStringLiteral("shortcuts.copyScheme"));
    click(QStringLiteral("shortcuts.copyScheme"));
    EXPECT_TRUE(waitUntil([&] { return textOf(QStringLiteral("shortcuts.copyScheme")) == u"Copied"; }));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), urlScheme() + QStringLiteral("://anime/<id>"));
    EXPECT_EQ(textOf(QStringLiteral("shortcuts.continue.copy")), QStringLiteral("Copy link"));

    // The watch page goes to the browser.
    reveal(QStringLiteral("shortcuts.form"), QStringLiteral("shortcuts.watchPage"));
    click(QStringLiteral("shortcuts.watchPage"));
    ASSERT_TRUE(waitUntil([&] { return desktop.browsed.size() == 1; }));
    EXPECT_EQ(desktop.browsed.first().toString(),
              serviceBaseUrl() + QStringLiteral("/watch/%1/1").arg(titles.at(1).id));

    // The share row opens the share dialog with the first pin's text.
    click(QStringLiteral("shortcuts.share"));
    ASSERT_TRUE(waitForRest(QStringLiteral("share.copy")));
    click(QStringLiteral("share.copy"));
    EXPECT_TRUE(waitUntil([&] { return QGuiApplication::clipboard()->text().startsWith(titles.at(1).title + u'\n'); }));
    click(QStringLiteral("share.done"));
    ASSERT_TRUE(waitUntil([&] { return !shown(QStringLiteral("share.card")); }));

    // The deep link's test goes through a second launch back into this app, which opens the title.
    reveal(QStringLiteral("shortcuts.form"), QStringLiteral("shortcuts.test"));
    click(QStringLiteral("shortcuts.test"));
    ASSERT_TRUE(waitUntil([&] { return desktop.launchExits.size() == 1; }, 30s));
    EXPECT_EQ(desktop.launched.first().toString(), urlScheme() + QStringLiteral("://anime/%1").arg(titles.at(1).id));
    EXPECT_EQ(desktop.launchExits.first(), handedOverExit);
    EXPECT_TRUE(waitUntil([&] { return root->linkedDetail().sheet()->isPresented(); }));
    EXPECT_TRUE(waitUntil([&] {
        QQuickItem *sheet = findShownItem(window->contentItem(), QStringLiteral("linkedDetail.stack"));
        QQuickItem *title = sheet ? findShownItem(sheet, QStringLiteral("detail.title")) : nullptr;
        return title && title->property("text").toString() == titles.at(1).title;
    }));
}

#include "shortcuts_flow_test.moc"
