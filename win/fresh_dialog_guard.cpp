#include "win/fresh_dialog_guard.h"

#include <algorithm>
#include <utility>

namespace pelmora::win {
namespace {

// A hook procedure has no parameter of its own to find its guard by: this thread's innermost guard
// is kept here for as long as it lives.
thread_local FreshDialogGuard* currentGuard = nullptr;

}  // namespace

FreshDialogGuard::FreshDialogGuard() : outer_(std::exchange(currentGuard, this)) {
  input_.restart();
  // Every modal loop of the thread hands each message to the thread's message filter before it
  // dispatches it, and a nonzero answer drops it: the dialog's own loop (MSGF_DIALOGBOX; a message
  // box runs one), and the loop of a menu or scroll bar that the dialog opens (its system menu, the
  // browse tree's scroll bar), whose input is as stray as the dialog's while it is fresh.
  modalLoopMessages_.reset(SetWindowsHookExA(WH_MSGFILTER, onModalLoopMessage, nullptr, GetCurrentThreadId()));
  windowEvents_.reset(SetWindowsHookExA(WH_CBT, onWindowEvent, nullptr, GetCurrentThreadId()));
}

FreshDialogGuard::~FreshDialogGuard() {
  modalLoopMessages_.reset();
  windowEvents_.reset();
  currentGuard = outer_;
}

LRESULT CALLBACK FreshDialogGuard::onModalLoopMessage(int code, WPARAM wParam, LPARAM lParam) {
  if (code >= 0 && currentGuard && currentGuard->input_.drops(*reinterpret_cast<const MSG*>(lParam))) return 1;
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK FreshDialogGuard::onWindowEvent(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE && currentGuard) currentGuard->onActivated(reinterpret_cast<HWND>(wParam));
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

void FreshDialogGuard::onActivated(HWND window) {
  // Wine reports the activation's going to another program as the activation of no window.
  if (!window || std::ranges::find(activated_, window) != activated_.end()) return;
  activated_.push_back(window);
  input_.restart();
}

}  // namespace pelmora::win
