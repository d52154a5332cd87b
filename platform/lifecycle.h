#pragma once
// Ends the event loop on SIGTERM and SIGINT instead of dying mid-write, so that aboutToQuit runs and the
// stores flush what they hold.

namespace orvane {

// Call once, after the application object exists.
void quitOnTerminationSignals();

} // namespace orvane
