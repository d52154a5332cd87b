#pragma once
// What the alert screens read: the alert stores, the clock, and the one consent question that asks the
// viewer whether the app may show notifications. The composition root fills it before the first QML file
// loads.

#include "app/navigation/dialog_model.h"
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

struct AlertScreenServices
{
    static inline AlertServices *alerts = nullptr;
    static inline CatalogModel *catalog = nullptr;
    static inline Clock *clock = nullptr;
    static inline ConsentQuestion *consent = nullptr;
    static inline TaskScope *buttons = nullptr;
    // The service client, through which the airing schedule fetches for itself.
    static inline APIClient *api = nullptr;
};

} // namespace orvane
