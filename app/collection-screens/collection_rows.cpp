/*
 * Turns the rows of the three Collections+ lists into what QML delegates read: roleNames() gives a
 * role its name in QML, and data() returns the field behind that role. The two functions of a row
 * type must agree, since a role that is named but has no case in data() reads as an invalid
 * QVariant. Nothing is kept here; the functions work only from the row they are given.
 */
#include "collection_rows.h"

namespace orvane {

namespace {
// One set of numbers serves all three row types, so a role's QML name depends on the row: IdRole
// is "listId" for a list but "animeId" for the two title rows. Starting above Qt::UserRole keeps
// clear of Qt's own roles.
enum Role {
    IdRole = Qt::UserRole + 1,
    NameRole,
    DetailRole,
    PinnedRole,
    CoverRole,
    TagsRole,
    RewatchesRole,
    FirstRole,
    LastRole,
    AddedRole,
};
} // namespace

QHash<int, QByteArray> ListTraits<CollectionListRow>::roleNames()
{
    return {{IdRole, "listId"}, {NameRole, "name"}, {DetailRole, "summary"}, {PinnedRole, "pinned"}};
}

QVariant ListTraits<CollectionListRow>::data(const CollectionListRow &row, int role)
{
    switch (role) {
    case IdRole:
        return row.id;
    case NameRole:
        return row.name;
    case DetailRole:
        return row.detail;
    case PinnedRole:
        return row.pinned;
    default:
        return {};
    }
}

QHash<int, QByteArray> ListTraits<CollectionItemRow>::roleNames()
{
    return {{IdRole, "animeId"},          {NameRole, "title"},  {CoverRole, "cover"}, {TagsRole, "tags"},
            {RewatchesRole, "rewatches"}, {FirstRole, "first"}, {LastRole, "last"}};
}

QVariant ListTraits<CollectionItemRow>::data(const CollectionItemRow &row, int role)
{
    switch (role) {
    case IdRole:
        return QString::number(row.animeID); // in decimal: QML's numbers are not 64-bit
    case NameRole:
        return row.title;
    case CoverRole:
        return row.cover;
    case TagsRole:
        return row.tags;
    case RewatchesRole:
        return row.rewatches;
    case FirstRole:
        return row.first;
    case LastRole:
        return row.last;
    default:
        return {};
    }
}

QHash<int, QByteArray> ListTraits<CollectionSearchRow>::roleNames()
{
    return {{IdRole, "animeId"}, {NameRole, "title"}, {CoverRole, "cover"}, {AddedRole, "added"}};
}

QVariant ListTraits<CollectionSearchRow>::data(const CollectionSearchRow &row, int role)
{
    switch (role) {
    case IdRole:
        return QString::number(row.animeID);
    case NameRole:
        return row.title;
    case CoverRole:
        return row.cover;
    case AddedRole:
        return row.added;
    default:
        return {};
    }
}

} // namespace orvane
