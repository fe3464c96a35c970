#pragma once
// One owner for every kind of Windows resource: it closes its value exactly once, on every path.
// The close function and the value that means "none" come from a traits type.

#include <utility>

#include <windows.h>
#include <objbase.h>
#include <shtypes.h>

namespace pelmora::win {

template <typename Traits>
class UniqueResource {
 public:
  using Type = typename Traits::Type;

  UniqueResource() = default;
  explicit UniqueResource(Type value) : value_(value) {}
  ~UniqueResource() { reset(); }

  UniqueResource(const UniqueResource&) = delete;
  UniqueResource& operator=(const UniqueResource&) = delete;
  UniqueResource(UniqueResource&& other) noexcept : value_(other.release()) {}
  UniqueResource& operator=(UniqueResource&& other) noexcept {
    if (this != &other) reset(other.release());
    return *this;
  }

  Type get() const { return value_; }
  bool valid() const { return value_ != Traits::invalid(); }
  explicit operator bool() const { return valid(); }

  // Gives up ownership without closing.
  Type release() { return std::exchange(value_, Traits::invalid()); }

  // Closes the value held, if any, and takes the new one. The caller's last-error code survives,
  // so a failure can still be asked about after its handles have been closed.
  void reset(Type value = Traits::invalid()) {
    if (valid()) {
      const DWORD error = GetLastError();
      Traits::close(value_);
      SetLastError(error);
    }
    value_ = value;
  }

  // For an out-parameter: closes what is held first, so a reused owner never leaks.
  Type* put() {
    reset();
    return &value_;
  }

 private:
  Type value_ = Traits::invalid();
};

// The traits of a kind whose "none" is the null value, closed by that function. On WIL's model:
// each kind of resource is one line below.
template <typename T, auto closeFunction>
struct NullIsNone {
  using Type = T;
  static Type invalid() { return nullptr; }
  static void close(Type value) { closeFunction(value); }
};

// The traits of a handle whose "none" is INVALID_HANDLE_VALUE (files, find handles, tool-help
// snapshots), closed by that function.
template <auto closeFunction>
struct InvalidHandleIsNone {
  using Type = HANDLE;
  static Type invalid() { return INVALID_HANDLE_VALUE; }
  static void close(Type value) { closeFunction(value); }
};

// Process and thread handles.
using UniqueHandle = UniqueResource<NullIsNone<HANDLE, CloseHandle>>;
// Files and tool-help snapshots.
using UniqueFileHandle = UniqueResource<InvalidHandleIsNone<CloseHandle>>;
using UniqueRegistryKey = UniqueResource<NullIsNone<HKEY, RegCloseKey>>;
using UniqueIcon = UniqueResource<NullIsNone<HICON, DestroyIcon>>;
// An item list that the shell allocated (the browse dialog's choice): every item list comes from
// the COM task allocator.
using UniqueItemList = UniqueResource<NullIsNone<PIDLIST_ABSOLUTE, CoTaskMemFree>>;
// A hook of this thread's (SetWindowsHookExA).
using UniqueHook = UniqueResource<NullIsNone<HHOOK, UnhookWindowsHookEx>>;
// A process-and-thread attribute list that was initialised in memory of the caller's.
using UniqueAttributeList = UniqueResource<NullIsNone<LPPROC_THREAD_ATTRIBUTE_LIST, DeleteProcThreadAttributeList>>;
// A window of ours: the main window, or a label of it. One that is destroyed without its owner's
// help (closed by the user, or a child taken along by its parent) must be release()d when it
// reports WM_NCDESTROY.
using UniqueWindow = UniqueResource<NullIsNone<HWND, DestroyWindow>>;

}  // namespace pelmora::win
