/*
 * Decides from the text alone whether the clear button shows.
 */
#include "search_field.h"

namespace orvane {

bool searchFieldShowsClear(const QString &text)
{
    return !text.isEmpty();
}

} // namespace orvane
