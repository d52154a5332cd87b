#pragma once
// The titles a browse grid shows, brought to each new list by identity like every list of the app, but
// built for a long list that changes at every keystroke: the rows point into a held copy of the list,
// and a run of neighbouring rows comes or goes in one step, so narrowing or widening 10,000 titles costs
// one pass over them rather than one shift of the list per title.

#include "app/client/anime_list_model.h"

#include <QtQml/qqmlregistration.h>

#include <functional>

namespace orvane {

class BrowseResultsModel : public orvane::KeyedListModelBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A browse screen's results.")
public:
    using KeyedListModelBase::KeyedListModelBase;

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return ListTraits<Anime>::roleNames(); }

    const Anime &at(int row) const { return *m_rows[row]; }
    QList<Anime> items() const;

    // Shows `titles` in their order; a title whose id repeats keeps its first place.
    void setItems(const QList<Anime> &titles);
    // Shows the titles of `titles` that `keep` lets through, in their order.
    void setFiltered(const QList<Anime> &titles, const std::function<bool(const Anime &)> &keep);

private:
    void apply(QList<const Anime *> next);

    QList<Anime> m_source; // held unchanged while rows point into it
    QList<const Anime *> m_rows;
};

} // namespace orvane
