#pragma once

#include <windows.h>

namespace pelmora::win {

// The window of this thread that is active, the control in it that has the keyboard focus, and the
// foreground window, as they were when it was made; made so again when it goes, as far as they
// still exist. For the time of a modal box or dialog: once one without an owner closes, Wine
// activates no window of the program, and Windows promises none, so the keyboard would do nothing
// until the user clicks the program's window.
class KeptActivation {
 public:
  KeptActivation();
  ~KeptActivation();
  KeptActivation(const KeptActivation&) = delete;
  KeptActivation& operator=(const KeptActivation&) = delete;

  // The window that was active; null when none of this thread was.
  HWND active() const { return active_; }

 private:
  const HWND active_;
  const HWND focus_;
  const HWND foreground_;
};

}  // namespace pelmora::win
