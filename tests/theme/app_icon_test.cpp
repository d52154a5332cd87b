// The app icons: their names, the choice read back from the settings, select and follow-the-theme, and
// reconcile, which writes the user's own icon entry only when it differs from the stored choice.

#include "test_support.h"

#include "app/theme/app_icon_store.h"
#include "platform/settings.h"
#include "platform/user_icon.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>

using namespace orvane;

namespace {

// Checks AppIconStore against real files: a test puts a choice into Settings or a picture into the
// UserAppIcon entry, lets the store act, then reads back the settings, the entry and the store's
// message. Stores built on the fixture share its settings and entry, so a second store meets what
// the first one left, as after a restart. Where an earlier choice matters, it has to be in the
// settings before the store is built. The icon pictures come from the app's own resources and are
// compared byte for byte.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened looks the same as an empty one. The comparison with
    // packaging/icon.svg therefore relies on the earlier check that no icon's picture is empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// GoogleTest builds a new fixture for each test, so the settings start afresh. The folder takes
// the running test's name, for example icons/FollowingTheTheme/hicolor below the test home, and
// stays until the whole process ends.
class AppIconTest : public testing::Test
{
protected:
    // A folder per test, so that the tests also run one after another in one process.
    QString folder = test::testHome() + u"/icons/"_qs
        + QString::fromUtf8(testing::UnitTest::GetInstance()->current_test_info()->name()) + u"/hicolor"_qs;
    // Must stay declared after `folder`: members are initialised in the order of declaration, and
    // this one reads the folder.
    UserAppIcon entry{u"app.orvane"_qs, folder};
    Settings settings{QString()};

    // Every file below the icons folder with its modification time and contents.
    std::map<QString, std::pair<QDateTime, QByteArray>> files() const
    {
        // The map sorts by path, so two snapshots compare equal whatever order the directory
        // iterator returns the files in.
        std::map<QString, std::pair<QDateTime, QByteArray>> found;
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // The time is kept beside the contents so that rewriting a file with the same bytes
            // can show up as a change too.
            found[path] = {QFileInfo(path).lastModified(), readAll(path)};
        }
        return found;
    }
};

TEST_F(AppIconTest, NamesAndPictures)
{
    const QStringList raw = {u"primary"_qs, u"midnight"_qs, u"aurora"_qs, u"ember"_qs,
                             u"sakura"_qs,  u"graphite"_qs, u"noir"_qs,   u"daylight"_qs};
    // Stops the test here on a mismatch, because the loop uses one index for both lists. It also
    // ties the order of allAppIcons to the order above.
    ASSERT_EQ(allAppIcons.size(), size_t(raw.size()));
    QSet<QByteArray> pictures;
    for (size_t i = 0; i < allAppIcons.size(); ++i) {
        const AppIconChoice choice = allAppIcons[i];
        EXPECT_EQ(rawValue(choice), raw[qsizetype(i)]);
        EXPECT_EQ(appIconFromRawValue(raw[qsizetype(i)]), choice);
        EXPECT_FALSE(iconSvg(choice).isEmpty()) << iconResourcePath(choice).toStdString();
        // Equal pictures fall together in the set, so an icon that repeats another's artwork
        // leaves fewer than eight entries.
        pictures.insert(iconSvg(choice));
    }
    EXPECT_EQ(pictures.size(), qsizetype(allAppIcons.size())); // eight different pictures
    // The primary icon has no alternate name, while its preview and display names say Cosmic. The
    // stored value is still "primary", which is why "cosmic" is refused as a raw value below.
    EXPECT_EQ(iconName(AppIconChoice::Primary), std::nullopt);
    EXPECT_EQ(iconName(AppIconChoice::Daylight), u"AppIconDaylight"_qs);
    EXPECT_EQ(previewName(AppIconChoice::Primary), u"IconPreviewCosmic"_qs);
    EXPECT_EQ(previewName(AppIconChoice::Sakura), u"IconPreviewSakura"_qs);
    EXPECT_EQ(displayName(AppIconChoice::Primary), u"Cosmic"_qs);
    EXPECT_FALSE(appIconFromRawValue(u"cosmic"));
    // The primary icon is the installed app icon.
    EXPECT_EQ(iconSvg(AppIconChoice::Primary), readAll(QStringLiteral(ORVANE_SOURCE_DIR "/packaging/icon.svg")));
}

