#pragma once
// Asks the viewer for one file to open with the desktop's own chooser. `PortalFileChooser` asks the
// FileChooser portal on the session bus; where no portal answers, the answer is `Unavailable` and the
// caller shows Qt's own dialog instead.

#include <QDBusConnection>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class QWindow;

namespace orvane {

class FileChooser : public QObject
{
    Q_OBJECT
public:
    struct Question
    {
        QString title;
        // One filter, such as "Images" with its glob patterns ("*.png").
        QString filterName;
        QStringList patterns;
        // The window the chooser belongs to, in the desktop's form ("x11:1a00004"); empty for none.
        QString parentWindow;
    };
    enum class Outcome { Chosen, Cancelled, Unavailable };
    struct Answer
    {
        Outcome outcome = Outcome::Cancelled;
        QUrl file;
    };
    using Reply = std::function<void(const Answer &)>;

    using QObject::QObject;

    // Asks, and calls `reply` once with the answer. A question while another is open is refused at once
    // with `Cancelled`: the desktop shows one chooser of ours at a time.
    virtual void open(const Question &question, Reply reply) = 0;

    // The desktop's name of a window for a chooser's parent, so that the chooser stays over it.
    static QString parentWindowOf(const QWindow *window);
};

class PortalFileChooser final : public orvane::FileChooser
{
    Q_OBJECT
public:
    static constexpr auto defaultService = "org.freedesktop.portal.Desktop";

    explicit PortalFileChooser(QDBusConnection connection = QDBusConnection::sessionBus(),
                               QString service = QString::fromLatin1(defaultService), QObject *parent = nullptr);

    void open(const Question &question, Reply reply) override;
    bool asking() const { return static_cast<bool>(m_reply); }

private slots:
    // The portal's org.freedesktop.portal.Request.Response.
    void response(uint code, const QVariantMap &results);

private:
    void listen(const QString &path);
    void stopListening();
    void finish(const Answer &answer);

    QDBusConnection m_connection;
    QString m_service;
    QString m_requestPath;
    Reply m_reply;
    int m_questions = 0;
};

} // namespace orvane
