/*
 * Keeps the list of pinned ids in step with Settings, builds links and a share text, and picks the
 * titles to show. togglePin() edits a copy of the pins and hands it to setPins(), which stores,
 * flushes and then signals; reload() goes the other way and writes nothing. Every QUrl is made
 * through parsed(), so callers can test isValid() to leave a link out. The last two functions only
 * search the lists they are given.
 */
#include "shortcuts_store.h"

#include "platform/app_info.h"
#include "platform/json.h"
#include "platform/settings.h"

#include <QJsonArray>

#include <algorithm>

namespace orvane {

namespace {

// A sitting this short is a peek, not something to come back to.
constexpr double continueAfterSeconds = 30;

// Strict mode rejects malformed text instead of repairing it, and a failure is returned as an
// empty QUrl.
QUrl parsed(const QString &text)
{
    QUrl url(text, QUrl::StrictMode);
    return url.isValid() ? url : QUrl();
}

} // namespace

Shortcuts15Store::Shortcuts15Store(Settings &settings, QObject *parent) : QObject(parent), m_settings(settings)
{
    reload();
}

void Shortcuts15Store::reload()
{
    QList<qint64> pins;
    if (const std::optional<QJsonArray> stored = m_settings.list(pinsKey)) {
        for (const QJsonValue &value : *stored) {
            const std::optional<qint64> id = json::integer(value);
            if (!id) {
                // One unreadable element discards the ids already read, so the list is taken whole
                // or not at all.
                pins.clear();
                break;
            }
            pins.append(*id);
        }
    }
    // Compared element by element: this Qt's list comparison hands memcmp a null pointer for an empty list.
    if (std::ranges::equal(pins, m_pins))
        return;
    m_pins = pins;
    emit pinsChanged();
}

void Shortcuts15Store::togglePin(qint64 id)
{
    QList<qint64> pins = m_pins;
    if (const qsizetype at = pins.indexOf(id); at >= 0) {
        pins.removeAt(at); // a later duplicate stays
    } else {
        pins.append(id);
        // With 1, 2, 3 pinned, adding 4 leaves 2, 3, 4.
        if (pins.size() > pinSlots)
            pins.removeFirst(); // only the oldest, even when more were stored
    }
    setPins(std::move(pins));
}

void Shortcuts15Store::setPins(QList<qint64> pins)
{
    m_pins = std::move(pins);
    QJsonArray stored;
    // std::as_const keeps the loop from detaching the shared list.
    for (const qint64 id : std::as_const(m_pins))
        stored.append(id);
    m_settings.setList(pinsKey, stored);
    m_settings.flush(); // a pin is a viewer's action: on disk before it shows
    emit pinsChanged();
}

ShortcutLinks ShortcutLinks::configured()
{
    // Filled by position, so the order must follow the members: scheme, then serviceBase.
    return {urlScheme(), serviceBaseUrl()};
}

QUrl ShortcutLinks::appLink(qint64 id) const
{
    return parsed(scheme + QStringLiteral("://anime/") + QString::number(id));
}

QUrl ShortcutLinks::homeLink() const
{
    return parsed(scheme + QStringLiteral("://home"));
}

QUrl ShortcutLinks::webLink(qint64 id) const
{
    return parsed(serviceBase + QStringLiteral("/anime/") + QString::number(id));
}

QUrl ShortcutLinks::watchLink(qint64 id, qint64 episode) const
{
    return parsed(serviceBase + QStringLiteral("/watch/") + QString::number(id) + u'/' + QString::number(episode));
}

QString ShortcutLinks::appLinkPattern() const
{
    // Left as a string, because angle brackets are not legal in a URL and parsed() would reject
    // them.
    return scheme + QStringLiteral("://anime/<id>");
}

QString ShortcutLinks::shareText(const Anime &anime) const
{
    QStringList lines{anime.title};
    if (const QUrl web = webLink(anime.id); web.isValid())
        lines << web.toString();
    if (const QUrl app = appLink(anime.id); app.isValid())
        lines << QStringLiteral("In the app: ") + app.toString();
    return lines.join(u'\n');
}

std::optional<WatchTick> shortcutsContinueEntry(const QList<WatchTick> &watchLog)
{
    if (watchLog.isEmpty())
        return std::nullopt;
    for (auto entry = watchLog.crbegin(); entry != watchLog.crend(); ++entry) {
        // Exactly 30 seconds is still too short. Sittings of 600 and then 12 seconds return the
        // one of 600.
        if (entry->seconds > continueAfterSeconds)
            return *entry;
    }
    return watchLog.last();
}

QList<Anime> shortcutsPinnedTitles(const QList<qint64> &pins, const QList<Anime> &titles)
{
    QList<Anime> found;
    // Looping over the pins keeps their order, and an id pinned twice yields its title twice.
    for (const qint64 id : pins) {
        const auto title = std::find_if(titles.cbegin(), titles.cend(), [id](const Anime &a) { return a.id == id; });
        if (title != titles.cend())
            found.append(*title);
    }
    return found;
}

} // namespace orvane
