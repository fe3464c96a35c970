#include "win/fresh_dialog_guard.h"

namespace pelmora::win {
namespace {

// A hook procedure has no parameter of its own to find its guard by: this thread's guard is kept
// here for as long as it lives.
thread_local FreshDialogGuard* currentGuard = nullptr;

// The messages of a key's press and release; their wParam is the virtual key.
bool isKeyStroke(UINT message) {
  return message == WM_KEYDOWN || message == WM_SYSKEYDOWN || message == WM_KEYUP || message == WM_SYSKEYUP;
}

bool isKeyRelease(UINT message) {
  return message == WM_KEYUP || message == WM_SYSKEYUP;
}

// The characters that translation makes of a key's press (WM_CHAR and its kin).
bool isCharacter(UINT message) {
  return message >= WM_KEYFIRST && message <= WM_KEYLAST && !isKeyStroke(message);
}

// The mouse button that a button message is of (0 left, 1 right, 2 middle); nothing for a move,
// the wheel or a button of another kind. Both the client and the non-client (caption, frame)
// messages count.
int buttonOf(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCLBUTTONDBLCLK:
      return 0;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCRBUTTONDBLCLK:
      return 1;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONUP:
    case WM_NCMBUTTONDBLCLK:
      return 2;
    default:
      return -1;
  }
}

bool isButtonRelease(UINT message) {
  return message == WM_LBUTTONUP || message == WM_RBUTTONUP || message == WM_MBUTTONUP || message == WM_NCLBUTTONUP ||
         message == WM_NCRBUTTONUP || message == WM_NCMBUTTONUP;
}

// The wheels and the extra buttons, which nothing in a dialog holds down for long.
bool isOtherMouseInput(UINT message) {
  return message == WM_MOUSEWHEEL || message == WM_MOUSEHWHEEL ||
         (message >= WM_XBUTTONDOWN && message <= WM_XBUTTONDBLCLK) ||
         (message >= WM_NCXBUTTONDOWN && message <= WM_NCXBUTTONDBLCLK);
}

}  // namespace

FreshDialogGuard::FreshDialogGuard() : interval_(GetDoubleClickTime()), shownAt_(GetTickCount()) {
  currentGuard = this;
  // A dialog's modal loop hands each message to the thread's message filter before it dispatches
  // it (code MSGF_DIALOGBOX), and a message box's loop is such a loop: a nonzero answer drops it.
  dialogMessages_.reset(SetWindowsHookExA(WH_MSGFILTER, onDialogMessage, nullptr, GetCurrentThreadId()));
  // The dialog's time starts when it is activated, as it appears; until then, from the guard's start.
  windowEvents_.reset(SetWindowsHookExA(WH_CBT, onWindowEvent, nullptr, GetCurrentThreadId()));
}

FreshDialogGuard::~FreshDialogGuard() {
  dialogMessages_.reset();
  windowEvents_.reset();
  currentGuard = nullptr;
}

LRESULT CALLBACK FreshDialogGuard::onDialogMessage(int code, WPARAM wParam, LPARAM lParam) {
  if (code >= 0 && currentGuard && currentGuard->drops(*reinterpret_cast<const MSG*>(lParam))) return 1;
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK FreshDialogGuard::onWindowEvent(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE && currentGuard) {
    const auto activated = reinterpret_cast<HWND>(wParam);
    if (activated != currentGuard->lastActivated_) {
      currentGuard->lastActivated_ = activated;
      currentGuard->shownAt_ = GetTickCount();
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

bool FreshDialogGuard::drops(const MSG& message) {
  if (isKeyStroke(message.message)) {
    const std::size_t key = message.wParam & 0xFF;
    if (droppedKeys_[key]) {
      if (isKeyRelease(message.message)) droppedKeys_[key] = false;
      return true;
    }
    if (!isFresh()) return false;
    if (!isKeyRelease(message.message)) droppedKeys_[key] = true;
    return true;
  }
  // A character of a press that was let through is let through; one made before the dialog
  // appeared (of the press that opened it, say) comes while it is fresh.
  if (isCharacter(message.message)) return isFresh();
  if (const int button = buttonOf(message.message); button >= 0) {
    if (droppedButtons_[static_cast<std::size_t>(button)]) {
      if (isButtonRelease(message.message)) droppedButtons_[static_cast<std::size_t>(button)] = false;
      return true;
    }
    if (!isFresh()) return false;
    if (!isButtonRelease(message.message)) droppedButtons_[static_cast<std::size_t>(button)] = true;
    return true;
  }
  return isOtherMouseInput(message.message) && isFresh();
}

}  // namespace pelmora::win
