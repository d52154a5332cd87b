#pragma once
// Puts the information pages' services in place (QML singleton `InformationScreens`) and makes a page's
// C++ side: the navigator's maker for a page opened with its kind, and the page's own for a window that
// shows one alone.

#include "information_screen.h"

#include "platform/module_install.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace orvane {

struct InformationInstall;

struct InformationServices
{
    static inline QString contactAddress;
    static inline QUrl contactLink;
    static inline std::function<void(const QUrl &)> openUrl;
};

struct InformationInstall : ModuleInstall<InformationInstall>
{
    InformationInstall(QString contactAddress, QUrl contactLink, std::function<void(const QUrl &)> openUrl)
        : ModuleInstall("InformationInstall")
    {
        InformationServices::contactAddress = std::move(contactAddress);
        InformationServices::contactLink = std::move(contactLink);
        InformationServices::openUrl = std::move(openUrl);
    }
    ~InformationInstall()
    {
        InformationServices::contactAddress.clear();
        InformationServices::contactLink.clear();
        InformationServices::openUrl = {};
    }
};

class InformationScreens : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit InformationScreens(QObject *parent = nullptr) : QObject(parent) {}
    static InformationScreens *create(QQmlEngine *, QJSEngine *) { return new InformationScreens; }

    // The page of that kind ("faq", "privacy", "dmca"); null for any other text.
    static InformationScreen *make(const QString &kind);
    // The page's side: the one the navigator made, or, for a page shown alone, the FAQ's.
    Q_INVOKABLE orvane::InformationScreen *page(QObject *page, orvane::PageLifecycle *lifecycle);
};

} // namespace orvane
