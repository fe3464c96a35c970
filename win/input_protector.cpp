#include "win/input_protector.h"

namespace pelmora::win {
namespace {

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

// The wheels and the extra buttons, which nothing holds down for long.
bool isOtherMouseInput(UINT message) {
  return message == WM_MOUSEWHEEL || message == WM_MOUSEHWHEEL ||
         (message >= WM_XBUTTONDOWN && message <= WM_XBUTTONDBLCLK) ||
         (message >= WM_NCXBUTTONDOWN && message <= WM_NCXBUTTONDBLCLK);
}

// A press, a repeat or a release of one key or button, whose earlier press may have been dropped.
// A press while fresh is dropped and remembered, and so is all of it until its release.
template <std::size_t count>
bool dropsStroke(std::bitset<count>& dropped, std::size_t which, bool release, bool fresh) {
  if (dropped[which]) {
    if (release) dropped[which] = false;
    return true;
  }
  if (fresh && !release) dropped[which] = true;
  return fresh;
}

}  // namespace

void InputProtector::restart(Input dropped) {
  // Asked each time: the user may have changed it meanwhile.
  interval_ = GetDoubleClickTime();
  freshSince_ = GetTickCount();
  keyboardToo_ = dropped == Input::keyboardAndMouse;
}

bool InputProtector::isFresh() const {
  return freshSince_ && GetTickCount() - *freshSince_ < interval_;
}

bool InputProtector::followsDroppedClick() const {
  return lastDroppedClick_ && GetTickCount() - *lastDroppedClick_ < interval_;
}

bool InputProtector::drops(const MSG& message) {
  if (isKeyStroke(message.message)) {
    return dropsStroke(droppedKeys_, message.wParam & 0xFF, isKeyRelease(message.message), keyboardToo_ && isFresh());
  }
  // A character of a press that was let through is let through; one made before the window became
  // fresh (of the press that opened a box, say) comes while it is fresh.
  if (isCharacter(message.message)) return keyboardToo_ && isFresh();
  if (const int button = buttonOf(message.message); button >= 0) {
    const bool release = isButtonRelease(message.message);
    const bool dropped = dropsStroke(droppedButtons_, static_cast<std::size_t>(button), release,
                                     isFresh() || (!release && followsDroppedClick()));
    if (dropped && !release) lastDroppedClick_ = GetTickCount();
    return dropped;
  }
  return isOtherMouseInput(message.message) && isFresh();
}

}  // namespace pelmora::win
