#pragma once
// The rules the profile forms share: what a decoration text reads as, the counters and limits of the
// typed texts, the address fields that hide a photo's data text, the bodies the forms send and the
// reading of the service's replies.

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace orvane {

inline constexpr int bioLimit = 300;   // characters of the about-me text a save accepts
inline constexpr int statusLimit = 80; // characters of the status line that are sent and shown

// The decorations an equipped text names, by name, joined by " + "; "No decoration" when it names none.
QString decorationSummary(const QString &equipped);

// "123/300": the bio's characters (not capped) against its limit.
QString bioCounter(const QString &bio);
bool bioFits(const QString &bio);
// The status line as it is sent and previewed: its first 80 characters.
QString statusShown(const QString &status);
// "80/80" at most: the shown status's characters against its limit.
QString statusCounter(const QString &status);

// What an address field shows of its value: nothing while the value is a photo's data text.
QString addressFieldText(const QString &value);

// The edit screen's save: the five fields exactly as held, nothing trimmed.
struct EditedProfile
{
    QString username;
    QString bio;
    QString avatar;
    QString banner;
    QString decoration;
};
QJsonObject editSaveBody(const EditedProfile &profile);

// The profile studio's save: the name trimmed, the status cut to its limit, the rest as held.
struct StudioProfile
{
    QString name;
    QString bio;
    QString status;
    QString banner;
    QString accent;
    QString decoration;
};
QJsonObject studioSaveBody(const StudioProfile &profile);

// The banner a reply to the account's public record gives: its "user" object's "banner" text, empty
// when that is missing or no text; nothing (keep the banner as it is) when the reply has no "user" object.
std::optional<QString> bannerOfUserReply(const QJsonObject &reply);

} // namespace orvane
