#include "app/keyboard_navigation.h"

#include <vector>

namespace pelmora::app {
namespace {

bool isPressed(int virtualKey) {
  return GetKeyState(virtualKey) < 0;
}

bool canTakeFocus(HWND control) {
  return IsWindowVisible(control) && IsWindowEnabled(control);
}

}  // namespace

void KeyboardNavigation::attach(HWND window, const std::array<HWND, kControlCount>& controls) {
  window_ = window;
  controls_ = controls;
}

bool KeyboardNavigation::isOwnKeyboardTarget(HWND target) const {
  if (!window_ || !IsWindow(window_) || !target) return false;
  if (target == window_ || IsChild(window_, target)) return true;
  // The dropped-down part of the region list is a pop-up window of its own.
  COMBOBOXINFO list{};
  list.cbSize = sizeof list;
  return GetComboBoxInfo(control(ControlRole::regionList), &list) && target == list.hwndList;
}

bool KeyboardNavigation::handleKeyBeforeTranslation(const MSG& message) {
  if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return false;
  if (!isOwnKeyboardTarget(message.hwnd)) return false;
  const bool ctrl = isPressed(VK_CONTROL);
  const bool shift = isPressed(VK_SHIFT);
  const bool alt = isPressed(VK_MENU);
  switch (message.wParam) {
    case VK_TAB:
      if (ctrl || alt) return false;
      moveFocus(!shift);
      return true;
    case VK_ESCAPE:
      if (ctrl || shift || alt) return false;
      // Exactly what the close box does; also while the list is dropped down.
      SendMessageA(window_, WM_CLOSE, 0, 0);
      return true;
    default:
      // Enter too: no button is a default button, so the focused control gets it.
      return false;
  }
}

void KeyboardNavigation::moveFocus(bool forward) {
  std::vector<HWND> order;
  for (const ControlRow& row : kControls) {
    if (takesFocus(row.kind)) order.push_back(control(row.role));
  }
  const int count = static_cast<int>(order.size());
  const HWND focus = GetFocus();
  int current = -1;
  for (int i = 0; i < count; ++i) {
    if (order[i] == focus || IsChild(order[i], focus)) current = i;
  }
  if (current < 0) current = forward ? -1 : count;
  for (int step = 1; step <= count; ++step) {
    const HWND candidate = order[((forward ? current + step : current - step) % count + count) % count];
    if (canTakeFocus(candidate)) {
      SetFocus(candidate);
      return;
    }
  }
}

void KeyboardNavigation::onDeactivated() {
  const HWND focus = GetFocus();
  if (focus && IsChild(window_, focus)) focusWhenDeactivated_ = focus;
}

// The window itself takes no keys: it hands the focus to a control.
void KeyboardNavigation::onWindowFocused() {
  if (focusWhenDeactivated_ && IsWindow(focusWhenDeactivated_) && IsChild(window_, focusWhenDeactivated_)) {
    SetFocus(focusWhenDeactivated_);
    return;
  }
  for (const ControlRow& row : kControls) {
    if (takesFocus(row.kind) && canTakeFocus(control(row.role))) {
      SetFocus(control(row.role));
      return;
    }
  }
}

}  // namespace pelmora::app
