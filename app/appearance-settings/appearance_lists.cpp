/*
 * Gives QML the role names and the values behind them for the three row types. The enum value
 * links the two halves: roleNames() turns it into the text a delegate uses, data() into a field of
 * the row. A role added to an enum has to be added to both, or delegates cannot name it or get an
 * empty value.
 */
#include "appearance_lists.h"

namespace orvane {

QHash<int, QByteArray> ListTraits<ThemeCell>::roleNames()
{
    // Delegates ask for the background as "themeBackground"; the other texts match their fields.
    return {{RawValueRole, "rawValue"},   {DisplayNameRole, "displayName"},    {AccentRole, "accent"},
            {SecondaryRole, "secondary"}, {BackgroundRole, "themeBackground"}, {SelectedRole, "selected"}};
}

QVariant ListTraits<ThemeCell>::data(const ThemeCell &cell, int role)
{
    switch (role) {
    case RawValueRole:
        return cell.rawValue;
    case DisplayNameRole:
        return cell.displayName;
    case AccentRole:
        return cell.accent;
    case SecondaryRole:
        return cell.secondary;
    case BackgroundRole:
        return cell.background;
    case SelectedRole:
        return cell.selected;
    // A role outside the enum, such as Qt::DisplayRole, gives an invalid QVariant, as in the other
    // two lists.
    default:
        return {};
    }
}

QHash<int, QByteArray> ListTraits<ColorRow>::roleNames()
{
    return {{RoleNameRole, "roleName"}, {TitleRole, "label"}, {ColorRole, "color"}};
}

QVariant ListTraits<ColorRow>::data(const ColorRow &row, int role)
{
    switch (role) {
    case RoleNameRole:
        return row.role;
    case TitleRole:
        return row.title;
    case ColorRole:
        return row.color;
    default:
        return {};
    }
}

QHash<int, QByteArray> ListTraits<IconTile>::roleNames()
{
    return {{RawValueRole, "rawValue"},
            {DisplayNameRole, "displayName"},
            {SourceRole, "source"},
            {SelectedRole, "selected"},
            {AccessibleNameRole, "accessibleName"}};
}

QVariant ListTraits<IconTile>::data(const IconTile &tile, int role)
{
    switch (role) {
    case RawValueRole:
        return tile.rawValue;
    case DisplayNameRole:
        return tile.displayName;
    case SourceRole:
        return tile.source;
    case SelectedRole:
        return tile.selected;
    // Put together on reading: a tile shown as "Night" is announced as "Night icon".
    case AccessibleNameRole:
        return tile.displayName + QStringLiteral(" icon");
    default:
        return {};
    }
}

} // namespace orvane
