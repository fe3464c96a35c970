#include "tests/support/shell_window.h"

namespace pelmora::testkit {
namespace {

// A user32 export that mingw-w64's headers don't declare: Explorer calls it for its desktop window.
// It fails while the desktop has a shell window already.
bool setShellWindow(HWND window) {
  using SetShellWindow = BOOL(WINAPI*)(HWND);
  const FARPROC found = GetProcAddress(GetModuleHandleA("user32.dll"), "SetShellWindow");
  return found && reinterpret_cast<SetShellWindow>(reinterpret_cast<void (*)()>(found))(window);
}

}  // namespace

TestShellWindow::TestShellWindow()
    : window_(CreateWindowExA(0, "STATIC", "Pelmora test shell", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr,
                              nullptr)) {
  if (window_ && !GetShellWindow()) setShellWindow(window_.get());
}

bool TestShellWindow::isShellWindow() const {
  return window_ && GetShellWindow() == window_.get();
}

}  // namespace pelmora::testkit
