// The favourite decorations.

#include "decoration_favourites.h"

#include "platform/settings.h"

#include <QJsonArray>

namespace orvane {

DecorationFavourites::DecorationFavourites(Settings &settings, QObject *parent) : QObject(parent), m_settings(settings)
{
    const std::optional<QJsonArray> stored = m_settings.list(key);
    if (!stored)
        return;
    QSet<QString> ids;
    for (const QJsonValue &value : *stored) {
        if (!value.isString())
            return; // one stray entry makes the whole list unreadable
        ids.insert(value.toString());
    }
    m_ids = std::move(ids);
}

void DecorationFavourites::toggle(const QString &id)
{
    if (!m_ids.remove(id))
        m_ids.insert(id);
    QJsonArray stored;
    for (const QString &member : std::as_const(m_ids))
        stored.append(member);
    m_settings.setList(key, stored);
    m_settings.flush(); // on disk before the star shows it
    emit changed();
}

} // namespace orvane
