#pragma once
// What the window's events run. Each handler runs to its end on the GUI thread.

namespace pelmora {

class Operations;

// The window and its controls exist but are still hidden: fill in the launcher location.
void onMainWindowCreated(Operations& ops);
// The browse button: the user points at the launcher file, and the location label shows it.
void onLocateLauncher(Operations& ops);
// The run button: start the launcher in the chosen region (closing a running one after asking), and
// end the program.
void onRunWithSelectedServer(Operations& ops);
// The shortcut button: put a shortcut on the desktop that starts the launcher in the chosen region.
void onCreateDesktopShortcut(Operations& ops);

}  // namespace pelmora
