/*
 * Keeps the latest downloads state received over D-Bus and announces each change through one
 * signal, changed(). start() subscribes first and then asks for a batch already running; both ways
 * lead to take(), which stores the state and starts the wait for its stale date. An ended batch
 * waits for its dismissal instead, in the same task scope, so one wait replaces the other. The
 * state being present is what counts as shown.
 */
#include "activity_follower.h"

#include "platform/clock.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QJsonDocument>
#include <QLoggingCategory>

#include <QCoroDBusPendingCall>

namespace orvane::widgets {

Q_LOGGING_CATEGORY(lcActivity, "orvane.widgets.activity")

namespace {

const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

// Gives nothing for text that is not valid JSON or whose top level is not an object; what the
// fields may hold is left to fromJson().
std::optional<DownloadActivityAttributes::ContentState> parseState(const QString &json)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return DownloadActivityAttributes::ContentState::fromJson(document.object());
}

// How long from now until `at` (seconds since 1970), never below zero and never beyond `longest`: a date
// from the app far ahead of its own rules is held to them.
std::chrono::milliseconds until(const Clock &clock, qlonglong at, std::chrono::seconds longest)
{
    const qint64 nowMs = clock.now().toMSecsSinceEpoch();
    // Dates too large to multiply by 1000 are held at the maximum instead of overflowing, and
    // negative ones become 0.
    const qint64 atMs = at > std::numeric_limits<qint64>::max() / 1000 ? std::numeric_limits<qint64>::max()
                                                                       : std::max<qint64>(0, at) * 1000;
    // Taking the smaller of the two times keeps the difference from going below zero, so a past
    // date gives no wait. A date 90 s ahead with a `longest` of 60 s gives 60000 ms.
    const qint64 wait = std::clamp<qint64>(atMs - std::min(atMs, nowMs), 0, qint64(longest.count()) * 1000);
    return std::chrono::milliseconds(wait);
}

} // namespace

ActivityFollower::ActivityFollower(Clock &clock, QDBusConnection bus, QString service, QString path, QObject *parent)
    : QObject(parent), m_clock(clock), m_bus(std::move(bus)), m_service(std::move(service)), m_path(std::move(path))
{
}

ActivityFollower::~ActivityFollower() = default;

void ActivityFollower::start()
{
    // Subscribing comes before the question, so an update sent while the answer is on its way is
    // not missed.
    const QString interface = DownloadActivityAttributes::busInterface;
    m_bus.connect(m_service, m_path, interface, QStringLiteral("Started"), this,
                  SLOT(started(QString, QString, qlonglong)));
    m_bus.connect(m_service, m_path, interface, QStringLiteral("Updated"), this, SLOT(updated(QString, qlonglong)));
    m_bus.connect(m_service, m_path, interface, QStringLiteral("Ended"), this, SLOT(ended(QString, qlonglong)));
    readRunning();
}

ActivityFaces ActivityFollower::faces() const
{
    return m_state ? activityFaces(*m_state, m_stale) : ActivityFaces{};
}

void ActivityFollower::readRunning()
{
    m_reads.start([this](std::stop_token stop) -> QCoro::Task<> {
        QDBusMessage call
            = QDBusMessage::createMethodCall(m_service, m_path, propertiesInterface, QStringLiteral("GetAll"));
        call << DownloadActivityAttributes::busInterface;
        const QDBusMessage reply = co_await m_bus.asyncCall(call);
        // The call may have been overtaken by a stop request, so this is checked before any member
        // is touched.
        throwIfStopped(stop);
        // Set before the reply is looked at, so an error counts as an answer too. No signal is
        // emitted for it.
        m_caughtUp = true;
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            co_return; // the app does not run, or publishes no activity
        const QVariantMap properties = qdbus_cast<QVariantMap>(reply.arguments().first());
        // A message that arrived while we asked is newer than this answer.
        if (m_state || !properties.value(QStringLiteral("Active")).toBool())
            co_return;
        take(properties.value(QStringLiteral("State")).toString(),
             properties.value(QStringLiteral("StaleAt")).toLongLong());
    });
}

void ActivityFollower::started(const QString &, const QString &state, qlonglong staleAt)
{
    take(state, staleAt);
}

void ActivityFollower::updated(const QString &state, qlonglong staleAt)
{
    take(state, staleAt);
}

void ActivityFollower::take(const QString &stateJson, qlonglong staleAt)
{
    auto state = parseState(stateJson);
    // Unreadable text changes nothing: the earlier state stays shown and its stale wait runs on.
    if (!state) {
        qCWarning(lcActivity) << "the app sent an activity state that is not the record; it is left out";
        return;
    }
    m_state = std::move(state);
    m_stale = false;
    emit changed();
    // Without this, the stale date of the previous update would mark the new state as stale.
    m_timers.cancelAll();
    const auto wait = until(m_clock, staleAt, std::chrono::seconds(DownloadActivityAttributes::staleAfterSeconds));
    m_timers.start([this, wait](std::stop_token stop) -> QCoro::Task<> {
        co_await m_clock.sleepAtLeast(wait, stop);
        // Going stale only changes the texts; the activity stays shown until it is ended.
        m_stale = true;
        emit changed();
    });
}

void ActivityFollower::ended(const QString &stateJson, qlonglong dismissAt)
{
    // An end whose state cannot be read still dismisses what is shown, with the last good state on
    // display until then. If nothing is shown there is nothing to dismiss.
    if (auto state = parseState(stateJson)) {
        m_state = std::move(state);
        m_stale = false;
        emit changed();
    } else if (!m_state) {
        return;
    }
    // Drops the pending stale wait, so a finished batch does not turn stale while it waits to be
    // dismissed.
    m_timers.cancelAll();
    const auto wait = until(m_clock, dismissAt, std::chrono::seconds(DownloadActivityAttributes::dismissAfterSeconds));
    m_timers.start([this, wait](std::stop_token stop) -> QCoro::Task<> {
        co_await m_clock.sleepAtLeast(wait, stop);
        hide();
    });
}

void ActivityFollower::hide()
{
    if (!m_state)
        return;
    m_state.reset();
    m_stale = false;
    emit changed();
}

} // namespace orvane::widgets
