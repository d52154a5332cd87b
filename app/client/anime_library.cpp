/*
 * Holds the favourite ids and the watch history in memory and mirrors them to two settings keys as
 * JSON. The constructor reads both once; after that a change alters the member, writes that whole
 * collection again and emits its signal. toggleFavorite, removeHistory and clearHistory also flush
 * the settings before they signal, while mergeFavorites and recordWatch signal first and do not
 * flush.
 */
#include "anime_library.h"

#include "platform/clock.h"
#include "platform/json.h"
#include "platform/settings.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

namespace orvane {

AnimeLibrary::StoredHistory AnimeLibrary::readHistory(const std::optional<QByteArray> &stored)
{
    StoredHistory read;
    if (!stored)
        return read;
    try {
        // What the history holds whatever was stored: the first record of each title, at most historyLimit
        // of them. A longer list (written by hand, say) is read only that far, and stored again as read:
        // every write of the settings writes every stored value again.
        QSet<qint64> titles;
        const json::ArrayRead reading = json::readArrayElements(*stored, [&](const QJsonValue &item) {
            WatchRecord record = WatchRecord::fromJson(json::strict::asObject(item));
            if (titles.contains(record.anime.id)) {
                // recordWatch puts the newest record first, so the record kept for a title is its
                // latest one and the later duplicate is dropped.
                read.trimmed = true;
            } else {
                titles.insert(record.anime.id);
                read.records.append(std::move(record));
            }
            return read.records.size() < historyLimit;
        });
        // Records read before the break are given up too. With trimmed false, the constructor does
        // not write over the stored value.
        if (reading == json::ArrayRead::Broken)
            return {};
        if (reading == json::ArrayRead::Stopped)
            read.trimmed = true;
    } catch (const json::JsonError &) {
        // An unreadable history starts empty; the stored value waits for the next write.
        return {};
    }
    return read;
}

AnimeLibrary::AnimeLibrary(Settings &settings, Clock &clock, QObject *parent)
    : AnimeLibrary(settings, clock, readHistory(settings.data(historyKey)), parent)
{
}

AnimeLibrary::AnimeLibrary(Settings &settings, Clock &clock, StoredHistory history, QObject *parent)
    : QObject(parent), m_settings(settings), m_clock(clock), m_history(std::move(history.records))
{
    if (const auto stored = m_settings.list(favoritesKey)) {
        QSet<qint64> ids;
        bool readable = true;
        for (const QJsonValue &value : *stored) {
            // One element that is not an integer discards the whole list, not just that element,
            // so a partly read set never stands in for the stored one.
            const auto id = json::integer(value);
            if (!id) {
                readable = false;
                break;
            }
            ids.insert(*id);
        }
        if (readable)
            m_favorites = std::move(ids);
    }
    if (history.trimmed)
        saveHistory();
}

void AnimeLibrary::mergeFavorites(const QSet<qint64> &ids)
{
    m_favorites.unite(ids);
    emit favoritesChanged();
    saveFavorites();
}

void AnimeLibrary::toggleFavorite(qint64 animeId)
{
    // remove() returns false when the id was not in the set, which is the case where the press
    // means adding it.
    if (!m_favorites.remove(animeId))
        m_favorites.insert(animeId);
    saveFavorites();
    m_settings.flush(); // the viewer's press: on disk before the heart shows it
    emit favoritesChanged();
}

void AnimeLibrary::removeHistory(const QSet<qint64> &animeIds)
{
    m_history.removeIf([&](const WatchRecord &record) { return animeIds.contains(record.anime.id); });
    saveHistory();
    m_settings.flush();
    emit historyChanged();
}

void AnimeLibrary::clearHistory()
{
    m_history.clear();
    m_settings.remove(historyKey);
    m_settings.flush();
    emit historyChanged();
}

void AnimeLibrary::recordWatch(const std::optional<Anime> &anime, int episode, const QString &language, double seconds,
                               double duration, bool completed)
{
    if (!anime || !std::isfinite(seconds) || seconds < 0 || episode <= 0)
        return;
    // Taking the old record out before the new one goes in keeps one record per title. A new title
    // on a full history makes 41 records, and the cut to 40 drops the last, which is the oldest.
    m_history.removeIf([&](const WatchRecord &record) { return record.anime.id == anime->id; });
    WatchRecord record;
    record.anime = *anime;
    record.episode = episode;
    record.language = language;
    record.seconds = seconds;
    // An unknown length, such as NaN from a player that has not loaded yet, is stored as 0 and
    // does not cost the viewer the position.
    record.duration = std::isfinite(duration) && duration >= 0 ? duration : 0;
    record.completed = completed;
    record.updatedAt = m_clock.now();
    m_history.prepend(std::move(record));
    if (m_history.size() > historyLimit)
        m_history.resize(historyLimit);
    emit historyChanged();
    saveHistory();
}

void AnimeLibrary::saveFavorites()
{
    QJsonArray ids;
    // The set has no fixed order, so the stored order of the ids means nothing.
    for (const qint64 id : std::as_const(m_favorites))
        ids.append(id);
    m_settings.setList(favoritesKey, ids);
}

void AnimeLibrary::saveHistory()
{
    QJsonArray records;
    for (const WatchRecord &record : std::as_const(m_history))
        records.append(record.toJson());
    m_settings.setData(historyKey, QJsonDocument(records).toJson(QJsonDocument::Compact));
}

} // namespace orvane