TEST_F(AppIconTest, TheStoredChoiceOrPrimary)
{
    // Nothing stored, a valid value, a display name in place of a raw value, and a valid value in
    // the wrong letter case: the lookup is exact, so the last two fall back to primary.
    const std::pair<std::optional<QString>, AppIconChoice> cases[] = {
        {std::nullopt, AppIconChoice::Primary},
        {u"ember"_qs, AppIconChoice::Ember},
        {u"cosmic"_qs, AppIconChoice::Primary},
        {u"Ember"_qs, AppIconChoice::Primary},
    };
    for (const auto &[stored, expected] : cases) {
        Settings s{QString()};
        if (stored)
            s.setText(AppIconStore::choiceKey, *stored);
        EXPECT_EQ(AppIconStore(s, entry).current(), expected);
    }
    Settings wrongType{QString()};
    // An integer under the text key must neither be converted nor fail; it reads as no choice.
    wrongType.setInteger(AppIconStore::choiceKey, 3);
    EXPECT_EQ(AppIconStore(wrongType, entry).current(), AppIconChoice::Primary);
}

TEST_F(AppIconTest, ReconcileWritesTheEntryOnceAndThenNothing)
{
    settings.setText(AppIconStore::choiceKey, u"ember"_qs);
    AppIconStore store(settings, entry);
    store.reconcile();
    ASSERT_EQ(entry.installed(), iconSvg(AppIconChoice::Ember));
    for (int size : UserAppIcon::sizes) {
        // A missing or unreadable PNG loads as a null image of size 0 by 0, so this catches absent
        // bitmaps as well as wrongly scaled ones.
        const QImage png(entry.pngPath(size));
        EXPECT_EQ(png.size(), QSize(size, size)) << size;
    }
    EXPECT_FALSE(QGuiApplication::windowIcon().isNull());
    EXPECT_TRUE(store.message().isEmpty());

    const auto before = files();
    // One bitmap for each size and a single file more; anything left behind by the writing would
    // break the count.
    EXPECT_EQ(before.size(), UserAppIcon::sizes.size() + 1);
    store.reconcile();
    AppIconStore(settings, entry).reconcile(); // as at the next start
    EXPECT_EQ(files(), before);
    EXPECT_EQ(settings.text(AppIconStore::choiceKey), u"ember"_qs);
}

TEST_F(AppIconTest, ReconcileMendsAnEntryThatDiffers)
{
    // install() gives a result that counts as false on success, so this asserts that the Noir
    // entry was written.
    ASSERT_FALSE(entry.install(iconSvg(AppIconChoice::Noir)));
    // The stored choice is primary: the user's entry goes, and the installed icon shows again.
    AppIconStore(settings, entry).reconcile();
    EXPECT_FALSE(entry.present());

    // A broken entry (a bitmap missing) is written again whole.
    settings.setText(AppIconStore::choiceKey, u"sakura"_qs);
    ASSERT_FALSE(entry.install(iconSvg(AppIconChoice::Sakura)));
    QFile::remove(entry.pngPath(48));
    AppIconStore(settings, entry).reconcile();
    EXPECT_EQ(entry.installed(), iconSvg(AppIconChoice::Sakura));
}

