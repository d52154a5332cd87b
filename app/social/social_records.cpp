#include "social_records.h"

#include "platform/json.h"
#include "platform/text.h"

#include <QHashFunctions>
#include <QTimeZone>

namespace orvane {

namespace {

// A moment given as whole seconds since 1970 (UTC); anything else, or a moment out of range, is none.
std::optional<QDateTime> readTime(const QJsonValue &value)
{
    const auto seconds = json::integer(value);
    if (!seconds)
        return std::nullopt;
    // Out of QDateTime's range (or of milliseconds in 64 bits) the moment comes back invalid.
    QDateTime moment = QDateTime::fromSecsSinceEpoch(*seconds, QTimeZone::utc());
    if (!moment.isValid())
        return std::nullopt;
    return moment;
}

// The service's "mine" flags: true or 1 count as the viewer's, anything else does not.
bool readMine(const QJsonValue &value)
{
    if (value.isBool())
        return value.toBool();
    return json::integer(value) == 1;
}

// Optional members feed whether they are there, then their value, so that absent and empty differ.
template<typename T>
void combineOptional(QtPrivate::QHashCombine &combine, size_t &seed, const std::optional<T> &value)
{
    seed = combine(seed, value.has_value());
    if (value)
        seed = combine(seed, *value);
}

} // namespace

std::optional<SocialUser> SocialUser::parse(const QJsonObject &row)
{
    auto id = json::integer(row, u"id");
    if (!id)
        id = json::integer(row, u"requester_id"); // the requests list names the asking user this way
    const auto name = json::text(row, u"username");
    if (!id || !name)
        return std::nullopt;
    return SocialUser{*id, elideGraphemes(*name, socialNameLimit), json::text(row, u"avatar")};
}

size_t qHash(const SocialUser &user, size_t seed)
{
    QtPrivate::QHashCombine combine;
    seed = combine(seed, user.id);
    seed = combine(seed, user.name);
    combineOptional(combine, seed, user.avatar);
    return seed;
}

std::optional<ChatThread> ChatThread::parse(const QJsonObject &row)
{
    const auto id = json::integer(row, u"id");
    const auto username = json::text(row, u"username");
    if (!id || !username)
        return std::nullopt;
    ChatThread thread;
    thread.id = *id;
    thread.username = elideGraphemes(*username, socialNameLimit);
    thread.avatar = json::text(row, u"avatar");
    thread.last = elideGraphemes(json::text(row, u"last").value_or(QString()), chatPreviewLimit);
    thread.lastAt = readTime(row.value(u"last_at"));
    thread.mine = readMine(row.value(u"mine"));
    thread.unread = json::integer(row, u"unread").value_or(0);
    return thread;
}

size_t qHash(const ChatThread &thread, size_t seed)
{
    QtPrivate::QHashCombine combine;
    seed = combine(seed, thread.id);
    seed = combine(seed, thread.username);
    combineOptional(combine, seed, thread.avatar);
    seed = combine(seed, thread.last);
    seed = combine(seed, thread.lastAt.has_value());
    if (thread.lastAt)
        seed = combine(seed, thread.lastAt->toSecsSinceEpoch());
    seed = combine(seed, thread.mine);
    seed = combine(seed, thread.unread);
    return seed;
}

std::optional<ChatMessage> ChatMessage::parse(const QJsonObject &row)
{
    const auto id = json::integer(row, u"id");
    if (!id)
        return std::nullopt;
    ChatMessage message;
    message.id = *id;
    message.text = elideGraphemes(json::text(row, u"body").value_or(QString()), chatMessageLimit);
    message.image = json::text(row, u"image");
    message.mine = readMine(row.value(u"mine"));
    message.at = readTime(row.value(u"created_at"));
    message.delivery = Delivery::Sent;
    return message;
}

} // namespace orvane
