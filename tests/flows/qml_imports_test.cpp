// Every module that the app's QML imports loads with the packages installed here, and so does the QML
// that Qt loads on such a module's behalf (the file dialog's own screens, which Qt makes only when a dialog
// opens): a package missing from the list fails here rather than in the viewer's hands.

#include "test_support.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// The modules that the QML files of the app import, by name (a folder import is left out).
QSet<QString> importedModules()
{
    static const QRegularExpression importLine(QStringLiteral(R"(^\s*import\s+([A-Za-z_][\w.]*))"),
                                               QRegularExpression::MultilineOption);
    QSet<QString> modules;
    QDirIterator files(QStringLiteral(ORVANE_SOURCE_DIR "/app"), {QStringLiteral("*.qml")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        auto matches = importLine.globalMatch(QString::fromUtf8(file.readAll()));
        while (matches.hasNext())
            modules.insert(matches.next().captured(1));
    }
    return modules;
}

// The qmldir of an installed module, or an empty path.
QString qmldirOf(const QQmlEngine &engine, const QString &module)
{
    const QString relative = QString(module).replace(u'.', u'/') + QStringLiteral("/qmldir");
    for (const QString &root : engine.importPathList()) {
        if (QFile::exists(root + u'/' + relative))
            return root + u'/' + relative;
    }
    return {};
}

// The QML files of a module's own types, each where the engine reads it from (a "prefer" line names the
// resources that take the place of the folder), leaving out the variants of other styles.
QList<QUrl> typeFilesOf(const QString &qmldirPath)
{
    QFile qmldir(qmldirPath);
    if (!qmldir.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression typeLine(QStringLiteral(R"(^[A-Z]\w* \d+\.\d+ ([^+\s]+\.qml)$)"));
    QUrl base = QUrl::fromLocalFile(QFileInfo(qmldirPath).absolutePath() + u'/');
    QList<QUrl> files;
    for (const QString &line : QString::fromUtf8(qmldir.readAll()).split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1String("prefer :/")))
            base = QUrl(QStringLiteral("qrc") + trimmed.mid(7));
        const auto match = typeLine.match(trimmed);
        if (match.hasMatch())
            files.append(base.resolved(QUrl(match.captured(1))));
    }
    return files;
}

QString compileErrors(QQmlEngine &engine, const QString &source)
{
    QQmlComponent component(&engine);
    component.setData(source.toUtf8(), QUrl(QStringLiteral("qrc:/imports-test/Check.qml")));
    return component.isError() ? component.errorString() : QString();
}

} // namespace

TEST(QmlImports, EveryModuleTheAppImportsLoadsWithWhatQtLoadsForIt)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    const QSet<QString> modules = importedModules();
    ASSERT_TRUE(modules.contains(QStringLiteral("QtQuick")));
    int implementationTypes = 0;
    for (const QString &module : modules) {
        SCOPED_TRACE(module.toStdString());
        EXPECT_EQ(compileErrors(engine, QStringLiteral("import QtQml\nimport %1\nQtObject {}\n").arg(module)),
                  QString());
        // Qt's own screens of a module live in its implementation modules, loaded only when needed.
        for (const QString &suffix : {QStringLiteral(".impl"), QStringLiteral(".quickimpl")}) {
            for (const QUrl &file : typeFilesOf(qmldirOf(engine, module + suffix))) {
                QQmlComponent component(&engine, file);
                EXPECT_FALSE(component.isError()) << component.errorString().toStdString();
                ++implementationTypes;
            }
        }
    }
    // The file dialog's screens are among them.
    EXPECT_GT(implementationTypes, 0);
}
