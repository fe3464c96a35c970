#pragma once

#include <vector>

#include <windows.h>

namespace pelmora::testkit {

// While it lives, every message of one kind sent to a window of this thread is written down as the
// window's procedure receives it: what a control was asked, whether or not it heeds the request.
class SentMessages {
 public:
  struct Sent {
    HWND window;
    WPARAM wParam;
    LPARAM lParam;
  };

  explicit SentMessages(UINT message) {
    message_ = message;
    sent_.clear();
    hook_ = SetWindowsHookExA(WH_CALLWNDPROC, &record, nullptr, GetCurrentThreadId());
  }
  ~SentMessages() { UnhookWindowsHookEx(hook_); }
  SentMessages(const SentMessages&) = delete;
  SentMessages& operator=(const SentMessages&) = delete;

  bool recording() const { return hook_ != nullptr; }
  const std::vector<Sent>& sent() const { return sent_; }

 private:
  static LRESULT CALLBACK record(int code, WPARAM wParam, LPARAM lParam) {
    const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && call->message == message_) sent_.push_back({call->hwnd, call->wParam, call->lParam});
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }

  // A hook procedure gets no context of its own.
  static inline UINT message_ = 0;
  static inline std::vector<Sent> sent_;
  HHOOK hook_;
};

}  // namespace pelmora::testkit
