/*
 * Converts a download activity's fixed attributes and its changing state to JSON and back, and
 * builds the bus path for an app. Reading is strict about types: a missing key or a wrong type
 * makes the whole result empty instead of filling in a default. Values are not judged beyond that,
 * so an empty title or a progress above 1 passes.
 */
#include "download_activity_attributes.h"

#include <cmath>

namespace orvane {

namespace {

std::optional<int> wholeNumber(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // JSON numbers arrive as doubles: 3.0 passes, while 3.5 and 2147483648 are refused. The range
    // is checked before the cast because converting a double that does not fit an int is undefined
    // behaviour.
    if (std::trunc(number) != number || number < -2147483648.0 || number > 2147483647.0)
        return std::nullopt;
    return int(number);
}

} // namespace

QJsonObject DownloadActivityAttributes::ContentState::toJson() const
{
    // These keys must stay the same as those fromJson() looks up, or a written state is no longer
    // readable.
    return {{QStringLiteral("title"), title},         {QStringLiteral("episode"), episode},
            {QStringLiteral("completed"), completed}, {QStringLiteral("total"), total},
            {QStringLiteral("failed"), failed},       {QStringLiteral("progress"), progress},
            {QStringLiteral("phase"), phase}};
}

std::optional<DownloadActivityAttributes::ContentState>
DownloadActivityAttributes::ContentState::fromJson(const QJsonObject &object)
{
    const QJsonValue title = object.value(QStringLiteral("title"));
    const QJsonValue phase = object.value(QStringLiteral("phase"));
    const QJsonValue progress = object.value(QStringLiteral("progress"));
    const auto episode = wholeNumber(object, QStringLiteral("episode"));
    const auto completed = wholeNumber(object, QStringLiteral("completed"));
    const auto total = wholeNumber(object, QStringLiteral("total"));
    const auto failed = wholeNumber(object, QStringLiteral("failed"));
    if (!title.isString() || !phase.isString() || !progress.isDouble() || !episode || !completed || !total || !failed)
        return std::nullopt;
    // Filled by position, so the order must follow the struct's fields; two swapped counts would
    // still compile.
    return ContentState{title.toString(), *episode, *completed, *total, *failed, progress.toDouble(), phase.toString()};
}

QString DownloadActivityAttributes::busPath(const QString &appId)
{
    QString path = u'/' + appId;
    // An id such as "org.my-app" gives "/org/my_app/Downloads", as a D-Bus path may hold neither
    // dots nor hyphens.
    path.replace(u'.', u'/');
    path.replace(u'-', u'_');
    return path + QStringLiteral("/Downloads");
}

QJsonObject DownloadActivityAttributes::toJson() const
{
    return {{QStringLiteral("identifier"), identifier}};
}

std::optional<DownloadActivityAttributes> DownloadActivityAttributes::fromJson(const QJsonObject &object)
{
    const QJsonValue identifier = object.value(QStringLiteral("identifier"));
    if (!identifier.isString())
        return std::nullopt;
    return DownloadActivityAttributes{identifier.toString()};
}

} // namespace orvane
