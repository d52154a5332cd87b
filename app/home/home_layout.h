#pragma once
// The order and visibility of the home screen's eight sections, as the viewer set them, kept in the
// settings under "home8.order" and "home8.hidden". One instance lives as long as the app; the home screen
// walks it and the layout editor changes it.

#include "platform/keyed_list_model.h"

#include <QJsonArray>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <optional>
#include <span>

namespace orvane {

class Settings;

// In their default order.
enum class HomeSection8 { ContinueWatching, Releases, Subtitles, Trending, Seasonal, Radar, Hungarian, Quick };

std::span<const HomeSection8> allHomeSections();
// The stored name: "continueWatching", "releases", ...
QString rawValue(HomeSection8 section);
// Exact, case-sensitive names only.
std::optional<HomeSection8> homeSectionFromRaw(const QString &raw);
// The editor's title: "Continue watching", "New episodes", ...
QString editorTitle(HomeSection8 section);

// The stored lists as they load: names that match no section are dropped, a name listed again keeps only
// its first place, and sections missing from the stored order follow in the default order. A value of
// the wrong shape (not a list, or holding anything but text) counts as absent.
QList<HomeSection8> repairedOrder(const std::optional<QJsonArray> &stored);
QSet<HomeSection8> repairedHidden(const std::optional<QJsonArray> &stored);

class HomeLayout8 : public QObject
{
    Q_OBJECT
public:
    static inline const QString orderKey = QStringLiteral("home8.order");
    static inline const QString hiddenKey = QStringLiteral("home8.hidden");

    // Reads both keys once and writes nothing.
    explicit HomeLayout8(Settings &settings, QObject *parent = nullptr);

    const QList<HomeSection8> &order() const { return m_order; }
    const QSet<HomeSection8> &hidden() const { return m_hidden; }
    bool isHidden(HomeSection8 section) const { return m_hidden.contains(section); }

    // One place towards the top or the bottom; at either end nothing changes and nothing is written.
    void move(HomeSection8 section, bool up);
    // Writes also when the section was already so.
    void toggleHidden(HomeSection8 section, bool visible);
    void reset();
    void save();

signals:
    void changed();

private:
    Settings &m_settings;
    QList<HomeSection8> m_order;
    QSet<HomeSection8> m_hidden;
};

// One row of the layout editor.
struct HomeLayoutRow
{
    HomeSection8 section;
    bool hidden = false;
    bool first = false;
    bool last = false;
    friend bool operator==(const HomeLayoutRow &, const HomeLayoutRow &) = default;
};

template<>
struct ListTraits<HomeLayoutRow>
{
    enum Role { RawValueRole = Qt::UserRole + 1, TitleRole, HiddenRole, StateTextRole, FirstRole, LastRole };
    using Key = int;
    static Key key(const HomeLayoutRow &row) { return int(row.section); }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const HomeLayoutRow &row, int role);
};

// The editor's rows, in the layout's order, following every change of the layout.
class HomeLayoutRows : public KeyedListModel<HomeLayoutRow>
{
    Q_OBJECT
public:
    explicit HomeLayoutRows(const HomeLayout8 &layout, QObject *parent = nullptr);

private:
    void refresh();
    const HomeLayout8 &m_layout;
};

} // namespace orvane
