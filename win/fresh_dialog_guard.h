#pragma once

#include <bitset>

#include <windows.h>

#include "win/unique_resource.h"

namespace pelmora::win {

// While it lives, a dialog that this thread shows (a message box, the browse dialog) takes no key
// and no click within the system's double-click time after it appears: such input is dropped, never
// delivered to it. A press meant for the button under the pointer, or the second press of a
// double tap on the space bar, would otherwise answer a question the user has not seen yet (the
// restart question's default button is Yes). A key or mouse button whose press was dropped stays
// dropped until it is let go, so that neither its repeats nor its release click later on. After
// that time the dialog works as ever. One guard at a time on a thread.
class FreshDialogGuard {
 public:
  FreshDialogGuard();
  ~FreshDialogGuard();
  FreshDialogGuard(const FreshDialogGuard&) = delete;
  FreshDialogGuard& operator=(const FreshDialogGuard&) = delete;

 private:
  static LRESULT CALLBACK onDialogMessage(int code, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK onWindowEvent(int code, WPARAM wParam, LPARAM lParam);
  bool drops(const MSG& message);
  bool isFresh() const { return GetTickCount() - shownAt_ < interval_; }

  const DWORD interval_;
  DWORD shownAt_;
  HWND lastActivated_ = nullptr;
  std::bitset<256> droppedKeys_;   // by virtual key
  std::bitset<3> droppedButtons_;  // left, right, middle
  UniqueHook dialogMessages_;
  UniqueHook windowEvents_;
};

}  // namespace pelmora::win
