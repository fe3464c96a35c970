#pragma once

#include <vector>

#include <windows.h>

#include "win/input_protector.h"
#include "win/unique_resource.h"

namespace pelmora::win {

// While it lives, a dialog that this thread shows (a message box, the browse dialog) takes no key
// and no click within the system's double-click time after it appears (InputProtector): a press
// meant for the button under the pointer, or the second press of a double tap on the space bar,
// would otherwise answer a question the user has not seen yet (the restart question's default
// button is Yes). That time starts when the guard is made, and again when a dialog is activated
// for the first time; the same dialog activated once more, after the user had gone to another
// program and came back to it, is no new dialog, and the click that brings it back counts.
// Guards nest: a guard made while another lives takes over until it goes.
class FreshDialogGuard {
 public:
  FreshDialogGuard();
  ~FreshDialogGuard();
  FreshDialogGuard(const FreshDialogGuard&) = delete;
  FreshDialogGuard& operator=(const FreshDialogGuard&) = delete;

 private:
  static LRESULT CALLBACK onModalLoopMessage(int code, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK onWindowEvent(int code, WPARAM wParam, LPARAM lParam);
  void onActivated(HWND window);

  InputProtector input_;
  std::vector<HWND> activated_;  // every window activated while the guard lived
  FreshDialogGuard* const outer_;
  UniqueHook modalLoopMessages_;
  UniqueHook windowEvents_;
};

}  // namespace pelmora::win
