#include "win/kept_activation.h"

namespace pelmora::win {
namespace {

HWND liveWindowOrNone(HWND window) {
  return IsWindow(window) ? window : nullptr;
}

}  // namespace

KeptActivation::KeptActivation()
    : active_(liveWindowOrNone(GetActiveWindow())), focus_(GetFocus()), foreground_(GetForegroundWindow()) {
}

KeptActivation::~KeptActivation() {
  if (IsWindow(foreground_)) SetForegroundWindow(foreground_);
  if (!IsWindow(active_)) return;
  SetActiveWindow(active_);
  if (IsWindow(focus_) && (focus_ == active_ || IsChild(active_, focus_))) SetFocus(focus_);
}

}  // namespace pelmora::win
