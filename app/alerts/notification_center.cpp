/*
 * Shows alert requests as desktop notifications, at once or from a queue mirrored in a JSON file.
 * A request with a future time goes into m_queue; everything else goes straight to show(), and
 * deliverDue() later feeds queued requests into that same path. After each queue change the file
 * is written before pendingChanged goes out, so listeners run when the change has already been
 * handed to disk. m_shown maps the server's ids back to their requests, without which a click
 * could not be answered. The single-shot timer sleeps only until the next request or its cap, so
 * it has to be armed again and again.
 */
#include "notification_center.h"

#include "alert_records.h"

#include "platform/app_info.h"
#include "platform/clock.h"
#include "platform/failure.h"
#include "platform/json.h"
#include "platform/language.h"
#include "platform/notification_server.h"
#include "platform/settings.h"
#include "platform/task_scope.h"

#include <QFile>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QSaveFile>

#include <algorithm>

namespace orvane {

namespace {

Q_LOGGING_CATEGORY(lcAlerts, "orvane.alerts")

const QString granted = QStringLiteral("granted");
// Any stored text other than these two reads as not determined.
const QString refused = QStringLiteral("refused");

// The longest the app's delivery timer sleeps, so that a changed wall clock is noticed within a minute.
constexpr int longestTimerMs = 60 * 1000;

// Unset optional members are left out, and contentFromJson() reads their absence back as unset.
// The keys of the two functions must stay the same, or queues already on disk lose their meaning.
QJsonObject contentToJson(const NotificationContent &content)
{
    QJsonObject object{{QStringLiteral("title"), content.title},       {QStringLiteral("subtitle"), content.subtitle},
                       {QStringLiteral("body"), content.body},         {QStringLiteral("threadID"), content.threadID},
                       {QStringLiteral("category"), content.category}, {QStringLiteral("aid"), content.animeID}};
    if (content.episode)
        object.insert(QStringLiteral("ep"), *content.episode);
    // Fully encoded, because the text is parsed again in strict mode when the queue is loaded.
    if (content.url)
        object.insert(QStringLiteral("url"), content.url->toString(QUrl::FullyEncoded));
    if (content.badge)
        object.insert(QStringLiteral("badge"), *content.badge);
    if (!content.attachment.isEmpty())
        object.insert(QStringLiteral("attachment"), content.attachment);
    return object;
}

// A JsonError raised in here reaches load(), which then gives up the whole file instead of
// dropping one entry.
NotificationContent contentFromJson(const QJsonObject &object)
{
    NotificationContent content;
    content.title = json::strict::text(object, u"title");
    content.subtitle = json::strict::text(object, u"subtitle");
    content.body = json::strict::text(object, u"body");
    content.threadID = json::strict::text(object, u"threadID");
    content.category = json::strict::text(object, u"category");
    content.animeID = json::strict::integer(object, u"aid");
    content.episode = json::strict::optionalInteger(object, u"ep");
    if (const auto url = json::strict::optionalText(object, u"url"))
        content.url = QUrl(*url, QUrl::StrictMode);
    content.badge = json::strict::optionalInteger(object, u"badge");
    content.attachment = json::strict::optionalText(object, u"attachment").value_or(QString());
    return content;
}

} // namespace

// Loading the queue delivers nothing yet: that takes deliverWhileRunning(true) or a direct call of
// deliverDue().
NotificationCenter::NotificationCenter(Settings &settings, Clock &clock, NotificationServer &server, QString queuePath,
                                       QObject *parent)
    : QObject(parent), m_settings(settings), m_clock(clock), m_server(server), m_queuePath(std::move(queuePath))
{
    load();
    m_dueTimer.setSingleShot(true);
    // The timer may wake before anything is due, since its sleep is capped; deliverDue() then does
    // nothing and armTimer() measures the remaining wait anew.
    connect(&m_dueTimer, &QTimer::timeout, this, [this] {
        m_scope.start([this](std::stop_token stop) -> QCoro::Task<> {
            co_await deliverDue(stop);
            armTimer();
        });
    });
    connect(&m_server, &NotificationServer::actionInvoked, this, &NotificationCenter::onAction);
    // An id this process did not show is not in the hash, so its closing emits nothing.
    connect(&m_server, &NotificationServer::closed, this, [this](uint id, uint) {
        if (m_shown.remove(id))
            emit shownChanged();
    });
}

NotificationCenter::~NotificationCenter() = default;

// The server is asked before the stored consent: a viewer who agreed still reads as Denied while
// no server is there, and as Authorized again once it is back, since the consent itself is not
// touched.
AlertAuthorization NotificationCenter::authorization() const
{
    if (!m_server.available())
        return AlertAuthorization::Denied;
    const std::optional<QString> consent = m_settings.text(consentKey);
    if (consent == granted)
        return AlertAuthorization::Authorized;
    if (consent == refused)
        return AlertAuthorization::Denied;
    return AlertAuthorization::NotDetermined;
}

QCoro::Task<bool> NotificationCenter::requestAuthorization(std::stop_token stop)
{
    if (!m_server.available()) {
        emit authorizationChanged();
        co_return false;
    }
    // With nobody to ask, the stored consent decides, and a missing one counts as no.
    if (!m_prompt)
        co_return authorization() == AlertAuthorization::Authorized;
    const bool allowed = co_await m_prompt(stop);
    // A stop while the prompt is open must not be stored as a refusal, so it is checked before the
    // answer is written.
    throwIfStopped(stop);
    m_settings.setText(consentKey, allowed ? granted : refused);
    emit authorizationChanged();
    co_return allowed;
}

// The list is flat: each key is followed by its label. The episode category gets four pairs (eight
// strings), the subtitle category three, and any other category only the "default" pair.
QStringList NotificationCenter::actionsOf(const QString &category)
{
    // A click opens the title; its label differs from the play action's, since servers that list every
    // action by its label (in a menu) would otherwise offer "Play episode" twice and the first one only
    // opens the title.
    const QString open = translateText(QStringLiteral("Open series"));
    QStringList actions{QStringLiteral("default"),
                        open,
                        playAction,
                        translateText(QStringLiteral("Play episode")),
                        laterAction,
                        translateText(QStringLiteral("Remind me in 1 hour"))};
    if (category == episodeCategory)
        actions << muteAction << translateText(QStringLiteral("Mute this series"));
    else if (category != subtitleCategory)
        actions = QStringList{QStringLiteral("default"), open};
    return actions;
}

// Only requests with a time enter the queue. save(), armTimer() and deliverDue() rely on that and
// read fireAt without testing it.
QCoro::Task<> NotificationCenter::add(NotificationRequest request, std::stop_token stop)
{
    // A time equal to now or already past does not wait: the request is shown directly and never
    // reaches the file.
    if (request.fireAt && *request.fireAt > m_clock.now()) {
        // Removing the old entry first means that adding a request again moves its time instead of
        // queueing a second reminder.
        m_queue.removeIf([&](const NotificationRequest &queued) { return queued.identifier == request.identifier; });
        m_queue.append(std::move(request));
        save();
        armTimer();
        emit pendingChanged();
        co_return;
    }
    co_await show(std::move(request), stop);
}

// The request is taken by value because the coroutine suspends while the server answers; `content`
// refers into that copy and stays valid across the wait.
QCoro::Task<> NotificationCenter::show(NotificationRequest request, std::stop_token stop)
{
    if (authorization() != AlertAuthorization::Authorized)
        co_return;
    const NotificationContent &content = request.content;
    DesktopNotification notification;
    notification.summary = content.title;
    // The subtitle becomes the first line of the body: "A" and "B" give "A", a line break and "B".
    // An empty subtitle adds no blank line.
    notification.body = content.subtitle.isEmpty() ? content.body : content.subtitle + u'\n' + content.body;
    notification.imagePath = content.attachment;
    notification.actions = actionsOf(content.category);
    notification.desktopEntry = appIdentifier();
    notification.category = QStringLiteral("x-orvane.") + content.category.toLower();
    notification.soundName = QStringLiteral("message-new-instant");
    // Without an id from the server nothing is recorded, and the badge keeps its count.
    const std::optional<uint> id = co_await m_server.notify(notification, stop);
    if (!id)
        co_return;
    m_shown.insert(*id, request);
    emit shownChanged();
    if (content.badge)
        setBadge(int(*content.badge));
}

// Touches only waiting requests; a notification already on screen stays. Unknown identifiers are
// ignored, and when none matched, the file is not rewritten and no signal goes out.
void NotificationCenter::removePending(const QStringList &identifiers)
{
    const qsizetype removed = m_queue.removeIf(
        [&](const NotificationRequest &request) { return identifiers.contains(request.identifier); });
    if (removed == 0)
        return;
    save();
    armTimer();
    emit pendingChanged();
}

// Returns how many requests were handed to show(), whether or not the server took them.
QCoro::Task<int> NotificationCenter::deliverDue(std::stop_token stop)
{
    // A second call while the first waits in show() returns 0 at once. The running loop searches
    // the queue again on each pass, so it also picks up what became due meanwhile.
    if (m_delivering)
        co_return 0;
    m_delivering = true;
    int delivered = 0;
    try {
        for (;;) {
            // The time and the earliest entry are read anew on each pass, because the queue can
            // change during the wait below. At 12:00, entries for 11:50, 11:40 and 12:05 are
            // delivered as 11:40, then 11:50, and the loop ends at 12:05.
            const QDateTime now = m_clock.now();
            auto due = std::min_element(m_queue.begin(), m_queue.end(),
                                        [](const auto &a, const auto &b) { return *a.fireAt < *b.fireAt; });
            if (due == m_queue.end() || *due->fireAt > now)
                break;
            // Copied out first, since erasing invalidates the iterator.
            NotificationRequest request = *due;
            // Taken off the queue on disk before it shows, so that no restart shows it a second time.
            m_queue.erase(due);
            save();
            emit pendingChanged();
            co_await show(std::move(request), stop);
            ++delivered;
        }
    } catch (...) {
        // Without this reset, one exception would make every later call return 0.
        m_delivering = false;
        throw;
    }
    m_delivering = false;
    co_return delivered;
}

// Switching off stops the timer, because armTimer() stops it before looking at the flag; a
// delivery under way goes on.
void NotificationCenter::deliverWhileRunning(bool on)
{
    m_deliverWhileRunning = on;
    armTimer();
}

void NotificationCenter::setBadge(int count)
{
    m_server.setBadge(count, appIdentifier());
}

// Can be called at any time: the old wait is dropped first, and an empty queue leaves the timer
// stopped.
void NotificationCenter::armTimer()
{
    m_dueTimer.stop();
    if (!m_deliverWhileRunning || m_queue.isEmpty())
        return;
    const auto next = std::min_element(m_queue.begin(), m_queue.end(),
                                       [](const auto &a, const auto &b) { return *a.fireAt < *b.fireAt; });
    // A request due in five minutes gives 300000 ms, cut to 60000, so the timer wakes and measures
    // again. One overdue by two seconds gives -2000, raised to 0, and fires on the next turn of
    // the event loop. The cap also keeps the cast to int in range.
    const qint64 wait = std::clamp<qint64>(m_clock.now().msecsTo(*next->fireAt), 0, longestTimerMs);
    m_dueTimer.start(int(wait));
}

void NotificationCenter::onAction(uint id, const QString &key)
{
    const auto it = m_shown.constFind(id);
    if (it == m_shown.constEnd())
        return;
    // A copy, so that a slot which changes m_shown during the signal cannot pull the request away.
    // The entry itself stays until the server reports the notification closed.
    const NotificationRequest request = *it;
    emit responded(request.identifier, request.content, key);
}

void NotificationCenter::load()
{
    QFile file(m_queuePath);
    // A file that cannot be opened, as when none has been written yet, leaves the queue empty.
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    file.close();
    try {
        const auto value = json::parse(bytes);
        if (!value || !value->isArray())
            throw json::JsonError("not a list");
        // Filled apart from m_queue, so that a bad entry halfway through leaves no partial queue
        // behind.
        QList<NotificationRequest> queue;
        for (const QJsonValue &element : value->toArray()) {
            const QJsonObject object = json::strict::asObject(element);
            queue.append(NotificationRequest{json::strict::text(object, u"identifier"),
                                             contentFromJson(json::strict::object(object, u"content")),
                                             dateFromSeconds2001(json::strict::number(object, u"fireAt"))});
        }
        m_queue = queue;
    } catch (const json::JsonError &) {
        // Kept aside for a look, never overwritten.
        m_setAside = m_queuePath + QStringLiteral(".damaged-") + QString::number(m_clock.now().toSecsSinceEpoch());
        QFile::rename(m_queuePath, m_setAside);
        qCWarning(lcAlerts) << "the queue of pending notifications could not be read; set aside as" << m_setAside;
    }
}

// Writes the whole queue each time. A failure is only logged: the queue in memory stays in force,
// and the next change writes it again.
void NotificationCenter::save()
{
    QJsonArray array;
    for (const NotificationRequest &request : std::as_const(m_queue))
        array.append(QJsonObject{{QStringLiteral("identifier"), request.identifier},
                                 {QStringLiteral("fireAt"), secondsSince2001(*request.fireAt)},
                                 {QStringLiteral("content"), contentToJson(request.content)}});
    // QSaveFile writes to a temporary file and replaces the real one on commit(), so an
    // interrupted write leaves the previous queue whole.
    QSaveFile file(m_queuePath);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcAlerts) << "the queue of pending notifications cannot be written:" << file.errorString();
        return;
    }
    // Set before the content is written, so that the file is limited to its owner by the time it
    // holds anything.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(array).toJson(QJsonDocument::Compact));
    if (!file.commit())
        qCWarning(lcAlerts) << "the queue of pending notifications was not written:" << file.errorString();
}

} // namespace orvane
