#pragma once
// The help page for the desktop widgets (named screen "WidgetSetup", QML singleton `WidgetSetup`): what
// each widget shows, how to add one from the widget program's gallery, and whether the widget program is
// installed beside the app. Its texts are English in either interface language.

#include "app/navigation/page_lifecycle.h"
#include "platform/module_install.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace orvane {

// One widget as the page describes it.
struct WidgetSetupEntry
{
    Q_GADGET
    QML_VALUE_TYPE(widgetSetupEntry)
    Q_PROPERTY(QString name MEMBER name CONSTANT FINAL)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    Q_PROPERTY(QString summary MEMBER summary CONSTANT FINAL)
    Q_PROPERTY(QStringList bullets MEMBER bullets CONSTANT FINAL)
public:
    QString name; // the section's header
    QString symbol;
    QString summary;
    QStringList bullets;
    friend bool operator==(const WidgetSetupEntry &, const WidgetSetupEntry &) = default;
};

// The widgets the page describes, in their order.
QList<WidgetSetupEntry> widgetSetupEntries();

// The widget program's executable, and its desktop entry's name for the app's identifier `appId`.
inline constexpr char widgetProgramName[] = "orvane-widgets";
QString widgetDesktopEntryName(const QString &appId);

// Whether the widget program is installed under `prefix`: `bin/orvane-widgets` is an executable file, and
// `share/applications/<appId>.widgets.desktop` is an application entry whose command runs that program.
// Only these files are looked at, never whether the program runs.
bool widgetProgramInstalled(const QString &prefix, const QString &appId);

class WidgetSetupScreen : public orvane::PageLifecycle
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by WidgetSetup.")
    Q_PROPERTY(QString pageTitle READ title CONSTANT FINAL)
    Q_PROPERTY(QString intro READ intro CONSTANT FINAL)
    Q_PROPERTY(QList<orvane::WidgetSetupEntry> entries READ entries CONSTANT FINAL)
    Q_PROPERTY(QString stepsHeader READ stepsHeader CONSTANT FINAL)
    Q_PROPERTY(QStringList steps READ steps CONSTANT FINAL)
    Q_PROPERTY(QString stepsNote READ stepsNote CONSTANT FINAL)
    Q_PROPERTY(QString packageHeader READ packageHeader CONSTANT FINAL)
    Q_PROPERTY(bool installed READ installed NOTIFY installedChanged FINAL)
    Q_PROPERTY(QString packageText READ packageText NOTIFY installedChanged FINAL)
    Q_PROPERTY(QString packageSymbol READ packageSymbol NOTIFY installedChanged FINAL)
    Q_PROPERTY(QString packageNote READ packageNote CONSTANT FINAL)
    Q_PROPERTY(QString privacyNote READ privacyNote CONSTANT FINAL)
public:
    // `prefix` is the folder the app is installed in; `appId` its identifier.
    WidgetSetupScreen(QString prefix, QString appId, QObject *parent = nullptr);

    QString intro() const;
    QList<WidgetSetupEntry> entries() const { return m_entries; }
    QString stepsHeader() const;
    QStringList steps() const;
    QString stepsNote() const;
    QString packageHeader() const;
    bool installed() const { return m_installed; }
    QString packageText() const;
    QString packageSymbol() const;
    QString packageNote() const;
    QString privacyNote() const;

signals:
    void installedChanged();

private:
    // Looks at the files again; each showing of the page does.
    void check();

    QString m_prefix;
    QString m_appId;
    QList<WidgetSetupEntry> m_entries;
    bool m_installed = false;
};

struct WidgetSetupInstall;

struct WidgetSetupServices
{
    static inline InstalledValue<QString, WidgetSetupInstall> prefix{"WidgetSetupServices::prefix"};
    static inline InstalledValue<QString, WidgetSetupInstall> appId{"WidgetSetupServices::appId"};
};

// Puts the page's services in place for QML, and takes them away when it goes.
struct WidgetSetupInstall : ModuleInstall<WidgetSetupInstall>
{
    WidgetSetupInstall(QString prefix, QString appId) : ModuleInstall("WidgetSetupInstall")
    {
        WidgetSetupServices::prefix.set(std::move(prefix));
        WidgetSetupServices::appId.set(std::move(appId));
    }
    ~WidgetSetupInstall()
    {
        WidgetSetupServices::prefix.clear();
        WidgetSetupServices::appId.clear();
    }
};

class WidgetSetup : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit WidgetSetup(QObject *parent = nullptr) : QObject(parent) {}
    static WidgetSetup *create(QQmlEngine *, QJSEngine *) { return new WidgetSetup; }

    // The page's side, made for `page` and following `lifecycle`.
    Q_INVOKABLE orvane::WidgetSetupScreen *screen(QObject *page, orvane::PageLifecycle *lifecycle);
};

} // namespace orvane
