/*
 * Converts the account from and to JSON around one table that pairs each optional text's key with
 * its member. The parse function reads service replies leniently, while toJson and fromJson are
 * the two directions of the stored form. All three walk the same table, so an entry added there is
 * read and stored alike.
 */
#include "native_user.h"

#include "platform/json.h"
#include "platform/numbers.h"

namespace orvane {

namespace {

struct OptionalField
{
    const char *key;
    std::optional<QString> NativeUser::*member;
};

constexpr OptionalField optionalFields[] = {
    {"email", &NativeUser::email},           {"bio", &NativeUser::bio},       {"avatar", &NativeUser::avatar},
    {"decoration", &NativeUser::decoration}, {"banner", &NativeUser::banner}, {"status", &NativeUser::status},
    {"accent", &NativeUser::accent},
};

} // namespace

std::optional<NativeUser> NativeUser::parse(const QJsonObject &object)
{
    const auto id = json::integer(object, u"id");
    const auto username = json::text(object, u"username");
    if (!id || !username)
        return std::nullopt;
    NativeUser user;
    user.id = *id;
    user.username = *username;
    for (const OptionalField &field : optionalFields)
        user.*field.member = json::text(object, QString::fromLatin1(field.key));
    // The real number is tried only when no integer can be read, so 12.9 gives 12; with neither,
    // credits stays 0.
    if (const auto credits = json::integer(object, u"credits"))
        user.credits = *credits;
    else if (const auto real = json::number(object, u"credits"))
        user.credits = saturatingTruncate(*real); // a real is truncated toward zero, clamped into range
    return user;
}

QJsonObject NativeUser::toJson() const
{
    QJsonObject object{
        {QStringLiteral("id"), id}, {QStringLiteral("username"), username}, {QStringLiteral("credits"), credits}};
    for (const OptionalField &field : optionalFields) {
        // Tests for presence, not for content: an empty text is still written, and only an absent
        // one loses its key.
        if (const auto &value = this->*field.member)
            object.insert(QLatin1String(field.key), *value);
    }
    return object;
}

NativeUser NativeUser::fromJson(const QJsonObject &object)
{
    NativeUser user;
    user.id = json::strict::integer(object, u"id");
    user.username = json::strict::text(object, u"username");
    user.credits = json::strict::integer(object, u"credits");
    for (const OptionalField &field : optionalFields)
        user.*field.member = json::strict::optionalText(object, QString::fromLatin1(field.key));
    return user;
}

} // namespace orvane
