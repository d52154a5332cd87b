#include "row_drag.h"

namespace orvane {

bool RowDrag::follow(int from, int steps, int count)
{
    int to = from >= 0 ? droppedRow(from, steps, count) : -1;
    // Back where it began (or gone), the row moves nothing.
    if (to == from)
        from = to = -1;
    if (from == m_from && to == m_to)
        return false;
    m_from = from;
    m_to = to;
    return true;
}

bool RowDrag::end()
{
    return follow(-1, 0, 0);
}

} // namespace orvane
