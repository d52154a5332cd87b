#pragma once
// Pull to refresh for a list, with F5 as its keyboard route. The screen model gives it the refresh work;
// a pull released past the threshold, or F5, starts it, and `refreshing` holds until the work ends. A pull
// while a refresh runs starts no second one. The work stops with the control's owner.

#include "platform/task_scope.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace orvane {

class RefreshControl : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A refresh control belongs to the screen model that knows how to refresh.")
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged FINAL)
    Q_PROPERTY(qreal threshold READ threshold CONSTANT FINAL)
    Q_PROPERTY(QString label READ label CONSTANT FINAL)
public:
    using Work = std::function<QCoro::Task<>(std::stop_token)>;
    static constexpr qreal pullThreshold = 72;

    explicit RefreshControl(Work work, QObject *parent = nullptr);

    bool refreshing() const { return m_running > 0; }
    qreal threshold() const { return pullThreshold; }
    static QString label();

    // A pull let go `distance` pixels past the top; returns whether it started a refresh.
    Q_INVOKABLE bool releasePull(qreal distance);
    // F5 and the refresh button.
    Q_INVOKABLE bool refresh();
    Q_INVOKABLE bool handleKey(int key);

signals:
    void refreshingChanged();

private:
    Work m_work;
    int m_running = 0;
    TaskScope m_scope;
};

} // namespace orvane
