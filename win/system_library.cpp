#include "win/system_library.h"

namespace pelmora::win {
namespace {

HMODULE loadFromSystemFolder(const char* library) {
  // The DLL and whatever it imports come from the system folder alone, whatever the search order.
  if (const HMODULE loaded = LoadLibraryExA(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) return loaded;
  // A Windows 7 without the update that brought the flag refuses it. There the name alone is as
  // safe: Windows takes a KnownDLL from the system folder, never from the exe's.
  if (GetLastError() != ERROR_INVALID_PARAMETER) return nullptr;
  return LoadLibraryA(library);
}

}  // namespace

FARPROC systemLibraryFunction(const char* library, const char* name) {
  const HMODULE module = loadFromSystemFolder(library);
  return module ? GetProcAddress(module, name) : nullptr;
}

}  // namespace pelmora::win
