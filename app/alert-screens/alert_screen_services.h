#pragma once
// What the alert screens read: the alert stores, the clock, and the one consent question that asks the
// viewer whether the app may show notifications. Their install fills it before the first QML
// file loads.

#include "app/navigation/dialog_model.h"
#include "platform/module_install.h"
#include "platform/task_scope.h"

#include <QCoroTask>

#include <stop_token>

namespace orvane {

class AlertServices;
class APIClient;
class CatalogModel;
class Clock;

// The question behind "Enable" and "Allow notifications", with a way back after a refusal: asking again
// asks again.
class ConsentQuestion : public QObject
{
    Q_OBJECT
public:
    explicit ConsentQuestion(QObject *parent = nullptr);
    DialogModel *dialog() { return &m_dialog; }
    // True when the viewer allowed; a dismissal counts as no answer and allows nothing.
    QCoro::Task<bool> ask(std::stop_token stop);

    static inline const QString allowKey = QStringLiteral("allow");

private:
    DialogModel m_dialog;
};

struct AlertScreensInstall;

struct AlertScreenServices
{
    static inline InstalledPointer<AlertServices, AlertScreensInstall> alerts{"AlertScreenServices::alerts"};
    static inline InstalledPointer<CatalogModel, AlertScreensInstall> catalog{"AlertScreenServices::catalog"};
    static inline InstalledPointer<Clock, AlertScreensInstall> clock{"AlertScreenServices::clock"};
    static inline InstalledPointer<ConsentQuestion, AlertScreensInstall> consent{"AlertScreenServices::consent"};
    static inline InstalledPointer<TaskScope, AlertScreensInstall> buttons{"AlertScreenServices::buttons"};
    // The service client, through which the airing schedule fetches for itself.
    static inline InstalledPointer<APIClient, AlertScreensInstall> api{"AlertScreenServices::api"};
};

} // namespace orvane
