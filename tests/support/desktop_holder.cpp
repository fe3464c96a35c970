// Holds Wine's desktop for a test session: tools/wine-session starts it once, the wineserver's end
// ends it.
//
// The wineserver closes a desktop one second after its last user other than explorer.exe leaves:
// explorer ends, and the desktop's name is dropped. Between two test programs that gap is common,
// and the next one then meets a desktop being torn down, or starts a new explorer.exe inside the
// job of the program it tests. While this program lives, the desktop has a user that never leaves.
//
// desktop_holder.exe READY_FILE: makes READY_FILE once the desktop and its explorer.exe are up.

#include <windows.h>

#include "tests/support/files.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  if (__argc != 2) return 2;
  // Asking for the desktop's window starts explorer.exe if it does not run yet, and returns once
  // the window is there.
  if (!GetDesktopWindow()) return 1;
  if (!pelmora::testkit::writeFile(__argv[1], "")) return 1;
  // No window, so no message sent to all windows ever waits for this thread; the thread still
  // counts as one of the desktop's users.
  Sleep(INFINITE);
  return 0;
}
