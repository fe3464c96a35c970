#pragma once

#include <span>
#include <vector>

#include <windows.h>

#include "win/fresh_dialog_guard.h"
#include "win/input_protector.h"
#include "win/kept_activation.h"

namespace pelmora::win {

// What holds while a box or dialog of this thread is up, written once for all of them:
// - the top-level windows given are disabled, so that no click reaches them behind it (a
//   task-modal message box disables the thread's windows itself, and is given none);
// - the dialog takes no input while it is fresh (FreshDialogGuard);
// - once it closes, the window that was active and the control that had the keyboard focus are so
//   again (KeptActivation), and the window behind it counts as freshly shown (its InputProtector):
//   it lies under the dialog's buttons, and the second click of a double click on one of them, or
//   the second tap of a double tap, lands there.
class ModalScope {
 public:
  // windowBehind: the protector of the window that takes input once the dialog has gone; null for
  // none.
  ModalScope(std::span<const HWND> windowsToDisable, InputProtector* windowBehind);
  ~ModalScope();
  ModalScope(const ModalScope&) = delete;
  ModalScope& operator=(const ModalScope&) = delete;

  // The window that was active when the scope began, to own the dialog; null when none of this
  // thread's was.
  HWND previouslyActive() const { return activation_.active(); }

 private:
  struct Disabled {
    HWND window;
    bool wasEnabled;
  };

  InputProtector* const windowBehind_;
  // Made in this order and undone the other way round: a window is enabled again before the
  // activation is put back, since a disabled window can't be activated.
  const KeptActivation activation_;
  std::vector<Disabled> disabled_;
  const FreshDialogGuard guard_;
};

}  // namespace pelmora::win
