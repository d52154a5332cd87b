#pragma once
// The desktop's font configuration (its files of rules and the caches of its fonts) is read in full before
// the first text can be laid out: about 8 ms of parsing at a launch.

namespace orvane {

// Reads the configuration, for a thread of its own from the start of the process, while the display and the
// engine are set up: the font database then finds it read. The configuration is the process's own, so
// reading it twice at once is safe, merely wasted.
void readSystemFontConfiguration();

} // namespace orvane
