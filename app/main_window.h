#pragma once
// The program's one top-level window: a fixed form whose buttons run the switching logic's
// handlers. Its controls are those of main_window_controls.h; its keyboard is keyboard_navigation.h.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include <windows.h>

#include "app/base_window.h"
#include "app/keyboard_navigation.h"
#include "app/main_window_controls.h"
#include "app/trans_label.h"
#include "win/input_protector.h"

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

  // The message loop shows every message of the thread (all of them the window's or its controls')
  // to the window before translating it; true when the window has consumed it: input that came too
  // soon after a box or the region list's dropped part in front of it closed, or a key that the
  // window handles itself (KeyboardNavigation).
  bool preTranslateMessage(const MSG& message) {
    return strayInput_.drops(message) || keyboard_.handleKeyBeforeTranslation(message);
  }

  // What drops input meant for a box in front of the window: each box and the browse dialog mark
  // the window freshly shown when they close.
  win::InputProtector& inputProtector() { return strayInput_; }

  // Once the message loop runs, the window's end is the end of the loop.
  void quitMessageLoopWhenDestroyed() { quitWhenDestroyed_ = true; }

  // The three operations of the switching logic on the controls.
  const std::string& locationText() const { return label(ControlRole::locationLabel).text(); }
  void setLocationText(const std::string& text) { label(ControlRole::locationLabel).setText(text); }
  // The region catalogue's index of the selected item, or -1 while nothing is selected.
  std::int32_t selectedRegionIndex() const;

  static constexpr char className[] = "PelmoraMainWindow";

 private:
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void onEraseBackground(HDC dc);
  void onCommand(int controlId, int notification);
  void onDestroy();

  std::optional<CreationFailure> createControls(HINSTANCE instance);
  HWND createControl(HINSTANCE instance, const ControlRow& row);
  void fillRegionList();
  void stackControls();

  HWND control(ControlRole role) const { return controls_[indexOf(role)]; }
  TransLabel& label(ControlRole role) { return labels_[labelSlotOf(role)]; }
  const TransLabel& label(ControlRole role) const { return labels_[labelSlotOf(role)]; }

  Operations* operations_ = nullptr;  // null until created and once destroyed
  bool quitWhenDestroyed_ = false;
  KeyboardNavigation keyboard_;
  win::InputProtector strayInput_;

  // The controls by role: children of the window, which destroys them with itself.
  std::array<HWND, kControlCount> controls_{};
  // The labels paint themselves, so each has an object that keeps its text.
  std::array<TransLabel, kLabelCount> labels_;
};

}  // namespace pelmora::app
