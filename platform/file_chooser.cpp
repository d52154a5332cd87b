/*
 * Puts one question at a time to the desktop portal over D-Bus and turns what comes back into a
 * call of the caller's `Reply`. `open` stores the reply, subscribes to the request's Response
 * signal and then sends OpenFile without blocking. Either a failed call or the signal leads to
 * `finish`, which ends the question. A set `m_reply` marks a question as open, and `m_requestPath`
 * names the request object being listened to. The structures at the top give the filters their
 * D-Bus form.
 */
#include "file_chooser.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QWindow>

namespace {

// The portal's filter: a name and its patterns, each a kind (0 a glob, 1 a MIME type) and the text.
struct PortalPattern
{
    // The member types fix the D-Bus signature: uint and QString make (us), and a filter with its
    // list makes (sa(us)). A signed int here would change it.
    uint kind = 0;
    QString pattern;
};
struct PortalFilter
{
    QString name;
    QList<PortalPattern> patterns;
};

} // namespace

// The macro specialises a Qt template and must stand at global scope, which is why the unnamed
// namespace closes before it and opens again after.
Q_DECLARE_METATYPE(PortalPattern)
Q_DECLARE_METATYPE(PortalFilter)

namespace {

// The order of the fields is their order on the bus, so the reading operator must take them in the
// same order. Registration needs both operators.
QDBusArgument &operator<<(QDBusArgument &argument, const PortalPattern &pattern)
{
    argument.beginStructure();
    argument << pattern.kind << pattern.pattern;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, PortalPattern &pattern)
{
    argument.beginStructure();
    argument >> pattern.kind >> pattern.pattern;
    argument.endStructure();
    return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const PortalFilter &filter)
{
    argument.beginStructure();
    argument << filter.name << filter.patterns;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, PortalFilter &filter)
{
    argument.beginStructure();
    argument >> filter.name >> filter.patterns;
    argument.endStructure();
    return argument;
}

const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString chooserInterface = QStringLiteral("org.freedesktop.portal.FileChooser");
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");
constexpr uint responseSuccess = 0;

// The static's initialiser runs once per process, however many choosers are made.
void registerTypes()
{
    static const bool registered = [] {
        qDBusRegisterMetaType<PortalPattern>();
        qDBusRegisterMetaType<QList<PortalPattern>>();
        qDBusRegisterMetaType<PortalFilter>();
        qDBusRegisterMetaType<QList<PortalFilter>>();
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

namespace orvane {

QString FileChooser::parentWindowOf(const QWindow *window)
{
    // Only X11 names a window by a plain number; elsewhere the chooser opens without a parent.
    if (!window || QGuiApplication::platformName() != u"xcb")
        return {};
    // Hexadecimal without a 0x prefix: window 27262980 becomes "x11:1a00004".
    return QStringLiteral("x11:") + QString::number(window->winId(), 16);
}

PortalFileChooser::PortalFileChooser(QDBusConnection connection, QString service, QObject *parent)
    : FileChooser(parent), m_connection(std::move(connection)), m_service(std::move(service))
{
    registerTypes();
}

void PortalFileChooser::open(const Question &question, Reply reply)
{
    if (m_reply) {
        // Answered directly, because `finish` would use up the reply of the question already open.
        reply({Outcome::Cancelled, {}});
        return;
    }
    m_reply = std::move(reply);
    // The portal answers on a request object named after our connection and a token of ours. Listening
    // before asking means an answer that comes at once is not missed.
    const QString token = QStringLiteral("orvane%1").arg(++m_questions);
    // The unique name loses its colon and its dots become underscores: ":1.42" with the first
    // token gives a path ending in "request/1_42/orvane1".
    QString sender = m_connection.baseService().mid(1);
    sender.replace(u'.', u'_');
    listen(QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token));

    QList<PortalPattern> patterns;
    for (const QString &pattern : question.patterns)
        patterns.append({0, pattern});
    QVariantMap options{
        {QStringLiteral("handle_token"), token},
        {QStringLiteral("modal"), true},
        {QStringLiteral("multiple"), false},
    };
    if (!patterns.isEmpty())
        options.insert(QStringLiteral("filters"),
                       QVariant::fromValue(QList<PortalFilter>{{question.filterName, patterns}}));
    QDBusMessage call
        = QDBusMessage::createMethodCall(m_service, portalPath, chooserInterface, QStringLiteral("OpenFile"));
    call << question.parentWindow << question.title << options;
    // The watcher is a child of the chooser, and the chooser is the connection's context, so the
    // lambda cannot run after the chooser is destroyed.
    auto *watcher = new QDBusPendingCallWatcher(m_connection.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        // A successful return carries the request's path, not the viewer's choice. The test of
        // `m_reply` below keeps a question that has already ended from subscribing again.
        const QDBusPendingReply<QDBusObjectPath> handle = *watcher;
        if (handle.isError()) {
            finish({Outcome::Unavailable, {}}); // no portal, or one without a chooser
            return;
        }
        // Older portals choose the request's name themselves.
        if (m_reply && handle.value().path() != m_requestPath)
            listen(handle.value().path());
    });
}

void PortalFileChooser::listen(const QString &path)
{
    stopListening();
    m_requestPath = path;
    m_connection.connect(m_service, m_requestPath, requestInterface, QStringLiteral("Response"), this,
                         SLOT(response(uint, QVariantMap)));
}

// The disconnect must name the same path as the connect did, so the path is cleared last. An empty
// path means there is no subscription, which makes a repeated call harmless.
void PortalFileChooser::stopListening()
{
    if (m_requestPath.isEmpty())
        return;
    m_connection.disconnect(m_service, m_requestPath, requestInterface, QStringLiteral("Response"), this,
                            SLOT(response(uint, QVariantMap)));
    m_requestPath.clear();
}

void PortalFileChooser::response(uint code, const QVariantMap &results)
{
    const QStringList uris = results.value(QStringLiteral("uris")).toStringList();
    // Success without a file is treated as a cancel, which also guards `first()` below against an
    // empty list.
    if (code != responseSuccess || uris.isEmpty()) {
        finish({Outcome::Cancelled, {}});
        return;
    }
    finish({Outcome::Chosen, QUrl(uris.first())});
}

void PortalFileChooser::finish(const Answer &answer)
{
    if (!m_reply)
        return;
    stopListening();
    // The reply may ask again at once.
    const Reply reply = std::exchange(m_reply, {});
    reply(answer);
}

} // namespace orvane
