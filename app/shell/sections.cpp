/*
 * Holds the constant tables of sections and phone tabs and turns them into rows for QML. Lookups
 * by section index the table with the enum's value, so the two orders must agree. SectionListModel
 * rebuilds its whole list on each refresh, combining the table with translated text and the
 * followed count, and the ListTraits functions then answer QML's role queries from those rows.
 */
#include "sections.h"

#include "platform/language.h"

namespace orvane {

namespace {

// Must stay in the order of OrvaneSection. The English title is also the key of sectionFromRaw and
// the source text of the translation, so rewording one changes all three.
constexpr SectionInfo sections[] = {
    {OrvaneSection::Home, "Home", "house.fill"},
    {OrvaneSection::Radar, "For You", "sparkles"},
    {OrvaneSection::Search, "Search", "magnifyingglass"},
    {OrvaneSection::Hungarian, "HU Subs", "bookmark.fill"},
    {OrvaneSection::Seasonal, "Seasonal", "film.fill"},
    {OrvaneSection::Subtitles, "Subtitles", "captions.bubble.fill"},
    {OrvaneSection::Alerts, "Alerts", "bell.badge.fill"},
    {OrvaneSection::Downloads, "Downloads", "arrow.down.circle.fill"},
    {OrvaneSection::Profile, "Profile", "person.fill"},
};

// Each index equals the row's position and is the list key. The number of rows must match
// PhoneRootModel::tabCount, which bounds what select accepts.
constexpr PhoneTab tabs[] = {
    {0, "Home", "house", "house.fill"},          {1, "Search", "magnifyingglass", "magnifyingglass"},
    {2, "HU Subs", "bookmark", "bookmark.fill"}, {3, "Seasonal", "film", "film.fill"},
    {4, "Profile", "person", "person.fill"},
};

} // namespace

std::span<const SectionInfo> allSections()
{
    return sections;
}

QString rawValue(OrvaneSection section)
{
    // Radar has the value 1 and so reads the second row, "For You".
    return QLatin1String(sections[int(section)].rawValue);
}

QString symbol(OrvaneSection section)
{
    return QLatin1String(sections[int(section)].symbol);
}

std::optional<OrvaneSection> sectionFromRaw(QStringView raw)
{
    for (const SectionInfo &info : sections) {
        // The comparison is case-sensitive and against the English title: "home" or a translated
        // label finds nothing.
        if (QLatin1String(info.rawValue) == raw)
            return info.section;
    }
    return std::nullopt;
}

std::span<const PhoneTab> phoneTabs()
{
    return tabs;
}

QHash<int, QByteArray> ListTraits<SectionRow>::roleNames()
{
    // QML delegates bind to these names, so a change here must be made there too.
    return {{RawValueRole, "rawValue"}, {LabelRole, "label"},
            {SymbolRole, "symbol"},     {IdentifierSuffixRole, "identifierSuffix"},
            {BadgeRole, "badge"},       {HeadingRole, "heading"}};
}

QVariant ListTraits<SectionRow>::data(const SectionRow &row, int role)
{
    switch (role) {
    // Both roles give the English title, so an identifier built from it stays the same in any
    // language.
    case RawValueRole:
    case IdentifierSuffixRole:
        return rawValue(row.section);
    case LabelRole:
        return row.label;
    case SymbolRole:
        return symbol(row.section);
    case BadgeRole:
        return row.badge;
    case HeadingRole:
        return row.heading;
    default:
        return {};
    }
}

QString sectionGroup(OrvaneSection section)
{
    // Relies on the enum's order: Seasonal is 4, so values 0 to 4 are "Browse" and Alerts, 6, is
    // "Your library". A section inserted before Seasonal joins "Browse".
    return int(section) <= int(OrvaneSection::Seasonal) ? QStringLiteral("Browse") : QStringLiteral("Your library");
}

QString sectionBadge(OrvaneSection section, qsizetype followed)
{
    // Three followed series give Alerts "3"; zero gives an empty badge.
    if (section != OrvaneSection::Alerts || followed <= 0)
        return {};
    return QString::number(followed);
}

QHash<int, QByteArray> ListTraits<PhoneTab>::roleNames()
{
    return {
        {IndexRole, "tabIndex"}, {TitleRole, "title"}, {SymbolRole, "symbol"}, {SelectedSymbolRole, "selectedSymbol"}};
}

QVariant ListTraits<PhoneTab>::data(const PhoneTab &tab, int role)
{
    switch (role) {
    case IndexRole:
        return tab.index;
    case TitleRole:
        return QLatin1String(tab.title);
    case SymbolRole:
        return QLatin1String(tab.symbol);
    case SelectedSymbolRole:
        return QLatin1String(tab.selectedSymbol);
    default:
        return {};
    }
}

PhoneTabListModel::PhoneTabListModel(QObject *parent) : KeyedListModel<PhoneTab>(parent)
{
    setItems(QList<PhoneTab>(std::begin(tabs), std::end(tabs)));
}

SectionListModel::SectionListModel(QObject *parent) : KeyedListModel<SectionRow>(parent)
{
    refresh();
}

void SectionListModel::refresh()
{
    QList<SectionRow> rows;
    for (const SectionInfo &info : sections) {
        const QString group = sectionGroup(info.section);
        // Compares the English group with that of the row before, so Home and Subtitles carry the
        // headings. This needs each group's sections to be adjacent in the table.
        const bool opens = rows.isEmpty() || sectionGroup(rows.last().section) != group;
        rows.append({info.section, translateText(QLatin1String(info.rawValue)), sectionBadge(info.section, m_followed),
                     opens ? translateText(group) : QString()});
    }
    setItems(rows);
}

void SectionListModel::setFollowed(qsizetype followed)
{
    if (followed == m_followed)
        return;
    // Stored first, because refresh reads it for the badge.
    m_followed = followed;
    refresh();
}

} // namespace orvane
