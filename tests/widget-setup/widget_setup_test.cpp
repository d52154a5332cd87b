// The widget help's package check: the widget program's executable and its desktop entry under the install
// folder, each read as the desktop would, and the page looking again at every showing.

#include "test_support.h"

#include "app/widget-setup/widget_setup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Builds small install folders on disk and asks widgetProgramInstalled whether the widget program
// is in place. The table test describes each case as an Install, whose defaults are a complete
// package, and checked() writes it under a temporary prefix before asking. The page test drives
// one WidgetSetupScreen over a folder that changes beneath it, hiding and showing the page to make
// it look again. The helpers and tests share appId, so the entry's file name and the check agree
// on the identifier.
const QString appId = QStringLiteral("app.orvane.test");

const QByteArray goodEntry = "[Desktop Entry]\nType=Application\nName=Orvane Widgets\nExec=orvane-widgets\n";

void write(const QString &path, const QByteArray &bytes, bool executable = false)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A failed ASSERT returns from this helper alone; the calling test records the failure and
    // goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    // The bit is added to the permissions the new file already has, so it stays readable and
    // writable.
    if (executable)
        file.setPermissions(file.permissions() | QFile::ExeOwner);
}

// The defaults are what a complete package has, so a case names just the part it breaks.
// Designated initializers must follow the declaration order, so reordering these fields breaks the
// table.
struct Install
{
    bool program = true;
    bool executable = true;
    QByteArray entry = goodEntry;
    QString entryName = widgetDesktopEntryName(appId);
};

struct InstallCase
{
    const char *name;
    Install install;
    bool found;
};

// Lays `install` out under a fresh prefix and checks it.
bool checked(const Install &install)
{
    QTemporaryDir prefix;
    if (install.program)
        write(prefix.filePath(QStringLiteral("bin/orvane-widgets")), "#!/bin/sh\n", install.executable);
    // A null entry means no file at all, while the "" case is empty but not null and so writes a
    // file of zero bytes. Testing isEmpty() here would turn that case into a second missing entry.
    if (!install.entry.isNull())
        write(prefix.filePath(QStringLiteral("share/applications/") + install.entryName), install.entry);
    return widgetProgramInstalled(prefix.path(), appId);
}

} // namespace

TEST(WidgetProgramCheck, FindsTheProgramAndItsEntryOrSaysTheyAreMissing)
{
    const InstallCase cases[] = {
        {"both in place", {}, true},
        {"nothing installed", {.program = false, .entry = QByteArray()}, false},
        {"no program", {.program = false}, false},
        {"a program that cannot run", {.executable = false}, false},
        {"no desktop entry", {.entry = QByteArray()}, false},
        {"the entry under another name", {.entryName = QStringLiteral("app.orvane.test.Widgets.desktop")}, false},
        {"an entry of another type", {.entry = "[Desktop Entry]\nType=Link\nExec=orvane-widgets\n"}, false},
        {"an entry that runs another program", {.entry = "[Desktop Entry]\nType=Application\nExec=orvane %u\n"}, false},
        {"the command only in an action's group",
         {.entry = "[Desktop Entry]\nType=Application\nExec=other\n[Desktop Action gallery]\nExec=orvane-widgets\n"},
         false},
        {"an empty entry", {.entry = ""}, false},
        {"the program by its quoted full path, with arguments",
         {.entry = "# made by the package\n[Desktop Entry]\nType = Application\n"
                   "Exec=\"/opt/Orvane Apps/bin/orvane-widgets\" --gallery\n"},
         true},
    };
    for (const InstallCase &test : cases)
        EXPECT_EQ(checked(test.install), test.found) << test.name;
    EXPECT_FALSE(widgetProgramInstalled({}, appId));
}

#ifdef ORVANE_BUILD_FOLDER
// A run from the build folder takes the folder for its prefix (bin/..), where the widget program was built
// beside the app.
TEST(WidgetProgramCheck, FindsTheProgramBuiltBesideTheApp)
{
    EXPECT_TRUE(widgetProgramInstalled(QStringLiteral(ORVANE_BUILD_FOLDER), QStringLiteral(ORVANE_BUILD_APP_ID)));
}
#endif

TEST(WidgetSetupPage, LooksAgainEachTimeItShows)
{
    QTemporaryDir prefix;
    WidgetSetupScreen page(prefix.path(), appId);
    page.setShown(true);
    EXPECT_FALSE(page.installed());
    EXPECT_EQ(page.packageText(), QStringLiteral("Widget program files missing"));
    EXPECT_EQ(page.packageSymbol(), QStringLiteral("exclamationmark.triangle"));

    write(prefix.filePath(QStringLiteral("bin/orvane-widgets")), "#!/bin/sh\n", true);
    write(prefix.filePath(QStringLiteral("share/applications/") + widgetDesktopEntryName(appId)), goodEntry);
    EXPECT_FALSE(page.installed()); // nothing is looked at while the page stays on screen
    page.setShown(false);
    page.setShown(true);
    EXPECT_TRUE(page.installed());
    EXPECT_EQ(page.packageText(), QStringLiteral("Widget program files found"));
    EXPECT_EQ(page.packageSymbol(), QStringLiteral("checkmark.circle"));

    // The desktop entry stays, so the answer turns on the program alone; a page that kept its
    // earlier success would fail here.
    QFile::remove(prefix.filePath(QStringLiteral("bin/orvane-widgets")));
    page.setShown(false);
    page.setShown(true);
    EXPECT_FALSE(page.installed());

    // Stops here on a wrong size, since at(2) below needs three entries.
    ASSERT_EQ(page.entries().size(), 3);
    EXPECT_EQ(page.entries().at(2).name, QStringLiteral("Latest airings"));
    EXPECT_EQ(page.title(), QStringLiteral("Widgets"));
}
