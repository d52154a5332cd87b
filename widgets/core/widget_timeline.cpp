/*
 * Keeps the date, saved flag and count behind the QML properties, updating all three before their
 * one shared signal.
 */
#include "widget_timeline.h"

namespace orvane::widgets {

WidgetTimeline::WidgetTimeline(QString kind, Family family, QObject *parent)
    : QObject(parent), m_kind(std::move(kind)), m_family(family)
{
}

void WidgetTimeline::entryShown(const QDateTime &date, bool saved)
{
    m_date = date;
    m_saved = saved;
    ++m_loads;
    emit entryChanged();
}

} // namespace orvane::widgets
