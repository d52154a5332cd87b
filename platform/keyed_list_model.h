#pragma once
// The one list model of the app. Items have an identity (a key); `setItems` brings the model to a new list
// by identity, with the inserts, removals, moves and changes that lead there, so that views keep their
// delegates, scroll position and focus on a refresh. It never resets.
//
// A type T takes part through a traits struct:
//   struct ListTraits<T> {
//       using Key = ...;
//       static Key key(const T &);
//       static QHash<int, QByteArray> roleNames();
//       static QVariant data(const T &, int role);
//   };
// T must be equality-comparable, so that unchanged items send no change.

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QSet>

namespace orvane {

template<typename T>
struct ListTraits;

// The untyped part, so that QML sees one model type with a count.
class KeyedListModelBase : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)
public:
    using QAbstractListModel::QAbstractListModel;
    int count() const { return rowCount(); }

signals:
    void countChanged();
};

template<typename T>
class KeyedListModel : public orvane::KeyedListModelBase
{
public:
    using Traits = ListTraits<T>;
    using Key = typename Traits::Key;

    using KeyedListModelBase::KeyedListModelBase;

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_items.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
            return {};
        return Traits::data(m_items[index.row()], role);
    }
    QHash<int, QByteArray> roleNames() const override { return Traits::roleNames(); }

    const QList<T> &items() const { return m_items; }
    const T &at(int row) const { return m_items[row]; }

    // Brings the model to `next` by identity. Items with a key that appears twice keep their first place.
    void setItems(const QList<T> &incoming)
    {
        const int before = int(m_items.size());
        QSet<Key> seen;
        seen.reserve(incoming.size());
        bool repeated = false;
        for (const T &item : incoming) {
            const Key key = Traits::key(item);
            repeated = repeated || seen.contains(key);
            seen.insert(key);
        }
        // Without a repeated key the new order is `incoming` as it stands, shared rather than copied.
        QList<T> next = incoming;
        if (repeated) {
            next.clear();
            QSet<Key> kept;
            for (const T &item : incoming) {
                if (!kept.contains(Traits::key(item))) {
                    kept.insert(Traits::key(item));
                    next.append(item);
                }
            }
        }
        // An empty model takes the whole list in one insert.
        if (m_items.isEmpty()) {
            if (next.isEmpty())
                return;
            beginInsertRows({}, 0, int(next.size()) - 1);
            m_items = std::move(next);
            endInsertRows();
            emit countChanged();
            return;
        }

        // 1. Remove the rows whose key is gone, in contiguous runs from the bottom.
        for (int row = int(m_items.size()) - 1; row >= 0;) {
            if (seen.contains(Traits::key(m_items[row]))) {
                --row;
                continue;
            }
            int first = row;
            while (first > 0 && !seen.contains(Traits::key(m_items[first - 1])))
                --first;
            beginRemoveRows({}, first, row);
            m_items.remove(first, row - first + 1);
            endRemoveRows();
            row = first - 1;
        }

        // 2. Walk the new order: keep, move up or insert each item, and report changed contents.
        for (int i = 0; i < next.size(); ++i) {
            const Key key = Traits::key(next[i]);
            if (i < m_items.size() && Traits::key(m_items[i]) == key) {
                if (!(m_items[i] == next[i])) {
                    m_items[i] = next[i];
                    emit dataChanged(index(i), index(i));
                }
                continue;
            }
            int found = -1;
            for (int j = i + 1; j < m_items.size(); ++j) {
                if (Traits::key(m_items[j]) == key) {
                    found = j;
                    break;
                }
            }
            if (found >= 0) {
                beginMoveRows({}, found, found, {}, i);
                m_items.move(found, i);
                endMoveRows();
                if (!(m_items[i] == next[i])) {
                    m_items[i] = next[i];
                    emit dataChanged(index(i), index(i));
                }
            } else {
                beginInsertRows({}, i, i);
                m_items.insert(i, next[i]);
                endInsertRows();
            }
        }
        if (int(m_items.size()) != before)
            emit countChanged();
    }

private:
    QList<T> m_items;
};

} // namespace orvane
