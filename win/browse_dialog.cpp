#include "win/browse_dialog.h"

#include <cwchar>

#include <shlobj.h>
#include <shlwapi.h>
#include <wrl/client.h>

#include "win/ansi_code_page.h"
#include "win/modal_scope.h"
#include "win/system_library.h"
#include "win/unique_resource.h"

namespace pelmora::win {
namespace {

using Microsoft::WRL::ComPtr;

// The item's file-system path as the shell gives it, in UTF-16, which takes any length; nothing when
// the item has none (a virtual folder).
std::optional<std::wstring> shellPathOf(PCIDLIST_ABSOLUTE item) {
  const auto getPath = systemFunction<decltype(SHGetPathFromIDListEx)>("shell32.dll", "SHGetPathFromIDListEx");
  std::wstring path(32768, L'\0');  // the longest path Windows knows, with its zero
  if (!getPath || !getPath(item, path.data(), static_cast<DWORD>(path.size()), GPFIDL_DEFAULT)) return std::nullopt;
  path.resize(wcsnlen(path.c_str(), path.size()));
  return path;
}

// The item's name in its folder, as its path spells it; empty when the folder can't tell.
std::wstring nameInFolderOf(PCIDLIST_ABSOLUTE item) {
  const auto bindToParent = systemFunction<decltype(SHBindToParent)>("shell32.dll", "SHBindToParent");
  const auto strRetToStr = systemFunction<decltype(StrRetToStrW)>("shlwapi.dll", "StrRetToStrW");
  if (!bindToParent || !strRetToStr) return {};
  ComPtr<IShellFolder> folder;
  PCUITEMID_CHILD child = nullptr;
  STRRET name{};
  wchar_t* text = nullptr;
  if (FAILED(bindToParent(item, IID_PPV_ARGS(&folder), &child)) ||
      FAILED(folder->GetDisplayNameOf(child, SHGDN_INFOLDER | SHGDN_FORPARSING, &name)) ||
      FAILED(strRetToStr(&name, child, &text))) {
    return {};
  }
  std::wstring nameText(text);
  CoTaskMemFree(text);
  return nameText;
}

// The item's whole file-system path, in UTF-16; nothing when it has none, empty when it has one that
// can't be read whole. Wine's shell cuts a path at MAX_PATH whatever the room given (Windows gives
// it whole): a path that long is read again as its folder's path and its name there, each shorter.
std::optional<std::wstring> wholeWidePathOf(PCIDLIST_ABSOLUTE item) {
  std::optional<std::wstring> path = shellPathOf(item);
  if (!path || path->size() < MAX_PATH - 1) return path;
  const auto clone = systemFunction<decltype(ILClone)>("shell32.dll", "ILClone");
  const auto removeLastId = systemFunction<decltype(ILRemoveLastID)>("shell32.dll", "ILRemoveLastID");
  if (!clone || !removeLastId) return std::wstring();
  const UniqueItemList folderItem(clone(item));
  const std::wstring name = nameInFolderOf(item);
  if (!folderItem || name.empty() || !removeLastId(folderItem.get())) return std::wstring();
  std::optional<std::wstring> folder = shellPathOf(folderItem.get());
  if (!folder || folder->empty() || folder->size() >= MAX_PATH - 1) return std::wstring();
  if (folder->back() != L'\\') folder->push_back(L'\\');
  return *folder + name;
}

}  // namespace

std::optional<std::string> browseForFile(const std::string& title, std::optional<bool> includeFiles,
                                         std::span<const HWND> programWindows, InputProtector* windowBehind) {
  char displayName[MAX_PATH] = {};  // the size the dialog writes into
  BROWSEINFOA info{};
  info.pszDisplayName = displayName;
  info.lpszTitle = title.c_str();
  // Rooted at the desktop, old style, any item (not only file-system folders).
  info.ulFlags = BIF_EDITBOX | (includeFiles.value_or(false) ? BIF_BROWSEINCLUDEFILES : 0);

  const auto browse = systemFunction<decltype(SHBrowseForFolderA)>("shell32.dll", "SHBrowseForFolderA");
  if (!browse) return std::nullopt;
  UniqueItemList chosen;
  {
    // The program's own top-level windows are disabled while the dialog is open; the window that
    // was active owns it.
    const ModalScope scope(programWindows, windowBehind);
    info.hwndOwner = scope.previouslyActive();
    chosen.reset(browse(&info));
  }
  if (!chosen) return std::nullopt;  // cancelled
  const std::optional<std::wstring> path = wholeWidePathOf(chosen.get());
  if (!path) return std::nullopt;
  return ansiFromWide(*path);
}

}  // namespace pelmora::win
