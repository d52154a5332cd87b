#pragma once
// A file chooser portal on the session bus, under a name of this test process and on a connection of its
// own, so that the app reaches it over the bus as it would reach the desktop's. It answers every question
// with the file it was last given, or as a viewer who cancels when it was given none, and keeps what it was
// asked.

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

namespace orvane::test {

class PortalStandin : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.FileChooser")

public:
    explicit PortalStandin(QUrl answer);
    ~PortalStandin() override;

    bool registered() const { return m_registered; }
    QString service() const { return m_service; }
    void setAnswer(QUrl answer) { m_answer = std::move(answer); }

    struct Question
    {
        QString parentWindow;
        QString title;
        QStringList patterns;
    };
    const QList<Question> &questions() const { return m_questions; }

public slots:
    QDBusObjectPath OpenFile(const QString &parentWindow, const QString &title, const QVariantMap &options);

private:
    QUrl m_answer;
    QString m_service;
    QDBusConnection m_bus;
    bool m_registered = false;
    QList<Question> m_questions;
};

} // namespace orvane::test
