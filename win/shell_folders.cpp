#include "win/shell_folders.h"

#include <windows.h>
#include <shlobj.h>

#include "core/text.h"
#include "win/ansi_code_page.h"
#include "win/last_backslash.h"
#include "win/sized_text.h"
#include "win/system_library.h"

namespace pelmora::win {
namespace {

// Folder codes 1 to 8, in order.
constexpr int kShellFolders[] = {CSIDL_PERSONAL,  CSIDL_FAVORITES, CSIDL_DESKTOPDIRECTORY, CSIDL_FONTS,
                                 CSIDL_STARTMENU, CSIDL_PROGRAMS,  CSIDL_STARTUP,          CSIDL_APPDATA};

std::string shellFolder(int csidl) {
  const auto getPath = systemFunction<decltype(SHGetSpecialFolderPathA)>("shell32.dll", "SHGetSpecialFolderPathA");
  char path[MAX_PATH] = {};  // the size this call is defined for
  // Not created when missing: a folder that isn't there yields nothing.
  if (!getPath || !getPath(nullptr, path, csidl, FALSE)) return {};
  return textFromBytes(path, sizeof path);
}

std::string folderOf(std::int32_t folderCode) {
  if (folderCode >= 1 && folderCode <= 8) return shellFolder(kShellFolders[folderCode - 1]);
  switch (folderCode) {
    case 9:
      return textOfAskedSize(GetWindowsDirectoryA);
    case 10:
      return textOfAskedSize(GetSystemDirectoryA);
    case 11:
      return textOfAskedSize([](char* buffer, DWORD size) { return GetTempPathA(size, buffer); });
    default:
      return {};
  }
}

}  // namespace

std::string specialFolderPath(std::int32_t folderCode) {
  // Callers join a file name straight onto the path.
  return withTrailingBackslash(folderOf(folderCode), AnsiCodePage());
}

}  // namespace pelmora::win
