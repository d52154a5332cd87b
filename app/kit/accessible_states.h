#pragma once
// What assistive tools are told of an item, mended where Qt 6.4 tells it wrong: a disabled item is
// reported as enabled, a password field as nameless, and an item that a view keeps culled (a card in its
// reuse pool, or the card of a row taken out of its model) as showing, under its old name and place; a
// popup, which takes no Accessible properties, is a nameless dialog: it is named by its `title`. Installed
// once, before the first window; every accessible Quick item is then described through it.

namespace orvane {

void installAccessibleStates();

} // namespace orvane
