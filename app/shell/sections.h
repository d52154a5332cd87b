#pragma once
// The nine content sections that the wide-phone rail and the split sidebar list, and the five tabs of the
// phone root. A section's English title is its identity; its label is that title translated.

#include "platform/keyed_list_model.h"

#include <QString>

#include <optional>
#include <span>

namespace orvane {

enum class OrvaneSection { Home, Radar, Search, Hungarian, Seasonal, Subtitles, Alerts, Downloads, Profile };

struct SectionInfo
{
    OrvaneSection section;
    const char *rawValue; // the English title
    const char *symbol;
};

// All sections in their order.
std::span<const SectionInfo> allSections();
QString rawValue(OrvaneSection section);
QString symbol(OrvaneSection section);
// Only the exact English titles make a section.
std::optional<OrvaneSection> sectionFromRaw(QStringView raw);

struct PhoneTab
{
    int index;
    const char *title; // English only
    const char *symbol;
    const char *selectedSymbol;
};

std::span<const PhoneTab> phoneTabs();

template<>
struct ListTraits<PhoneTab>
{
    enum Role { IndexRole = Qt::UserRole + 1, TitleRole, SymbolRole, SelectedSymbolRole };
    using Key = int;
    static Key key(const PhoneTab &tab) { return tab.index; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const PhoneTab &tab, int role);
};

inline bool operator==(const PhoneTab &a, const PhoneTab &b)
{
    return a.index == b.index;
}

// The five tabs of the phone root, for its tab bar.
class PhoneTabListModel : public KeyedListModel<PhoneTab>
{
    Q_OBJECT
public:
    explicit PhoneTabListModel(QObject *parent = nullptr);
};

// One row of a section list for QML.
struct SectionRow
{
    OrvaneSection section;
    QString label;   // the title in the language in force
    QString badge;   // the count beside the label, or empty
    QString heading; // over the first row of each sidebar group: the group's name in the language in force
    friend bool operator==(const SectionRow &, const SectionRow &) = default;
};

// The sidebar's count beside the Alerts row: the number of followed series, none while nothing is followed.
QString sectionBadge(OrvaneSection section, qsizetype followed);
// The sidebar's group of a section, in English: "Browse" for the first five, "Your library" for the rest.
QString sectionGroup(OrvaneSection section);

template<>
struct ListTraits<SectionRow>
{
    enum Role { RawValueRole = Qt::UserRole + 1, LabelRole, SymbolRole, IdentifierSuffixRole, BadgeRole, HeadingRole };
    using Key = int;
    static Key key(const SectionRow &row) { return int(row.section); }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const SectionRow &row, int role);
};

// The sections for the rail and the sidebar, labelled in the language in force; `refresh` relabels them.
class SectionListModel : public KeyedListModel<SectionRow>
{
    Q_OBJECT
public:
    explicit SectionListModel(QObject *parent = nullptr);
    Q_INVOKABLE void refresh();
    // The number of followed series, for the Alerts row's badge.
    void setFollowed(qsizetype followed);

private:
    qsizetype m_followed = 0;
};

} // namespace orvane
