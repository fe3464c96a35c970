#pragma once
// The program's one top-level window: a fixed form whose buttons run the switching logic's
// handlers, and the keys it handles itself.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>

#include <windows.h>

#include "app/base_window.h"
#include "app/main_window_controls.h"
#include "app/trans_label.h"

namespace pelmora {
class Operations;
}

namespace pelmora::app {

// Which window could not be created, for the error box at start.
struct CreationFailure {
  std::string windowName;  // "MainWindow" or the control's designer name
  std::string className;
  DWORD errorCode;  // GetLastError() right after the failed creation
};

// The window with the controls of main_window_controls.h: the region list, three buttons and three
// labels. Its buttons run the handlers of the switching logic on the operations given at creation.
class MainWindow final : public BaseWindow {
 public:
  MainWindow() = default;
  // The window and its controls go before the controls' objects, and the window's own handlers
  // still see its end.
  ~MainWindow() { destroy(); }

  // Creates the window and its controls hidden, runs onMainWindowCreated on them, then shows the
  // window. Stops at the first window that can't be created and says which.
  std::optional<CreationFailure> create(HINSTANCE instance, HICON bigIcon, HICON smallIcon, Operations& operations);

  // Destroys the window at once, with no question; no event reaches a handler from here on.
  void destroy();

  // The message loop shows every key-down message to the window before translating it. True when
  // the window has consumed the key (Tab and Shift+Tab move the focus, Esc closes the window).
  bool handleKeyBeforeTranslation(const MSG& message);

  // Once the message loop runs, the window's end is the end of the loop.
  void quitMessageLoopWhenDestroyed() { quitWhenDestroyed_ = true; }

  // The three operations of the switching logic on the controls.
  const std::string& locationText() const { return locationLabel_.text(); }
  void setLocationText(const std::string& text);  // repainted at once
  std::int32_t selectedRegionIndex() const;        // 0 to 3, or -1 while nothing is selected

  static constexpr char className[] = "PelmoraMainWindow";

 private:
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void onEraseBackground(HDC dc);
  void onCommand(int controlId, int notification);
  void onActivate(WPARAM state);
  void onSetFocus();
  void onDestroy();

  std::optional<CreationFailure> createControls(HINSTANCE instance);
  HWND createControl(HINSTANCE instance, const ControlRow& row);
  void fillRegionList();
  void stackControls();
  void moveFocus(bool forward);
  bool isOwnKeyboardTarget(HWND target) const;
  void repaintUnder(HWND label);

  HWND control(ControlRole role) const { return controls_[static_cast<std::size_t>(role)]; }
  TransLabel* labelFor(ControlRole role);
  static constexpr std::size_t kFocusCount = std::size(kFocusOrder);
  std::array<HWND, kFocusCount> focusOrder() const;

  Operations* operations_ = nullptr;  // null until created and once destroyed
  bool quitWhenDestroyed_ = false;
  HWND focusWhenDeactivated_ = nullptr;

  // The controls by role: children of the window, which destroys them with itself.
  std::array<HWND, kControlCount> controls_{};
  // The labels paint themselves, so each has an object that keeps its text.
  TransLabel heading_;
  TransLabel locationLabel_;
  TransLabel pledge_;
};

}  // namespace pelmora::app
