// Every QML type of the app's modules compiles in the engine the app uses. qmllint passes some faults that
// only the engine finds when it loads the type, such as a property that redeclares a final one of its base.

#include "test_support.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Each entry is a folder path with slashes. The test uses it as it stands to find the module's
// qmldir among the resources, and with dots in place of the slashes as the import name, so
// "Orvane/Kit" is imported as Orvane.Kit.
const char *const modules[] = {"Orvane/Kit",
                               "Orvane/Navigation",
                               "Orvane/Controls",
                               "Orvane/AppearanceSettings",
                               "Orvane/Playback",
                               "Orvane/Player",
                               "Orvane/PlayerOptions",
                               "Orvane/PartyViews",
                               "Orvane/LibraryScreens",
                               "Orvane/Detail",
                               "Orvane/DetailExtras",
                               "Orvane/Browse",
                               "Orvane/DownloadScreens",
                               "Orvane/Home",
                               "Orvane/DecorationScreens",
                               "Orvane/AlertScreens",
                               "Orvane/Banners",
                               "Orvane/Account",
                               "Orvane/Settings",
                               "Orvane/Designer",
                               "Orvane/ProfileEdit",
                               "Orvane/AlertShelves",
                               "Orvane/Profile",
                               "Orvane/Shell",
                               "Orvane/ProfileLookViews",
                               "Orvane/StatsCards",
                               "Orvane/LabKit",
                               "Orvane/LabScreens",
                               "Orvane/Information",
                               "Orvane/CollectionScreens"};

} // namespace

// The type names come from each module's qmldir, so a type listed there is checked without an edit
// here, while a new module must be added to the array above. Types are compiled but not created,
// so no binding or handler of theirs runs.
TEST(QmlTypes, EveryTypeOfEveryModuleCompiles)
{
    QQmlEngine engine;
    // Lets the engine find Orvane.Kit at qrc:/Orvane/Kit, the same resource folder whose qmldir is
    // read below as ":/Orvane/Kit/qmldir".
    engine.addImportPath(QStringLiteral("qrc:/"));
    // Takes "Card 1.0 Card.qml" and captures "Card". A line such as "singleton Theme 1.0
    // Theme.qml" fails because it starts with a small letter.
    static const QRegularExpression typeLine(QStringLiteral(R"(^([A-Z]\w*) \d+\.\d+ \S+\.qml$)"));
    int checked = 0;
    for (const char *module : modules) {
        QFile qmldir(QStringLiteral(":/%1/qmldir").arg(QLatin1String(module)));
        // A module whose qmldir can't be opened ends the whole test, whereas a type that fails to
        // compile is only noted and the loop goes on, so one run lists every broken type.
        ASSERT_TRUE(qmldir.open(QIODevice::ReadOnly)) << module;
        const QString uri = QString::fromLatin1(module).replace(u'/', u'.');
        for (const QString &line : QString::fromUtf8(qmldir.readAll()).split(u'\n')) {
            const auto match = typeLine.match(line.trimmed());
            if (!match.hasMatch())
                continue; // singletons, plugins and the module's own lines
            QQmlComponent component(&engine);
            // The source is a two-line document held in memory, and its address only gives errors
            // a name that tells which type was being compiled.
            component.setData(QStringLiteral("import %1\n%2 {}\n").arg(uri, match.captured(1)).toUtf8(),
                              QUrl(QStringLiteral("qrc:/types-test/%1.qml").arg(match.captured(1))));
            EXPECT_FALSE(component.isError()) << uri.toStdString() << " " << match.captured(1).toStdString() << ": "
                                              << component.errorString().toStdString();
            ++checked;
        }
    }
    // Guards against a pass with nothing checked: if the pattern stopped matching the qmldir
    // lines, the loops would end without a single failure.
    EXPECT_GT(checked, 40);
}
