/*
 * Turns the stored section order and hidden set into lists the home screen can rely on, applies
 * the editor's changes and writes them back. Loading goes from JSON through storedNames() to the
 * two repair functions, which put up with unknown, repeated or missing names, so m_order holds
 * each section exactly once from construction on. A change alters m_order or m_hidden in memory,
 * is announced through changed() and reaches the settings through save(). HomeLayoutRows listens
 * to that signal and rebuilds the editor's rows from the layout.
 */
#include "home_layout.h"

#include "platform/settings.h"

#include <QJsonArray>

namespace orvane {

namespace {

struct SectionNames
{
    HomeSection8 section;
    const char *raw;
    const char *title;
};

// Indexed by the enum's value in rawValue() and editorTitle(), so the entries must stand in the
// order of HomeSection8: Trending is 3 and has to be names[3]. The middle column is what the
// settings hold; after a change there, names already stored match nothing, and the section loses
// its stored place and its hidden mark.
constexpr SectionNames names[] = {
    {HomeSection8::ContinueWatching, "continueWatching", "Continue watching"},
    {HomeSection8::Releases, "releases", "New episodes"},
    {HomeSection8::Subtitles, "subtitles", "Subtitle radar"},
    {HomeSection8::Trending, "trending", "Trending now"},
    {HomeSection8::Seasonal, "seasonal", "This season"},
    {HomeSection8::Radar, "radar", "For you"},
    {HomeSection8::Hungarian, "hungarian", "Hungarian subtitles"},
    {HomeSection8::Quick, "quick", "Quick actions"},
};

// Has to name each section once: repairedOrder() fills gaps from here and save() walks it to write
// the hidden ones, so a section left out could neither be restored nor stored as hidden.
constexpr HomeSection8 defaultOrder[] = {
    HomeSection8::ContinueWatching, HomeSection8::Releases, HomeSection8::Subtitles, HomeSection8::Trending,
    HomeSection8::Seasonal,         HomeSection8::Radar,    HomeSection8::Hungarian, HomeSection8::Quick,
};

// The stored strings, or none when the value is not a list of texts only.
QStringList storedNames(const std::optional<QJsonArray> &stored)
{
    QStringList result;
    if (!stored)
        return result;
    for (const QJsonValue &value : *stored) {
        // One wrong element also discards the names gathered before it: ["radar", 5] gives an
        // empty list, not "radar" alone.
        if (!value.isString())
            return {};
        result.append(value.toString());
    }
    return result;
}

QJsonArray rawValues(const QList<HomeSection8> &sections)
{
    QJsonArray array;
    for (HomeSection8 section : sections)
        array.append(rawValue(section));
    return array;
}

} // namespace

std::span<const HomeSection8> allHomeSections()
{
    return defaultOrder;
}

QString rawValue(HomeSection8 section)
{
    return QString::fromLatin1(names[int(section)].raw);
}

std::optional<HomeSection8> homeSectionFromRaw(const QString &raw)
{
    for (const SectionNames &entry : names) {
        if (raw == QLatin1String(entry.raw))
            return entry.section;
    }
    return std::nullopt;
}

QString editorTitle(HomeSection8 section)
{
    return QString::fromLatin1(names[int(section)].title);
}

// For example, ["quick", "foo", "quick"] gives Quick first, then ContinueWatching to Hungarian in
// the default order. An absent value gives the default order itself.
QList<HomeSection8> repairedOrder(const std::optional<QJsonArray> &stored)
{
    QList<HomeSection8> order;
    for (const QString &name : storedNames(stored)) {
        // A repeated name keeps its first place: a section shows once, and the editor moves one row.
        if (const auto section = homeSectionFromRaw(name); section && !order.contains(*section))
            order.append(*section);
    }
    for (HomeSection8 section : defaultOrder) {
        if (!order.contains(section))
            order.append(section);
    }
    return order;
}

// An absent or malformed value hides nothing.
QSet<HomeSection8> repairedHidden(const std::optional<QJsonArray> &stored)
{
    QSet<HomeSection8> hidden;
    for (const QString &name : storedNames(stored)) {
        if (const auto section = homeSectionFromRaw(name))
            hidden.insert(*section);
    }
    return hidden;
}

HomeLayout8::HomeLayout8(Settings &settings, QObject *parent)
    : QObject(parent), m_settings(settings), m_order(repairedOrder(settings.list(orderKey))),
      m_hidden(repairedHidden(settings.list(hiddenKey)))
{
}

// Swaps with the neighbour in the full order, hidden sections included, so a move past a hidden
// section leaves the home screen looking the same.
void HomeLayout8::move(HomeSection8 section, bool up)
{
    const qsizetype from = m_order.indexOf(section);
    if (from < 0)
        return;
    const qsizetype to = up ? from - 1 : from + 1;
    // The first section moved up gives -1 and the last moved down gives size(); both stop here,
    // before the swap could index outside the list.
    if (to < 0 || to >= m_order.size())
        return;
    m_order.swapItemsAt(from, to);
    emit changed();
    save();
}

void HomeLayout8::toggleHidden(HomeSection8 section, bool visible)
{
    const bool before = m_hidden.contains(section);
    if (visible)
        m_hidden.remove(section);
    else
        m_hidden.insert(section);
    if (before != m_hidden.contains(section))
        emit changed();
    save();
}

// Emits even when the layout already was the default.
void HomeLayout8::reset()
{
    m_order = QList<HomeSection8>(std::begin(defaultOrder), std::end(defaultOrder));
    m_hidden.clear();
    save();
    emit changed();
}

// Writes both keys whichever one changed, so the first change also replaces a stored list that had
// to be repaired on loading.
void HomeLayout8::save()
{
    m_settings.setList(orderKey, rawValues(m_order));
    QList<HomeSection8> hidden;
    for (HomeSection8 section : defaultOrder) { // a fixed order, so that equal sets write equal files
        if (m_hidden.contains(section))
            hidden.append(section);
    }
    m_settings.setList(hiddenKey, rawValues(hidden));
    m_settings.flush(); // each change is a press in the editor: on disk before the editor shows it
}

QHash<int, QByteArray> ListTraits<HomeLayoutRow>::roleNames()
{
    return {{RawValueRole, "rawValue"},   {TitleRole, "title"}, {HiddenRole, "sectionHidden"},
            {StateTextRole, "stateText"}, {FirstRole, "first"}, {LastRole, "last"}};
}

QVariant ListTraits<HomeLayoutRow>::data(const HomeLayoutRow &row, int role)
{
    switch (role) {
    case RawValueRole:
        return rawValue(row.section);
    case TitleRole:
        return editorTitle(row.section);
    case HiddenRole:
        return row.hidden;
    case StateTextRole:
        return row.hidden ? QStringLiteral("Hidden") : QStringLiteral("Visible");
    case FirstRole:
        return row.first;
    case LastRole:
        return row.last;
    default:
        return {};
    }
}

// The signal reports later changes only, so the rows are filled once here. The layout is held by
// reference and has to outlive this model.
HomeLayoutRows::HomeLayoutRows(const HomeLayout8 &layout, QObject *parent)
    : KeyedListModel<HomeLayoutRow>(parent), m_layout(layout)
{
    connect(&layout, &HomeLayout8::changed, this, &HomeLayoutRows::refresh);
    refresh();
}

void HomeLayoutRows::refresh()
{
    QList<HomeLayoutRow> rows;
    const QList<HomeSection8> &order = m_layout.order();
    // Hidden sections keep their rows, so that the editor can show them again. The first and last
    // flags mark the rows that move() cannot take further up or down.
    for (qsizetype i = 0; i < order.size(); ++i)
        rows.append({order[i], m_layout.isHidden(order[i]), i == 0, i == order.size() - 1});
    setItems(rows);
}

} // namespace orvane
