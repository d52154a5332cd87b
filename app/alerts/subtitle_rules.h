#pragma once
// The rules of the subtitle alerts: the viewer's four choices, the planner that decides what is new
// against what the device has seen, the notification of one hit, and the feed's window queries.

#include "alert_records.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

namespace orvane {

struct SubtitleAlertPreferences
{
    bool enabled = true;
    bool hungarian = true;
    bool english = false;
    bool followedOnly = false;

    bool operator==(const SubtitleAlertPreferences &) const = default;
    QList<SubtitleLanguage> languages() const; // Hungarian first
    QString summary() const;                   // "Hungarian + English · followed series"
    QByteArray encode() const;
    static SubtitleAlertPreferences decode(const std::optional<QByteArray> &data); // defaults when unreadable
};

// For each language and series met ("hu-5"), the highest episode seen.
using SeenMap = QHash<QString, double>;
QByteArray encodeSeen(const SeenMap &seen);
SeenMap decodeSeen(const std::optional<QByteArray> &data); // empty when unreadable

struct SubtitleHit
{
    qint64 animeID = 0;
    qint64 episode = 0;
    SubtitleLanguage language = SubtitleLanguage::Hungarian;
    QString title;
    QDateTime at;

    bool operator==(const SubtitleHit &) const = default;
    QString id() const; // "en-5-6"
};

struct SubtitlePlan
{
    QList<SubtitleHit> hits; // at most five, latest first
    SeenMap seen;
    bool firstRun = false;
};
SubtitlePlan planSubtitleAlerts(const QList<SubtitleDrop> &drops, const SubtitleAlertPreferences &preferences,
                                const QSet<qint64> &followed, const SeenMap &seen);

// The notification of one hit; `cover` comes from the matching drop of the feed.
RichAlert subtitleAlert(const SubtitleHit &hit, const std::optional<QUrl> &cover);

// The drops of one language no older than `days`.
int dropCount(const QList<SubtitleDrop> &drops, SubtitleLanguage language, int days, const QDateTime &now);
// The drops of the languages no older than `days`, newest first (ties in feed order), at most `limit`.
QList<SubtitleDrop> recentDrops(const QList<SubtitleDrop> &drops, int days, const QSet<SubtitleLanguage> &languages,
                                int limit, const QDateTime &now);

} // namespace orvane
