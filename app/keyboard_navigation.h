#pragma once
// The main window's keyboard: the keys it handles itself before any control sees them, and where
// its focus goes. IsDialogMessage would do neither as the window needs: its Esc must close the
// window also while the region list is dropped down, and its Enter must do nothing.

#include <array>

#include <windows.h>

#include "app/main_window_controls.h"

namespace pelmora::app {

class KeyboardNavigation {
 public:
  // The window and its controls, by role, once they all exist.
  void attach(HWND window, const std::array<HWND, kControlCount>& controls);

  // The message loop shows every key-down message here before translating it. True when the key
  // is consumed: Tab and Shift+Tab move the focus along the controls that take it, Esc closes the
  // window as its close box does. Enter goes on to the focused control: no button is a default one.
  bool handleKeyBeforeTranslation(const MSG& message);

  // The window is deactivated: the control that has the focus is remembered.
  void onDeactivated();
  // The window itself got the focus, as on each activation: it hands it on, to the control
  // remembered if it is still there, else to the first control that takes the focus.
  void onWindowFocused();

 private:
  bool isOwnKeyboardTarget(HWND target) const;
  void moveFocus(bool forward);
  HWND control(ControlRole role) const { return controls_[indexOf(role)]; }

  HWND window_ = nullptr;
  std::array<HWND, kControlCount> controls_{};
  HWND focusWhenDeactivated_ = nullptr;
};

}  // namespace pelmora::app
