#pragma once
// A list row dragged by its grip, as the list shows it before the drop: the row stands where it would land
// if let go now, and the rows it has passed have made room for it. Only the drop changes what is stored;
// until then a screen builds its rows through `arranged`.

#include "menu_model.h"

#include <QList>

namespace orvane {

class RowDrag
{
public:
    // The row that stood at `from` of `count` rows is now `steps` rows on (negative: up) from where its drag
    // began; it lands as `droppedRow` says. True when the order shown changed.
    bool follow(int from, int steps, int count);
    // The drag is over, dropped or given up: true when the order shown had changed.
    bool end();

    // `rows`, stored order, in the order shown.
    template<typename T>
    QList<T> arranged(QList<T> rows) const
    {
        if (m_from >= 0 && m_from < rows.size() && m_to >= 0 && m_to < rows.size())
            rows.move(m_from, m_to);
        return rows;
    }

private:
    int m_from = -1, m_to = -1;
};

} // namespace orvane
