/*
 * Decides which subtitle drops deserve a notification, words that notification, and stores the
 * choices and the seen record as compact JSON. The planner compares the feed with the record it is
 * given and returns the hits together with an updated record, which the caller has to keep for the
 * next plan. A hit then goes through subtitleAlert to become a notification. No state is held here
 * and the clock is not read: record and time come in as parameters.
 */
#include "subtitle_rules.h"

#include "platform/json.h"
#include "platform/language.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace orvane {

namespace {

QDateTime windowStart(int days, const QDateTime &now)
{
    // Widened before the multiplication: 30000 days are 2592000000 seconds, more than a 32-bit int
    // holds.
    return now.addSecs(-qint64(days) * 86400);
}

} // namespace

QList<SubtitleLanguage> SubtitleAlertPreferences::languages() const
{
    QList<SubtitleLanguage> result;
    if (hungarian)
        result.append(SubtitleLanguage::Hungarian);
    if (english)
        result.append(SubtitleLanguage::English);
    return result;
}

QString SubtitleAlertPreferences::summary() const
{
    if (!enabled)
        return QStringLiteral("Off");
    const QList<SubtitleLanguage> chosen = languages();
    if (chosen.isEmpty())
        return QStringLiteral("No language selected");
    QStringList names;
    for (SubtitleLanguage language : chosen)
        names.append(englishName(language));
    return names.join(QStringLiteral(" + "))
        + (followedOnly ? QStringLiteral(" · followed series") : QStringLiteral(" · every series"));
}

QByteArray SubtitleAlertPreferences::encode() const
{
    return QJsonDocument(QJsonObject{{QStringLiteral("enabled"), enabled},
                                     {QStringLiteral("hungarian"), hungarian},
                                     {QStringLiteral("english"), english},
                                     {QStringLiteral("followedOnly"), followedOnly}})
        .toJson(QJsonDocument::Compact);
}

SubtitleAlertPreferences SubtitleAlertPreferences::decode(const std::optional<QByteArray> &data)
{
    if (!data)
        return {};
    const auto object = json::parseObject(*data);
    if (!object)
        return {};
    try {
        // The braces fill the members in declaration order, so reordering the struct would swap
        // choices silently. One field that fails the strict read discards all four, so stored
        // choices are not mixed with defaults.
        return {json::strict::flag(*object, u"enabled"), json::strict::flag(*object, u"hungarian"),
                json::strict::flag(*object, u"english"), json::strict::flag(*object, u"followedOnly")};
    } catch (const json::JsonError &) {
        return {};
    }
}

