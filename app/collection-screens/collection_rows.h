#pragma once
// The rows of the Collections+ screens, as their lists show them: a list on the room's screen, a title of
// a list, and a catalogue title offered by the add-titles search.

#include "platform/keyed_list_model.h"

#include <QUuid>
#include <QtQml/qqmlregistration.h>

namespace orvane {

struct CollectionListRow
{
    QString id; // the list's id, as its text
    QString name;
    QString detail; // "3 titles", and " · archived"
    bool pinned = false;
    friend bool operator==(const CollectionListRow &, const CollectionListRow &) = default;
};

template<>
struct ListTraits<CollectionListRow>
{
    using Key = QString;
    static Key key(const CollectionListRow &row) { return row.id; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const CollectionListRow &row, int role);
};

class CollectionListRows : public KeyedListModel<CollectionListRow>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Collections+ screens.")
public:
    using KeyedListModel<CollectionListRow>::KeyedListModel;
};

struct CollectionItemRow
{
    qint64 animeID = 0;
    QString title;
    QString cover;     // a secure address, else empty: the placeholder shows
    QString tags;      // joined by " · ", empty without tags
    QString rewatches; // "2× rewatched", empty below 1
    bool first = false, last = false;
    friend bool operator==(const CollectionItemRow &, const CollectionItemRow &) = default;
};

template<>
struct ListTraits<CollectionItemRow>
{
    using Key = qint64;
    static Key key(const CollectionItemRow &row) { return row.animeID; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const CollectionItemRow &row, int role);
};

class CollectionItemRows : public KeyedListModel<CollectionItemRow>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Collections+ screens.")
public:
    using KeyedListModel<CollectionItemRow>::KeyedListModel;
};

struct CollectionSearchRow
{
    qint64 animeID = 0;
    QString title;
    QString cover;
    bool added = false;
    friend bool operator==(const CollectionSearchRow &, const CollectionSearchRow &) = default;
};

template<>
struct ListTraits<CollectionSearchRow>
{
    using Key = qint64;
    static Key key(const CollectionSearchRow &row) { return row.animeID; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const CollectionSearchRow &row, int role);
};

class CollectionSearchRows : public KeyedListModel<CollectionSearchRow>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Collections+ screens.")
public:
    using KeyedListModel<CollectionSearchRow>::KeyedListModel;
};

} // namespace orvane
