/*
 * Keeps the recent search terms in memory and mirrors them to the settings. The constructor loads
 * the stored list, add runs the pure withRecentTerm and stores its result, and clear empties both
 * places.
 */
#include "recent_searches.h"

#include "platform/settings.h"
#include "platform/text.h"

#include <QJsonArray>

namespace orvane {

namespace {
constexpr int shortestTerm = 2;
} // namespace

std::optional<QStringList> withRecentTerm(const QStringList &terms, const QString &term, int limit)
{
    const QString trimmed = term.trimmed();
    if (graphemeCount(trimmed) < shortestTerm)
        return std::nullopt;
    QStringList next{trimmed};
    for (const QString &kept : terms) {
        // Adding " SKY " to {"moon", "sky"} gives {"SKY", "moon"}: the newest spelling replaces
        // the old one.
        if (kept.compare(trimmed, Qt::CaseInsensitive) != 0)
            next.append(kept);
    }
    if (next.size() > limit)
        next.resize(limit);
    return next;
}

RecentSearches::RecentSearches(Settings &settings, QObject *parent) : QObject(parent), m_settings(settings)
{
    const std::optional<QJsonArray> stored = m_settings.list(key);
    if (!stored)
        return;
    QStringList terms;
    for (const QJsonValue &value : *stored) {
        // One value that is not text discards the whole list, as m_terms is assigned only after
        // the loop.
        if (!value.isString())
            return;
        terms.append(value.toString());
    }
    m_terms = terms;
}

void RecentSearches::add(const QString &term)
{
    const std::optional<QStringList> next = withRecentTerm(m_terms, term, limit);
    if (!next)
        return;
    m_terms = *next;
    emit termsChanged();
    m_settings.setList(key, QJsonArray::fromStringList(m_terms));
}

void RecentSearches::clear()
{
    // Taken before the terms go, so an already empty list is not announced as changed, though the
    // stored value is still removed.
    const bool had = !m_terms.isEmpty();
    m_terms.clear();
    m_settings.remove(key);
    m_settings.flush();
    if (had)
        emit termsChanged();
}

} // namespace orvane
