#pragma once
// The count at the end of a hub row: the conversations' unread messages or the friend requests waiting
// for an answer. Each showing of the hub fetches it once; there is no polling. Only a good reply replaces
// the count, so a failure of any kind leaves the last one on screen and says nothing. A count below 1
// draws nothing.

#include "platform/task_scope.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace orvane {

class APIClient;

class CountBadge : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Profile tab.")
    Q_PROPERTY(bool shown READ shown NOTIFY countChanged FINAL)
    Q_PROPERTY(QString text READ text NOTIFY countChanged FINAL)
    Q_PROPERTY(QString spokenText READ spokenText NOTIFY countChanged FINAL)
public:
    enum class Kind { UnreadMessages, FriendRequests };

    CountBadge(APIClient &api, Kind kind, QObject *parent = nullptr);

    qint64 count() const { return m_count; }
    bool shown() const { return m_count >= 1; }
    QString text() const { return QString::number(m_count); }
    // What an assistive tool reads, also while nothing is drawn.
    QString spokenText() const;

    // Fetches the count anew; a refresh still under way is stopped first.
    void refresh();
    // Stops a refresh under way: the hub went off screen.
    void stop() { m_scope.cancelAll(); }
    // One fetch, for tests to await.
    QCoro::Task<> load(std::stop_token stop);

signals:
    void countChanged();

private:
    APIClient &m_api;
    Kind m_kind;
    qint64 m_count = 0;
    TaskScope m_scope;
};

} // namespace orvane
