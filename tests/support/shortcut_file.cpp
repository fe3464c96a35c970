#include "tests/support/shortcut_file.h"

#include <cstring>

#include <windows.h>
#include <shlobj.h>
#include <wrl/client.h>

#include "tests/support/ansi_text.h"
#include "tests/support/files.h"

namespace pelmora::testkit {
namespace {

using Microsoft::WRL::ComPtr;

constexpr std::size_t kHeaderSize = 0x4C;
constexpr std::size_t kLinkFlagsOffset = 0x14;
constexpr std::size_t kShowCommandOffset = 0x3C;

std::uint32_t littleEndian32(const std::string& bytes, std::size_t offset) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value |= std::uint32_t{static_cast<unsigned char>(bytes[offset + i])} << (8 * i);
  return value;
}

// The shell's getters write into a buffer of a given size and cut what does not fit: INFOTIPSIZE
// is the longest description and argument text a link holds, MAX_PATH the longest target.
template <typename Getter>
std::string textFrom(Getter get, int size) {
  std::string text(static_cast<std::size_t>(size), '\0');
  if (FAILED(get(text.data(), size))) return {};
  text.resize(strnlen(text.data(), text.size()));
  return text;
}

}  // namespace

std::optional<ShortcutFile> readShortcutFile(const std::string& path) {
  ComPtr<IShellLinkA> link;
  ComPtr<IPersistFile> file;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&link))) ||
      FAILED(link.As(&file)) || FAILED(file->Load(wideFromAnsi(path).c_str(), STGM_READ))) {
    return std::nullopt;
  }
  const std::string bytes = readFile(path);
  if (bytes.size() < kHeaderSize) return std::nullopt;

  ShortcutFile shortcut;
  shortcut.target =
      textFrom([&](char* buffer, int size) { return link->GetPath(buffer, size, nullptr, SLGP_RAWPATH); }, MAX_PATH);
  shortcut.arguments = textFrom([&](char* buffer, int size) { return link->GetArguments(buffer, size); }, INFOTIPSIZE);
  shortcut.description =
      textFrom([&](char* buffer, int size) { return link->GetDescription(buffer, size); }, INFOTIPSIZE);
  shortcut.workingDirectory =
      textFrom([&](char* buffer, int size) { return link->GetWorkingDirectory(buffer, size); }, MAX_PATH);
  shortcut.linkFlags = littleEndian32(bytes, kLinkFlagsOffset);
  shortcut.storedShowCommand = littleEndian32(bytes, kShowCommandOffset);
  return shortcut;
}

}  // namespace pelmora::testkit
