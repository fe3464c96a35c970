#pragma once
// Functions of system DLLs that the exe does not import, looked up where they are called. A DLL that
// the exe imports is loaded at every start, before the window can show, and from where the loader
// looks: shell32 (with shlwapi and shcore, which it imports) is large, and only the browse dialog and
// the desktop folder need it (bench/README.md says what it cost each start).

#include <windows.h>

namespace pelmora::win {

// The function `name` exported by `library`, a KnownDLL ("shell32.dll"), which is loaded from the
// system folder when it is not loaded yet, and never unloaded (as an imported DLL is not); null when
// either can't be had, with GetLastError() telling why.
FARPROC systemLibraryFunction(const char* library, const char* name);

// The same with the function's own type: systemFunction<decltype(SHBrowseForFolderA)>("shell32.dll",
// "SHBrowseForFolderA").
template <typename Function>
Function* systemFunction(const char* library, const char* name) {
  return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(systemLibraryFunction(library, name)));
}

}  // namespace pelmora::win
