// The profile forms' rules.

#include "profile_rules.h"

#include "app/decorations/decoration.h"
#include "platform/json.h"
#include "platform/text.h"

#include <QStringList>

namespace orvane {

// Pure functions that turn held profile values into what the forms show, and into the JSON they
// send. Lengths are counted in graphemes throughout, so counters, limits and cuts agree on what
// one character is. Nothing here keeps state or reports errors.
QString decorationSummary(const QString &equipped)
{
    QStringList names;
    for (const OrvaneDecoration &decoration : OrvaneDecoration::resolveEquipped(equipped))
        names.append(decoration.name);
    const QString joined = names.join(QStringLiteral(" + "));
    return joined.isEmpty() ? QStringLiteral("No decoration") : joined;
}

QString bioCounter(const QString &bio)
{
    return QStringLiteral("%1/%2").arg(graphemeCount(bio)).arg(bioLimit);
}

bool bioFits(const QString &bio)
{
    // Exactly 300 characters still fit; 301 do not.
    return graphemeCount(bio) <= bioLimit;
}

QString statusShown(const QString &status)
{
    return firstGraphemes(status, statusLimit);
}

QString statusCounter(const QString &status)
{
    // The text is cut before it is counted, so 95 typed characters read "80/80", whereas a bio of
    // 310 reads "310/300".
    return QStringLiteral("%1/%2").arg(graphemeCount(statusShown(status))).arg(statusLimit);
}

QString addressFieldText(const QString &value)
{
    // The comparison is case-sensitive, and the prefix covers data texts of other types than JPEG
    // as well.
    return value.startsWith(QLatin1String("data:")) ? QString() : value;
}

QJsonObject editSaveBody(const EditedProfile &profile)
{
    return {{QStringLiteral("username"), profile.username},
            {QStringLiteral("bio"), profile.bio},
            {QStringLiteral("avatar"), profile.avatar},
            {QStringLiteral("banner"), profile.banner},
            {QStringLiteral("decoration"), profile.decoration}};
}

QJsonObject studioSaveBody(const StudioProfile &profile)
{
    // Carries no avatar key, unlike the edit screen's body.
    return {{QStringLiteral("username"), profile.name.trimmed()},
            {QStringLiteral("bio"), profile.bio},
            {QStringLiteral("banner"), profile.banner},
            {QStringLiteral("decoration"), profile.decoration},
            {QStringLiteral("status"), statusShown(profile.status)},
            {QStringLiteral("accent"), profile.accent}};
}

std::optional<QString> bannerOfUserReply(const QJsonObject &reply)
{
    const std::optional<QJsonObject> user = json::object(reply, u"user");
    if (!user)
        return std::nullopt;
    // Empty and nullopt differ for the caller: EditProfileScreen::load() takes an empty text as
    // the new banner.
    return json::text(*user, u"banner").value_or(QString());
}

} // namespace orvane
