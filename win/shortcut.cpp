#include "win/shortcut.h"

#include <optional>

#include <windows.h>
#include <objidl.h>
#include <shlobj.h>
#include <wrl/client.h>

#include "core/text.h"
#include "win/ansi_code_page.h"
#include "win/file_replace.h"
#include "win/shortcut_file_name.h"

namespace pelmora::win {
namespace {

using Microsoft::WRL::ComPtr;

// The link as the bytes of a .lnk file. The link object would save itself to a file by name too,
// and then write through whatever link a program of the user has put at that name.
std::optional<std::string> savedBytesOf(IShellLinkA& link) {
  ComPtr<IPersistStream> persist;
  ComPtr<IStream> stream;
  if (FAILED(link.QueryInterface(IID_PPV_ARGS(&persist))) || FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &stream)) ||
      FAILED(persist->Save(stream.Get(), TRUE))) {
    return std::nullopt;
  }
  STATSTG status{};
  HGLOBAL memory = nullptr;
  if (FAILED(stream->Stat(&status, STATFLAG_NONAME)) || FAILED(GetHGlobalFromStream(stream.Get(), &memory))) {
    return std::nullopt;
  }
  // The memory may be larger than what was written into it.
  const SIZE_T size = static_cast<SIZE_T>(status.cbSize.QuadPart);
  if (size > GlobalSize(memory)) return std::nullopt;
  const auto* bytes = static_cast<const char*>(GlobalLock(memory));
  if (!bytes) return std::nullopt;
  std::string saved(bytes, size);
  GlobalUnlock(memory);
  return saved;
}

}  // namespace

std::string shortcutTarget(const std::string& path) {
  ComPtr<IShellLinkA> link;
  ComPtr<IPersistFile> file;
  const std::optional<std::wstring> name = wideFromAnsi(path);
  if (!name || FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&link))) ||
      FAILED(link.As(&file)) || FAILED(file->Load(name->c_str(), STGM_READ))) {
    return {};
  }
  // Read as it is stored: the link is not resolved, which could search the disk or ask the user.
  char target[MAX_PATH] = {};  // the size a link's path has in the ANSI interface
  // S_FALSE: the link leads to an item without a file-system path.
  if (link->GetPath(target, MAX_PATH, nullptr, 0) != S_OK) return {};
  return textFromBytes(target, sizeof target);
}

bool createShortcutFile(const std::string& fileName, const std::string& targetPath,
                        const std::optional<std::string>& description, const std::optional<std::string>& arguments,
                        const std::optional<std::string>& workingDirectory) {
  ComPtr<IShellLinkA> link;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&link)))) return false;

  // A link without its target would be saved, and start nothing: that is a failure. Any other
  // setter that fails leaves its property out and the link is saved all the same. A left-out
  // input sets nothing, a given empty one sets the empty text.
  if (FAILED(link->SetPath(targetPath.c_str()))) return false;
  link->SetShowCmd(SW_SHOW);
  if (description) link->SetDescription(description->c_str());
  if (arguments) link->SetArguments(arguments->c_str());
  if (workingDirectory) link->SetWorkingDirectory(workingDirectory->c_str());

  const std::optional<std::string> bytes = savedBytesOf(*link.Get());
  // The desktop folder is the user's, and any program of the user can put a link there under a
  // shortcut's name: the file is written at its name, replacing what is there, a link included.
  return bytes && replaceFileAt(completeShortcutFileName(fileName), *bytes);
}

}  // namespace pelmora::win