QByteArray encodeSeen(const SeenMap &seen)
{
    QJsonObject object;
    for (auto it = seen.constBegin(); it != seen.constEnd(); ++it)
        object.insert(it.key(), it.value());
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

SeenMap decodeSeen(const std::optional<QByteArray> &data)
{
    if (!data)
        return {};
    const auto object = json::parseObject(*data);
    if (!object)
        return {};
    SeenMap seen;
    for (auto it = object->constBegin(); it != object->constEnd(); ++it) {
        // One value that is no number discards the whole record. The next plan then counts as a
        // first run, which learns the feed without raising hits.
        if (!it.value().isDouble())
            return {};
        seen.insert(it.key(), it.value().toDouble());
    }
    return seen;
}

QString SubtitleHit::id() const
{
    // Unlike the record's key, this includes the episode, so two episodes of one series get
    // different ids.
    return QStringLiteral("%1-%2-%3").arg(rawValue(language)).arg(animeID).arg(episode);
}

SubtitlePlan planSubtitleAlerts(const QList<SubtitleDrop> &drops, const SubtitleAlertPreferences &preferences,
                                const QSet<qint64> &followed, const SeenMap &seen)
{
    // The plan starts from the old record, so the early returns hand it back unchanged with
    // firstRun false; a feed without usable drops does not use up the first run.
    SubtitlePlan plan{{}, seen, false};
    if (drops.isEmpty())
        return plan;
    const QList<SubtitleLanguage> languages = preferences.languages();
    // One drop per language and series: the first with the highest episode, in feed order.
    QList<QString> keys;
    // The pointers refer into `drops`, which must stay unchanged while they are in use. The hash
    // has no order of its own, so `keys` remembers the order in which the series were met.
    QHash<QString, const SubtitleDrop *> held;
    for (const SubtitleDrop &drop : drops) {
        // A drop in a language that is not chosen leaves no mark in the record.
        if (drop.animeID < 1 || drop.episode < 1 || !languages.contains(drop.language))
            continue;
        const QString key = QStringLiteral("%1-%2").arg(rawValue(drop.language)).arg(drop.animeID);
        // With episodes 4, 6 and 6 of one series in the feed, 6 replaces 4 and the second 6 is
        // passed over, so the earlier of two equals stays.
        const auto it = held.constFind(key);
        if (it == held.constEnd())
            keys.append(key);
        else if ((*it)->episode >= drop.episode)
            continue;
        held.insert(key, &drop);
    }
    if (held.isEmpty())
        return plan;
    plan.firstRun = seen.isEmpty();
    for (const QString &key : std::as_const(keys)) {
        const SubtitleDrop &drop = *held.value(key);
        // A series not in the record reads as 0, so its first episode from 1 up counts as new.
        const double previous = seen.value(key, 0.0);
        const double episode = double(drop.episode);
        const bool counts = !preferences.followedOnly || followed.contains(drop.animeID);
        if (preferences.enabled && counts && !plan.firstRun && previous < episode)
            plan.hits.append(SubtitleHit{drop.animeID, drop.episode, drop.language, drop.title, drop.at});
        // The record advances even when no hit was made, because alerts are off, the series is not
        // followed or this is the first run; turning alerts on later does not announce those
        // episodes. The maximum keeps it from falling back: with 12 seen and 10 in the feed it
        // stays 12.
        plan.seen.insert(key, std::max(previous, episode));
    }
    stableSortBy(plan.hits, [](const SubtitleHit &a, const SubtitleHit &b) {
        if (a.at != b.at)
            return a.at > b.at;
        return a.animeID < b.animeID;
    });
    // Cut after sorting, so the latest five remain. The others are already in the record and are
    // not raised by a later plan that uses it.
    if (plan.hits.size() > 5)
        plan.hits.resize(5);
    return plan;
}

RichAlert subtitleAlert(const SubtitleHit &hit, const std::optional<QUrl> &cover)
{
    const QString name = englishName(hit.language);
    const QString opening = QStringLiteral("New %1 subtitle").arg(name);
    RichAlert alert;
    alert.animeID = hit.animeID;
    alert.title = hit.title;
    alert.episode = hit.episode;
    alert.kicker = bilingualText(QStringLiteral("Episode %1 · %2 subtitle").arg(hit.episode).arg(name),
                                 QStringLiteral("%1. epizód · %2 felirat").arg(hit.episode).arg(name));
    alert.body = bilingualText(opening + QStringLiteral(" is live. Tap to watch."),
                               opening + QStringLiteral(" elérhető. Koppints a nézéshez."));
    if (hit.animeID >= 1)
        alert.deepLink = animeLink(hit.animeID);
    alert.cover = cover;
    alert.category = subtitleCategory;
    // Built from language, series and episode, so the same hit gets the same identifier each time.
    alert.identifier = QStringLiteral("subtitle-") + hit.id();
    return alert;
}

int dropCount(const QList<SubtitleDrop> &drops, SubtitleLanguage language, int days, const QDateTime &now)
{
    const QDateTime start = windowStart(days, now);
    // The window has no upper end: a drop dated after `now` counts too, and one exactly at the
    // start is included.
    return int(std::count_if(drops.begin(), drops.end(),
                             [&](const SubtitleDrop &drop) { return drop.language == language && drop.at >= start; }));
}

QList<SubtitleDrop> recentDrops(const QList<SubtitleDrop> &drops, int days, const QSet<SubtitleLanguage> &languages,
                                int limit, const QDateTime &now)
{
    const QDateTime start = windowStart(days, now);
    QList<SubtitleDrop> result;
    for (const SubtitleDrop &drop : drops) {
        if (drop.at >= start && languages.contains(drop.language))
            result.append(drop);
    }
    stableSortBy(result, [](const SubtitleDrop &a, const SubtitleDrop &b) { return a.at > b.at; });
    // A negative limit is taken as 0 and gives an empty list.
    if (result.size() > std::max(limit, 0))
        result.resize(std::max(limit, 0));
    return result;
}

} // namespace orvane
