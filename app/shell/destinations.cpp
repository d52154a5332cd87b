// Which screen makes each destination a screen may ask the navigator for, and each section's first page.
// A section left out here shows an empty page until its screen exists.

#include "composition_root.h"

#include "app/navigation/navigator.h"

namespace orvane {

void CompositionRoot::defineDestinations()
{
    [[maybe_unused]] Navigator &navigator = *m_navigator;
}

} // namespace orvane
