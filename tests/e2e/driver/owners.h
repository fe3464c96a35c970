#pragma once
// Owners for the kinds of resource that only the test driver holds, on the program's one owner
// template.

#include <utility>

#include <windows.h>

#include "win/unique_resource.h"

namespace pelmora::e2e {

using UniqueGdiObject = win::UniqueResource<win::NullIsNone<HGDIOBJ, DeleteObject>>;
// A memory device context of our own (CreateCompatibleDC).
using UniqueMemoryDc = win::UniqueResource<win::NullIsNone<HDC, DeleteDC>>;

// The screen's device context (GetDC of no window).
inline void releaseScreenDc(HDC dc) {
  ReleaseDC(nullptr, dc);
}
using UniqueScreenDc = win::UniqueResource<win::NullIsNone<HDC, releaseScreenDc>>;

// Memory allocated inside another process (VirtualAllocEx), with the process it lives in.
struct RemoteMemoryTraits {
  using Type = std::pair<HANDLE, void*>;
  static Type invalid() { return {nullptr, nullptr}; }
  static void close(Type memory) { VirtualFreeEx(memory.first, memory.second, 0, MEM_RELEASE); }
};
using UniqueRemoteMemory = win::UniqueResource<RemoteMemoryTraits>;

// A module loaded for its resources alone.
using UniqueLibrary = win::UniqueResource<win::NullIsNone<HMODULE, FreeLibrary>>;

}  // namespace pelmora::e2e
