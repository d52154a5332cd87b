/*
 * Each row type is a plain value with an equality, tied to its list model by a ListTraits
 * specialisation that supplies the key, the role names and the values. The settings screen builds
 * whole new rows at a refresh and hands them over with setItems(). The key tells which row is
 * which, the equality whether its content differs, so keys have to be unique within a list.
 */
#pragma once
// The three lists of the appearance settings: the theme swatches, the custom colour rows and the app
// icon tiles, each a keyed list so that a change of the selection redraws only the cells it touched.

#include "platform/keyed_list_model.h"

#include <QColor>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace orvane {

struct ThemeCell
{
    QString rawValue;
    QString displayName;
    QColor accent;
    QColor secondary;
    QColor background;
    bool selected = false;
    // Compares the selection too: moving it from one theme to another keeps the keys and makes
    // just those two cells differ from before.
    friend bool operator==(const ThemeCell &, const ThemeCell &) = default;
};

template<>
struct ListTraits<ThemeCell>
{
    enum Role {
        // Starts above Qt's own roles; Qt::UserRole is 256, so these run from 257 to 262.
        RawValueRole = Qt::UserRole + 1,
        DisplayNameRole,
        AccentRole,
        SecondaryRole,
        BackgroundRole,
        SelectedRole
    };
    using Key = QString;
    static Key key(const ThemeCell &cell) { return cell.rawValue; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const ThemeCell &cell, int role);
};

class ThemeCellListModel : public KeyedListModel<ThemeCell>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The swatches come with the appearance settings.")
public:
    using KeyedListModel<ThemeCell>::KeyedListModel;
};

// One of the five custom colours.
struct ColorRow
{
    QString role; // "accent", "background", ...
    QString title;
    QColor color;
    friend bool operator==(const ColorRow &, const ColorRow &) = default;
};

template<>
struct ListTraits<ColorRow>
{
    // The numbers overlap with the other lists: 257 is the role name here and the raw value of a
    // theme, so a number means something only with its own traits.
    enum Role { RoleNameRole = Qt::UserRole + 1, TitleRole, ColorRole };
    using Key = QString;
    // The row stays the same row when its colour changes, since only the role text identifies it.
    static Key key(const ColorRow &row) { return row.role; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const ColorRow &row, int role);
};

class ColorRowListModel : public KeyedListModel<ColorRow>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The colour rows come with the appearance settings.")
public:
    using KeyedListModel<ColorRow>::KeyedListModel;
};

struct IconTile
{
    QString rawValue;
    QString displayName;
    QUrl source;
    bool selected = false;
    friend bool operator==(const IconTile &, const IconTile &) = default;
};

template<>
struct ListTraits<IconTile>
{
    enum Role { RawValueRole = Qt::UserRole + 1, DisplayNameRole, SourceRole, SelectedRole, AccessibleNameRole };
    using Key = QString;
    static Key key(const IconTile &tile) { return tile.rawValue; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const IconTile &tile, int role);
};

class IconTileListModel : public KeyedListModel<IconTile>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The icon tiles come with the appearance settings.")
public:
    using KeyedListModel<IconTile>::KeyedListModel;
};

} // namespace orvane