TEST_F(AppIconTest, SelectShowsStoresAndReports)
{
    // Nothing is stored, so the store starts at primary and choosing midnight is a real change.
    AppIconStore store(settings, entry);
    QSignalSpy current(&store, &AppIconStore::currentChanged);
    store.select(u"midnight"_qs);
    EXPECT_EQ(store.current(), AppIconChoice::Midnight);
    EXPECT_EQ(settings.text(AppIconStore::choiceKey), u"midnight"_qs);
    EXPECT_EQ(entry.installed(), iconSvg(AppIconChoice::Midnight));
    EXPECT_EQ(store.message(), u"Desktop icon: Midnight"_qs);
    EXPECT_EQ(current.count(), 1);

    // The current icon again: nothing at all, not even the message.
    settings.remove(AppIconStore::choiceKey);
    // The key was removed just before, so any write would bring it back. The store compares with
    // the choice it holds itself, which is still midnight, and returns early.
    store.select(AppIconChoice::Midnight);
    EXPECT_FALSE(settings.contains(AppIconStore::choiceKey));
    EXPECT_EQ(current.count(), 1);

    // Primary needs no entry of the user's own: selecting it removes the one written for midnight.
    store.select(AppIconChoice::Primary);
    EXPECT_FALSE(entry.present());
    EXPECT_EQ(store.message(), u"Desktop icon: Cosmic"_qs);
}

TEST_F(AppIconTest, AFailedSwitchKeepsTheChoice)
{
    // A file where the size folders must go makes every write fail.
    QDir().mkpath(QFileInfo(folder).absolutePath());
    // The blocker sits at the path of the hicolor folder itself, so no size folder can be created
    // below it.
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    settings.setText(AppIconStore::choiceKey, u"aurora"_qs);
    AppIconStore store(settings, entry);
    // The entry cannot be written, so neither the held choice nor the stored one may move to
    // graphite; otherwise the settings would name an icon the desktop does not show.
    store.select(AppIconChoice::Graphite);
    EXPECT_EQ(store.current(), AppIconChoice::Aurora);
    EXPECT_EQ(settings.text(AppIconStore::choiceKey), u"aurora"_qs);
    EXPECT_TRUE(store.message().startsWith(u"The icon could not be changed: "_qs)) << store.message().toStdString();

    // Aurora is stored but has no entry, so reconcile tries to write it and fails as well. It
    // reports this in words of its own and keeps the choice, so that a later run can try again.
    store.reconcile();
    EXPECT_TRUE(store.message().startsWith(u"Desktop icon could not switch yet: "_qs)) << store.message().toStdString();
    EXPECT_EQ(store.caption(), store.message());
    EXPECT_EQ(settings.text(AppIconStore::choiceKey), u"aurora"_qs);
}

TEST_F(AppIconTest, FollowingTheTheme)
{
    AppIconStore store(settings, entry);
    EXPECT_TRUE(store.followsTheme()); // never written: on, as the switch shows
    // The order matters: the store starts at primary, so violet comes after jade, where reaching
    // primary takes a real switch.
    const std::pair<QString, AppIconChoice> cases[] = {
        {u"jade"_qs, AppIconChoice::Aurora},
        {u"violet"_qs, AppIconChoice::Primary},
        {u"obsidian"_qs, AppIconChoice::Noir},
        {u"daylight"_qs, AppIconChoice::Daylight},
    };
    for (const auto &[theme, icon] : cases) {
        store.followTheme(theme);
        EXPECT_EQ(store.current(), icon) << theme.toStdString();
    }
    // An unknown theme leaves the icon from the last case, daylight, rather than falling back to
    // primary.
    store.followTheme(u"nonsense"_qs);
    EXPECT_EQ(store.current(), AppIconChoice::Daylight);

    settings.setText(AppIconStore::followThemeKey, u"no"_qs); // the wrong type: still on
    EXPECT_TRUE(store.followsTheme());
    QSignalSpy follows(&store, &AppIconStore::followsThemeChanged);
    store.setFollowsTheme(false);
    EXPECT_EQ(follows.count(), 1);
    // With following switched off, a theme change no longer touches the icon.
    store.followTheme(u"ember"_qs);
    EXPECT_EQ(store.current(), AppIconChoice::Daylight);
}

} // namespace
