#pragma once
// The desktop's font configuration (its files of rules and the caches of its fonts) is read in full before
// the first text can be laid out: about 8 ms of parsing at a launch. And the app's typeface stands in for the
// desktop's default.

namespace orvane {

// Reads the configuration, for a thread of its own from the start of the process, while the display and the
// engine are set up: the font database then finds it read. The configuration is the process's own, so
// reading it twice at once is safe, merely wasted.
void readSystemFontConfiguration();

// Makes the app's typeface, which every text of the app names, the application's default font too, so that
// a text that names none is set in it, and the desktop's own default is never loaded. Call it once the
// application object is made.
void useAppTypefaceByDefault();

} // namespace orvane
