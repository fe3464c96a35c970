#include "tests/e2e/driver/browse_dialog.h"

#include <cstdint>
#include <type_traits>

#include <shlobj.h>
#include <commctrl.h>

#include "tests/support/ansi_text.h"
#include "tests/e2e/driver/owners.h"
#include "tests/e2e/driver/user_input.h"
#include "tests/support/polling.h"
#include "tests/support/window_facts.h"

namespace pelmora::e2e {
namespace {

using testkit::ansiFromWide;
using testkit::className;
using testkit::sendBounded;
using testkit::waitUntil;
using testkit::windowText;

// The control IDs of the shell's browse dialog.
constexpr int kTreeId = 0x3741;
constexpr int kPromptId = 0x3742;

UniqueRemoteMemory copyIntoProcess(HANDLE program, const void* data, std::size_t size) {
  UniqueRemoteMemory remote(
      {program, VirtualAllocEx(program, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE)});
  SIZE_T written = 0;
  if (!remote.get().second || !WriteProcessMemory(program, remote.get().second, data, size, &written) ||
      written != size) {
    return UniqueRemoteMemory();
  }
  return remote;
}

// A tree item as a 32-bit program's tree reads it (the shipped exe): TVITEMW's fields with
// pointers and handles of four bytes.
struct TreeItem32 {
  UINT mask;
  std::uint32_t hItem;
  UINT state;
  UINT stateMask;
  std::uint32_t pszText;
  int cchTextMax;
  int iImage;
  int iSelectedImage;
  int cChildren;
  std::uint32_t lParam;
};

// The text of a tree item. The tree answers only into the program's own memory, in the layout of
// the program's own machine: the request and the text travel there and back.
template <typename Item>
std::string itemText(HANDLE program, HWND tree, LRESULT item) {
  struct Request {
    Item item;
    wchar_t text[MAX_PATH];  // the longest name a tree item of the shell shows
  };
  Request request{};
  UniqueRemoteMemory remote = copyIntoProcess(program, &request, sizeof request);
  if (!remote.get().second) return {};
  auto* const remoteRequest = static_cast<Request*>(remote.get().second);
  request.item.mask = TVIF_TEXT;
  if constexpr (std::is_same_v<Item, TreeItem32>) {
    request.item.hItem = static_cast<std::uint32_t>(item);
    request.item.pszText = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(remoteRequest->text));
  } else {
    request.item.hItem = reinterpret_cast<HTREEITEM>(item);
    request.item.pszText = remoteRequest->text;
  }
  request.item.cchTextMax = MAX_PATH;
  SIZE_T moved = 0;
  if (!WriteProcessMemory(program, remoteRequest, &request, sizeof request, &moved) ||
      !sendBounded(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(remoteRequest)).value_or(FALSE) ||
      !ReadProcessMemory(program, remoteRequest, &request, sizeof request, &moved)) {
    return {};
  }
  request.text[MAX_PATH - 1] = L'\0';
  return ansiFromWide(request.text);
}

std::string textOf(HANDLE program, HWND tree, LRESULT item) {
  BOOL thirtyTwoBit = FALSE;
  return IsWow64Process(program, &thirtyTwoBit) && thirtyTwoBit ? itemText<TreeItem32>(program, tree, item)
                                                                : itemText<TVITEMW>(program, tree, item);
}

std::string selectedItemText(HANDLE program, HWND dialog) {
  const HWND tree = GetDlgItem(dialog, kTreeId);
  const auto item = sendBounded(tree, TVM_GETNEXTITEM, TVGN_CARET);
  if (!item || !*item) return {};
  return textOf(program, tree, *item);
}

}  // namespace

bool isBrowseDialog(HWND dialog) {
  const HWND tree = GetDlgItem(dialog, kTreeId);
  return className(dialog) == "#32770" && tree && className(tree) == "SysTreeView32";
}

std::string browsePrompt(HWND dialog) {
  return windowText(GetDlgItem(dialog, kPromptId));
}

bool selectInBrowseDialog(HANDLE program, HWND dialog, const std::string& path) {
  const UniqueRemoteMemory remote = copyIntoProcess(program, path.c_str(), path.size() + 1);
  if (!remote.get().second) return false;
  // Right after the dialog appears Wine now and then selects nothing, so the selection is asked
  // for again until the tree shows the item selected.
  const std::string name = path.substr(path.rfind('\\') + 1);
  return waitUntil([&] {
    sendBounded(dialog, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(remote.get().second));
    return selectedItemText(program, dialog) == name;
  });
}

bool selectChildInBrowseDialog(HANDLE program, HWND dialog, const std::string& name) {
  const HWND tree = GetDlgItem(dialog, kTreeId);
  const auto selected = sendBounded(tree, TVM_GETNEXTITEM, TVGN_CARET);
  if (!selected || !*selected) return false;
  // Opened as a user opens the folder; the dialog fills its items in as it opens.
  sendBounded(tree, TVM_EXPAND, TVE_EXPAND, *selected);
  for (auto child = sendBounded(tree, TVM_GETNEXTITEM, TVGN_CHILD, *selected); child && *child;
       child = sendBounded(tree, TVM_GETNEXTITEM, TVGN_NEXT, *child)) {
    if (textOf(program, tree, *child) != name) continue;
    sendBounded(tree, TVM_SELECTITEM, TVGN_CARET, *child);
    return selectedItemText(program, dialog) == name;
  }
  return false;
}

}  // namespace pelmora::e2e
