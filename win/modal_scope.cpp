#include "win/modal_scope.h"

namespace pelmora::win {

ModalScope::ModalScope(std::span<const HWND> windowsToDisable, InputProtector* windowBehind)
    : windowBehind_(windowBehind) {
  for (const HWND window : windowsToDisable) {
    if (!IsWindow(window) || GetParent(window)) continue;
    disabled_.push_back({window, IsWindowEnabled(window) != FALSE});
    EnableWindow(window, FALSE);
  }
}

ModalScope::~ModalScope() {
  for (const Disabled& d : disabled_) EnableWindow(d.window, d.wasEnabled);
  // The members undo the rest right after: the activation comes back within microseconds of this.
  if (windowBehind_) windowBehind_->restart();
}

}  // namespace pelmora::win
